// In a browser the tabs of one site share the saved progress, and no file lock reaches across them:
// the page asks the browser for a lock on the progress before the game starts (page/pre.js), and a
// second tab that cannot have it is "another copy" here, as a second desktop copy is to the folder lock.
// The desktop's fields for its thread (or its lock file) stay unused here.
#pragma clang diagnostic ignored "-Wunused-private-field"
#include "platform/files/data_dir_lock.h"

#include "platform/web/page.h"

namespace tt {

DataDirLock::DataDirLock(const std::filesystem::path&) {
  held_ = web::TabHoldsProgress();
  inUse_ = !held_;
  if (inUse_) why_ = "in use by another copy of the game";
}

DataDirLock::~DataDirLock() = default;

}  // namespace tt
