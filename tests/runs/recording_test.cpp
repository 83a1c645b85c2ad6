// --record: a headless run written frame by frame to an H.264 video with a sound track, through ffmpeg.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/options.h"
#include "support/run_binary.h"
#include "support/temp_folder.h"

namespace tt {
namespace {

// What a shell command prints on standard output.
std::string Output(const std::string& command) {
  // The exit status of the command is not looked at; a command that fails shows up as missing or
  // short output in the caller's comparison.
  std::string out;
  if (FILE* p = ::popen(command.c_str(), "r")) {
    char buf[4096];
    // fread gives 0 at the end of the output. The length goes to append because buf has no
    // terminating zero.
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;)
      out.append(buf, n);
    ::pclose(p);
  }
  return out;
}

// One line per stream: "video,WIDTH,HEIGHT,FRAMES" or "audio".
std::string Streams(const std::filesystem::path& video) {
  // -count_frames decodes the streams to count their frames. The video line reads like
  // "h264,video,180,320,60"; sed cuts whatever follows "aac,audio", so the number of audio frames
  // plays no part in the comparison.
  return Output(
      "ffprobe -v error -count_frames -show_entries stream=codec_type,codec_name,width,height,nb_read_frames"
      " -of csv=p=0 '" +
      video.string() + "' | sed 's/^\\(aac,audio\\).*/\\1/'");
}

// The loudest sample of the sound track, in dB (-91 for silence).
double MaxVolumeDb(const std::filesystem::path& video) {
  // volumedetect reports through ffmpeg's log on stderr, hence 2>&1 before the pipe; grep keeps
  // only the max_volume part.
  const std::string out =
      Output("ffmpeg -hide_banner -i '" + video.string() +
             "' -map 0:a -af volumedetect -f null - 2>&1 | grep -o 'max_volume: [-0-9.]*'");
  // From "max_volume: -12.5" the text after the colon is parsed, and stod skips the space. With no
  // match the result is -1000, which fails the loudness check.
  return out.empty() ? -1000 : std::stod(out.substr(out.find(':') + 1));
}

// framemd5 prints one line per decoded frame. Dropping the header lines, which start with #, makes
// the line count equal the frame count.
std::string FrameHashes(const std::filesystem::path& video) {
  return Output("ffmpeg -v error -i '" + video.string() + "' -map 0:v -f framemd5 - | grep -v '^#'");
}

TEST(RecordOption, NeedsAFileAndRunsHeadless) {
  EXPECT_EQ(ParseOptions({"--record="}).error, "--record needs a file name");
  const ParseResult r = ParseOptions({"--record", "promo.mp4"});
  ASSERT_EQ(r.error, "");
  EXPECT_EQ(r.options.recordPath, "promo.mp4");
  // Only --record was given, so the option must switch headless on by itself.
  EXPECT_TRUE(r.options.headless);
}

TEST(Recording, TwoSecondsOfThePromotionalClipBecomeAnH264VideoWithASoundTrack) {
  testing::TempFolder dir;
  const auto video = dir / "promo.mp4";
  const auto run = testing::RunTottertop("--scene 3 --seed 3 --seconds 2 --fps 30 --size 180x320 --record " +
                                         video.string() + " --data-dir " + (dir / "data").string());
  ASSERT_EQ(run.status, 0) << run.err;
  // 2 seconds at 30 frames a second make the 60 frames.
  EXPECT_EQ(Streams(video), "h264,video,180,320,60\naac,audio\n");
  EXPECT_GT(MaxVolumeDb(video), -30) << "the music is the sound track";
}

TEST(Recording, TheSameSeedGivesTheSameFrames) {
  testing::TempFolder dir;
  // Each run gets its own data folder, so progress saved by the first can't change the second.
  for (const char* name : {"a.mp4", "b.mp4"}) {
    const auto run = testing::RunTottertop(
        "--scene 1 --mode short --autoplay --seed 5 --seconds 1 --fps 20 --size 180x320 --record " +
        (dir / name).string() + " --data-dir " + (dir / name).string() + ".data");
    ASSERT_EQ(run.status, 0) << run.err;
  }
  const std::string a = FrameHashes(dir / "a.mp4");
  // 1 second at 20 frames a second. The count also keeps two empty outputs from passing as equal.
  EXPECT_EQ(std::count(a.begin(), a.end(), '\n'), 20);
  EXPECT_EQ(a, FrameHashes(dir / "b.mp4"));
}

TEST(Recording, WithoutFfmpegOneLineNamesThePackageAndNoFileIsLeft) {
  testing::TempFolder dir;
  const char* oldPath = std::getenv("PATH");
  // Copied before setenv, which may invalidate the pointer getenv returned.
  const std::string saved = oldPath ? oldPath : "";
  ::setenv("PATH", dir.path().c_str(), 1);  // a folder without ffmpeg in it
  const auto run = testing::RunTottertop("--scene 1 --seconds 1 --record " + (dir / "x.mp4").string() +
                                         " --data-dir " + (dir / "data").string());
  ::setenv("PATH", saved.c_str(), 1);
  EXPECT_EQ(run.status, 1);
  // The whole of stderr is compared, so a second line from anywhere would fail.
  EXPECT_EQ(run.err, "tottertop: recording needs the ffmpeg program; install the Debian package ffmpeg\n");
  EXPECT_FALSE(std::filesystem::exists(dir / "x.mp4"));
}

TEST(Recording, AFolderThatIsNotThereGetsOneLine) {
  testing::TempFolder dir;
  const auto run =
      testing::RunTottertop("--scene 3 --seconds 1 --record " + (dir / "missing" / "x.mp4").string() +
                            " --data-dir " + (dir / "data").string());
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "tottertop: cannot write the video " + (dir / "missing" / "x.mp4").string() +
                         ": no folder to write it in\n");
}

}  // namespace
}  // namespace tt
