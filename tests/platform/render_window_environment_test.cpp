// The window's start skips Xlib's compose table while SDL's video starts, and gives the player's
// environment back once it has: what the game starts later (a browser for a link) must not inherit it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/render/window.h"

namespace tt {
namespace {

std::optional<std::string> Env(const char* name) {
  const char* v = std::getenv(name);
  return v ? std::optional<std::string>(v) : std::nullopt;
}

TEST(WindowEnvironment, TheComposeTableIsSkippedOnlyWhileTheVideoStartsAndAChosenOneIsKept) {
  struct Case {
    const char* name;
    std::optional<std::string> chosen;  // the player's XCOMPOSEFILE
    std::optional<std::string> whileStarting;
  };
  const Case cases[] = {
      {"none chosen", std::nullopt, "/dev/null"},
      {"the player's own", "/home/player/.XCompose", "/home/player/.XCompose"},
  };
  const std::optional<std::string> driver = Env("SDL_VIDEODRIVER");
  const std::optional<std::string> before = Env("XCOMPOSEFILE");
  setenv("SDL_VIDEODRIVER", "dummy", 1);  // a real window's start, with nothing on a screen
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.chosen) {
      setenv("XCOMPOSEFILE", c.chosen->c_str(), 1);
    } else {
      unsetenv("XCOMPOSEFILE");
    }
    Window::PrepareProcess();
    EXPECT_EQ(Env("XCOMPOSEFILE"), c.whileStarting);
    std::string error;
    std::unique_ptr<Window> window = Window::Open(WindowOptions{}, &error);
    ASSERT_NE(window, nullptr) << error;
    EXPECT_EQ(Env("XCOMPOSEFILE"), c.chosen);
  }
  if (driver) {
    setenv("SDL_VIDEODRIVER", driver->c_str(), 1);
  } else {
    unsetenv("SDL_VIDEODRIVER");
  }
  if (before) {
    setenv("XCOMPOSEFILE", before->c_str(), 1);
  } else {
    unsetenv("XCOMPOSEFILE");
  }
}

}  // namespace
}  // namespace tt
