#include "platform/audio/deferred_audio_output.h"

#include <utility>

#include "platform/audio/alsa_lines.h"

namespace tt {

DeferredAudioOutput::DeferredAudioOutput(Opener open) {
  thread_ = std::thread([this, open = std::move(open)] {
    HoldLogLines hold;
    made_ = open();
    if (!made_) made_ = std::make_unique<SilentAudioOutput>();
    lines_ = hold.Take();
    finished_.store(true, std::memory_order_release);
  });
}

DeferredAudioOutput::~DeferredAudioOutput() {
  if (thread_.joinable()) thread_.join();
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
  if (thread_.joinable()) thread_.join();
  LogHeldAlsaLines();  // what ALSA told the opener, before the opener's own verdict
  LogHeldLines(std::exchange(lines_, {}));
  output_ = std::move(made_);
  for (const auto& [index, kept] : kept_) {
    output_->Prepare(index, kept.settings);
    if (kept.muted) output_->SetMute(index, true);
  }
  if (paused_) output_->PauseAll();
  for (const auto& [index, kept] : kept_)
    if (kept.started) output_->Play(index);
  kept_.clear();
}

void DeferredAudioOutput::Prepare(int index, const AudioClipSettings& settings) {
  if (Refresh()) return output_->Prepare(index, settings);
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

void DeferredAudioOutput::PauseAll() {
  if (Refresh()) return output_->PauseAll();
  paused_ = true;
}

void DeferredAudioOutput::ResumeAll() {
  if (Refresh()) return output_->ResumeAll();
  paused_ = false;
}

}  // namespace tt
