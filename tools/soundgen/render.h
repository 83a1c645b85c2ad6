#pragma once
// Plays a score through FluidSynth with a General MIDI soundfont, offline and sample-exact, into float
// samples at 44.1 kHz, scaled so the loudest sample sits at the score's peak.
//
// A loop is rendered three times in a row and the second pass is kept: its first bars already hold the
// ring-out of the bars before them, as they will when the clip plays on from its end into its start.
// The third pass must then equal the second; the difference is reported as the seam's mismatch.
#include <optional>
#include <string>
#include <vector>

#include "score.h"

namespace tt::soundgen {

inline constexpr int kSampleRate = 44100;

struct Rendered {
  int channels = 1;
  std::vector<float> samples;  // interleaved
  double peakDb = 0;           // after scaling
  double rmsDb = 0;
  double seamMismatchDb = -200;  // loops: the largest difference between two passes, against the peak

  double Seconds() const { return double(samples.size()) / channels / kSampleRate; }
};

std::optional<Rendered> RenderScore(const Score& score, const std::string& soundfont, std::string* error);

}  // namespace tt::soundgen
