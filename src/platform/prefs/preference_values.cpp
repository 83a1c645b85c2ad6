/*
 * Stores typed preference values and tells the caller whether a write changed anything, which the
 * stores use to know if a save is pending. The Set overloads end in SetTyped, floats only after a
 * finiteness check, and CopyInto refreshes another map in place when its keys match.
 */
#include "platform/prefs/preference_values.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "platform/engine/log.h"

namespace tt {

namespace {

// Floats compare by bits so that -0 replacing 0 counts as a change and is saved.
bool SameValue(float a, float b) {
  return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}
bool SameValue(std::int32_t a, std::int32_t b) {
  return a == b;
}
bool SameValue(const std::string& a, const std::string& b) {
  return a == b;
}

}  // namespace

bool PreferenceValues::Set(const std::string& key, const PreferenceValue& value) {
  // The lambda receives the held alternative as its own type, so the call picks the matching typed
  // overload and not this one again.
  return std::visit([&](const auto& v) { return Set(key, v); }, value);
}

template <typename T>
bool PreferenceValues::SetTyped(const std::string& key, const T& value) {
  auto it = values_.find(key);
  if (it == values_.end()) {
    values_.emplace(key, value);
    return true;
  }
  if (T* held = std::get_if<T>(&it->second)) {
    if (SameValue(*held, value)) return false;
    *held = value;  // a string keeps its capacity
    return true;
  }
  // The key held another type: type and value are both replaced, and that counts as a change even
  // for int 1 over float 1.
  it->second = value;
  return true;
}

bool PreferenceValues::Set(const std::string& key, float value) {
  if (!std::isfinite(value)) {
    LogWarning("preference \"" + key + "\": refusing a non-finite float, keeping the previous value");
    return false;
  }
  return SetTyped(key, value);
}
bool PreferenceValues::Set(const std::string& key, std::int32_t value) {
  return SetTyped(key, value);
}
bool PreferenceValues::Set(const std::string& key, const std::string& value) {
  return SetTyped(key, value);
}

void PreferenceValues::CopyInto(PreferenceValues& to) const {
  // Sizes come first because std::equal reads as many elements from `to` as this map has. Equal
  // keys at each position let the loop below walk both maps in step.
  const bool sameKeys = to.values_.size() == values_.size() &&
                        std::equal(values_.begin(), values_.end(), to.values_.begin(),
                                   [](const auto& a, const auto& b) { return a.first == b.first; });
  if (!sameKeys) {
    to.values_ = values_;
    return;
  }
  auto out = to.values_.begin();
  for (const auto& [key, value] : values_) {
    PreferenceValue& held = (out++)->second;
    // A changed type needs the whole variant assigned, since std::get on the wrong alternative
    // would throw.
    if (held.index() != value.index()) {
      held = value;
      continue;
    }
    std::visit([&held](const auto& v) { std::get<std::decay_t<decltype(v)>>(held) = v; }, value);
  }
}

}  // namespace tt
