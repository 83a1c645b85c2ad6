#pragma once
// The platform services of one run: the saved progress (prefs.json) and the offline games client
// (games.json) in the data folder, installed in the platform context for as long as this object lives.
#include <filesystem>
#include <optional>
#include <string>

#include "platform/files/background_writer.h"
#include "platform/files/data_dir_lock.h"
#include "platform/platform_context.h"
#include "platform/prefs/file_preference_store.h"
#include "platform/services/local_games_client.h"

namespace tt {

struct DataDirChoice {
  std::filesystem::path folder;  // empty: there is no folder to keep progress in
  std::string error;             // one line, for a --data-dir that cannot be used
};

// --data-dir when given (created when missing; an unusable one is an error), else the player's data folder.
DataDirChoice ChooseDataDir(const std::string& dataDirOption);

class PlatformServices {
 public:
  // With an empty folder nothing is installed and the in-memory stand-ins take over (they say so).
  // When another copy of the game holds the folder, this one loads the progress there but saves
  // nothing, and says so in one line: the other copy's saves are never raced or overwritten.
  explicit PlatformServices(const std::filesystem::path& dataDir);
  PlatformServices(const PlatformServices&) = delete;
  PlatformServices& operator=(const PlatformServices&) = delete;

  // Saved progress and the games file are written on a thread of their own. Waits until everything saved so far is on disk
  // (leaving the game, going to the background).
  void WaitForSaves();
  // Logs what finished saves had to say (a failed write), on the calling, main, thread.
  void ReportSaves();

 private:
  // Only the saving copy cleans up and writes; taken before the stores load.
  std::optional<DataDirLock> lock_;
  BackgroundWriter writer_;  // before the stores: they wait for their last save as they go
  std::optional<FilePreferenceStore> preferences_;
  std::optional<LocalGamesClient> games_;
  std::optional<ScopedPlatformContext> installed_;
};

}  // namespace tt
