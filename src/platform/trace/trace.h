#pragma once
// The trace: one JSON object per line for every raise, debug line, scene load, save, service call and
// label text, each stamped with the engine time and frame. Off by default; when off, a call site costs
// one predictable branch (`if (trace::Enabled())`).
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace tt::trace {

namespace detail {
extern bool enabled;
}

inline bool Enabled() {
  return detail::enabled;
}

// Sends the trace to a stream (not owned) or to a file ("-" means standard output). Returns false, with
// a one-line `error`, and leaves tracing off when the file cannot be opened. A file is written like every
// output the player names (see platform/files/output_file.h): a regular file is replaced only when the
// trace is complete, a device or FIFO is written as the trace goes.
void OpenStream(std::ostream* out);
bool OpenFile(const std::string& path, std::string* error = nullptr);
// Ends the trace. Returns a one-line error when any of it could not be written; tracing stops at the
// first failed write, so a full disk costs nothing afterwards.
std::optional<std::string> Close();
void Flush();
// At the end of each frame: a trace written as it goes (a FIFO, a device, standard output) hands over
// the frame's lines, so that a reader sees each frame once it is done. A file keeps to its buffer.
void FrameDone();

// The engine stamps every line with its clock; set once per frame and per physics step.
void SetClock(double seconds, std::int64_t frame);
double Time();
std::int64_t Frame();

// Appends `text` to `out` as a JSON string literal, quotes included, as the saves write them: bytes that
// are not UTF-8 become U+FFFD.
void AppendJsonString(std::string& out, std::string_view text);
// Appends a number in its shortest exact form ("3", "0.25", "-1e-07"); NaN and infinities become null.
void AppendJsonNumber(std::string& out, double value);

// Builds one trace line and writes it when it goes out of scope:
//   if (trace::Enabled()) trace::Line("save").Str("file", path);
class Line {
 public:
  explicit Line(std::string_view kind);
  ~Line();
  Line(const Line&) = delete;
  Line& operator=(const Line&) = delete;

  Line& Str(std::string_view key, std::string_view value);
  Line& Num(std::string_view key, double value);
  Line& Int(std::string_view key, std::int64_t value);
  Line& Bool(std::string_view key, bool value);
  // `json` must already be valid JSON (an array or object built with the helpers above).
  Line& Raw(std::string_view key, std::string_view json);

 private:
  void Key(std::string_view key);
  std::string text_;
};

}  // namespace tt::trace
