/*
 * Converts the games records to and from their JSON form. Going out, one path builds a document
 * and the other appends the same content straight to a string, so a change to the layout has to be
 * made in both. Coming in, the document must first pass the whole-document check; decoding then
 * goes record by record, collecting a line of text for what it leaves out and handing the rest to
 * GamesProgress, which puts it in order.
 */
#include "platform/services/games_file_format.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "platform/files/json_text.h"

namespace tt {

namespace {

// Reads whole numbers only: 350.0 is a float to the JSON library and gives nullopt.
std::optional<std::int64_t> ReadInt64(const nlohmann::json& value) {
  // Asked first because is_number_integer is also true for unsigned values. 9223372036854775808,
  // one above the int64 maximum, is stored unsigned and would turn negative in the cast, so it is
  // refused here.
  if (value.is_number_unsigned()) {
    const auto v = value.get<std::uint64_t>();
    if (v > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return std::nullopt;
    return static_cast<std::int64_t>(v);
  }
  if (value.is_number_integer()) return value.get<std::int64_t>();
  return std::nullopt;
}

// The pointer refers into `object` and is good only while that document lives unchanged. A field
// holding JSON null is still found, so callers check the type as well.
const nlohmann::json* Field(const nlohmann::json& object, const char* name) {
  if (!object.is_object()) return nullptr;
  auto it = object.find(name);
  return it == object.end() ? nullptr : &*it;
}

bool IsObjectField(const nlohmann::json& document, const char* name) {
  const nlohmann::json* field = Field(document, name);
  return field != nullptr && field->is_object();
}

// Empty problem text means the record decoded into `out`. A bad entry of its "top" list costs only
// itself: it is left out, with a line in `problems`, and the rest of the record is kept.
std::string DecodeLeaderboard(const nlohmann::json& json, const std::string& id, LeaderboardRecord& out,
                              std::vector<std::string>& problems) {
  if (!json.is_object()) return "not an object";
  const nlohmann::json* best = Field(json, "best");
  if (best == nullptr || !ReadInt64(*best)) return "\"best\" is not a 64-bit integer";
  const nlohmann::json* top = Field(json, "top");
  if (top == nullptr || !top->is_array()) return "no \"top\" list";
  // Both required fields are checked by now and nothing below rejects the record, so a rejected
  // leaderboard never adds entry lines to `problems`.
  out.best = *ReadInt64(*best);
  for (std::size_t i = 0; i < top->size(); ++i) {
    const nlohmann::json& item = (*top)[i];
    const nlohmann::json* score = Field(item, "score");
    const nlohmann::json* date = Field(item, "date");
    if (score == nullptr || !ReadInt64(*score) || date == nullptr || !date->is_string()) {
      // Entries are counted from 1 in the message: index 0 is reported as entry 1.
      problems.push_back("ignoring entry " + std::to_string(i + 1) + " of leaderboard \"" + id +
                         "\": not {\"score\":integer,\"date\":text}");
      continue;
    }
    out.top.push_back({*ReadInt64(*score), date->get<std::string>()});
  }
  return {};
}

}  // namespace

nlohmann::json EncodeGamesProgress(const GamesProgress& progress) {
  nlohmann::json leaderboards = nlohmann::json::object();
  for (const auto& [id, record] : progress.Leaderboards()) {
    nlohmann::json top = nlohmann::json::array();
    for (const ScoreEntry& entry : record.top)
      top.push_back({{"score", entry.score}, {"date", entry.date}});
    leaderboards[id] = {{"best", record.best}, {"top", std::move(top)}};
  }
  nlohmann::json achievements = nlohmann::json::object();
  for (const auto& [id, date] : progress.Achievements())
    achievements[id] = {{"unlocked", date}};
  return {{"version", kGamesFileVersion},
          {"leaderboards", std::move(leaderboards)},
          {"achievements", std::move(achievements)}};
}

void WriteGamesText(const GamesProgress& progress, std::string& out) {
  // The keys of every object in sorted order, as the document keeps them.
  out.clear();
  // The literal pieces carry the key order by hand: achievements, leaderboards, version, and
  // inside them best before top, date before score. A new field belongs at its sorted place, or
  // the bytes differ from those of the encoded document.
  out += "{\"achievements\":{";
  bool first = true;
  for (const auto& [id, date] : progress.Achievements()) {
    if (!first) out.push_back(',');
    first = false;
    json_text::AppendKey(out, id);
    out += "{\"unlocked\":";
    json_text::AppendString(out, date);
    out.push_back('}');
  }
  out += "},\"leaderboards\":{";
  // Starts afresh for the second map; otherwise its first leaderboard would get a leading comma
  // after any achievement.
  first = true;
  for (const auto& [id, record] : progress.Leaderboards()) {
    if (!first) out.push_back(',');
    first = false;
    json_text::AppendKey(out, id);
    out += "{\"best\":";
    json_text::AppendInteger(out, record.best);
    out += ",\"top\":[";
    for (std::size_t i = 0; i < record.top.size(); ++i) {
      if (i > 0) out.push_back(',');
      out += "{\"date\":";
      json_text::AppendString(out, record.top[i].date);
      out += ",\"score\":";
      json_text::AppendInteger(out, record.top[i].score);
      out.push_back('}');
    }
    out += "]}";
  }
  out += "},\"version\":";
  json_text::AppendInteger(out, kGamesFileVersion);
  out += "}\n";
}

// The version is judged before the sections, so a file with version 2 and another layout is
// reported as "has unknown version 2", not as lacking a section.
std::string CheckGamesDocument(const nlohmann::json& document) {
  if (!document.is_object()) return "is not a JSON object";
  const nlohmann::json* version = Field(document, "version");
  if (version == nullptr || !version->is_number_integer()) return "has no version number";
  if (*version != kGamesFileVersion) return "has unknown version " + version->dump();
  if (!IsObjectField(document, "leaderboards")) return "has no \"leaderboards\" object";
  if (!IsObjectField(document, "achievements")) return "has no \"achievements\" object";
  return {};
}

DecodedGamesProgress DecodeGamesProgress(const nlohmann::json& document) {
  DecodedGamesProgress result;
  // at() throws when the key is missing, which is why the document has to be checked beforehand.
  for (const auto& [id, json] : document.at("leaderboards").items()) {
    LeaderboardRecord record;
    std::string problem = id.empty() ? "empty id" : DecodeLeaderboard(json, id, record, result.problems);
    if (!problem.empty()) {
      result.problems.push_back("ignoring leaderboard \"" + id + "\": " + problem);
      continue;
    }
    // The list may come in any order or length: Restore sorts it, cuts it to ten and lifts a low
    // best, so best 300 with a top score of 350 becomes 350.
    result.progress.Restore(id, std::move(record));
  }
  for (const auto& [id, json] : document.at("achievements").items()) {
    const nlohmann::json* date = Field(json, "unlocked");
    if (id.empty() || date == nullptr || !date->is_string()) {
      result.problems.push_back("ignoring achievement \"" + id +
                                "\": " + (id.empty() ? "empty id" : "no \"unlocked\" date text"));
      continue;
    }
    result.progress.Unlock(id, date->get<std::string>());
  }
  return result;
}

}  // namespace tt
