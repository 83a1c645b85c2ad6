/*
 * Maps source numbers onto SDL_mixer: Open starts the audio subsystem and the device, Prepare
 * fills a slot with a chunk or the music stream, and Play starts that slot's voice. The slot index
 * doubles as the mixing channel, so sources_ must not outgrow the channels allocated. musicIndex_
 * tracks the slot that last took the single music stream, and paused_ makes voices started during
 * a pause begin held.
 */
#include "platform/audio/mixer_audio_output.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <string_view>

#include "platform/audio/alsa_lines.h"
#include "platform/engine/log.h"

namespace tt {

namespace {
constexpr int kRate = 44100;
// About 23 ms at 44.1 kHz: short enough that a hit sounds with its hit.
constexpr int kBufferFrames = 1024;
constexpr int kMaxSources = 32;

// A looping clip streams as the music, any other is an effect: the same file may be loaded as either.
std::string PreloadKey(const std::string& clip, bool loop) {
  return (loop ? "music:" : "effect:") + clip;
}

int MixerVolume(float volume) {
  // MIX_MAX_VOLUME is 128, and adding 0.5 before the cast rounds to nearest: 0.3 gives 38.4, then
  // 38.9, cut to 38. A volume of 1.5 is clamped to 1 and gives 128.
  return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
}
}  // namespace

struct MixerAudioOutput::Source {
  AudioClipSettings settings;
  Mix_Chunk* chunk = nullptr;
  Mix_Music* music = nullptr;
  bool muted = false;
  ~Source() {
    if (music) {
      Mix_HaltMusic();
      Mix_FreeMusic(music);
    }
    if (chunk) Mix_FreeChunk(chunk);  // SDL_mixer halts the channels that play it first
  }
};

std::unique_ptr<MixerAudioOutput> MixerAudioOutput::Open(const std::filesystem::path& clipFolder,
                                                         std::string* error, const char* driver,
                                                         bool acceptDummy) {
  auto fail = [&](std::string why) {
    if (error) *error = std::move(why);
    return nullptr;
  };
  NameTheGame();
  // Override priority lets the named driver win over the environment variable. The hint is reset
  // right after start-up, so it does not steer a later opening.
  if (driver) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
  const int started = SDL_InitSubSystem(SDL_INIT_AUDIO);
  if (driver) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  if (started != 0) return fail(std::string("no audio driver starts (") + SDL_GetError() + ")");
  const char* current = SDL_GetCurrentAudioDriver();
  if (!acceptDummy && current && std::string_view(current) == "dummy") {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return fail("SDL's dummy audio driver plays nothing");
  }
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(kRate, AUDIO_S16SYS, 2, kBufferFrames) != 0) {
    // The reason is copied before the shutdown calls, which could replace SDL's error text.
    std::string why = std::string("the audio device does not open (") + Mix_GetError() + ")";
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return fail(why);
  }
  // Play uses the source number as the channel, so each possible source needs one; SDL_mixer's
  // default of 8 would leave out sources 8 to 31.
  Mix_AllocateChannels(kMaxSources);
  return std::unique_ptr<MixerAudioOutput>(new MixerAudioOutput(clipFolder));
}

void MixerAudioOutput::NameTheGame() {
  SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Tottertop");
}

MixerAudioOutput::MixerAudioOutput(std::filesystem::path clipFolder) : clipFolder_(std::move(clipFolder)) {}

MixerAudioOutput::~MixerAudioOutput() {
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  // Chunks and music must be freed while the mixer is still open, so both containers are emptied
  // before Mix_CloseAudio.
  sources_.clear();
  preloaded_.clear();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  LogHeldAlsaLines();  // SDL's threads have ended: what ALSA told them while the game played
}

// Gives null for a number out of range and also for a gap: preparing source 5 first resizes the
// list to 6 and leaves 0 to 4 empty.
MixerAudioOutput::Source* MixerAudioOutput::At(int index) const {
  if (index < 0 || index >= static_cast<int>(sources_.size())) return nullptr;
  return sources_[index].get();
}

void MixerAudioOutput::PreloadEffect(const std::string& clip) {
  auto s = std::make_unique<Source>();
  s->chunk = Mix_LoadWAV((clipFolder_ / clip).string().c_str());
  if (s->chunk) preloaded_[PreloadKey(clip, false)] = std::move(s);
}

void MixerAudioOutput::PreloadMusic(const std::string& clip) {
  auto s = std::make_unique<Source>();
  s->music = Mix_LoadMUS((clipFolder_ / clip).string().c_str());
  if (s->music) preloaded_[PreloadKey(clip, true)] = std::move(s);
}

