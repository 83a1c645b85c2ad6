/*
 * Reads a score in one pass, line by line. The first word tells a note line ("name:") from a
 * setting or a voice declaration. A note line has its repeats written out, then its tokens move
 * that voice's PartState forward; this state lasts between lines, so a part can go on over many of
 * them. Order matters: a voice is declared before its notes, and a meter holds for the note lines
 * after it. The first error ends the parse, and checks on the whole score come last.
 */
#include "score.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

#include "instruments.h"

namespace tt::soundgen {

namespace {

// Slack for comparing sums of beats: triplet lengths such as 1/3 are not exact in binary, so a
// full bar may miss its whole number slightly.
constexpr double kEpsilon = 1e-9;

std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> out;
  for (std::string w; in >> w;)
    out.push_back(w);
  return out;
}

// The whole word must be a number: "120" passes, while "120bpm", "+3", "inf" and an empty word do
// not.
std::optional<double> Number(std::string_view s) {
  double v = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

// As strict as Number; a value too large for an int is refused as well.
std::optional<int> Integer(std::string_view s) {
  int v = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return v;
}

// "8" an eighth, "4." a dotted quarter, "8t" an eighth of a triplet; in beats.
std::optional<double> Length(std::string_view s) {
  // One suffix at most is taken off, so "4.t" fails when the rest is read as an integer.
  double factor = 1;
  if (!s.empty() && s.back() == '.')
    factor = 1.5, s.remove_suffix(1);
  else if (!s.empty() && s.back() == 't')
    factor = 2.0 / 3.0, s.remove_suffix(1);
  const std::optional<int> n = Integer(s);
  if (!n || (*n != 1 && *n != 2 && *n != 4 && *n != 8 && *n != 16 && *n != 32)) return std::nullopt;
  // A quarter is one beat: "4." gives 1 * 1.5 = 1.5 beats and "8t" gives 0.5 * 2/3 = 1/3.
  return 4.0 / *n * factor;
}

// "C4" 60, "F#5" 78, "Bb3" 58.
std::optional<int> Pitch(std::string_view s) {
  // Indexed by letter from A, but counted in semitones from C, where an octave number starts.
  static constexpr int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (s.size() < 2 || s[0] < 'A' || s[0] > 'G') return std::nullopt;
  int key = kSemitone[s[0] - 'A'];
  s.remove_prefix(1);
  // The size test above leaves at least one character to look at here. "C#" alone then fails for
  // want of an octave.
  if (s[0] == '#')
    key += 1, s.remove_prefix(1);
  else if (s[0] == 'b')
    key -= 1, s.remove_prefix(1);
  const std::optional<int> octave = Integer(s);
  if (!octave) return std::nullopt;
  // "Bb3" is 11 - 1 + 12 * 4 = 58. Octave -1 is the lowest, with C-1 as key 0, and "Cb4" is 59,
  // just below C4.
  key += 12 * (*octave + 1);
  if (key < 0 || key > 127) return std::nullopt;
  return key;
}

std::optional<int> Dynamic(std::string_view s) {
  static constexpr std::pair<std::string_view, int> kLevels[] = {{"pp", 40}, {"p", 55},  {"mp", 70},
                                                                 {"mf", 85}, {"f", 100}, {"ff", 115}};
  for (const auto& [name, velocity] : kLevels)
    if (s == name) return velocity;
  return std::nullopt;
}

// Repeats "( ... )xN" written out, nested or not. Empty on an unbalanced bracket.
bool ExpandRepeats(const std::vector<std::string>& in, std::size_t& at, std::vector<std::string>& out,
                   bool inGroup, std::string* why) {
  // The position is shared by all nesting levels: an inner call leaves it just past its closing
  // word, and the outer loop goes on from there.
  while (at < in.size()) {
    const std::string& w = in[at++];
    if (w == "(") {
      std::vector<std::string> group;
      if (!ExpandRepeats(in, at, group, true, why)) return false;
      // The inner call stopped on this word, so it holds the count after ")x". "( C4/4 ( D4/8 )x2
      // )x3" has a group of three tokens and gives nine.
      const std::string& close = in[at - 1];
      const std::optional<int> times = Integer(std::string_view(close).substr(2));
      if (!times || *times < 1) {
        *why = "a repeat ends with ')xN', N at least 1, not '" + close + "'";
        return false;
      }
      for (int i = 0; i < *times; ++i)
        out.insert(out.end(), group.begin(), group.end());
    } else if (w.rfind(")x", 0) == 0) {
      if (!inGroup) {
        *why = "'" + w + "' closes no '('";
        return false;
      }
      return true;
    } else {
      out.push_back(w);
    }
  }
  // Running out of words is the normal end for a line but an error inside a group.
  if (inGroup) *why = "a '(' is not closed on its line";
  return !inGroup;
}

// Where a voice stands between tokens and between lines: the beat its next note starts on and the
// velocity it gets, until a dynamic changes it.
struct PartState {
  double beat = 0;
  double lastBar = -1;  // the beat of the last bar line; -1 before the first
  int velocity = 85;
};

}  // namespace

// Rests count, as endBeat moves over them too; with no voices the length is 0.
double Score::LengthBeats() const {
  double length = 0;
  for (const Voice& v : voices)
    length = std::max(length, v.endBeat);
  return length;
}

std::optional<Score> ParseScore(const std::string& text, const std::string& fileName, std::string* error) {
  Score score;
  std::vector<PartState> parts;
  std::istringstream lines(text);
  int lineNumber = 0;
  std::string why;
  // Sees lineNumber by reference, so the message names the line being read at the time of the
  // call.
  auto fail = [&](const std::string& what) {
    *error = fileName + ":" + std::to_string(lineNumber) + ": " + what;
    return std::nullopt;
  };
  auto voiceIndex = [&](std::string_view name) -> int {
    for (std::size_t i = 0; i < score.voices.size(); ++i)
      if (score.voices[i].name == name) return int(i);
    return -1;
  };

  for (std::string line; std::getline(lines, line);) {
    ++lineNumber;
    // A comment is a word that starts with '#'; inside a word '#' is a sharp.
    for (std::size_t at = 0; (at = line.find('#', at)) != std::string::npos; ++at)
      if (at == 0 || line[at - 1] == ' ' || line[at - 1] == '\t') {
        line.erase(at);
        break;
      }
    std::vector<std::string> w = Words(line);
    if (w.empty()) continue;
    const std::string& head = w[0];

    // The size test keeps a lone ":" from being read as a voice with an empty name.
    if (head.size() > 1 && head.back() == ':') {
      const int v = voiceIndex(std::string_view(head).substr(0, head.size() - 1));
      if (v < 0) return fail("no voice named '" + head.substr(0, head.size() - 1) + "' (declare it first)");
      std::vector<std::string> tokens;
      // Starts past the voice's name.
      std::size_t at = 1;
      if (!ExpandRepeats(w, at, tokens, false, &why)) return fail(why);
      Voice& voice = score.voices[v];
      PartState& part = parts[v];
      const double bar = score.beatsPerBar;
      for (const std::string& t : tokens) {
        if (t == "|") {
          // A line may end and the next begin with the same bar line.
          if (part.lastBar >= 0 && std::fabs(part.beat - part.lastBar) < kEpsilon) continue;
          // In 4/4, a bar line at beat 7.5 after one at beat 4 closes a bar of 3.5 beats and is
          // refused. The first bar line has nothing to measure from, so a pickup of any length may
          // come before it.
          if (part.lastBar >= 0 && std::fabs(part.beat - part.lastBar - bar) > kEpsilon)
            return fail(voice.name + ": a bar holds " + std::to_string(part.beat - part.lastBar) +
                        " beats, not " + std::to_string(score.beatsPerBar));
          part.lastBar = part.beat;
          continue;
        }
        // Tested before the slash is looked for, since a dynamic such as "mf" has no length.
        if (const std::optional<int> vel = Dynamic(t)) {
          part.velocity = *vel;
          continue;
        }
        const auto slash = t.find('/');
        if (slash == std::string::npos) return fail("'" + t + "' has no length (write it as '" + t + "/4')");
        const std::optional<double> length = Length(std::string_view(t).substr(slash + 1));
        if (!length) return fail("'" + t + "': a length is 1, 2, 4, 8, 16 or 32, with '.' or 't' after it");
        const std::string sounds = t.substr(0, slash);
        if (sounds != "r") {
          std::size_t from = 0;
          // The test includes the end of the text, so that "C4+" yields an empty last name and is
          // refused instead of passing as one note. "C4+E4/2" adds two notes on the same beat,
          // each 2 beats long.
          while (from <= sounds.size()) {
            const std::size_t plus = std::min(sounds.find('+', from), sounds.size());
            const std::string one = sounds.substr(from, plus - from);
            const std::optional<int> key = voice.drums ? DrumKey(one) : Pitch(one);
            if (!key)
              return fail("'" + one + "' is not a " + (voice.drums ? "drum name" : "pitch like C4 or F#5"));
            voice.notes.push_back({part.beat, *length, *key, part.velocity});
            from = plus + 1;
          }
        }
        // Moves once per token, so a chord takes the time of one note and a rest passes without
        // adding any.
        part.beat += *length;
      }
      voice.endBeat = part.beat;
      continue;
    }

    auto number = [&](std::size_t i) { return i < w.size() ? Number(w[i]) : std::nullopt; };
    // A setting with a bad value or word count matches no branch and is reported by the last one,
    // except where a branch gives its own message.
    if (head == "tempo" && w.size() == 2 && number(1) && *number(1) > 0) {
      score.tempo = *number(1);
    } else if (head == "meter" && w.size() == 2) {
      const auto slash = w[1].find('/');
      // Without a slash this reads the whole word, hence the separate test for it below. The lower
      // number must be 4 because a beat is a quarter, so "6/8" is refused.
      const std::optional<int> beats = Integer(std::string_view(w[1]).substr(0, slash));
      if (slash == std::string::npos || !beats || *beats < 1 || w[1].substr(slash + 1) != "4")
        return fail("a meter is written like 4/4 or 3/4");
      score.beatsPerBar = *beats;
    } else if (head == "loop" && w.size() == 1) {
      score.loop = true;
    } else if (head == "stereo" && w.size() == 1) {
      score.stereo = true;
    } else if (head == "peak" && w.size() == 2 && number(1) && *number(1) <= 0) {
      score.peakDb = *number(1);
    } else if (head == "tail" && w.size() == 2 && number(1) && *number(1) >= 0) {
      score.tailSeconds = *number(1);
    } else if (head == "reverb" && w.size() == 3 && number(1) && number(2)) {
      score.reverbRoom = std::clamp(*number(1), 0.0, 1.0);
      score.reverbLevel = std::clamp(*number(2), 0.0, 1.0);
    } else if (head == "voice" && w.size() >= 3 && w.size() % 2 == 1) {
      // Options come in pairs after the name and instrument, which is why the word count is odd:
      // "voice low fretless-bass volume 90" has five words.
      if (voiceIndex(w[1]) >= 0) return fail("a second voice named '" + w[1] + "'");
      Voice voice;
      voice.name = w[1];
      if (w[2] == "drums") {
        voice.drums = true;
      } else if (const std::optional<int> program = InstrumentProgram(w[2])) {
        voice.program = *program;
      } else {
        return fail("'" + w[2] + "' is not an instrument this tool knows (see instruments.cpp)");
      }
      for (std::size_t i = 3; i + 1 < w.size(); i += 2) {
        const std::optional<double> value = number(i + 1);
        // Fractions pass this range test and are cut off when stored, so 99.5 becomes 99.
        const bool midi = value && *value >= 0 && *value <= 127;
        if (w[i] == "volume" && midi)
          voice.volume = int(*value);
        else if (w[i] == "pan" && midi)
          voice.pan = int(*value);
        else if (w[i] == "reverb" && midi)
          voice.reverb = int(*value);
        else if (w[i] == "gate" && value && *value > 0 && *value <= 1)
          voice.gate = *value;
        else
          return fail("'" + w[i] + " " + w[i + 1] + "': volume, pan and reverb are 0-127, gate 0-1");
      }
      // Both lists grow together, since a voice's index is also the index of its state.
      score.voices.push_back(voice);
      parts.push_back({});
    } else {
      return fail("cannot read '" + line + "'");
    }
  }
  if (score.voices.empty() || score.LengthBeats() <= 0) {
    lineNumber = 0;
    return fail("the score has no notes");
  }
  // A part of 12 beats beside one of 16 is refused; rests can fill it up, as they move endBeat.
  if (score.loop) {
    const double length = score.LengthBeats();
    for (const Voice& v : score.voices)
      if (std::fabs(v.endBeat - length) > kEpsilon) {
        lineNumber = 0;
        return fail("in a loop every part is as long as the longest; '" + v.name + "' ends at beat " +
                    std::to_string(v.endBeat) + ", not " + std::to_string(length));
      }
  }
  return score;
}

}  // namespace tt::soundgen
