#pragma once
// A preference store that keeps everything in memory, for tests: it counts flushes and can be inspected.
#include "platform/prefs/preference_store.h"
#include "platform/prefs/preference_values.h"

namespace tt {

class MemoryPreferenceStore final : public PreferenceStore {
 public:
  float GetFloat(const std::string& key, float fallback) const override;
  std::int32_t GetInt(const std::string& key, std::int32_t fallback) const override;
  std::string GetString(const std::string& key, const std::string& fallback) const override;
  void SetFloat(const std::string& key, float value) override;
  void SetInt(const std::string& key, std::int32_t value) override;
  void SetString(const std::string& key, const std::string& value) override;
  void Flush() override;

  int FlushCount() const { return flushCount_; }
  // True when something changed since the last flush.
  bool Dirty() const { return dirty_; }
  const PreferenceValues& Values() const { return values_; }

 private:
  PreferenceValues values_;
  bool dirty_ = false;
  int flushCount_ = 0;
};

}  // namespace tt
