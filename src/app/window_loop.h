#pragma once
// The window's frame loop: real time, one World::RunFrame per presented frame (the World steps physics
// at its fixed 0.02 s inside), the mouse or first finger fed to the Pointer.
//
// Progress is never lost to the window closing or the app leaving the screen: on a close request,
// and on the first sign of going to the background, the save hook runs before anything else. In the
// background no frame runs; coming back resumes with a fresh frame clock (no huge time step) and a
// pointer that forgets any press cut off by the switch. Sound pauses with the frames and resumes with them.
#include <functional>
#include <optional>

namespace tt {

class World;
class Window;
class FrameOutputs;

// The game flow connects its "save now" (the saved progress) here; nullptr for none.
void SetSaveHook(std::function<void()> hook);
// Runs the hook if there is one.
void SaveNow();

// The longest time step a frame may take: after a stall the game slows down instead of jumping.
inline constexpr double kMaxFrameSeconds = 0.1;

// Runs until the window closes, the World asks to quit, or `seconds` of game time have passed (at
// least one frame is always drawn), handing every frame to `outputs`. Frames follow the clock, or with
// `fixedFps` step exactly 1/fixedFps s of game time each, stamped as a headless run stamps them, so a
// window (or a page) shows the same game as a headless run of the same seed at the same time. Where the platform drives the
// frames (a browser), it never returns, and the page's life is the run's.
void RunWindow(World& world, Window& window, std::optional<double> seconds, std::optional<int> fixedFps,
               FrameOutputs& outputs);

}  // namespace tt
