/*
 * Takes arbitrary bytes as a preferences file, a games file or a command line and returns the
 * first broken promise as text, or an empty string. The two save checks hand their format's
 * functions to one shared template, which decodes the bytes, writes them, reads the result back
 * and compares both values and bytes. The command line check parses once and then inspects either
 * the error or the accepted options. Input that the parser refuses counts as a pass, because only
 * what is accepted has to survive.
 */
#include "support/save_round_trips.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

#include "app/options.h"
#include "platform/files/json_save_file.h"
#include "platform/prefs/preference_file_format.h"
#include "platform/services/games_file_format.h"

namespace tt::testing {

namespace {

// Floats are compared by bit pattern, since == would call a NaN different from itself and 0 equal
// to -0.
bool SameValue(const PreferenceValue& a, const PreferenceValue& b) {
  if (a.index() != b.index()) return false;
  if (const float* f = std::get_if<float>(&a))
    return std::bit_cast<std::uint32_t>(*f) == std::bit_cast<std::uint32_t>(std::get<float>(b));
  return a == b;
}

// With equal sizes, finding every key of `a` in `b` is enough: `b` has no room for an extra key.
bool SameValues(const PreferenceValues& a, const PreferenceValues& b) {
  if (a.All().size() != b.All().size()) return false;
  for (const auto& [key, value] : a.All()) {
    auto other = b.All().find(key);
    if (other == b.All().end() || !SameValue(value, other->second)) return false;
  }
  return true;
}

// Lookup is by id, and both the best score and the top entries must match; a board missing from
// `b` comes back as null and fails.
bool SameProgress(const GamesProgress& a, const GamesProgress& b) {
  if (a.Achievements() != b.Achievements()) return false;
  if (a.Leaderboards().size() != b.Leaderboards().size()) return false;
  for (const auto& [id, record] : a.Leaderboards()) {
    const LeaderboardRecord* other = b.Leaderboard(id);
    if (!other || other->best != record.best || other->top != record.top) return false;
  }
  return true;
}

// Load, save, load: the generic part, with the format's own decode, encode, text writer and comparison.
template <class Decode, class Encode, class Text, class Same>
std::string RoundTrip(std::string_view bytes, const ShapeCheck& check, Decode decode, Encode encode,
                      Text text, Same same) {
  const SaveFileOptions options;
  ParsedSave first = ParseSaveBytes(std::string(bytes), options, check);
  if (!first.document) return {};  // refused: kept aside by the game, nothing to save again
  const auto loaded = decode(*first.document);
  const std::string written = SaveBytes(encode(loaded));
  if (written.size() > options.maxBytes) return "a file that loaded would be refused when saved again";
  // The game saves through the text writer, into text that held another file before.
  std::string kept(written.size() + 100, '#');
  text(loaded, kept);
  if (kept != written) return "the text writer gives other bytes than the document";
  ParsedSave second = ParseSaveBytes(written, options, check);
  if (!second.document) return "what was saved does not load: " + second.problem;
  const auto reloaded = decode(*second.document);
  if (!same(loaded, reloaded)) return "what was saved loads with other values";
  // Equal values are not enough: a second save must also give the same bytes, so saving settles
  // after one pass.
  if (SaveBytes(encode(reloaded)) != written) return "saving what was loaded again gives other bytes";
  return {};
}

}  // namespace

std::string CheckPrefsRoundTrip(std::string_view bytes) {
  return RoundTrip(
      bytes, CheckPreferenceDocument, [](const nlohmann::json& d) { return DecodePreferences(d).values; },
      [](const PreferenceValues& v) { return EncodePreferences(v); }, WritePreferencesText, SameValues);
}

std::string CheckGamesRoundTrip(std::string_view bytes) {
  return RoundTrip(
      bytes, CheckGamesDocument, [](const nlohmann::json& d) { return DecodeGamesProgress(d).progress; },
      [](const GamesProgress& p) { return EncodeGamesProgress(p); }, WriteGamesText, SameProgress);
}

std::string CheckCommandLine(std::string_view bytes) {
  // Starts with one empty word, so "a\nb" gives two words, a trailing separator adds an empty last
  // one, and no input at all still gives one.
  std::vector<std::string> words(1);
  for (char c : bytes) {
    if (c == '\0' || c == '\n') {
      words.emplace_back();
    } else {
      words.back().push_back(c);
    }
  }
  const ParseResult parsed = ParseOptions(words);
  if (!parsed.error.empty()) {
    // Tested before the control characters, which include the newline, so that this case gets its
    // own message.
    if (parsed.error.find('\n') != std::string::npos) return "an error of more than one line";
    for (const char c : parsed.error)
      if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return "an error that echoes a control character";
    // A refusal with a printable one-line error is a pass.
    return {};
  }
  const Options& o = parsed.options;
  // Every time on the command line is finite and within a day.
  auto possible = [](double t) { return std::isfinite(t) && t >= 0 && t <= 24 * 60 * 60; };
  if (o.fps && *o.fps <= 0) return "accepted a frame rate that is not positive";
  if (o.seconds && !possible(*o.seconds)) return "accepted an impossible --seconds";
  for (const auto& shot : o.screenshots)
    if (!possible(shot.at) || shot.path.empty()) return "accepted an impossible screenshot";
  for (const auto& press : o.presses)
    if (!possible(press.at)) return "accepted an impossible --press time";
  return {};
}

}  // namespace tt::testing
