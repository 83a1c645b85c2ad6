// Whole games played by the bot, frame by frame: how fast a long game runs headless, what a frame
// costs when it is drawn offscreen, how many heap allocations a steady frame makes, and what the throw
// (which saves the progress) adds to its frame.
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include "app/headless_loop.h"
#include "app/mode_start.h"
#include "autoplay/autoplay_bot.h"
#include "game_probe.h"
#include "gameplay/food_templates.h"
#include "gameplay/tower.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "platform/engine/world.h"
#include "platform/input/pointer.h"
#include "platform/physics/physics_system.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/render/camera.h"
#include "platform/render/render_system.h"
#include "platform/render/screen.h"
#include "platform/ui/ui_input.h"
#include "scenes/scenes.h"

extern char** environ;

namespace tt::bench {
namespace {

// The steady part of a game: the tower stands, pieces come and go, no scene is loading.
constexpr int kSteadyFrom = 500, kSteadyTo = 1500;

void LongGameHeadless(benchmark::State& state) {
  GameProbe probe;
  for (auto _ : state)
    probe = ProbeGame({.mode = "long"});
  // Frames within five pieces of the most the game held: the physics of its tallest tower.
  int most = 0;
  for (const ProbedFrame& f : probe.frames)
    most = std::max(most, f.pieces);
  std::vector<double> late;
  for (const ProbedFrame& f : probe.frames)
    if (f.pieces >= most - 5) late.push_back(f.ms);
  const ThrowFigures th = ThrowFrameFigures(probe);
  state.counters["simulated_s"] = probe.simulatedSeconds;
  state.counters["simulated_per_wall"] = probe.simulatedSeconds / probe.wallSeconds;
  state.counters["allocs_per_frame"] = AllocationsPerFrame(probe, kSteadyFrom, kSteadyTo);
  state.counters["frames_that_allocate"] = FramesThatAllocate(probe, kSteadyFrom, kSteadyTo);
  state.counters["frame_ms_most_pieces"] = Percentile(late, 0.5);
  state.counters["most_pieces"] = most;
  state.counters["throw_frame_ms"] = th.throwMs;
  state.counters["throw_neighbour_ms"] = th.neighbourMs;
  state.counters["throws"] = th.throws;
  state.counters["peak_rss_mib"] = PeakRssMiB();
}
BENCHMARK(LongGameHeadless)->Iterations(1)->Unit(benchmark::kMillisecond);

// Heap allocations of the steady stretch of a headless bot game of each kind (nothing drawn): pieces
// spawned, thrown, joined and lost, contacts beginning and ending, the progress saved on every throw.
void HeadlessSteadyAllocations(benchmark::State& state, const std::string& mode) {
  GameProbe probe;
  for (auto _ : state)
    probe = ProbeGame({.mode = mode, .seconds = kSteadyTo / 60.0 + 1});
  state.counters["allocs_per_frame"] = AllocationsPerFrame(probe, kSteadyFrom, kSteadyTo);
  state.counters["frames_that_allocate"] = FramesThatAllocate(probe, kSteadyFrom, kSteadyTo);
  state.counters["frames"] = static_cast<double>(probe.frames.size());
  state.counters["all_threads_allocs"] = static_cast<double>(probe.allThreadsAllocations);
  state.counters["all_threads_frames"] = probe.allThreadsFrames;
}
BENCHMARK_CAPTURE(HeadlessSteadyAllocations, short, std::string("short"))
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HeadlessSteadyAllocations, long, std::string("long"))
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HeadlessSteadyAllocations, endless, std::string("endless"))
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// Every frame of the steady stretch drawn offscreen at the given size. The third argument: 0 on fresh
// progress, where the tutorial's hints lie over the game; 1 with the tutorial seen, as every later game
// of a player is.
void LongGameDrawnSteady(benchmark::State& state) {
  const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  GameProbe probe;
  for (auto _ : state)
    probe = ProbeGame({.mode = "long",
                       .drawWidth = w,
                       .drawHeight = h,
                       .drawFromFrame = 1,
                       .drawToFrame = kSteadyTo,
                       .seconds = kSteadyTo / 60.0,
                       .tutorialSeen = state.range(2) == 1});
  std::vector<double> drawn;
  for (int i = kSteadyFrom; i < static_cast<int>(probe.frames.size()); ++i)
    if (probe.frames[static_cast<std::size_t>(i)].drawn)
      drawn.push_back(probe.frames[static_cast<std::size_t>(i)].ms);
  state.counters["p50_ms"] = Percentile(drawn, 0.5);
  state.counters["p99_ms"] = Percentile(drawn, 0.99);
  state.counters["allocs_per_frame"] = AllocationsPerFrame(probe, kSteadyFrom, kSteadyTo);
  state.counters["frames_that_allocate"] = FramesThatAllocate(probe, kSteadyFrom, kSteadyTo);
  state.counters["pieces_at_end"] = probe.frames.empty() ? 0 : probe.frames.back().pieces;
  state.counters["all_threads_allocs_per_frame"] =
      probe.allThreadsFrames > 0 ? static_cast<double>(probe.allThreadsAllocations) / probe.allThreadsFrames
                                 : 0;
}
BENCHMARK(LongGameDrawnSteady)
    ->Args({540, 960, 0})
    ->Args({1080, 1920, 0})
    ->Args({540, 960, 1})
    ->Args({1080, 1920, 1})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// Endless play by the bot, for up to 30 simulated minutes or a minute of wall time, whichever ends first.
