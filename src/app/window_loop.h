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

#include "app/frame_pacer.h"  // FrameClock, kMaxFrameSeconds

namespace tt {

class World;
class Window;
class FrameOutputs;
struct WindowEvent;

// The game flow connects its "save now" (the saved progress) here; nullptr for none.
void SetSaveHook(std::function<void()> hook);
// Runs the hook if there is one.
void SaveNow();

// The player's choice of fullscreen (F11, Alt+Enter) is kept with the progress, under this key, and the
// next window opens as it was left.
inline constexpr const char* kFullscreenKey = "windowFullscreen";
bool FullscreenRemembered();
void RememberFullscreen(bool on);

// What the player does with the pointer and the keys, handed to the World's pointer, back key and
// keyboard focus, as the window loop does with each event: false for an event that is not input.
bool DeliverInput(World& world, const WindowEvent& event);

// Runs until the window closes, the World asks to quit, or `seconds` of game time have passed (at
// least one frame is always drawn), handing every frame to `outputs`. Frames are timed and paced by
// `clock` (see frame_pacer.h) at the window's display rate; with `fixedFps` each steps exactly
// 1/fixedFps s of game time, stamped as a headless run stamps them, so a window (or a page) shows the
// same game as a headless run of the same seed at the same time. Where the platform drives the frames
// (a browser), it never returns, and the page's life is the run's.
void RunWindow(World& world, Window& window, std::optional<double> seconds, std::optional<int> fixedFps,
               FrameOutputs& outputs, FrameClock& clock);

}  // namespace tt
