#pragma once
// games.json:
//   {"version":1,
//    "leaderboards":{"<id>":{"best":350,"top":[{"score":350,"date":"2026-12-23T06:45:12Z"}, ...]}},
//    "achievements":{"<id>":{"unlocked":"2026-12-23T06:45:12Z"}}}
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/services/games_progress.h"

namespace tt {

inline constexpr int kGamesFileVersion = 1;

nlohmann::json EncodeGamesProgress(const GamesProgress& progress);

// The file's bytes, as SaveBytes(EncodeGamesProgress(progress)) gives them, written into `out` (its
// old text dropped, its room kept), so a save that reuses `out` needs no document and no new memory.
void WriteGamesText(const GamesProgress& progress, std::string& out);

// Empty when the document as a whole is usable, else why not.
std::string CheckGamesDocument(const nlohmann::json& document);

struct DecodedGamesProgress {
  GamesProgress progress;
  std::vector<std::string> problems;  // one line per leaderboard or achievement that was ignored
};

// Expects a document that passed CheckGamesDocument. A bad record costs only its own id.
DecodedGamesProgress DecodeGamesProgress(const nlohmann::json& document);

}  // namespace tt
