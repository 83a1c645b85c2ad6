// The benchmarks' own main: runs them as Google Benchmark does (every --benchmark_* flag works), then
// prints one table of the figures that matter, with the plain-Box2D figure from the same run and the
// ratio where there is one, and writes the table and every result to --table-out=FILE as JSON.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

// The figures kept from one benchmark. KeepingReporter fills it in as runs are reported; Look
// reads it for the table, and main writes it out in full to the JSON file.
struct Result {
  // The number alone means nothing without `unit` beside it: 2 may be seconds for one benchmark
  // and milliseconds for another.
  double realTime = 0;  // per iteration, in the benchmark's own unit
  std::string unit;
  std::map<std::string, double> counters;
};

// Passes everything on to the console and keeps what it saw.
class KeepingReporter : public benchmark::ConsoleReporter {
 public:
  // Called by the library with finished runs while the benchmarks are still going. The base class
  // prints them first, so the console output stays the usual one.
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs) {
      // A run that ended in SkipWithError adds nothing here, so unless another run of the same
      // name succeeded, its table rows show "-" and the JSON has no entry for it.
      if (r.error_occurred) continue;
      // Keyed by the full reported name. A second run of the same name writes over the time and
      // the counters it reports, so the last one stands.
      Result& out = results[r.benchmark_name()];
      out.realTime = r.GetAdjustedRealTime();
      out.unit = benchmark::GetTimeUnitString(r.time_unit);
      // By the time a reporter sees them the library has finished the counters: one flagged
      // kIsRate, such as simulated_s_per_wall_s, already holds the rate and needs no further
      // division.
      for (const auto& [name, c] : r.counters)
        out.counters[name] = c.value;
    }
  }
  // Read by main after the run, so the reporter has to outlive RunSpecifiedBenchmarks.
  std::map<std::string, Result> results;
};

// Where a figure comes from: a benchmark and one of its counters, or its time with "time".
struct Source {
  // Must equal the reported name to the letter, arguments and modifiers included: EndlessTower
  // with Arg(1000) and Iterations(1) is "EndlessTower/1000/iterations:1", and AutoplayGame with
  // Arg(0) named "long" is "AutoplayGame/long:0". Changing a benchmark's arguments or iteration
  // count means changing its rows too, since a name that matches nothing gives "-" and no error.
  const char* benchmark;
  // A key the benchmark sets in state.counters. The word "time" is taken for the run's own time,
  // so a counter of that name could not be reached.
  const char* counter;
};

// One line of the printed table and one object in the JSON's "table" array.
struct Row {
  // Two leading spaces mark a row that continues the one above it; they go into the JSON as well.
  const char* figure;
  // Only a label: nothing is converted to it. A "time" source comes back from Look in
  // milliseconds, so such a row has to say "ms".
  const char* unit;
  Source project;
  std::optional<Source> plain;  // the same figure for plain Box2D, from the same run
  // Text for the reader, printed as it stands. It is not compared with the figure, and a missed
  // goal does not change the exit code.
  const char* goal;
};

