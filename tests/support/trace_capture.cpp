/*
 * Points the trace at a string buffer for the object's lifetime, with stderr logging off
 * meanwhile, and answers each query by parsing the whole buffer again, one JSON object per line.
 */
#include "support/trace_capture.h"

#include "platform/engine/log.h"
#include "platform/trace/trace.h"

namespace tt::testing {

TraceCapture::TraceCapture() {
  SetLogToStderr(false);
  trace::OpenStream(&out_);
}

TraceCapture::~TraceCapture() {
  // The trace was given a pointer to out_, so it is closed here, before the members are destroyed.
  trace::Close();
  SetLogToStderr(true);
}

std::vector<nlohmann::json> TraceCapture::Lines(const std::string& kind) const {
  std::vector<nlohmann::json> lines;
  std::istringstream in(out_.str());
  for (std::string line; std::getline(in, line);) {
    nlohmann::json parsed = nlohmann::json::parse(line);
    // With a filter, a line lacking "kind" compares as null and is left out.
    if (kind.empty() || parsed["kind"] == kind) lines.push_back(std::move(parsed));
  }
  return lines;
}

std::vector<std::string> TraceCapture::Logs() const {
  std::vector<std::string> texts;
  for (const auto& line : Lines("log"))
    texts.push_back(line["text"]);
  return texts;
}

std::vector<double> TraceCapture::RaiseTimes(const std::string& eventName) const {
  std::vector<double> times;
  for (const auto& line : Lines("event"))
    if (line["name"] == eventName) times.push_back(line["t"]);
  return times;
}

}  // namespace tt::testing
