/*
 * Runs the binary through the shell and waits for it, with both output streams sent to files in a
 * new folder. The files are read back into the result before the folder is deleted.
 */
#include "support/run_binary.h"

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace tt::testing {

namespace {
std::string Slurp(const std::filesystem::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}
}  // namespace

RunResult RunTottertop(const std::string& args) {
  // The process id keeps test processes running side by side apart; the random number separates
  // calls within one process.
  const auto dir = std::filesystem::temp_directory_path() /
                   ("tt-run-" + std::to_string(::getpid()) + "-" + std::to_string(std::rand()));
  std::filesystem::create_directories(dir);
  // A data folder of its own, so no run ever touches the real player's saved progress.
  const std::string cmd = "XDG_DATA_HOME=" + (dir / "data").string() + " " + std::string(TT_BINARY) + " " +
                          args + " >" + (dir / "out").string() + " 2>" + (dir / "err").string() +
                          " </dev/null";
  RunResult r;
  const int raw = std::system(cmd.c_str());
  // A status exists only if the shell exited normally; otherwise the result is -1.
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  r.out = Slurp(dir / "out");
  r.err = Slurp(dir / "err");
  std::filesystem::remove_all(dir);
  return r;
}

}  // namespace tt::testing