// The list is built on the first call and kept for the life of the process, so the reference stays
// valid. Its order is the order of the table.
const std::vector<Row>& Rows() {
  const auto none = std::nullopt;
  // clang-format off
  static const std::vector<Row> rows = {
    {"engine step, tower of 50 pieces", "us", {"EngineOverhead/50", "engine_us"}, Source{"EngineOverhead/50", "box2d_us"}, "ratio <= 1.10"},
    {"engine step, tower of 200 pieces", "us", {"EngineOverhead/200", "engine_us"}, Source{"EngineOverhead/200", "box2d_us"}, "ratio <= 1.10"},
    {"engine step, tower of 1000 pieces", "us", {"EngineOverhead/1000", "engine_us"}, Source{"EngineOverhead/1000", "box2d_us"}, "ratio <= 1.10"},
    {"1000-piece wall: simulated s per wall s", "x", {"EngineOverhead/1000", "simulated_per_wall"}, Source{"EngineOverhead/1000", "box2d_simulated_per_wall"}, ">= 4"},
    {"game scene, 1000-piece tower: sim s per wall s", "x", {"EndlessTower/1000/iterations:1", "simulated_per_wall"}, none, ">= 4"},
    {"  its frame while pieces land (p50)", "ms", {"EndlessTower/1000/iterations:1", "frame_p50_ms"}, none, ""},
    {"  its frame while pieces land (p99)", "ms", {"EndlessTower/1000/iterations:1", "frame_p99_ms"}, none, ""},
    {"  every piece kept awake: sim s per wall s", "x", {"EndlessTower/1000/iterations:1", "awake_simulated_per_wall"}, none, ">= 4"},
    {"  peak RSS of a process holding it", "MiB", {"EndlessTowerPeakRss/iterations:1", "peak_rss_mib"}, none, "<= 80"},
    {"long game: frame at its most pieces (p50)", "ms", {"LongGameHeadless/iterations:1", "frame_ms_most_pieces"}, none, "<= 0.5"},
    {"  the most pieces in play", "", {"LongGameHeadless/iterations:1", "most_pieces"}, none, "45-49"},
    {"frame of a 50-piece tower the game welded, all awake", "ms", {"GameTowerFrame/pieces:50/kept_awake:1", "time"}, none, "<= 0.5"},
    {"  the same tower settled", "ms", {"GameTowerFrame/pieces:50/kept_awake:0", "time"}, none, "<= 0.5"},
    {"long game: simulated s per wall s", "x", {"LongGameHeadless/iterations:1", "simulated_per_wall"}, none, ">= 200"},
    {"short game: simulated s per wall s", "x", {"AutoplayGame/long:0", "simulated_s_per_wall_s"}, none, ""},
    {"endless game: simulated minutes played", "min", {"EndlessGame/iterations:1", "simulated_min"}, none, "30"},
    {"endless game: simulated s per wall s", "x", {"EndlessGame/iterations:1", "simulated_per_wall"}, none, ">= 20"},
    {"endless game: most pieces in play", "", {"EndlessGame/iterations:1", "most_pieces"}, none, "1000"},
    {"frame drawn 540x960, 50 still pieces (p50)", "ms", {"GameSceneDrawn50Pieces/540/960/0/iterations:600", "p50_ms"}, none, ""},
    {"frame drawn 540x960, 50 still pieces (p99)", "ms", {"GameSceneDrawn50Pieces/540/960/0/iterations:600", "p99_ms"}, none, "<= 4"},
    {"  one more in flight (p99)", "ms", {"GameSceneDrawn50Pieces/540/960/1/iterations:600", "p99_ms"}, none, "<= 4"},
    {"  the tower's first piece creeping (p99)", "ms", {"GameSceneDrawn50Pieces/540/960/2/iterations:600", "p99_ms"}, none, "<= 4"},
    {"  the camera zooming out (p99)", "ms", {"GameSceneDrawn50Pieces/540/960/3/iterations:600", "p99_ms"}, none, "<= 4"},
    {"frame drawn 1080x1920, 50 still pieces (p99)", "ms", {"GameSceneDrawn50Pieces/1080/1920/0/iterations:600", "p99_ms"}, none, "<= 8"},
    {"  one more in flight (p99)", "ms", {"GameSceneDrawn50Pieces/1080/1920/1/iterations:600", "p99_ms"}, none, "<= 8"},
    {"  the tower's first piece creeping (p99)", "ms", {"GameSceneDrawn50Pieces/1080/1920/2/iterations:600", "p99_ms"}, none, "<= 8"},
    {"  the camera zooming out (p99)", "ms", {"GameSceneDrawn50Pieces/1080/1920/3/iterations:600", "p99_ms"}, none, "<= 8"},
    {"frame drawn 540x960, long game 500-1500 (p50)", "ms", {"LongGameDrawnSteady/540/960/0/iterations:1", "p50_ms"}, none, ""},
    {"frame drawn 540x960, long game 500-1500 (p99)", "ms", {"LongGameDrawnSteady/540/960/0/iterations:1", "p99_ms"}, none, "<= 4"},
    {"frame drawn 1080x1920, long game (p50)", "ms", {"LongGameDrawnSteady/1080/1920/0/iterations:1", "p50_ms"}, none, ""},
    {"frame drawn 1080x1920, long game (p99)", "ms", {"LongGameDrawnSteady/1080/1920/0/iterations:1", "p99_ms"}, none, "<= 8"},
    {"  the same, tutorial seen: 540x960 (p99)", "ms", {"LongGameDrawnSteady/540/960/1/iterations:1", "p99_ms"}, none, "<= 4"},
    {"  the same, tutorial seen: 1080x1920 (p99)", "ms", {"LongGameDrawnSteady/1080/1920/1/iterations:1", "p99_ms"}, none, "<= 8"},
    {"game scene before any piece: triangles", "", {"GameSceneFirstFrame", "triangles"}, none, ""},
    {"  of them in the cached backdrop", "", {"GameSceneFirstFrame", "backdrop_triangles"}, none, ""},
    {"  batches drawn when the backdrop is kept", "", {"GameSceneFirstFrame", "batches_after_backdrop"}, none, ""},
    {"heap allocations per frame 500-1500, headless", "", {"LongGameHeadless/iterations:1", "allocs_per_frame"}, none, "0"},
    {"  frames of the 1000 that allocate at all", "", {"LongGameHeadless/iterations:1", "frames_that_allocate"}, none, "0"},
    {"  the same, short game", "", {"HeadlessSteadyAllocations/short/iterations:1", "allocs_per_frame"}, none, "0"},
    {"  the same, long game (its own run)", "", {"HeadlessSteadyAllocations/long/iterations:1", "allocs_per_frame"}, none, "0"},
    {"  the same, endless game", "", {"HeadlessSteadyAllocations/endless/iterations:1", "allocs_per_frame"}, none, "0"},
    {"every thread (malloc too), 1000 frames: short", "", {"HeadlessSteadyAllocations/short/iterations:1", "all_threads_allocs"}, none, "0"},
    {"  the same, long game", "", {"HeadlessSteadyAllocations/long/iterations:1", "all_threads_allocs"}, none, "0"},
    {"  the same, endless game", "", {"HeadlessSteadyAllocations/endless/iterations:1", "all_threads_allocs"}, none, "0"},
    {"a throw's save: allocations on the main thread", "", {"PrefsSave/iterations:200", "main_thread_allocs_per_save"}, none, "0"},
    {"  the same on the save writer's thread", "", {"PrefsSave/iterations:200", "writer_allocs_per_save"}, none, "0"},
    {"a games.json save: main thread allocations", "", {"GamesSave/iterations:200", "main_thread_allocs_per_save"}, none, "0"},
    {"  the same on the save writer's thread", "", {"GamesSave/iterations:200", "writer_allocs_per_save"}, none, "0"},
    {"a first unlock: allocations on the main thread", "", {"GamesFirstUnlock/iterations:50", "main_thread_allocs_per_unlock"}, none, "a new record: stays"},
    {"  the same on the save writer's thread", "", {"GamesFirstUnlock/iterations:50", "writer_allocs_per_unlock"}, none, "0"},
    {"heap allocations per frame 500-1500, drawn", "", {"LongGameDrawnSteady/540/960/0/iterations:1", "allocs_per_frame"}, none, "0"},
    {"  frames of the 1000 that allocate at all", "", {"LongGameDrawnSteady/540/960/0/iterations:1", "frames_that_allocate"}, none, "0"},
    {"  every thread (malloc too), per frame", "", {"LongGameDrawnSteady/540/960/0/iterations:1", "all_threads_allocs_per_frame"}, none, "0"},
    {"the throw's frame (median)", "ms", {"LongGameHeadless/iterations:1", "throw_frame_ms"}, none, "<= neighbours + 0.2"},
    {"  its neighbours (median)", "ms", {"LongGameHeadless/iterations:1", "throw_neighbour_ms"}, none, ""},
    {"peak RSS, long game (tottertop process)", "MiB", {"PeakRss/long/iterations:1", "peak_rss_mib"}, none, ""},
    {"peak RSS, endless game (tottertop process)", "MiB", {"PeakRss/endless/iterations:1", "peak_rss_mib"}, none, ""},
    {"shipped files (share/tottertop)", "KiB", {"ShippedAssets/iterations:1", "kib"}, none, "only what is opened, compressed"},
    {"human-like bot: short best, median of seeds 1-40", "", {"FeelOverSeeds/long:0/human:1/iterations:1", "best_median"}, none, ">= 5.0"},
    {"  its collapses of over half the tower per game (median)", "", {"FeelOverSeeds/long:0/human:1/iterations:1", "collapses_median"}, none, "<= 1"},
    {"  its long best, median of seeds 1-20", "", {"FeelOverSeeds/long:1/human:1/iterations:1", "best_median"}, none, ""},
    {"plain bot: short best, median of seeds 1-40", "", {"FeelOverSeeds/long:0/human:0/iterations:1", "best_median"}, none, ">= 8.31 (stiff welds)"},
    {"  its long best, median of seeds 1-20", "", {"FeelOverSeeds/long:1/human:0/iterations:1", "best_median"}, none, ">= 11.59 (stiff welds)"},
    {"top piece after a landing: sideways travel in 1 s (median)", "cm", {"FeelOverSeeds/long:0/human:1/iterations:1", "sway_cm_median"}, none, ">= 2"},
    {"  of it bending against the tower's foot (median)", "cm", {"FeelOverSeeds/long:0/human:1/iterations:1", "bend_cm_median"}, none, ">= 2"},
    {"  time until still (median)", "s", {"FeelOverSeeds/long:0/human:1/iterations:1", "still_s_median"}, none, "<= 3"},
    {"start to first frame: menu, no drawing", "ms", {"BM_StartToFirstFrameHeadlessNoDrawing/game:0/iterations:10/manual_time", "time"}, none, "<= 200"},
    {"  menu, offscreen", "ms", {"BM_StartToFirstFrameOffscreen/game:0/iterations:10/manual_time", "time"}, none, "<= 200"},
    {"  menu, window (Xvfb)", "ms", {"BM_StartToFirstFrameWindow/game:0/iterations:10/manual_time", "time"}, none, "<= 200"},
    {"  --mode long, no drawing", "ms", {"BM_StartToFirstFrameHeadlessNoDrawing/game:1/iterations:10/manual_time", "time"}, none, "<= 200"},
    {"  --mode long, offscreen", "ms", {"BM_StartToFirstFrameOffscreen/game:1/iterations:10/manual_time", "time"}, none, "<= 200"},
    {"  --mode long, window (Xvfb)", "ms", {"BM_StartToFirstFrameWindow/game:1/iterations:10/manual_time", "time"}, none, "<= 200"},
  };
  // clang-format on
  return rows;
}

