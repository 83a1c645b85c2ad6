#pragma once
// The typed key/value map behind every preference store.
#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace tt {

using PreferenceValue = std::variant<float, std::int32_t, std::string>;

class PreferenceValues {
 public:
  // Null when the key is absent or holds another type.
  template <typename T>
  const T* Find(const std::string& key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : std::get_if<T>(&it->second);
  }

  template <typename T>
  T Get(const std::string& key, const T& fallback) const {
    const T* value = Find<T>(key);
    return value ? *value : fallback;
  }

  // Returns true when the stored value changed. A non-finite float is refused (logged, returns false):
  // the file format cannot hold it and no setting needs it.
  bool Set(const std::string& key, const PreferenceValue& value);
  // The same without making a variant first: an unchanged value, or a string that fits the one stored,
  // costs no allocation (a throw sets all ten keys).
  bool Set(const std::string& key, float value);
  bool Set(const std::string& key, std::int32_t value);
  bool Set(const std::string& key, const std::string& value);

  // Makes `to` a copy of these values, reusing its storage when it holds the same keys (a save's
  // snapshot, taken on every throw).
  void CopyInto(PreferenceValues& to) const;

  const std::map<std::string, PreferenceValue>& All() const { return values_; }

 private:
  template <typename T>
  bool SetTyped(const std::string& key, const T& value);

  std::map<std::string, PreferenceValue> values_;
};

}  // namespace tt
