#pragma once
// Appends JSON values to a text that a save keeps from one save to the next, byte for byte as
// nlohmann::json's compact dump writes them (the form every save file has always had), so a save is
// written without building a document and, once its text has grown to size, without the heap.
#include <cstdint>
#include <string>
#include <string_view>

namespace tt::json_text {

// Quoted and escaped. Bytes that are not UTF-8 become U+FFFD, as the dump's replace mode makes them.
void AppendString(std::string& out, std::string_view text);
// `"key":`
void AppendKey(std::string& out, std::string_view key);
void AppendInteger(std::string& out, std::int64_t value);
// The shortest form that reads back as the same double ("1.5", "100.0", "1e+20"); "null" when not finite.
void AppendNumber(std::string& out, double value);

}  // namespace tt::json_text
