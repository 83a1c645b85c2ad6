/*
 * Looks names up in two constant tables through one shared linear search. Matching is exact and
 * case-sensitive, and an unknown name gives an empty result, which the score parser reports as an
 * error. The numbers go on to the synth as programs or drum keys, so changing one changes how
 * existing scores sound.
 */
#include "instruments.h"

#include <array>
#include <utility>

namespace tt::soundgen {

namespace {
using Entry = std::pair<std::string_view, int>;

// General MIDI programs (numbered from 0) that suit a light game; add more as scores need them.
constexpr std::array kInstruments{
    Entry{"piano", 0},          Entry{"electric-piano", 4},
    Entry{"celesta", 8},        Entry{"glockenspiel", 9},
    Entry{"music-box", 10},     Entry{"vibraphone", 11},
    Entry{"marimba", 12},       Entry{"xylophone", 13},
    Entry{"tubular-bells", 14}, Entry{"acoustic-guitar", 24},
    Entry{"nylon-guitar", 24},  Entry{"steel-guitar", 25},
    Entry{"acoustic-bass", 32}, Entry{"fingered-bass", 33},
    Entry{"picked-bass", 34},   Entry{"fretless-bass", 35},
    Entry{"strings", 48},       Entry{"pizzicato", 45},
    Entry{"harp", 46},          Entry{"timpani", 47},
    Entry{"flute", 73},         Entry{"recorder", 74},
    Entry{"pan-flute", 75},     Entry{"ocarina", 79},
    Entry{"kalimba", 108},      Entry{"steel-drums", 114},
    Entry{"woodblock", 115},    Entry{"taiko", 116},
    Entry{"melodic-tom", 117},
};

// Keys of the General MIDI drum kit.
constexpr std::array kDrums{
    Entry{"kick", 36},       Entry{"rim", 37},       Entry{"snare", 38},    Entry{"clap", 39},
    Entry{"hat", 42},        Entry{"pedal-hat", 44}, Entry{"open-hat", 46}, Entry{"low-tom", 45},
    Entry{"mid-tom", 47},    Entry{"high-tom", 50},  Entry{"ride", 51},     Entry{"crash", 49},
    Entry{"tambourine", 54}, Entry{"cowbell", 56},   Entry{"bongo-hi", 60}, Entry{"bongo-lo", 61},
    Entry{"conga-hi", 62},   Entry{"conga-lo", 64},  Entry{"cabasa", 69},   Entry{"maracas", 70},
    Entry{"claves", 75},     Entry{"block-hi", 76},  Entry{"block-lo", 77}, Entry{"triangle-mute", 80},
    Entry{"triangle", 81},   Entry{"shaker", 82},    Entry{"chimes", 84},   Entry{"castanets", 85},
};

// The first match wins, so a name entered twice would hide its later entry. Two names may share a
// number, as "acoustic-guitar" and "nylon-guitar" share 24, and the order of entries is free.
template <std::size_t N>
std::optional<int> Find(const std::array<Entry, N>& table, std::string_view name) {
  for (const auto& [n, v] : table)
    if (n == name) return v;
  return std::nullopt;
}
}  // namespace

// Program 0 is a valid answer ("piano"), so test the optional itself, not the number.
std::optional<int> InstrumentProgram(std::string_view name) {
  return Find(kInstruments, name);
}

// These numbers are keys, not programs: 75 is "claves" here but "pan-flute" among the instruments.
std::optional<int> DrumKey(std::string_view name) {
  return Find(kDrums, name);
}

}  // namespace tt::soundgen
