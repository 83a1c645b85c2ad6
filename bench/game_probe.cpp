/*
 * Plays one bot game in a throwaway data folder and turns the recorded frames into figures.
 * ProbeGame builds the world, steps it by a fixed frame time and stores one ProbedFrame a step.
 * Two counts run side by side: a short window around each step, and one long window over all
 * threads that opens and closes by the number of frames recorded. Percentile and the functions
 * after it, except PeakRssMiB, work on the finished numbers and need no world.
 */
#include "game_probe.h"

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>

#include "alloc_counter.h"
#include "app/mode_start.h"
#include "app/platform_setup.h"
#include "autoplay/autoplay_bot.h"
#include "core/static_data.h"
#include "gameplay/tower.h"
#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "platform/engine/world.h"
#include "platform/input/pointer.h"
#include "platform/physics/physics_system.h"
#include "platform/render/render_system.h"
#include "platform/render/screen.h"
#include "platform/ui/ui_input.h"
#include "scenes/scenes.h"

namespace tt::bench {
namespace {

// The random suffix keeps runs from sharing saved progress. A folder that can't be created throws
// here, and the caller has to remove the folder.
std::filesystem::path FreshDataDir() {
  std::random_device rd;
  const auto dir = std::filesystem::temp_directory_path() / ("tt-bench-data-" + std::to_string(rd()));
  std::filesystem::create_directories(dir);
  return dir;
}

int CountPieces(const World& world) {
  const Tower& tower = Tower::Of(world);
  return static_cast<int>(tower.LivePieceCount() + tower.PieceCount());
}

}  // namespace

GameProbe ProbeGame(const GameProbeOptions& o) {
  SetLogToStderr(false);
  const std::filesystem::path dataDir = FreshDataDir();
  GameProbe probe;
  {
    // Declared before the world, so it is destroyed after it; the folder is removed only when both
    // are gone.
    PlatformServices services(dataDir);
    Random::Seed(o.seed);
    StaticData::LoadData();
    if (o.tutorialSeen) StaticData::MarkTutorialShown();
    PrepareGameMode(o.mode);
    World world;
    RegisterScenes(world.scenes());
    world.AddSystem<PointerSystem>();
    world.AddSystem<UISystem>();
    world.AddSystem<PhysicsSystem>();
    RenderSystem* render = nullptr;
    // If the back-end or the font fails to load, render stays null and the game still runs, with
    // no frame marked as drawn.
    if (o.drawWidth > 0) {
      std::string error;
      auto backend = CreateOffscreenBackend(o.drawWidth, o.drawHeight, &error);
      auto font = Font::Load(&error);
      if (backend && font) {
        render = &world.AddSystem<RenderSystem>(std::move(backend), std::move(font));
        render->drawEveryFrame = false;
      }
    }
    GameObject& bot = world.CreateObject("Autoplay Bot");
    // The bot exists before the game scene loads, so it has to survive that load.
    world.DontDestroyOnLoad(bot);
    bot.AddComponent<AutoplayBot>(o.seed);
    world.LoadSceneNow(kGameScene);

    using Clock = std::chrono::steady_clock;
    const int thrownBefore = StaticData::TotalFruitThrown();
    const auto wallStart = Clock::now();
    const double start = world.clock().time;
    int pieces = 0, drawnSoFar = 0;
    // Room for all the frames up front, so push_back doesn't move the vector in mid-game: 600 s at
    // 60 fps reserves 36002.
    probe.frames.reserve(static_cast<std::size_t>(o.seconds * o.fps) + 2);
    std::optional<AllThreadsWindow> everyThread;
    const auto closeEveryThread = [&] {
      services.WaitForSaves();  // what the counted frames saved is written, and counted, too
      probe.allThreadsAllocations = everyThread->count();
      // Closing at frame 1500 with a start of 500 gives 1000; a game that ends after 800 frames
      // gives 300.
      probe.allThreadsFrames = static_cast<int>(probe.frames.size()) - o.allThreadsFrom;
      everyThread.reset();
    };
    for (std::int64_t n = 1;; ++n) {
      // Worked out from n instead of added up, so rounding errors don't pile up. The 1e-9 below
      // lets the last frame in: for 600 s at 60 fps, n = 36000 still runs and 36001 stops.
      const double t = start + static_cast<double>(n) / o.fps;
      if (t > start + o.seconds + 1e-9) break;
      ProbedFrame f;
      // Here pieces is still the count after the previous frame, as this frame hasn't run yet.
      f.drawn = render && n >= o.drawFromFrame && n <= o.drawToFrame && pieces >= o.drawMinPieces;
      if (f.drawn) render->RequestFrame();
      const int thrown = StaticData::TotalFruitThrown();
      // The size before the step is this frame's index, so the window opens just ahead of frame
      // allThreadsFrom. A game that ends earlier never opens it, and both all-threads figures stay
      // 0.
      if (static_cast<int>(probe.frames.size()) == o.allThreadsFrom) everyThread.emplace();
      const auto a = Clock::now();
      {
        PrintAllocationBacktraces(n >= 500 && n < 1500);
        AllocationWindow count;
        world.AdvanceTo(t);
        f.allocations = count.count();
      }
      f.ms = std::chrono::duration<double, std::milli>(Clock::now() - a).count();
      f.throwFrame = StaticData::TotalFruitThrown() != thrown;
      {
        // The per-frame window has closed by now, but the all-threads one may be open, and this
        // bookkeeping is not the game's.
        NotCountedHere benchmarksOwn;
        f.pieces = pieces = CountPieces(world);
        probe.frames.push_back(f);
      }
      if (everyThread && static_cast<int>(probe.frames.size()) == o.allThreadsTo) closeEveryThread();
      drawnSoFar += f.drawn ? 1 : 0;
      // The stops come after the frame is stored, so the last frame is in the result too.
      if (world.quitRequested()) break;
      if (o.drawnFramesToStop > 0 && drawnSoFar >= o.drawnFramesToStop) break;
      // Looked at once in 60 frames, so a run can pass the limit by up to 59 frames.
      if (o.wallLimitSeconds > 0 && n % 60 == 0 &&
          std::chrono::duration<double>(Clock::now() - wallStart).count() > o.wallLimitSeconds)
        break;
    }
    if (everyThread) closeEveryThread();  // the game ended inside the counted frames
    probe.wallSeconds = std::chrono::duration<double>(Clock::now() - wallStart).count();
    probe.simulatedSeconds = world.clock().time - start;
    probe.thrown = StaticData::TotalFruitThrown() - thrownBefore;
  }
  Screen::Reset();
  // With an error code remove_all reports failure instead of throwing, so a leftover folder
  // doesn't cost the measurements.
  std::error_code ignored;
  std::filesystem::remove_all(dataDir, ignored);
  return probe;
}

// Takes a copy because it sorts. The rank is rounded down with no interpolation: four values at p
// = 0.5 give index 1, the second smallest. No values give 0.
double Percentile(std::vector<double> values, double p) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const auto i = static_cast<std::size_t>(std::clamp(p, 0.0, 1.0) * static_cast<double>(values.size() - 1));
  return values[i];
}