void EndlessGame(benchmark::State& state) {
  GameProbe probe;
  for (auto _ : state)
    probe = ProbeGame({.mode = "endless", .seconds = 30 * 60, .wallLimitSeconds = 60});
  int most = 0;
  for (const ProbedFrame& f : probe.frames)
    most = std::max(most, f.pieces);
  std::vector<double> last;  // the last simulated minute
  for (std::size_t i = probe.frames.size() > 3600 ? probe.frames.size() - 3600 : 0; i < probe.frames.size();
       ++i)
    last.push_back(probe.frames[i].ms);
  state.counters["simulated_min"] = probe.simulatedSeconds / 60;
  state.counters["simulated_per_wall"] = probe.simulatedSeconds / probe.wallSeconds;
  state.counters["pieces_at_end"] = probe.frames.empty() ? 0 : probe.frames.back().pieces;
  state.counters["all_threads_allocs_per_frame"] =
      probe.allThreadsFrames > 0 ? static_cast<double>(probe.allThreadsAllocations) / probe.allThreadsFrames
                                 : 0;
  state.counters["most_pieces"] = most;
  state.counters["thrown"] = probe.thrown;
  state.counters["last_minute_frame_ms_p50"] = Percentile(last, 0.5);
}
BENCHMARK(EndlessGame)->Iterations(1)->Unit(benchmark::kMillisecond);

// The game scene drawn offscreen with a tower of 50 real food pieces on its platform (five columns of
// ten, held in place): what drawing costs with about 50 pieces. What moves from frame to frame is the
// third argument: 0 nothing (every frame shows the same picture), 1 a 51st piece in flight over the
// tower (drawn after it, as a thrown piece is), 2 the tower's first piece, creeping by about a hundredth
// of a pixel a frame (as a toppled piece that never quite sleeps does: all the tower is drawn again),
// 3 the camera zooming out (as it does for half a second whenever the tower's height changes: the
// backdrop, the tower and all in front of them are drawn again).
void GameSceneDrawn50Pieces(benchmark::State& state) {
  SetLogToStderr(false);
  std::string error;
  const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  const auto moving = state.range(2);
  auto backend = CreateOffscreenBackend(w, h, &error);
  auto font = Font::Load(&error);
  if (!backend || !font) {
    state.SkipWithError(error.c_str());
    return;
  }
  {
    World world;
    RegisterScenes(world.scenes());
    world.AddSystem<PointerSystem>();
    world.AddSystem<UISystem>();
    world.AddSystem<PhysicsSystem>();
    RenderSystem& render = world.AddSystem<RenderSystem>(std::move(backend), std::move(font));
    PrepareGameMode("long");
    world.LoadSceneNow(kGameScene);
    double t = 0;
    for (int i = 0; i < 300; ++i)  // past the start of the game, which clears old tower pieces
      world.AdvanceTo(t += 1.0 / 60);
    const std::vector<Template>& kinds = SharedFoodTemplates();
    std::vector<GameObject*> pieces;
    for (int i = 0; i < 51 && !kinds.empty(); ++i) {
      const float x = -0.1f + 0.65f * static_cast<float>(i % 5),
                  y = -3.0f + 0.75f * static_cast<float>(i / 5);
      GameObject& piece = world.Instantiate(kinds[static_cast<std::size_t>(i) % kinds.size()], {x, y, 0},
                                            static_cast<float>(i * 37 % 360));
      piece.GetComponent<Rigidbody2D>()->SetBodyType(BodyType::Static);
      pieces.push_back(&piece);
      if (i < 50) Tower::Of(world).TakeIn(piece);
    }
    // The 51st is in flight, or not there.
    if (pieces.size() == 51 && moving != 1) pieces.back()->SetActive(false);
    for (int i = 0; i < 600; ++i)  // the camera slides in and zooms out over the tower
      world.AdvanceTo(t += 1.0 / 60);
    std::vector<double> ms;
    int frame = 0;
    for (auto _ : state) {
      ++frame;
      if (moving == 1 && pieces.size() == 51) {
        Transform& flying = pieces.back()->transform();
        const float along = static_cast<float>(frame % 90) / 90.0f;  // a throw every 1.5 s
        flying.localPosition = {-2.0f + 3.5f * along, 1.0f + 4.0f * along * (1 - along), 0};
        flying.localRotation = 360 * along;
      }
      if (moving == 2 && !pieces.empty()) pieces.front()->transform().localPosition.x += 0.0001f;
      if (moving == 3) {
        if (GameObject* cam = world.FindWithTag("MainCamera"))
          if (Camera* view = cam->GetComponent<Camera>()) view->orthographicSize += 0.002f;
      }
      const auto a = std::chrono::steady_clock::now();
      world.AdvanceTo(t += 1.0 / 60);
      ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - a).count());
    }
    state.counters["p50_ms"] = Percentile(ms, 0.5);
    state.counters["p99_ms"] = Percentile(ms, 0.99);
    state.counters["pieces"] = static_cast<double>(Tower::Of(world).PieceCount());
    state.counters["triangles"] = static_cast<double>(render.lastFrame().TriangleCount());
    state.counters["backdrops_drawn"] = render.backend()->BackdropsDrawn();
    state.counters["pictures_drawn"] = render.backend()->PicturesDrawn();
    state.counters["still_runs_drawn"] = render.backend()->StillRunsDrawn();
  }
  Screen::Reset();
}
BENCHMARK(GameSceneDrawn50Pieces)
    ->ArgsProduct({{540}, {960}, {0, 1, 2, 3}})
    ->ArgsProduct({{1080}, {1920}, {0, 1, 2, 3}})
    ->Iterations(600)
    ->Unit(benchmark::kMillisecond);

