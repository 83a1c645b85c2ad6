#pragma once
// For scans of raw JSON text that look for structure (brackets, numbers) without parsing it: whatever
// stands inside a string literal is text, however it looks.
namespace tt {

class JsonStringSkipper {
 public:
  // True when `c`, the next character of the text, belongs to a string literal (its quotes included),
  // so the scan passes over it.
  bool Skips(char c) {
    if (inString_) {
      if (escaped_) {
        escaped_ = false;
      } else if (c == '\\') {
        escaped_ = true;
      } else if (c == '"') {
        inString_ = false;
      }
      return true;
    }
    inString_ = c == '"';
    return inString_;
  }

 private:
  bool inString_ = false;
  bool escaped_ = false;
};

}  // namespace tt
