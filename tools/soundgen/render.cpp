/*
 * Turns a score's beats into note events placed by sample number, sorts them, and renders the
 * audio up to each event before sending it to the synth. It then picks the range to keep: the
 * middle pass of a loop, or a one-shot up to the end of its trimmed ring-out. That range is mixed,
 * faded if it is a one-shot, and scaled to the score's peak. A failure sets the error text and
 * returns nothing.
 */
#include "render.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace tt::soundgen {

namespace {

// FluidSynth works in blocks of 64 samples; a loop whose period is a whole number of blocks has every
// pass's events fall at the same place in a block, so all passes sound the same.
constexpr long kBlock = 64;
// SoundFonts keep their percussion presets in this bank.
constexpr int kDrumBank = 128;
constexpr double kSilenceDb = -66;  // a one-shot ends where its ring-out falls below this
constexpr double kFadeSeconds = 0.012;

// Samples count from the start of the first pass; a note-off carries velocity 0, which is not
// used.
struct Event {
  long sample;
  bool on;
  int channel, key, velocity;
};

struct SynthDeleter {
  void operator()(fluid_synth_t* s) const { delete_fluid_synth(s); }
};
struct SettingsDeleter {
  void operator()(fluid_settings_t* s) const { delete_fluid_settings(s); }
};

// A ratio of 1 gives 0 dB and 0.5 about -6; -200 stands in for the minus infinity of a zero ratio.
double Db(double ratio) {
  return ratio > 0 ? 20 * std::log10(ratio) : -200;
}

// MIDI channels for the voices; 9 is the usual drum channel but any channel can hold the kit.
int ChannelFor(std::size_t voice) {
  return static_cast<int>(voice);
}

}  // namespace

