/*
 * Runs submitted jobs one at a time on a worker thread that starts in the constructor and is
 * joined in the destructor. One mutex guards the queue, the flags, the counts and the finished log
 * lines. wake_ tells the worker of a new job or a stop, and idle_ tells WaitIdle that nothing is
 * queued or running. A job runs with the mutex released, so Submit never waits for a disk write.
 */
#include "platform/files/background_writer.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace tt {

BackgroundWriter::BackgroundWriter() : thread_([this] { Run(); }) {
  std::lock_guard lock(mutex_);
  waiting_.reserve(8);  // one job per file waits at most: submitting never grows the queue
}

BackgroundWriter::~BackgroundWriter() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_one();
  thread_.join();
  ReportFinished();
}

void BackgroundWriter::Submit(const void* key, Job job) {
  {
    std::lock_guard lock(mutex_);
    ++counts_.submitted;
    auto same =
        std::find_if(waiting_.begin(), waiting_.end(), [key](const Waiting& w) { return w.key == key; });
    if (same != waiting_.end()) {
      // The newer job takes over the old one's place in the queue, so a file saved often is not
      // pushed to the back.
      same->job = std::move(job);
      ++counts_.replaced;
    } else {
      waiting_.push_back({key, std::move(job)});
    }
  }
  wake_.notify_one();
}

void BackgroundWriter::WaitIdle() {
  {
    std::unique_lock lock(mutex_);
    // An empty queue is not enough: the last job may have left it and still be running, which
    // busy_ shows.
    idle_.wait(lock, [this] { return waiting_.empty() && !busy_; });
  }
  ReportFinished();
}

void BackgroundWriter::ReportFinished() {
  std::vector<HeldLogLine> lines;
  {
    std::lock_guard lock(mutex_);
    lines.swap(finishedLines_);
  }
  LogHeldLines(lines);
}

BackgroundWriter::Counts BackgroundWriter::counts() const {
  std::lock_guard lock(mutex_);
  return counts_;
}

void BackgroundWriter::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stop_ || !waiting_.empty(); });
    if (waiting_.empty()) return;  // stopping, and everything is written
    Waiting next = std::move(waiting_.front());
    waiting_.erase(waiting_.begin());
    busy_ = true;
    lock.unlock();
    std::vector<HeldLogLine> lines;
    {
      // An exception that left the thread's function would end the process, so both kinds become
      // held warnings.
      HoldLogLines hold;
      try {
        next.job();
      } catch (const std::exception& e) {
        LogWarning(std::string("a save failed: ") + e.what());
      } catch (...) {
        LogWarning("a save failed");
      }
      lines = hold.Take();
    }
    next.job = nullptr;  // the snapshot goes here, off the main thread
    lock.lock();
    busy_ = false;
    ++counts_.written;
    // Added under the same lock that clears busy_, so a WaitIdle that wakes finds this job's lines
    // ready to report.
    finishedLines_.insert(finishedLines_.end(), std::make_move_iterator(lines.begin()),
                          std::make_move_iterator(lines.end()));
    if (waiting_.empty()) idle_.notify_all();
  }
}

}  // namespace tt
