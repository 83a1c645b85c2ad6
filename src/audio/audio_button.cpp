/*
 * Flips the shared StaticData::audioOn first, so that the picture, the save and the listeners of
 * OnAudioButton then all work from the new value.
 */
#include "audio/audio_button.h"

#include "audio/audio_control.h"
#include "core/static_data.h"
#include "platform/engine/log.h"
#include "platform/ui/image.h"

namespace tt {

void AudioButton::Start() {
  ShowSetting();
}

void AudioButton::ToggleButton() {
  StaticData::audioOn = !StaticData::audioOn;
  Log(std::string("Musc is : ") + (StaticData::audioOn ? "Unmuted" : "Muted"));
  ShowSetting();
  StaticData::SaveData();
  AudioControl::OnAudioButton.Raise();
}

void AudioButton::ShowSetting() {
  // Without an image the setting still changes; just the picture is skipped.
  if (Image* img = buttonImg.get()) img->sprite = StaticData::audioOn ? audioOnSprite : audioOffSprite;
}

}  // namespace tt
