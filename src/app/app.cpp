#include "app/app.h"

#include <cstdio>
#include <memory>
#include <optional>

#include "app/choose_language.h"
#include "app/headless_loop.h"
#include "app/mode_start.h"
#include "app/options.h"
#include "app/platform_setup.h"
#include "app/press_queue.h"
#include "app/recording.h"
#include "app/screenshot.h"
#include "app/window_loop.h"
#include "autoplay/autoplay_bot.h"
#include "core/static_data.h"
#include "platform/audio/clip_files.h"
#include "platform/audio/sound_device.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "platform/engine/world.h"
#include "platform/input/back_key.h"
#include "platform/input/pointer.h"
#include "platform/links/url_opener.h"
#include "platform/physics/physics_system.h"
#include "platform/platform_context.h"
#include "platform/render/backend.h"
#include "platform/render/font.h"
#include "platform/render/render_system.h"
#include "platform/render/screen.h"
#include "platform/render/window.h"
#include "platform/services/games_client.h"
#include "platform/trace/trace.h"
#include "platform/ui/ui_input.h"
#include "scenes/scenes.h"

namespace tt {

namespace {
// Saves are written on a thread of their own; what one of them had to say (a failed write) is logged on
// the main thread at the end of the frame after it finished.
class SaveReports : public System {
 public:
  explicit SaveReports(PlatformServices& services) : services_(services) {}
  void EndFrame(World&) override { services_.ReportSaves(); }

