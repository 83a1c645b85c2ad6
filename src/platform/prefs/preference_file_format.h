#pragma once
// prefs.json: {"version":1,"entries":{"<key>":{"type":"float"|"int"|"string","value":...}}}
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/prefs/preference_values.h"

namespace tt {

inline constexpr int kPreferenceFileVersion = 1;

nlohmann::json EncodePreferences(const PreferenceValues& values);

// The file's bytes, as SaveBytes(EncodePreferences(values)) gives them, written into `out` (its old
// text dropped, its room kept): a save that reuses `out` makes no document and, once `out` has grown
// to the file's size, no allocation.
void WritePreferencesText(const PreferenceValues& values, std::string& out);

// Empty when the document as a whole is usable, else why not (unknown version, wrong shape).
std::string CheckPreferenceDocument(const nlohmann::json& document);

struct DecodedPreferences {
  PreferenceValues values;
  std::vector<std::string> problems;  // one line per entry that was ignored
};

// Expects a document that passed CheckPreferenceDocument. A bad entry costs only its own key.
DecodedPreferences DecodePreferences(const nlohmann::json& document);

}  // namespace tt