double AllocationsPerFrame(const GameProbe& probe, int from, int to) {
  std::uint64_t sum = 0;
  int n = 0;
  // A range past the end is cut short and n counts just the frames found, so the mean isn't
  // diluted; from must not be negative.
  for (int i = from; i < to && i < static_cast<int>(probe.frames.size()); ++i) {
    sum += probe.frames[static_cast<std::size_t>(i)].allocations;
    ++n;
  }
  return n ? static_cast<double>(sum) / n : 0;
}

int FramesThatAllocate(const GameProbe& probe, int from, int to) {
  int n = 0;
  for (int i = from; i < to && i < static_cast<int>(probe.frames.size()); ++i)
    n += probe.frames[static_cast<std::size_t>(i)].allocations > 0 ? 1 : 0;
  return n;
}

ThrowFigures ThrowFrameFigures(const GameProbe& probe) {
  std::vector<double> throws, neighbours;
  const int n = static_cast<int>(probe.frames.size());
  for (int i = 0; i < n; ++i) {
    if (!probe.frames[static_cast<std::size_t>(i)].throwFrame) continue;
    throws.push_back(probe.frames[static_cast<std::size_t>(i)].ms);
    // Clipped at both ends of the run: i = 2 looks at frames 0 to 7. A frame near two throws is
    // added once for each, so it weighs double in the median.
    for (int j = std::max(0, i - 5); j <= std::min(n - 1, i + 5); ++j)
      if (j != i && !probe.frames[static_cast<std::size_t>(j)].throwFrame)
        neighbours.push_back(probe.frames[static_cast<std::size_t>(j)].ms);
  }
  return {Percentile(throws, 0.5), Percentile(neighbours, 0.5), static_cast<int>(throws.size())};
}

double PeakRssMiB() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  // Linux gives ru_maxrss in KiB.
  return static_cast<double>(u.ru_maxrss) / 1024.0;
}

}  // namespace tt::bench
