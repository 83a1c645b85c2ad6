#include "platform/audio/deferred_audio_output.h"

#include <SDL.h>

#include <utility>

#include "platform/audio/alsa_lines.h"
#include "platform/trace/trace.h"

namespace tt {

DeferredAudioOutput::DeferredAudioOutput(Opener open) : open_(std::move(open)) {
  thread_ = SDL_CreateThread(&DeferredAudioOutput::Open, "tottertop sound", this);
  if (!thread_) Open(this);  // no thread to be had: open it here, as before
}

int DeferredAudioOutput::Open(void* self) {
  auto& out = *static_cast<DeferredAudioOutput*>(self);
  HoldLogLines hold;
  out.made_ = out.open_();
  if (!out.made_) out.made_ = std::make_unique<SilentAudioOutput>();
  out.lines_ = hold.Take();
  // Pairs with the acquire in Refresh: a main thread that sees true also sees made_ and lines_ as
  // written above.
  out.finished_.store(true, std::memory_order_release);
  return 0;
}

void DeferredAudioOutput::Join() {
  // The exchange clears the handle, so a second Join, as in the destructor after a takeover, does
  // nothing.
  if (thread_) SDL_WaitThread(std::exchange(thread_, nullptr), nullptr);
}

DeferredAudioOutput::~DeferredAudioOutput() {
  Join();
  // A run that ended before the device was ready still says what happened to it.
  if (!output_) {
    LogHeldAlsaLines();
    LogHeldLines(lines_);
  }
}

bool DeferredAudioOutput::Refresh() {
  if (!output_ && finished_.load(std::memory_order_acquire)) TakeOver();
  return output_ != nullptr;
}

void DeferredAudioOutput::WaitUntilOpen() {
  if (!output_) TakeOver();
}

void DeferredAudioOutput::TakeOver() {
  Join();
  LogHeldAlsaLines();  // what ALSA told the opener, before the opener's own verdict
  LogHeldLines(std::exchange(lines_, {}));
  output_ = std::move(made_);
  for (const auto& [index, kept] : kept_) {
    output_->Prepare(index, kept.settings);
    if (kept.muted) output_->SetMute(index, true);
  }
  // Comes before the plays so that the music starts held: the mixer output pauses a voice begun
  // while it is paused.
  if (paused_) output_->PauseAll();
  for (const auto& [index, kept] : kept_)
    if (kept.started) output_->Play(index);
  kept_.clear();
}

void DeferredAudioOutput::Prepare(int index, const AudioClipSettings& settings) {
  if (Refresh()) return output_->Prepare(index, settings);
  // A fresh record also drops an earlier mute and start, just as a new Prepare does on the mixer.
  kept_[index] = Kept{settings};
}

void DeferredAudioOutput::Play(int index) {
  if (Refresh()) return output_->Play(index);
  auto it = kept_.find(index);
  if (it != kept_.end() && it->second.settings.loop) it->second.started = true;
}

void DeferredAudioOutput::SetMute(int index, bool muted) {
  if (Refresh()) return output_->SetMute(index, muted);
  auto it = kept_.find(index);
  if (it != kept_.end()) it->second.muted = muted;
}

// The trace says when the window's sound stops and starts again (a hidden page, an app sent away).
void DeferredAudioOutput::PauseAll() {
  if (trace::Enabled()) trace::Line("sound").Str("op", "pause");
  if (Refresh()) return output_->PauseAll();
  paused_ = true;
}

void DeferredAudioOutput::ResumeAll() {
  if (trace::Enabled()) trace::Line("sound").Str("op", "resume");
  if (Refresh()) return output_->ResumeAll();
  paused_ = false;
}

}  // namespace tt
