/*
 * Builds JSON records in memory and sends each to the current output, either a borrowed stream or
 * an owned file. A Line stamps itself with the last clock set when it is constructed, gathers
 * fields through chained calls, and is written by its destructor. Opening an output closes the
 * previous one first, so stream and file are not both set.
 */
#include "platform/trace/trace.h"

#include <charconv>
#include <cmath>
#include <iostream>
#include <memory>

#include "platform/files/json_text.h"
#include "platform/files/output_file.h"

namespace tt::trace {

namespace detail {
bool enabled = false;
}

namespace {
std::ostream* sink = nullptr;
std::unique_ptr<OutputFile> file;
double clockSeconds = 0.0;
std::int64_t clockFrame = 0;
}  // namespace

void OpenStream(std::ostream* out) {
  Close();
  sink = out;
  detail::enabled = sink != nullptr;
}

bool OpenFile(const std::string& path, std::string* error) {
  if (path == "-") {
    OpenStream(&std::cout);
    return true;
  }
  // Closing before opening means a failed open leaves tracing off, with no earlier output still
  // attached.
  Close();
  std::unique_ptr<OutputFile> f = OutputFile::Open(path, error, FileAccess::kShared);
  if (!f) return false;
  file = std::move(f);
  detail::enabled = true;
  return true;
}

std::optional<std::string> Close() {
  std::optional<std::string> error;
  if (file) {
    // Commit must come before file.reset() below, because its result is the error handed back to
    // the caller.
    error = file->Commit();
  } else if (sink) {
    sink->flush();
    if (!*sink) error = "the trace could not be written to its stream";
  }
  detail::enabled = false;
  sink = nullptr;
  file.reset();
  return error;
}

void Flush() {
  if (file) file->Flush();
  if (sink) sink->flush();
}

void FrameDone() {
  if (file && file->InPlace()) file->Flush();
  if (sink) sink->flush();
}

void SetClock(double seconds, std::int64_t frame) {
  clockSeconds = seconds;
  clockFrame = frame;
}
double Time() {
  return clockSeconds;
}
std::int64_t Frame() {
  return clockFrame;
}

// The saves' escaper: a name that is not UTF-8 (a data folder's, a file's) still makes a line that parses.
void AppendJsonString(std::string& out, std::string_view text) {
  json_text::AppendString(out, text);
}

void AppendJsonNumber(std::string& out, double value) {
  if (!std::isfinite(value)) {
    out += "null";
    return;
  }
  // The longest shortest-form double takes 24 characters, such as -2.2250738585072014e-308, so 32
  // leave room.
  char buf[32];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  out.append(buf, ec == std::errc() ? end : buf);
}

Line::Line(std::string_view kind) {
  text_.reserve(128);
  text_ += "{\"t\":";
  AppendJsonNumber(text_, clockSeconds);
  text_ += ",\"frame\":";
  text_ += std::to_string(clockFrame);
  text_ += ",\"kind\":";
  AppendJsonString(text_, kind);
}

Line::~Line() {
  // Tracing may have stopped since this line was begun; its text is then dropped.
  if (!detail::enabled) return;
  text_ += "}\n";
  if (file) {
    if (!file->Write(text_)) detail::enabled = false;  // Close reports why
    return;
  }
  if (sink) sink->write(text_.data(), static_cast<std::streamsize>(text_.size()));
}

void Line::Key(std::string_view key) {
  // A leading comma is valid even for the first field, since the constructor has already written
  // three members.
  text_.push_back(',');
  AppendJsonString(text_, key);
  text_.push_back(':');
}

Line& Line::Str(std::string_view key, std::string_view value) {
  Key(key);
  AppendJsonString(text_, value);
  return *this;
}

Line& Line::Num(std::string_view key, double value) {
  Key(key);
  AppendJsonNumber(text_, value);
  return *this;
}

Line& Line::Int(std::string_view key, std::int64_t value) {
  Key(key);
  text_ += std::to_string(value);
  return *this;
}

Line& Line::Bool(std::string_view key, bool value) {
  Key(key);
  text_ += value ? "true" : "false";
  return *this;
}

Line& Line::Raw(std::string_view key, std::string_view json) {
  Key(key);
  text_ += json;
  return *this;
}

}  // namespace tt::trace
