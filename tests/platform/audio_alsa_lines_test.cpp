// The ALSA library's own lines while SDL looks for a sound device: debug lines of the trace, on
// standard error only when verbose. Opening a PCM that ALSA does not know makes it report one.
#include <gtest/gtest.h>

#ifdef TT_HAVE_ALSA
#include <alsa/asoundlib.h>

#include <string>
#include <thread>

#include "platform/audio/alsa_lines.h"
#include "platform/engine/log.h"
#include "support/trace_capture.h"

namespace tt {
namespace {

// Returns what ALSA wrote to standard error while refusing the PCM `name`.
std::string OpenUnknownPcm(const std::string& name) {
  ::testing::internal::CaptureStderr();
  snd_pcm_t* pcm = nullptr;
  const int opened = snd_pcm_open(&pcm, name.c_str(), SND_PCM_STREAM_PLAYBACK, 0);
  if (opened == 0) snd_pcm_close(pcm);
  EXPECT_LT(opened, 0) << name;
  return ::testing::internal::GetCapturedStderr();
}

TEST(AlsaLines, AlsaReportsBecomeDebugLinesShownOnlyWhenVerbose) {
  struct Case {
    std::string name;
    bool verbose;
  };
  const Case cases[] = {
      {"nonexistent", false},
      {"nonexistent", true},
      // Longer than the line ALSA's report is formatted into: cut, never overrun.
      {std::string(4000, 'x'), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name.substr(0, 20) + (c.verbose ? " verbose" : ""));
    testing::TraceCapture trace;
    SetLogToStderr(true);  // as in a game: the console shows warnings, and debug lines when verbose
    SetVerboseLog(c.verbose);
    RouteAlsaLinesToLog();
    const std::string console = OpenUnknownPcm(c.name);
    SetVerboseLog(false);

    const auto lines = trace.Lines("log");
    ASSERT_EQ(lines.size(), 1u) << console;
    const std::string text = lines[0]["text"];
    EXPECT_FALSE(lines[0].contains("level")) << "a debug line, not a warning";
    EXPECT_EQ(text.rfind("ALSA lib ", 0), 0u) << text;
    const std::size_t at = text.find("Unknown PCM ");
    ASSERT_NE(at, std::string::npos) << text;
    const std::string report = "Unknown PCM " + c.name;
    if (c.name.size() < 100) {
      EXPECT_EQ(text.substr(at), report);
    } else {
      EXPECT_LT(text.size(), c.name.size());
      EXPECT_EQ(report.rfind(text.substr(at), 0), 0u) << text;
    }
    EXPECT_EQ(console, c.verbose ? text + "\n" : "");
  }
}

// SDL looks for devices on a thread of its own; the log belongs to the main thread.
TEST(AlsaLines, AReportFromAnotherThreadWaitsForTheRoutingThread) {
  testing::TraceCapture trace;
  SetLogToStderr(true);
  SetVerboseLog(true);
  RouteAlsaLinesToLog();
  std::string console;
  std::thread other([&] { console = OpenUnknownPcm("nonexistent"); });
  other.join();
  EXPECT_EQ(console, "");
  EXPECT_TRUE(trace.Logs().empty());

  ::testing::internal::CaptureStderr();
  LogHeldAlsaLines();
  const std::string shown = ::testing::internal::GetCapturedStderr();
  SetVerboseLog(false);
  ASSERT_EQ(trace.Logs().size(), 1u);
  const std::string text = trace.Logs()[0];
  EXPECT_EQ(text.rfind("ALSA lib ", 0), 0u) << text;
  EXPECT_NE(text.find("Unknown PCM nonexistent"), std::string::npos) << text;
  EXPECT_EQ(shown, text + "\n");

  // Held lines are logged once; a thread that floods is cut off with a count.
  LogHeldAlsaLines();
  EXPECT_EQ(trace.Logs().size(), 1u);
  trace.Clear();
  SetLogToStderr(false);
  std::thread flood([] {
    for (int i = 0; i < 200; ++i)
      OpenUnknownPcm("nonexistent");
  });
  flood.join();
  LogHeldAlsaLines();
  const auto flooded = trace.Logs();
  ASSERT_GT(flooded.size(), 1u);
  EXPECT_LT(flooded.size(), 200u);
  EXPECT_NE(flooded.back().find("more lines not kept"), std::string::npos) << flooded.back();
}

}  // namespace
}  // namespace tt
#endif
