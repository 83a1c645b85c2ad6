#include "app/app.h"

#include <cstdio>

#include "app/headless_loop.h"
#include "app/mode_start.h"
#include "app/options.h"
#include "app/platform_setup.h"
#include "core/static_data.h"
#include "platform/engine/random.h"
#include "platform/engine/world.h"
#include "platform/trace/trace.h"
#include "scenes/scenes.h"

namespace tt {

namespace {
int Fail(const std::string& message) {
  std::fprintf(stderr, "tottertop: %s\n", message.c_str());
  return 2;
}
}  // namespace

int RunApp(const std::vector<std::string>& args) {
  const ParseResult parsed = ParseOptions(args);
  if (!parsed.error.empty()) return Fail(parsed.error);
  const Options& opts = parsed.options;
  if (opts.help) {
    std::fputs(UsageText().c_str(), stdout);
    return 0;
  }
  if (opts.version) {
    std::printf("tottertop %s\n", TT_VERSION);
    return 0;
  }
  if (!opts.headless) return Fail("there is no window yet; run it with --headless (see --help)");

  if (!opts.tracePath.empty() && !trace::OpenFile(opts.tracePath))
    return Fail("cannot write the trace to '" + opts.tracePath + "'");
  Random::Seed(opts.seed);
  const DataDirChoice dataDir = ChooseDataDir(opts.dataDir);
  if (!dataDir.error.empty()) {
    trace::Close();
    return Fail(dataDir.error);
  }

  int status = 0;
  {
    PlatformServices services(dataDir.folder);
    // Whatever scene opens first, the saved progress is in memory before anything can save over it.
    StaticData::LoadData();
    if (!opts.mode.empty()) PrepareGameMode(opts.mode);
    if (!opts.language.empty()) ChooseLanguage(opts.language);
    World world;
    RegisterScenes(world.scenes());
    const int scene = opts.scene.value_or(opts.mode.empty() ? kMenuScene : kGameScene);
    if (!world.scenes().Find(scene)) {
      status = Fail("there is no scene " + std::to_string(scene));
    } else {
      world.LoadSceneNow(scene);
      RunHeadless(world, opts.fps, opts.seconds.value_or(kDefaultHeadlessSeconds));
      StaticData::SaveData();  // a run that ends keeps its progress, as a closed window does
    }
  }
  trace::Close();
  return status;
}

}  // namespace tt
