/*
 * Turns typed preference values into a versioned JSON document and back. Writing has two routes
 * that must stay in step: one builds a document, the other appends the same content straight to a
 * string, and both pass floats through StoredFloat. Reading has two stages:
 * CheckPreferenceDocument judges the document as a whole and must pass first, then
 * DecodePreferences takes the entries one by one and turns a bad one into a problem line instead
 * of failing the load.
 */
#include "platform/prefs/preference_file_format.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "platform/files/json_text.h"

namespace tt {

namespace {

// Written as the double nearest the float's shortest decimal form, so 0.3f is stored as 0.3 and not
// 0.30000001192092896; narrowing the parsed double gives back the identical float.
double StoredFloat(float v) {
  char text[32];
  const auto [end, error] = std::to_chars(text, text + sizeof text, v);
  // Starts as the exact widened value, so a failed conversion to text still leaves a result that
  // narrows back to v.
  double shortest = static_cast<double>(v);
  if (error == std::errc()) std::from_chars(text, end, shortest);
  // Near the float limit the short form can lie just beyond it (3.4028235e38): keep the exact value.
  if (std::fabs(shortest) > std::numeric_limits<float>::max() || static_cast<float>(shortest) != v)
    shortest = static_cast<double>(v);
  return shortest;
}

nlohmann::json EncodeValue(const PreferenceValue& value) {
  struct Encoder {
    nlohmann::json operator()(float v) const { return {{"type", "float"}, {"value", StoredFloat(v)}}; }
    nlohmann::json operator()(std::int32_t v) const { return {{"type", "int"}, {"value", v}}; }
    nlohmann::json operator()(const std::string& v) const { return {{"type", "string"}, {"value", v}}; }
  };
  return std::visit(Encoder{}, value);
}

// The same entry as text: {"type":...,"value":...}, the keys in the document's (sorted) order.
void AppendValue(std::string& out, const PreferenceValue& value) {
  struct Writer {
    std::string& out;
    void operator()(float v) const {
      // Each overload leaves the entry's brace open; the single push_back after the visit closes
      // it.
      out += "{\"type\":\"float\",\"value\":";
      json_text::AppendNumber(out, StoredFloat(v));
    }
    void operator()(std::int32_t v) const {
      out += "{\"type\":\"int\",\"value\":";
      json_text::AppendInteger(out, v);
    }
    void operator()(const std::string& v) const {
      out += "{\"type\":\"string\",\"value\":";
      json_text::AppendString(out, v);
    }
  };
  std::visit(Writer{out}, value);
  out.push_back('}');
}

std::optional<PreferenceValue> DecodeFloat(const nlohmann::json& value) {
  // Whole numbers pass as well, so a float entry holding 3 loads as 3.0.
  if (!value.is_number()) return std::nullopt;
  const double d = value.get<double>();
  // The range is checked before narrowing: 1e39 fits a double but lies beyond the largest float,
  // and the cast could not represent it.
  if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return std::nullopt;
  return static_cast<float>(d);
}

std::optional<PreferenceValue> DecodeInt(const nlohmann::json& value) {
  constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
  constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
  // Must come before the signed test, which is also true for unsigned numbers:
  // 18446744073709551615 read as a signed 64-bit value would become -1 and pass the range check.
  if (value.is_number_unsigned()) {
    const auto v = value.get<std::uint64_t>();
    if (v > static_cast<std::uint64_t>(kMax)) return std::nullopt;
    return static_cast<std::int32_t>(v);
  }
  if (value.is_number_integer()) {
    const auto v = value.get<std::int64_t>();
    if (v < kMin || v > kMax) return std::nullopt;
    return static_cast<std::int32_t>(v);
  }
  // Numbers parsed as floating point end here, even 5.0, and so does everything that is not a
  // number.
  return std::nullopt;
}

std::optional<PreferenceValue> DecodeString(const nlohmann::json& value) {
  if (!value.is_string()) return std::nullopt;
  return value.get<std::string>();
}

// Empty problem text means the entry decoded into `out`.
std::string DecodeEntry(const nlohmann::json& entry, PreferenceValue& out) {
  if (!entry.is_object()) return "not an object";
  auto type = entry.find("type");
  auto value = entry.find("value");
  if (type == entry.end() || !type->is_string()) return "no \"type\" text";
  if (value == entry.end()) return "no \"value\"";
  const std::string& name = type->get_ref<const std::string&>();
  std::optional<PreferenceValue> decoded;
  if (name == "float") {
    decoded = DecodeFloat(*value);
    if (!decoded) return "value is not a finite float";
  } else if (name == "int") {
    decoded = DecodeInt(*value);
    if (!decoded) return "value is not a 32-bit integer";
  } else if (name == "string") {
    decoded = DecodeString(*value);
    if (!decoded) return "value is not a string";
  } else {
    return "unknown type \"" + name + "\"";
  }
  // Reached only with a decoded value; each failure above returns before `out` is touched.
  out = std::move(*decoded);
  return {};
}

}  // namespace

nlohmann::json EncodePreferences(const PreferenceValues& values) {
  nlohmann::json entries = nlohmann::json::object();
  for (const auto& [key, value] : values.All())
    entries[key] = EncodeValue(value);
  return {{"version", kPreferenceFileVersion}, {"entries", std::move(entries)}};
}

void WritePreferencesText(const PreferenceValues& values, std::string& out) {
  out.clear();
  // "entries" precedes "version", and the map is walked in key order, because the JSON document
  // sorts its keys; another order here would make the two routes differ.
  out += "{\"entries\":{";
  bool first = true;
  for (const auto& [key, value] : values.All()) {
    // The comma goes before each entry but the first, so an empty map gives
    // {"entries":{},"version":1} and a newline.
    if (!first) out.push_back(',');
    first = false;
    json_text::AppendKey(out, key);
    AppendValue(out, value);
  }
  out += "},\"version\":";
  json_text::AppendInteger(out, kPreferenceFileVersion);
  out += "}\n";
}

std::string CheckPreferenceDocument(const nlohmann::json& document) {
  if (!document.is_object()) return "is not a JSON object";
  auto version = document.find("version");
  if (version == document.end() || !version->is_number_integer()) return "has no version number";
  // Tested before the entries, so a file of another version is reported as such even when its
  // shape differs too.
  if (*version != kPreferenceFileVersion) return "has unknown version " + version->dump();
  auto entries = document.find("entries");
  if (entries == document.end() || !entries->is_object()) return "has no \"entries\" object";
  return {};
}

DecodedPreferences DecodePreferences(const nlohmann::json& document) {
  DecodedPreferences result;
  // at() throws when "entries" is missing, which is why the document must have passed the check.
  for (const auto& [key, entry] : document.at("entries").items()) {
    PreferenceValue value;
    if (std::string problem = DecodeEntry(entry, value); !problem.empty()) {
      result.problems.push_back("ignoring preference \"" + key + "\": " + problem);
      continue;
    }
    result.values.Set(key, std::move(value));
  }
  return result;
}

}  // namespace tt
