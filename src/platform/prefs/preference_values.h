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
  bool Set(const std::string& key, PreferenceValue value);

  const std::map<std::string, PreferenceValue>& All() const { return values_; }

 private:
  std::map<std::string, PreferenceValue> values_;
};

}  // namespace tt
