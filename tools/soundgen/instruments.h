#pragma once
// The General MIDI names a score may use: melodic instruments (to a 0-based program number) and the
// drum kit's sounds (to their key on the drum channel).
#include <optional>
#include <string_view>

namespace tt::soundgen {

std::optional<int> InstrumentProgram(std::string_view name);  // "drums" is not one: it is the kit
std::optional<int> DrumKey(std::string_view name);

}  // namespace tt::soundgen