// Finds the benchmark first, then the counter in it. Either one missing gives an empty result
// instead of a zero, so a benchmark left out by --benchmark_filter cannot be mistaken for one that
// measured 0.
std::optional<double> Look(const std::map<std::string, Result>& results, const Source& s) {
  const auto r = results.find(s.benchmark);
  if (r == results.end()) return std::nullopt;
  if (std::strcmp(s.counter, "time") == 0) {
    double t = r->second.realTime;
    // Brings the library's units to milliseconds: 250 us becomes 0.25, 500000 ns becomes 0.5 and 2
    // s becomes 2000. A time already in "ms" passes through unchanged. The tests look at the
    // stored unit, not at t, so at most one of them applies.
    if (r->second.unit == "us") t /= 1000;
    if (r->second.unit == "ns") t /= 1e6;
    if (r->second.unit == "s") t *= 1000;
    return t;  // ms
  }
  const auto c = r->second.counters.find(s.counter);
  if (c == r->second.counters.end()) return std::nullopt;
  return c->second;
}

// For the printed table only; the JSON keeps the unrounded value. Fewer decimals are shown as the
// number grows: 0.1234 gives "0.123", 1.234 gives "1.23", 12.34 gives "12.3" and 123.4 gives
// "123". A small count per frame such as 0.0004 therefore prints as "0.000", the same as a true
// zero.
std::string Number(std::optional<double> v) {
  if (!v) return "-";
  char buf[32];
  // The size is judged without the sign, so -12.34 gets one decimal just as 12.34 does.
  const double a = std::abs(*v);
  std::snprintf(buf, sizeof buf, a >= 100 ? "%.0f" : a >= 10 ? "%.1f" : a >= 1 ? "%.2f" : "%.3f", *v);
  return buf;
}

