#pragma once
// The ALSA library writes its own lines to standard error while SDL looks for a sound device ("ALSA lib
// pcm.c:...: Unknown PCM default" on a machine without one). Routed here, they become debug lines of the
// log instead (traced; on standard error only when verbose). The log belongs to the thread that routed
// them (the main thread): a line ALSA reports on another one (SDL's device-watching or audio thread) is
// held, at most a few dozen of them, until that thread logs the held lines. Both do nothing in a build
// without ALSA.
namespace tt {

void RouteAlsaLinesToLog();
// Logs the lines other threads reported since; on the routing thread only (elsewhere it does nothing).
void LogHeldAlsaLines();

}  // namespace tt
