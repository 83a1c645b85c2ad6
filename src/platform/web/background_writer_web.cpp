// The browser build has no threads: a save is written at once, on the main thread, as it is submitted
// (the files live in memory, so it costs no disk wait), and then the saved files are copied to the
// browser's database. What a save logs is held and logged at the next report, as on a desktop.
#include <exception>
#include <utility>
#include <vector>

// The desktop's fields for its thread (or its lock file) stay unused here.
#pragma clang diagnostic ignored "-Wunused-private-field"
#include "platform/files/background_writer.h"
#include "platform/web/page.h"

namespace tt {

BackgroundWriter::BackgroundWriter() = default;

BackgroundWriter::~BackgroundWriter() {
  ReportFinished();
}

void BackgroundWriter::Submit(const void*, Job job) {
  ++counts_.submitted;
  {
    HoldLogLines hold;
    try {
      job();
    } catch (const std::exception& e) {
      LogWarning(std::string("a save failed: ") + e.what());
    } catch (...) {
      LogWarning("a save failed");
    }
    std::vector<HeldLogLine> lines = hold.Take();
    finishedLines_.insert(finishedLines_.end(), std::make_move_iterator(lines.begin()),
                          std::make_move_iterator(lines.end()));
  }
  ++counts_.written;
  web::PersistSavedFiles();
}

void BackgroundWriter::WaitIdle() {
  ReportFinished();
}

void BackgroundWriter::ReportFinished() {
  LogHeldLines(std::exchange(finishedLines_, {}));
}

BackgroundWriter::Counts BackgroundWriter::counts() const {
  return counts_;
}

void BackgroundWriter::Run() {}

}  // namespace tt
