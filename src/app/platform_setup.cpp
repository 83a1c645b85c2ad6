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
  preferences_.emplace(dataDir);
  games_.emplace(dataDir);
  installed_.emplace(&*preferences_, &*games_);
}

}  // namespace tt