// Prints each row and builds its JSON object in the same pass, so both come from the same lookups.
nlohmann::json PrintTable(const std::map<std::string, Result>& results) {
  nlohmann::json rows = nlohmann::json::array();
  // The widths here must match those of the row format below or the headings drift off their
  // columns. They are minimum widths: a figure's name longer than 46 characters is printed whole
  // and pushes the rest of its line to the right.
  std::printf("\n%-46s %10s %10s %7s %-5s  %s\n", "figure", "project", "Box2D", "ratio", "unit", "goal");
  std::printf("%s\n", std::string(110, '-').c_str());
  for (const Row& row : Rows()) {
    const std::optional<double> project = Look(results, row.project);
    const std::optional<double> plain = row.plain ? Look(results, *row.plain) : std::nullopt;
    std::optional<double> ratio;
    // Needs both figures, and a plain one above zero to divide by. An engine step of 110 us
    // against 100 us for plain Box2D gives 1.10, just within "ratio <= 1.10"; for a row of
    // simulated seconds per wall second, above 1 means the project is the faster.
    if (project && plain && *plain > 0) ratio = *project / *plain;
    std::printf("%-46s %10s %10s %7s %-5s  %s\n", row.figure, Number(project).c_str(), Number(plain).c_str(),
                Number(ratio).c_str(), row.unit, row.goal);
    nlohmann::json j = {{"figure", row.figure}, {"unit", row.unit}, {"goal", row.goal}};
    // A missing figure is written as null, so every row has the same keys whatever was run.
    j["project"] = project ? nlohmann::json(*project) : nlohmann::json(nullptr);
    j["box2d"] = plain ? nlohmann::json(*plain) : nlohmann::json(nullptr);
    j["ratio"] = ratio ? nlohmann::json(*ratio) : nlohmann::json(nullptr);
    rows.push_back(j);
  }
  return rows;
}

}  // namespace

