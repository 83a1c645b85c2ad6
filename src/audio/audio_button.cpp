/*
 * Keeps the button's picture in step with the stored sound setting, and raises an event when a
 * press changes it.
 */
#include "audio/audio_button.h"

#include "core/events.h"
#include "core/static_data.h"
#include "platform/ui/image.h"

namespace tt {

void AudioButton::Start() {
  ShowSetting();
}

void AudioButton::ToggleButton() {
  // Comes first, because ShowSetting reads the new value.
  StaticData::SwitchSound();  // logs the new setting and saves it
  ShowSetting();
  events::AudioControl::OnAudioButton.Raise();
}

void AudioButton::ShowSetting() {
  if (Image* img = buttonImg.get()) img->sprite = StaticData::AudioOn() ? audioOnSprite : audioOffSprite;
}

}  // namespace tt
