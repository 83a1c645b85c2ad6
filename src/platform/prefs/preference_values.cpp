#include "platform/prefs/preference_values.h"

#include <bit>
#include <cmath>

#include "platform/engine/log.h"

namespace tt {

namespace {

// Floats compare by bits so that -0 replacing 0 counts as a change and is saved.
bool SameValue(const PreferenceValue& a, const PreferenceValue& b) {
  if (a.index() != b.index()) return false;
  if (const float* fa = std::get_if<float>(&a)) {
    return std::bit_cast<std::uint32_t>(*fa) == std::bit_cast<std::uint32_t>(std::get<float>(b));
  }
  return a == b;
}

}  // namespace

bool PreferenceValues::Set(const std::string& key, PreferenceValue value) {
  if (const float* f = std::get_if<float>(&value); f != nullptr && !std::isfinite(*f)) {
    LogWarning("preference \"" + key + "\": refusing a non-finite float, keeping the previous value");
    return false;
  }
  auto [it, inserted] = values_.try_emplace(key, value);
  if (inserted) return true;
  if (SameValue(it->second, value)) return false;
  it->second = std::move(value);
  return true;
}

}  // namespace tt
