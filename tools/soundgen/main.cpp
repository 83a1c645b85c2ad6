// Build step: renders each clip's score (scores/*.score) through FluidSynth into the game's sound
// clips: a looping score becomes OGG Vorbis (the music), every other one a mono WAV (the effects).
//
//   soundgen --soundfont FluidR3Mono_GM.sf3 --out build/assets/sounds scores/music.score ...
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "clip_writers.h"
#include "platform/files/atomic_write.h"
#include "render.h"
#include "score.h"

namespace tt::soundgen {
namespace {

constexpr float kMusicQuality = 0.3f;  // about 96 kbit/s for stereo at 44.1 kHz
// Two passes of a loop may differ only by rounding; anything louder is a seam a player could hear.
constexpr double kMaxSeamMismatchDb = -70;

int Fail(const std::string& line) {
  std::fprintf(stderr, "soundgen: %s\n", line.c_str());
  return 1;
}

bool ReadText(const std::filesystem::path& path, std::string* text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream all;
  all << in.rdbuf();
  *text = all.str();
  return true;
}

// The machine may hold other General MIDI soundfonts under licences the game cannot ship under.
bool IsRefusedSoundfont(const std::filesystem::path& path) {
  std::error_code ec;
  const std::string resolved = std::filesystem::canonical(path, ec).filename().string();
  return resolved.find("TimGM6mb") != std::string::npos;
}

int Run(int argc, char** argv) {
  std::filesystem::path soundfont, out;
  std::vector<std::filesystem::path> scores;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if ((arg == "--soundfont" || arg == "--out") && i + 1 < argc) {
      (arg == "--soundfont" ? soundfont : out) = argv[++i];
    } else if (arg.starts_with("--")) {
      return Fail("unknown option " + std::string(arg));
    } else {
      scores.emplace_back(arg);
    }
  }
  if (soundfont.empty() || out.empty() || scores.empty())
    return Fail("usage: soundgen --soundfont FILE --out DIR SCORE...");
  if (!std::filesystem::exists(soundfont))
    return Fail(soundfont.string() + " is missing (Debian package fluidr3mono-gm-soundfont)");
  if (IsRefusedSoundfont(soundfont))
    return Fail(soundfont.string() + " is under the GPL; use FluidR3Mono_GM.sf3 (MIT)");
  std::error_code ec;
  std::filesystem::create_directories(out, ec);
  if (ec) return Fail(out.string() + ": cannot create the folder");

  for (const auto& path : scores) {
    std::string text, error;
    if (!ReadText(path, &text)) return Fail(path.string() + ": cannot read it");
    const std::optional<Score> score = ParseScore(text, path.filename().string(), &error);
    if (!score) return Fail(error);
    const std::optional<Rendered> clip = RenderScore(*score, soundfont.string(), &error);
    if (!clip) return Fail(path.filename().string() + ": " + error);
    if (score->loop && clip->seamMismatchDb > kMaxSeamMismatchDb)
      return Fail(path.filename().string() + ": the loop's passes differ by " +
                  std::to_string(clip->seamMismatchDb) + " dB; its seam would be heard");

    const std::filesystem::path file = out / (path.stem().string() + (score->loop ? ".ogg" : ".wav"));
    std::string bytes;
    if (score->loop) {
      std::optional<std::string> ogg = OggVorbisBytes(*clip, kMusicQuality, &error);
      if (!ogg) return Fail(file.string() + ": " + error);
      bytes = std::move(*ogg);
    } else {
      bytes = WavBytes(*clip);
    }
    if (std::optional<std::string> failed = WriteFileAtomically(file, bytes, {}, FileAccess::kShared))
      return Fail(*failed);
    std::printf("soundgen: %-20s %6.2f s  peak %5.1f dB  rms %5.1f dB%s  %zu bytes\n",
                file.filename().string().c_str(), clip->Seconds(), clip->peakDb, clip->rmsDb,
                score->loop ? ("  seam " + std::to_string(int(clip->seamMismatchDb)) + " dB").c_str() : "",
                bytes.size());
  }
  return 0;
}

}  // namespace
}  // namespace tt::soundgen

int main(int argc, char** argv) {
  return tt::soundgen::Run(argc, argv);
}
