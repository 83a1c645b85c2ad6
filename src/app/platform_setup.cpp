#include "app/platform_setup.h"

#include "platform/engine/log.h"
#include "platform/files/data_dir.h"

namespace tt {

DataDirChoice ChooseDataDir(const std::string& dataDirOption) {
  if (!dataDirOption.empty()) {
    if (std::optional<std::string> error = EnsureDataDir(dataDirOption))
      return {{}, "cannot use the data folder '" + dataDirOption + "': " + *error};
    return {dataDirOption, {}};
  }
  // The player's own folder: a problem there is logged by the store, and the game still runs.
  std::filesystem::path folder = DefaultDataDir();
  if (folder.empty())
    LogWarning("Neither XDG_DATA_HOME nor HOME gives a data folder; progress is not saved this run");
  return {folder, {}};
}

PlatformServices::PlatformServices(const std::filesystem::path& dataDir) {
  if (dataDir.empty()) return;
  SaveFileOptions options;
  // A folder that cannot hold saves is told about in one line, here; the stores then read what they
  // can (a folder that only lacks write permission still gives the player's progress) and keep quiet.
  std::optional<std::string> unusable = EnsureDataDir(dataDir);
  if (!unusable) unusable = DataDirUnwritable(dataDir);
  if (unusable) {
    LogWarning(*unusable + "; progress is not saved this run");
    options.readOnly = true;
    options.folderReported = true;
  } else {
    lock_.emplace(dataDir);
    if (lock_->InUse()) {
      options.readOnly = true;
      LogWarning("the data folder " + dataDir.string() +
                 " is in use by another copy of the game; this copy runs without saving");
    } else if (!lock_->Held()) {
      LogWarning("data folder " + lock_->Why() + "; saving without a lock");
    }
  }
  preferences_.emplace(dataDir, options);
  preferences_->WriteThrough(&writer_);
  games_.emplace(dataDir, options);
  games_->WriteThrough(&writer_);
  installed_.emplace(&*preferences_, &*games_, /*keptElsewhere=*/lock_ && lock_->InUse(), &writer_);
}

void PlatformServices::WaitForSaves() {
  writer_.WaitIdle();
}

void PlatformServices::ReportSaves() {
  writer_.ReportFinished();
}

}  // namespace tt
