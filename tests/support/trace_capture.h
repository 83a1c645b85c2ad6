#pragma once
// Collects the trace while alive (the debug log reaches it as "log" lines), for tests that check what
// was raised, logged, shown or saved, and when.
#include <nlohmann/json.hpp>

#include <sstream>
#include <string>
#include <vector>

namespace tt::testing {

class TraceCapture {
 public:
  TraceCapture();
  ~TraceCapture();
  TraceCapture(const TraceCapture&) = delete;
  TraceCapture& operator=(const TraceCapture&) = delete;

  // Every line so far, parsed, optionally only those of one kind.
  std::vector<nlohmann::json> Lines(const std::string& kind = "") const;
  std::vector<std::string> Logs() const;
  // The times at which the event of this name was raised.
  std::vector<double> RaiseTimes(const std::string& eventName) const;
  void Clear() { out_.str({}); }

 private:
  std::ostringstream out_;
};

}  // namespace tt::testing