bool MixerAudioOutput::TakePreloaded(Source& into, const AudioClipSettings& settings) {
  auto it = preloaded_.find(PreloadKey(settings.clip, settings.loop));
  if (it == preloaded_.end()) return false;
  // Swapping moves ownership: the map entry gets the null pointers of the newly made source, so
  // erasing it frees nothing.
  std::swap(into.chunk, it->second->chunk);
  std::swap(into.music, it->second->music);
  preloaded_.erase(it);
  return true;
}

void MixerAudioOutput::Prepare(int index, const AudioClipSettings& settings) {
  if (index < 0 || index >= kMaxSources) {
    LogWarning("Sound: no room for source " + std::to_string(index) + "; it stays silent");
    return;
  }
  if (index >= static_cast<int>(sources_.size())) sources_.resize(index + 1);
  // The assignment below destroys the old source and frees its stream, so this index must stop
  // naming it first.
  if (index == musicIndex_) musicIndex_ = -1;
  sources_[index] = std::make_unique<Source>();
  Source& s = *sources_[index];
  s.settings = settings;
  if (settings.clip.empty()) return;
  const std::string path = (clipFolder_ / settings.clip).string();
  if (settings.loop) {
    // One stream: a second looping source takes it over.
    if (Source* old = At(musicIndex_); old && old->music) {
      // With its pointer cleared, the earlier source stays in its slot but plays nothing, and its
      // destructor will not free the stream again.
      Mix_HaltMusic();
      Mix_FreeMusic(old->music);
      old->music = nullptr;
    }
    if (!TakePreloaded(s, settings)) s.music = Mix_LoadMUS(path.c_str());
    if (s.music) musicIndex_ = index;
  } else if (!TakePreloaded(s, settings)) {
    s.chunk = Mix_LoadWAV(path.c_str());
  }
  if (!s.music && !s.chunk) {
    LogWarning("Sound: cannot load '" + path + "' (" + Mix_GetError() + "); that sound stays silent");
    return;
  }
  // SDL_mixer keeps a volume per channel, not per source, so a replaced source's loudness or mute
  // would otherwise carry over.
  ApplyVolume(index);
}

void MixerAudioOutput::ApplyVolume(int index) {
  Source* s = At(index);
  if (!s) return;
  // Muting leaves settings.volume alone, so unmuting can work the loudness out again.
  const int volume = s->muted ? 0 : MixerVolume(s->settings.volume);
  if (s->music) Mix_VolumeMusic(volume);
  if (s->chunk) Mix_Volume(index, volume);
}

void MixerAudioOutput::Play(int index) {
  Source* s = At(index);
  if (!s) return;
  if (s->music) {
    Mix_PlayMusic(s->music, s->settings.loop ? -1 : 0);
    // PauseAll holds only voices already playing, so one started later is held here until
    // ResumeAll.
    if (paused_) Mix_PauseMusic();
  } else if (s->chunk) {
    Mix_PlayChannel(index, s->chunk, s->settings.loop ? -1 : 0);  // a busy channel starts again
    if (paused_) Mix_Pause(index);
  }
}

void MixerAudioOutput::SetMute(int index, bool muted) {
  if (Source* s = At(index)) {
    s->muted = muted;
    ApplyVolume(index);
  }
}

void MixerAudioOutput::PauseAll() {
  paused_ = true;
  Mix_Pause(-1);
  Mix_PauseMusic();
}

void MixerAudioOutput::ResumeAll() {
  paused_ = false;
  Mix_Resume(-1);
  Mix_ResumeMusic();
}

int MixerAudioOutput::VoicesSounding() const {
  return Mix_Playing(-1) + Mix_PlayingMusic();
}

int MixerAudioOutput::VolumeOf(int index) const {
  const Source* s = At(index);
  if (!s) return 0;
  if (s->music) return Mix_VolumeMusic(-1);
  return s->chunk ? Mix_Volume(index, -1) : 0;
}

bool MixerAudioOutput::IsHeld(int index) const {
  const Source* s = At(index);
  if (!s) return false;
  if (s->music) return Mix_PausedMusic() == 1;
  return s->chunk && Mix_Paused(index) == 1;
}

double MixerAudioOutput::MusicSeconds() const {
  const Source* s = At(musicIndex_);
  return s && s->music ? Mix_GetMusicPosition(s->music) : 0;
}

double MixerAudioOutput::ClipSeconds(int index) const {
  const Source* s = At(index);
  if (!s) return 0;
  if (s->music) return Mix_MusicDuration(s->music);
  if (!s->chunk) return 0;
  int rate = 0, channels = 0;
  Uint16 format = 0;
  if (!Mix_QuerySpec(&rate, &format, &channels)) return 0;
  // Bytes divided by bytes per second: at 44100 Hz, 2 channels and 16 bits that is 176400, so
  // 352800 bytes last 2 seconds. The device's format applies because loading converts the chunk to
  // it.
  return double(s->chunk->alen) / (double(rate) * channels * (SDL_AUDIO_BITSIZE(format) / 8));
}

}  // namespace tt
