#include "app/app.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>

#include "app/choose_language.h"
#include "app/fresh_seed.h"
#include "app/frame_outputs.h"
#include "app/frame_pacer.h"
#include "app/headless_loop.h"
#include "app/mode_start.h"
#include "app/options.h"
#include "app/platform_setup.h"
#include "app/press_queue.h"
#include "app/recording.h"
#include "app/screenshot.h"
#include "app/startup_clock.h"
#include "app/window_loop.h"
#include "autoplay/autoplay_bot.h"
#include "core/static_data.h"
#include "platform/assets/food_catalogue_prefetch.h"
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
#include "platform/ui/key_focus.h"
#include "platform/ui/ui_input.h"
#include "scenes/scenes.h"

namespace tt {

namespace {
// The sound device opens on a thread of its own; each frame looks whether it is ready.
class SoundReady : public System {
 public:
  explicit SoundReady(DeferredAudioOutput& sound) : sound_(sound) {}
  void EndFrame(World&) override { sound_.Refresh(); }

 private:
  DeferredAudioOutput& sound_;
};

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

// Status 2 is for a command line the game cannot use, and only for that: a script can tell a typing
// error from a run that failed (no display, the data folder, an output), which is status 1.
int FailUsage(const std::string& message) {
  std::fprintf(stderr, "tottertop: %s\n", message.c_str());
  return 2;
}
int Fail(const std::string& message) {
  std::fprintf(stderr, "tottertop: %s\n", message.c_str());
  return 1;
}
// What the command line asks for, up to the first thing that ends the run before it starts: an error,
// --help, --version, or no display for a window.
std::optional<int> EndsBeforeStart(const ParseResult& parsed) {
  if (!parsed.error.empty()) return FailUsage(parsed.error);
  const Options& opts = parsed.options;
  if (opts.help) {
    std::fputs(UsageText().c_str(), stdout);
    return 0;
  }
  if (opts.version) {
    std::printf("tottertop %s\n", TT_VERSION);
    return 0;
  }
  if (!opts.headless && !opts.presses.empty())
    return FailUsage("--press works in headless runs only (add --headless)");
  if (!opts.headless) {
    if (std::string why = Window::WhyNoDisplay(); !why.empty())
      return Fail(why + " to open a window on; run it with --headless (see --help)");
  }
  return std::nullopt;
}

// The platform a run needs: the font and something to draw on (a window, or an offscreen frame for
// screenshots and recordings), the window's sound, and the video encoder. The window outlives the
// World, whose drawing system owns the window's renderer, and the sound (which needs SDL).
struct RunPlatform {
  std::unique_ptr<Font> font;
  std::unique_ptr<Window> window;
  std::unique_ptr<RenderBackend> backend;
  std::unique_ptr<VideoEncoder> video;
  std::unique_ptr<DeferredAudioOutput> sound;
};

std::optional<int> OpenPlatform(const Options& opts, RunPlatform& platform, StartupClock& clock) {
  const bool records = !opts.recordPath.empty();
  const bool draws = !opts.headless || !opts.screenshots.empty() || records;
  std::string error;
  if (draws) {
    platform.font = Font::Load(&error);
    if (!platform.font) return Fail(error);
    clock.Mark("font");
  }
  if (!opts.headless) {
    WindowOptions shape;
    if (opts.size) {
      shape.sizeAsked = true;
      shape.width = opts.size->width;
      shape.height = opts.size->height;
    }
    platform.window = Window::Open(shape, &error);
    if (!platform.window) return Fail(error + "; run it with --headless (see --help)");
    platform.backend = platform.window->TakeBackend();
    clock.Mark("window");
    // Headless runs use no sound device at all; their plays and mutes are in the trace.
    platform.sound = OpenSoundDevice(ClipFolder());
  } else if (draws) {
    const Options::Size frame =
        opts.size.value_or(Options::Size{Screen::kDefaultWidth, Screen::kDefaultHeight});
    platform.backend = CreateOffscreenBackend(frame.width, frame.height, &error);
    if (!platform.backend) return Fail(error);
    clock.Mark("offscreen frame");
  } else if (opts.size) {
    // Nothing draws, but the camera and the bot see the shape.
    Screen::SetSize(opts.size->width, opts.size->height);
  }
  if (records) {
    const PixelSize size = platform.backend->OutputSize();
    platform.video = StartRecording(opts, size.width, size.height, &error);
    if (!platform.video) return Fail(error);
  }
  return std::nullopt;
}

// The World with its systems, in the order their frame hooks run: the pointer first, then the UI's
// claim on it, then physics, and drawing last so that it sees where each physics step left things.
RenderSystem* AddSystems(World& world, const Options& opts, RunPlatform& platform,
                         PlatformServices& services) {
  if (platform.sound) world.AddSystem<SoundReady>(*platform.sound);
  RegisterScenes(world.scenes());
  // The keyboard's presses of buttons go through the pointer, so its keys are taken first.
  world.AddSystem<KeyFocusSystem>();
  world.AddSystem<PointerSystem>();
  world.AddSystem<BackKeySystem>();
  world.AddSystem<UISystem>();
  world.AddSystem<PhysicsSystem>();
  world.AddSystem<SaveReports>(services);
  if (!platform.backend) return nullptr;
  RenderSystem& render = world.AddSystem<RenderSystem>(std::move(platform.backend), std::move(platform.font));
  render.drawEveryFrame = !opts.headless;
  return &render;
}

void AddAutoplayBot(World& world, const Options& opts, std::uint64_t seed) {
  if (!opts.autoplay) return;
  GameObject& bot = world.CreateObject("Autoplay Bot");
  world.DontDestroyOnLoad(bot);
  // With presses still to come (a replay, the menu), the run goes on after the game.
  const AutoplayHand hand = opts.autoplayHuman ? AutoplayHand::Human : AutoplayHand::Steady;
  bot.AddComponent<AutoplayBot>(seed, hand).quitAfterGame = opts.presses.empty();
}

// The window's loop: real time, until the window closes. Closing it or leaving the app saves first,
// and waits until the save is on disk.
void RunInWindow(World& world, const Options& opts, Window& window, PlatformServices& services,
                 FrameOutputs& outputs) {
  SetSaveHook([&services] {
    StaticData::SaveData();
    services.WaitForSaves();
  });
  if (FullscreenRemembered()) window.SetFullscreen(true);
  const std::unique_ptr<FrameClock> clock = RealFrameClock();
  RunWindow(world, window, opts.seconds, opts.fps, outputs, *clock);
  SetSaveHook({});
}

// The headless loop: a simulated clock, the scripted presses before each frame. A run that ends keeps
// its progress, as a closed window does.
void RunWithoutWindow(World& world, const Options& opts, PlatformServices& services, FrameOutputs& outputs) {
  PressQueue presses(opts.presses);
  FrameHooks hooks;
  hooks.before = [&](double t) {
    for (const std::string& err : presses.BeforeFrame(world, t)) {
      std::fprintf(stderr, "tottertop: %s\n", err.c_str());
      outputs.Fail();
    }
    outputs.Before(t);
  };
  hooks.after = [&](double t) { outputs.After(world, t); };
  RunHeadless(world, opts.fps.value_or(kDefaultHeadlessFps),
              opts.seconds.value_or(opts.autoplay ? kAutoplayHeadlessSeconds : kDefaultHeadlessSeconds),
              hooks);
  StaticData::SaveData();
  services.WaitForSaves();
  for (const std::string& err : presses.Missed(world.clock().time)) {
    std::fprintf(stderr, "tottertop: %s\n", err.c_str());
    outputs.Fail();
  }
}

// The run itself: the saved progress, the World and its first scene, then the window's or the headless
// loop; returns the exit status.
int RunGame(const Options& opts, std::uint64_t seed, RunPlatform& platform,
            const std::filesystem::path& dataFolder, StartupClock& clock) {
  std::optional<ScopedAudioOutput> soundInstalled;
  if (platform.sound) soundInstalled.emplace(platform.sound.get());
  PlatformServices services(dataFolder);
  // Whatever scene opens first, the saved progress is in memory before anything can save over it.
  StaticData::LoadData();
  clock.Mark("saved progress");
  if (!opts.mode.empty()) PrepareGameMode(opts.mode);
  if (!opts.language.empty()) ChooseLanguage(opts.language);
  if (opts.reduceMotion) StaticData::ChooseReducedMotion(*opts.reduceMotion);

  World world;
  RenderSystem* render = AddSystems(world, opts, platform, services);
  AddAutoplayBot(world, opts, seed);
  const int scene = opts.scene.value_or(opts.mode.empty() ? kMenuScene : kGameScene);
  if (!world.scenes().Find(scene)) return FailUsage("there is no scene " + std::to_string(scene) + " (see --help)");
  // A player pressed a link: open it; a headless run only traces it.
  if (platform.window) UrlOpener::SetMode(UrlOpening::Browser);
  world.LoadSceneNow(scene);
  OpenScreenAsked(opts.openScreen);
  clock.Mark("first scene");

  ScreenshotQueue screenshots(opts.screenshots);
  FrameOutputs outputs(render, screenshots, platform.video.get());
  outputs.afterFirstFrame = [&clock, &opts] {
    clock.Mark("first frame");
    if (opts.verbose) std::fprintf(stderr, "%s\n", clock.FirstFrameLine().c_str());
  };
  if (platform.window) {
    RunInWindow(world, opts, *platform.window, services, outputs);
  } else {
    RunWithoutWindow(world, opts, services, outputs);
  }
  outputs.Finish(world.clock().time);
  return outputs.status();
}
}  // namespace

int RunApp(const std::vector<std::string>& args) {
  const ParseResult parsed = ParseOptions(args);
  SetVerboseLog(parsed.options.verbose);
  if (std::optional<int> status = EndsBeforeStart(parsed)) return *status;
  const Options& opts = parsed.options;
  StartupClock clock;
  if (!opts.headless) Window::PrepareProcess();
  // The food pictures are decoded while the window opens; the first scene takes them.
  FoodCataloguePrefetch foods(FoodCatalogue::DefaultAssetDir());
  RunPlatform platform;
  if (std::optional<int> status = OpenPlatform(opts, platform, clock)) return *status;

  if (std::string error; !opts.tracePath.empty() && !trace::OpenFile(opts.tracePath, &error))
    return Fail("cannot write the trace: " + error);
  const std::uint64_t seed = ChooseSeed(opts.seed, opts.verbose);
  Random::Seed(seed);
  const DataDirChoice dataDir = ChooseDataDir(opts.dataDir);
  if (!dataDir.error.empty()) {
    trace::Close();
    return Fail(dataDir.error);
  }
  int status = RunGame(opts, seed, platform, dataDir.folder, clock);
  platform.sound.reset();  // what it still has to say goes to the trace
  // A trace that did not reach its file is a failed run, not a quiet one.
  if (std::optional<std::string> error = trace::Close()) {
    std::fprintf(stderr, "tottertop: cannot write the trace: %s\n", error->c_str());
    status = status == 0 ? 1 : status;
  }
  return status;
}

}  // namespace tt