namespace tt::bench {
// Its result becomes the child's exit code: 0 once the tower has been built and played with, 1 if
// it never reached its size. EndlessTowerPeakRss checks that code before it reports a peak.
int RunEndlessTowerChild();  // endless_tower_bench.cpp
}

// Returns 1 for an unknown argument or a table file that cannot be written. A benchmark that
// skipped itself with an error still leaves the exit code at 0.
int main(int argc, char** argv) {
  // The process of its own in which EndlessTowerPeakRss measures the thousand-piece tower.
  if (argc == 2 && std::strcmp(argv[1], "--endless-tower-child") == 0)
    return tt::bench::RunEndlessTowerChild();
  std::string tableOut;
  // Pointers into argv, not copies. The program's name stays first, where Initialize expects it.
  std::vector<char*> args;
  for (int i = 0; i < argc; ++i) {
    // This flag is the program's own and is kept from the library, which would report it as
    // unrecognized and end the run. 12 is the length of "--table-out=", so the file name starts
    // right after it. If the flag is given twice the last one counts; with nothing after the sign
    // no file is written.
    if (std::strncmp(argv[i], "--table-out=", 12) == 0) {
      tableOut = argv[i] + 12;
      continue;
    }
    args.push_back(argv[i]);
  }
  int n = static_cast<int>(args.size());
  // Takes out the flags it knows and lowers n to match, so whatever is left beyond the program's
  // name is unknown to the library.
  benchmark::Initialize(&n, args.data());
  if (benchmark::ReportUnrecognizedArguments(n, args.data())) return 1;
  KeepingReporter reporter;
  // Returns when the last benchmark is done; only then are the results complete and the table
  // worth printing.
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  const nlohmann::json table = PrintTable(reporter.results);
  if (!tableOut.empty()) {
    // "benchmarks" starts as an empty object so that the key is there even when nothing ran.
    nlohmann::json all = {{"table", table}, {"benchmarks", nlohmann::json::object()}};
    // Goes through every result kept, including those no table row uses, such as EndlessTower/250.
    for (const auto& [name, r] : reporter.results) {
      // The time stays in the benchmark's own unit here, unlike in the table, which is why the
      // unit is written beside it. The counters join these two keys on the same level.
      nlohmann::json b = {{"real_time", r.realTime}, {"time_unit", r.unit}};
      for (const auto& [c, v] : r.counters)
        b[c] = v;
      all["benchmarks"][name] = b;
    }
    std::ofstream out(tableOut);
    out << all.dump(2) << "\n";
    // A failed open also leaves the stream in a failed state and turns the write into nothing, so
    // one test after it covers both. The table has already been printed by then.
    if (!out) {
      std::fprintf(stderr, "tottertop_bench: cannot write %s\n", tableOut.c_str());
      return 1;
    }
  }
  return 0;
}
