/*
 * Overloads that append one value to a string as JSON text; the template takes the numbers and
 * enums that no plain overload matches.
 */
#pragma once
// How event payloads appear in the trace's "args" array.
#include <string>
#include <type_traits>

#include "platform/engine/math.h"
#include "platform/trace/trace.h"

namespace tt {

inline void AppendTraceArg(std::string& out, const std::string& v) {
  trace::AppendJsonString(out, v);
}
inline void AppendTraceArg(std::string& out, const char* v) {
  // Null becomes an empty JSON string, since a std::string cannot be built from a null pointer.
  trace::AppendJsonString(out, v ? v : "");
}
// Without this overload a bool would fit the arithmetic template and come out as a number.
inline void AppendTraceArg(std::string& out, bool v) {
  out += v ? "true" : "false";
}
inline void AppendTraceArg(std::string& out, Vec2 v) {
  out += '[';
  trace::AppendJsonNumber(out, v.x);
  out += ',';
  trace::AppendJsonNumber(out, v.y);
  out += ']';
}
template <class T>
requires std::is_arithmetic_v<T> || std::is_enum_v<T>
void AppendTraceArg(std::string& out, T v) {
  if constexpr (std::is_enum_v<T>) {
    out += std::to_string(static_cast<long long>(v));
  } else {
    trace::AppendJsonNumber(out, static_cast<double>(v));
  }
}

}  // namespace tt
