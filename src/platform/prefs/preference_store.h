#pragma once
// Small typed settings by key (volume, last level, player name). A key stored with one type reads as
// absent through the others, so a renamed setting cannot be misread.
#include <cstdint>
#include <string>

namespace tt {

class PreferenceStore {
 public:
  virtual ~PreferenceStore() = default;

  virtual float GetFloat(const std::string& key, float fallback) const = 0;
  virtual std::int32_t GetInt(const std::string& key, std::int32_t fallback) const = 0;
  virtual std::string GetString(const std::string& key, const std::string& fallback) const = 0;

  virtual void SetFloat(const std::string& key, float value) = 0;
  virtual void SetInt(const std::string& key, std::int32_t value) = 0;
  virtual void SetString(const std::string& key, const std::string& value) = 0;

  // Writes to persistent storage. Every flush emits one "save" trace line.
  virtual void Flush() = 0;
};

}  // namespace tt