// The game scene's first frame, before any piece exists: what the frame builder makes of it.
void GameSceneFirstFrame(benchmark::State& state) {
  SetLogToStderr(false);
  std::string error;
  World world;
  RegisterScenes(world.scenes());
  world.AddSystem<PointerSystem>();
  world.AddSystem<UISystem>();
  world.AddSystem<PhysicsSystem>();
  RenderSystem& render = world.AddSystem<RenderSystem>(nullptr, Font::Load(&error));
  PrepareGameMode("long");
  world.LoadSceneNow(kGameScene);
  for (auto _ : state)
    world.RunFrame(1.0 / 60);
  const DrawList& list = render.lastFrame();
  std::size_t backdropIndices = 0;
  for (std::size_t b = 0; b < list.backdrop.batches; ++b)
    backdropIndices += list.batches[b].indexCount;
  state.counters["triangles"] = static_cast<double>(list.TriangleCount());
  state.counters["batches"] = static_cast<double>(list.batches.size());
  state.counters["backdrop_triangles"] = static_cast<double>(backdropIndices / 3);
  state.counters["batches_after_backdrop"] =
      static_cast<double>(list.batches.size() - list.backdrop.batches + (list.backdrop.batches > 0 ? 1 : 0));
}
BENCHMARK(GameSceneFirstFrame)->Unit(benchmark::kMicrosecond);

// The peak resident memory of the game's own process: read from /proc while it runs (the kernel's
// figure for a spawned child would count the parent it was cloned from).
double ReadPeakRssMiB(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;  // given in kB
  return 0;
}

// The real binary over a bot game: its peak resident memory, up to a limit of wall time.
void PeakRss(benchmark::State& state, const std::string& mode, double seconds, double wallLimit) {
  std::random_device rd;
  const auto dir = std::filesystem::temp_directory_path() / ("tt-bench-rss-" + std::to_string(rd()));
  std::filesystem::create_directories(dir);
  const std::string secondsText = std::to_string(seconds), dirText = dir.string();
  std::vector<std::string> args = {TT_BINARY,   "--headless", "--scene", "1", "--mode",
                                   mode,        "--autoplay", "--seed",  "1", "--seconds",
                                   secondsText, "--data-dir", dirText};
  std::vector<char*> argv;
  for (std::string& a : args)
    argv.push_back(a.data());
  argv.push_back(nullptr);
  double peak = 0;
  for (auto _ : state) {
    pid_t child = 0;
    if (posix_spawn(&child, TT_BINARY, nullptr, nullptr, argv.data(), environ) != 0) {
      state.SkipWithError("cannot start tottertop");
      return;
    }
    const auto start = std::chrono::steady_clock::now();
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) {
      peak = std::max(peak, ReadPeakRssMiB(child));
      if (std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() > wallLimit)
        kill(child, SIGKILL);  // long enough: the memory it has reached is the figure
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
  std::filesystem::remove_all(dir);
  state.counters["peak_rss_mib"] = peak;
}
BENCHMARK_CAPTURE(PeakRss, long, std::string("long"), 600.0, 120.0)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PeakRss, endless, std::string("endless"), 1800.0, 60.0)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// What the build puts in share/tottertop (assets, font, licences): what is installed for the game to read.
void ShippedAssets(benchmark::State& state) {
  double bytes = 0, files = 0;
  for (auto _ : state) {
    bytes = files = 0;
    for (const auto& e : std::filesystem::recursive_directory_iterator(TT_SHARE_DIR))
      if (e.is_regular_file()) {
        bytes += static_cast<double>(e.file_size());
        ++files;
      }
  }
  state.counters["kib"] = bytes / 1024;
  state.counters["files"] = files;
}
BENCHMARK(ShippedAssets)->Iterations(1);

}  // namespace
}  // namespace tt::bench
