#pragma once
// A clip's score in its text form, read into notes on a beat clock. The form, line by line:
//
//   # a comment, also after anything on a line (a "#" inside a word is a sharp)
//   tempo 120               beats per minute (a beat is a quarter note)
//   meter 4/4               bars between "|" must fill exactly one bar of it
//   loop                    the clip is one period of a seamless loop (the music)
//   peak -3                 the loudest sample after rendering, in dB below full scale
//   tail 0.8                seconds rendered after the last note ends (the ring-out of a one-shot)
//   reverb 0.5 0.3          room size and level, 0..1
//   stereo                  two channels (one-shots are mono unless they say so)
//   voice NAME INSTRUMENT [volume 0-127] [pan 0-127] [reverb 0-127] [gate 0-1]
//   NAME: notes...          appends to that voice's part; the parts all start at beat 0
//
// Notes: a pitch and a length, "E5/8" (an eighth note E in octave 5; "C4" is middle C), "F#4/4." dotted,
// "Bb3/2", a chord "C4+E4+G4/2", a rest "r/4"; drum voices use drum names ("kick/8", "hat+shaker/16").
// "pp p mp mf f ff" set the loudness of the notes that follow; "(" ... ")x2" repeats; "|" is a bar line.
#include <optional>
#include <string>
#include <vector>

namespace tt::soundgen {

struct Note {
  double beat = 0;    // start, in beats from the start of the clip
  double length = 0;  // in beats, as written
  int key = 60;       // MIDI key
  int velocity = 85;
};

struct Voice {
  std::string name;
  int program = 0;  // General MIDI program, 0-based
  bool drums = false;
  int volume = 100, pan = 64, reverb = 40;
  double gate = 0.9;  // the part of its length a note is held
  std::vector<Note> notes;
  double endBeat = 0;  // where its part ends
};

struct Score {
  double tempo = 120;
  int beatsPerBar = 4;
  bool loop = false;
  bool stereo = false;
  double peakDb = -3;
  double tailSeconds = 0.5;
  double reverbRoom = 0.4, reverbLevel = 0.3;
  std::vector<Voice> voices;

  // The longest part, in beats: the loop's period.
  double LengthBeats() const;
};

// nullopt and "file:line: what is wrong" on a fault.
std::optional<Score> ParseScore(const std::string& text, const std::string& fileName, std::string* error);

}  // namespace tt::soundgen
