#pragma once
// Writes save files on a thread of its own, so a save (which syncs the disk and can take milliseconds)
// never holds up a frame. The main thread takes a snapshot of what to save and submits a job that
// writes it; a job still waiting when a newer one of the same file arrives is dropped for the newer one,
// since only the latest state matters. What the jobs log is held and logged on the main thread, when it
// asks (ReportFinished, WaitIdle) or when the writer goes.
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/engine/log.h"

namespace tt {

class BackgroundWriter {
 public:
  using Job = std::function<void()>;

  BackgroundWriter();
  // Runs every job still waiting, logs what they logged, and stops the thread: nothing submitted is lost.
  ~BackgroundWriter();
  BackgroundWriter(const BackgroundWriter&) = delete;
  BackgroundWriter& operator=(const BackgroundWriter&) = delete;

  // Queues `job` for the file `key` (any stable address, such as the store that saves), replacing a job
  // of the same key that has not started yet.
  void Submit(const void* key, Job job);
  // Blocks until every job submitted so far has finished, then logs what they logged.
  void WaitIdle();
  // Logs what the jobs finished since the last report logged. Main thread only.
  void ReportFinished();

  struct Counts {
    std::uint64_t submitted = 0, written = 0, replaced = 0;
  };
  Counts counts() const;

 private:
  struct Waiting {
    const void* key;
    Job job;
  };
  void Run();

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::vector<Waiting> waiting_;
  std::vector<HeldLogLine> finishedLines_;
  bool busy_ = false;
  bool stop_ = false;
  Counts counts_;
  std::thread thread_;  // last: it starts once everything above exists
};

}  // namespace tt