std::optional<Rendered> RenderScore(const Score& score, const std::string& soundfont, std::string* error) {
  // Each voice gets a MIDI channel of its own, so that volume, pan and program do not collide, and
  // the synth has 16 by default.
  if (score.voices.size() > 16) {
    *error = "at most 16 voices";
    return std::nullopt;
  }
  // Only warnings and errors reach the build's output.
  fluid_set_log_function(FLUID_INFO, nullptr, nullptr);
  fluid_set_log_function(FLUID_DBG, nullptr, nullptr);

  // Declared before the synth and so destroyed after it, since FluidSynth needs the settings to
  // outlive the synth made from them.
  std::unique_ptr<fluid_settings_t, SettingsDeleter> settings(new_fluid_settings());
  fluid_settings_setnum(settings.get(), "synth.sample-rate", kSampleRate);
  fluid_settings_setint(settings.get(), "synth.cpu-cores", 1);
  fluid_settings_setint(settings.get(), "synth.polyphony", 256);
  fluid_settings_setint(settings.get(), "synth.chorus.active", 0);  // its sweep would differ pass to pass
  fluid_settings_setint(settings.get(), "synth.reverb.active", score.reverbLevel > 0 ? 1 : 0);
  fluid_settings_setnum(settings.get(), "synth.reverb.room-size", score.reverbRoom);
  fluid_settings_setnum(settings.get(), "synth.reverb.level", score.reverbLevel);
  fluid_settings_setnum(settings.get(), "synth.reverb.damp", 0.4);
  fluid_settings_setnum(settings.get(), "synth.reverb.width", 0.8);
  fluid_settings_setnum(settings.get(), "synth.gain", 0.3);
  // Only the instruments a score uses are decoded from the compressed soundfont.
  fluid_settings_setint(settings.get(), "synth.dynamic-sample-loading", 1);
  std::unique_ptr<fluid_synth_t, SynthDeleter> synth(new_fluid_synth(settings.get()));
  if (!synth) {
    *error = "FluidSynth does not start";
    return std::nullopt;
  }
  const int font = fluid_synth_sfload(synth.get(), soundfont.c_str(), 1);
  if (font == FLUID_FAILED) {
    *error = soundfont + ": not a soundfont FluidSynth can load";
    return std::nullopt;
  }

  for (std::size_t i = 0; i < score.voices.size(); ++i) {
    const Voice& v = score.voices[i];
    const int ch = ChannelFor(i);
    // Set for melodic voices too, because FluidSynth starts channel 9 as a drum channel and the
    // tenth voice lands there.
    fluid_synth_set_channel_type(synth.get(), ch, v.drums ? CHANNEL_TYPE_DRUM : CHANNEL_TYPE_MELODIC);
    if (fluid_synth_program_select(synth.get(), ch, font, v.drums ? kDrumBank : 0, v.drums ? 0 : v.program) !=
        FLUID_OK) {
      *error = "the soundfont has no instrument for voice '" + v.name + "'";
      return std::nullopt;
    }
    // MIDI controllers: 7 is volume, 10 pan, 91 reverb send and 93 chorus send.
    fluid_synth_cc(synth.get(), ch, 7, v.volume);
    fluid_synth_cc(synth.get(), ch, 10, v.pan);
    fluid_synth_cc(synth.get(), ch, 91, v.reverb);
    fluid_synth_cc(synth.get(), ch, 93, 0);
  }

  const double samplesPerBeat = kSampleRate * 60.0 / score.tempo;
  const double lengthBeats = score.LengthBeats();
  long period = std::lround(lengthBeats * samplesPerBeat);
  // Rounds to the nearest block: 4 beats at tempo 120 are 88200 samples, which become 88192. The
  // length moves by at most 32 samples.
  if (score.loop) period = (period + kBlock / 2) / kBlock * kBlock;
  const int passes = score.loop ? 3 : 1;

  std::vector<Event> events;
  long lastOff = 0;
  for (int pass = 0; pass < passes; ++pass)
    for (std::size_t i = 0; i < score.voices.size(); ++i)
      for (const Note& n : score.voices[i].notes) {
        const Voice& v = score.voices[i];
        const long on = pass * period + std::lround(n.beat * samplesPerBeat);
        const long off = pass * period + std::lround((n.beat + n.length * v.gate) * samplesPerBeat);
        events.push_back({on, true, ChannelFor(i), n.key, n.velocity});
        // The end is kept at least one sample after the start. With both at the same sample, the
        // sort below would put the note-off first and the note would never be released.
        events.push_back({std::max(off, on + 1), false, ChannelFor(i), n.key, 0});
        lastOff = std::max(lastOff, off);
      }
  // At the same sample a note ends before the next one starts, so a repeated key sounds again.
  std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
    return a.sample != b.sample ? a.sample < b.sample : (!a.on && b.on);
  });

  // A one-shot is measured from its last note-off, so rests at the end of the score do not
  // lengthen it.
  const long total = score.loop ? passes * period : lastOff + std::lround(score.tailSeconds * kSampleRate);
  std::vector<float> left(total), right(total);
  long cursor = 0;
  // Does nothing when an event shares its sample with the one before, so the notes of a chord
  // start together. The cap at total protects the buffers from a note-off past the end, which
  // rounding the period down can cause.
  auto renderTo = [&](long until) {
    until = std::min(until, total);
    if (until <= cursor) return;
    fluid_synth_write_float(synth.get(), int(until - cursor), left.data(), int(cursor), 1, right.data(),
                            int(cursor), 1);
    cursor = until;
  };
  for (const Event& e : events) {
    renderTo(e.sample);
    if (e.on)
      fluid_synth_noteon(synth.get(), e.channel, e.key, e.velocity);
    else
      fluid_synth_noteoff(synth.get(), e.channel, e.key);
  }
  renderTo(total);

  long from = 0, to = total;
  Rendered out;
  out.channels = score.stereo ? 2 : 1;
  float peak = 0;
  if (score.loop) {
    from = period, to = 2 * period;
    for (long i = from; i < to; ++i)
      peak = std::max({peak, std::fabs(left[i]), std::fabs(right[i])});
    float mismatch = 0;
    for (long i = from; i < to; ++i)
      mismatch = std::max(
          {mismatch, std::fabs(left[i] - left[i + period]), std::fabs(right[i] - right[i + period])});
    // Relative to the peak: a difference of 0.0003 against a peak of 0.3 is -60 dB.
    out.seamMismatchDb = peak > 0 ? Db(mismatch / peak) : -200;
  } else {
    for (long i = 0; i < total; ++i)
      peak = std::max({peak, std::fabs(left[i]), std::fabs(right[i])});
    // -66 dB is a factor of about 0.0005, so a peak of 0.5 puts the limit near 0.00025.
    const float quiet = peak * float(std::pow(10.0, kSilenceDb / 20));
    while (to > 0 && std::fabs(left[to - 1]) <= quiet && std::fabs(right[to - 1]) <= quiet)
      --to;
    // Gives back up to 529 samples of the quiet ring-out, so that the fade runs over those and not
    // over the audible end.
    to = std::min(total, to + long(kFadeSeconds * kSampleRate));
  }
  if (peak <= 0) {
    *error = "the score renders to silence";
    return std::nullopt;
  }

  // Mono clips are the mean of both sides; the scale is set on what is written.
  const long frames = to - from;
  // A loop gets no fade, as its end must run on into its start at full level.
  const long fade = score.loop ? 0 : std::min(frames, long(kFadeSeconds * kSampleRate));
  out.samples.reserve(frames * out.channels);
  for (long i = from; i < to; ++i) {
    // Falls from 1 to 1/fade on the last sample. With a fade of 0 the test is never true, since to
    // - i is at least 1, so nothing divides by zero.
    const float fadeGain = to - i <= fade ? float(to - i) / float(fade) : 1.0f;
    if (out.channels == 2) {
      out.samples.push_back(left[i] * fadeGain);
      out.samples.push_back(right[i] * fadeGain);
    } else {
      out.samples.push_back(0.5f * (left[i] + right[i]) * fadeGain);
    }
  }
  float outPeak = 0;
  for (float v : out.samples)
    outPeak = std::max(outPeak, std::fabs(v));
  // Measured after the mix, because averaging two sides can lower the peak. A peakDb of -6 is
  // about 0.5, so an outPeak of 0.25 gets a gain of about 2.
  const float gain = float(std::pow(10.0, score.peakDb / 20) / outPeak);
  double sumSquares = 0;
  for (float& v : out.samples) {
    v *= gain;
    sumSquares += double(v) * v;
  }
  out.peakDb = Db(outPeak * gain);
  out.rmsDb = Db(std::sqrt(sumSquares / double(out.samples.size())));
  return out;
}

}  // namespace tt::soundgen
