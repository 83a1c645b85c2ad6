/*
 * Keeps preferences in a typed map and behaves like a saving store without touching a disk.
 * Setters raise a dirty flag when the map reports a change; Flush lowers it.
 */
#include "platform/prefs/memory_preference_store.h"

#include "platform/trace/trace.h"

namespace tt {

float MemoryPreferenceStore::GetFloat(const std::string& key, float fallback) const {
  return values_.Get(key, fallback);
}
std::int32_t MemoryPreferenceStore::GetInt(const std::string& key, std::int32_t fallback) const {
  return values_.Get(key, fallback);
}
std::string MemoryPreferenceStore::GetString(const std::string& key, const std::string& fallback) const {
  return values_.Get(key, fallback);
}

void MemoryPreferenceStore::SetFloat(const std::string& key, float value) {
  // The |= keeps an earlier pending change: setting an equal value returns false, which must not
  // clear the flag.
  dirty_ |= values_.Set(key, value);
}
void MemoryPreferenceStore::SetInt(const std::string& key, std::int32_t value) {
  dirty_ |= values_.Set(key, value);
}
void MemoryPreferenceStore::SetString(const std::string& key, const std::string& value) {
  dirty_ |= values_.Set(key, value);
}

void MemoryPreferenceStore::Flush() {
  // Counts a flush with nothing pending too.
  ++flushCount_;
  dirty_ = false;
  if (trace::Enabled()) trace::Line("save").Str("file", "memory").Bool("ok", true);
}

}  // namespace tt