 private:
  PlatformServices& services_;
};

// --open-screen: what the leaderboards or achievements button does, once the first scene is up.
void OpenScreenAsked(const std::string& screen) {
  if (screen == "leaderboards") PlatformContext::Games().ShowLeaderboards();
  if (screen == "achievements") PlatformContext::Games().ShowAchievements();
}

int Fail(const std::string& message) {
  std::fprintf(stderr, "tottertop: %s\n", message.c_str());
  return 2;
}
// An output that cannot be written (trace, screenshot) fails the run with status 1, not 2 (a usage error).
int FailOutput(const std::string& message) {
  std::fprintf(stderr, "tottertop: %s\n", message.c_str());
  return 1;
}
// A screenshot asked for a time the run never reached is a failure, not a silent success.
int ReportMissedScreenshots(const ScreenshotQueue& screenshots, double endTime, int status) {
  for (const std::string& err : screenshots.Missed(endTime)) {
    std::fprintf(stderr, "tottertop: %s\n", err.c_str());
    status = status == 0 ? 1 : status;
  }
  return status;
}
}  // namespace

int RunApp(const std::vector<std::string>& args) {
  const ParseResult parsed = ParseOptions(args);
  if (!parsed.error.empty()) return Fail(parsed.error);
  const Options& opts = parsed.options;
  SetVerboseLog(opts.verbose);
  if (opts.help) {
    std::fputs(UsageText().c_str(), stdout);
    return 0;
  }
  if (opts.version) {
    std::printf("tottertop %s\n", TT_VERSION);
    return 0;
  }
  if (!opts.headless && !opts.presses.empty())
    return Fail("--press works in headless runs only (add --headless)");
  if (!opts.headless) {
    if (std::string why = Window::WhyNoDisplay(); !why.empty())
      return Fail(why + " to open a window on; run it with --headless (see --help)");
  }

  // Drawing needs the font; a headless run draws only for screenshots and recordings.
  const bool records = !opts.recordPath.empty();
  const bool draws = !opts.headless || !opts.screenshots.empty() || records;
  std::unique_ptr<Font> font;
  if (draws) {
    std::string error;
    font = Font::Load(&error);
    if (!font) return Fail(error);
  }
  // The window outlives the World, whose drawing system owns the window's renderer.
  std::unique_ptr<Window> window;
  std::unique_ptr<RenderBackend> backend;
  if (!opts.headless) {
    std::string error;
    WindowOptions shape;
    if (opts.size) {
      shape.width = opts.size->width;
      shape.height = opts.size->height;
    }
    window = Window::Open(shape, &error);
    if (!window) return Fail(error + "; run it with --headless (see --help)");
    backend = window->TakeBackend();
  } else if (draws) {
    std::string error;
    const Options::Size frame =
        opts.size.value_or(Options::Size{Screen::kDefaultWidth, Screen::kDefaultHeight});
    backend = CreateOffscreenBackend(frame.width, frame.height, &error);
    if (!backend) return Fail(error);
  } else if (opts.size) {
    Screen::SetSize(opts.size->width,
                    opts.size->height);  // nothing draws, but the camera and bot see the shape
  }
  std::unique_ptr<VideoEncoder> video;
  if (records) {
    std::string error;
    const PixelSize size = backend->OutputSize();
    video = StartRecording(opts, size.width, size.height, &error);
    if (!video) {
      std::fprintf(stderr, "tottertop: %s\n", error.c_str());
      return 1;
    }
  }

  if (std::string error; !opts.tracePath.empty() && !trace::OpenFile(opts.tracePath, &error))
    return FailOutput("cannot write the trace: " + error);
  Random::Seed(opts.seed);
  const DataDirChoice dataDir = ChooseDataDir(opts.dataDir);
  if (!dataDir.error.empty()) {
    trace::Close();
    return Fail(dataDir.error);
  }

  int status = 0;
  {
    // Headless runs use no sound device at all; their plays and mutes are in the trace.
    std::unique_ptr<AudioOutput> sound = window ? OpenSoundDevice(ClipFolder()) : nullptr;
    std::optional<ScopedAudioOutput> soundInstalled;
    if (sound) soundInstalled.emplace(sound.get());
    PlatformServices services(dataDir.folder);
    // Whatever scene opens first, the saved progress is in memory before anything can save over it.
    StaticData::LoadData();
    if (!opts.mode.empty()) PrepareGameMode(opts.mode);
    if (!opts.language.empty()) ChooseLanguage(opts.language);
    World world;
    RegisterScenes(world.scenes());
    // Systems run in the order they are added: the pointer first, then the UI's claim on it, then
    // physics, and drawing last so that it sees where each physics step left things.
    world.AddSystem<PointerSystem>();
    world.AddSystem<BackKeySystem>();
    world.AddSystem<UISystem>();
    world.AddSystem<PhysicsSystem>();
    world.AddSystem<SaveReports>(services);
    RenderSystem* render = nullptr;
    if (backend) {
      render = &world.AddSystem<RenderSystem>(std::move(backend), std::move(font));
      render->drawEveryFrame = !opts.headless;
    }
    ScreenshotQueue screenshots(opts.screenshots);
    if (opts.autoplay) {
      GameObject& bot = world.CreateObject("Autoplay Bot");
      world.DontDestroyOnLoad(bot);
      // With presses still to come (a replay, the menu), the run goes on after the game.
      bot.AddComponent<AutoplayBot>(opts.seed).quitAfterGame = opts.presses.empty();
    }
    const int scene = opts.scene.value_or(opts.mode.empty() ? kMenuScene : kGameScene);
    if (!world.scenes().Find(scene)) {
      status = Fail("there is no scene " + std::to_string(scene));
    } else if (window) {
      UrlOpener::SetMode(UrlOpening::Browser);  // a player pressed a link; headless runs only trace it
      world.LoadSceneNow(scene);
      OpenScreenAsked(opts.openScreen);
      // Closing the window or leaving the app saves first, and waits until the save is on disk.
      SetSaveHook([&services] {
        StaticData::SaveData();
        services.WaitForSaves();
      });
      status = RunWindow(world, *window, *render, opts.seconds, screenshots);
      SetSaveHook({});
      status = ReportMissedScreenshots(screenshots, world.clock().time, status);
    } else {
      world.LoadSceneNow(scene);
      OpenScreenAsked(opts.openScreen);
      FrameHooks hooks;
      PressQueue presses(opts.presses);
      hooks.before = [&](double t) {
        for (const std::string& err : presses.BeforeFrame(world, t)) {
          std::fprintf(stderr, "tottertop: %s\n", err.c_str());
          status = 1;
        }
        if (render && (video || screenshots.DueBy(t))) render->CaptureNextFrame();
      };
      if (render) {
        hooks.after = [&](double t) {
          const std::optional<RgbaImage> frame = render->TakeCapture();
          if (screenshots.DueBy(t)) {
            for (const std::string& err : screenshots.Write(t, frame ? *frame : RgbaImage{})) {
              std::fprintf(stderr, "tottertop: %s\n", err.c_str());
              status = 1;
            }
          }
          std::string error;
          if (video && frame && !video->WriteFrame(*frame, &error)) {
            std::fprintf(stderr, "tottertop: %s\n", error.c_str());
            status = 1;
            world.RequestQuit();  // nothing more can reach the file
          }
        };
      }
      RunHeadless(world, opts.fps,
                  opts.seconds.value_or(opts.autoplay ? kAutoplayHeadlessSeconds : kDefaultHeadlessSeconds),
                  hooks);
      StaticData::SaveData();  // a run that ends keeps its progress, as a closed window does
      services.WaitForSaves();
      if (std::string error; video && !video->Finish(&error)) {
        std::fprintf(stderr, "tottertop: %s\n", error.c_str());
        status = 1;
      }
      status = ReportMissedScreenshots(screenshots, world.clock().time, status);
      for (const std::string& err : presses.Missed(world.clock().time)) {
        std::fprintf(stderr, "tottertop: %s\n", err.c_str());
        status = status == 0 ? 1 : status;
      }
    }
  }
  // A trace that did not reach its file is a failed run, not a quiet one.
  if (std::optional<std::string> error = trace::Close()) {
    std::fprintf(stderr, "tottertop: cannot write the trace: %s\n", error->c_str());
    status = status == 0 ? 1 : status;
  }
  return status;
}

}  // namespace tt
