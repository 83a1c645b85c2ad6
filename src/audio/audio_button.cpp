#include "audio/audio_button.h"

#include "core/events.h"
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
  events::AudioControl::OnAudioButton.Raise();
}

void AudioButton::ShowSetting() {
  if (Image* img = buttonImg.get()) img->sprite = StaticData::audioOn ? audioOnSprite : audioOffSprite;
}

}  // namespace tt
