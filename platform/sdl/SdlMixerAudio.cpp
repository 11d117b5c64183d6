#include "platform/sdl/SdlMixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "platform/content/ContentSystem.h"
#include "platform/core/PlatformLog.h"

namespace platform::sdl {
namespace {

// A clip decoded by the mixer; freed (halting any channel still playing it) with the last
// holder.
class MixerClip final : public audio::AudioClip {
 public:
  MixerClip(std::string key, size_t bytes, Mix_Chunk* chunk) : AudioClip(std::move(key), bytes), chunk_(chunk) {}
  ~MixerClip() override { Mix_FreeChunk(chunk_); }
  Mix_Chunk* chunk() const { return chunk_; }

 private:
  Mix_Chunk* chunk_;
};

Mix_Chunk* ChunkOf(const std::shared_ptr<audio::AudioClip>& clip) {
  const auto* mixer = dynamic_cast<const MixerClip*>(clip.get());
  return mixer ? mixer->chunk() : nullptr;
}

bool g_mixerOpen = false;

}  // namespace

// ---- sources --------------------------------------------------------------------------------

void SdlMixerSource::Start(const std::shared_ptr<audio::AudioClip>& clip, bool loop) {
  if (!g_mixerOpen) return;
  Mix_Chunk* chunk = ChunkOf(clip);
  if (!chunk) {
    PlatformLog(LogLevel::Warning, "The clip " + (clip ? clip->key() : std::string("(none)")) + " was not loaded by the mixer.");
    return;
  }
  int32_t slot = -1;
  for (int32_t i = 0; i < channelCount_; ++i) {
    if (!Mix_Playing(firstChannel_ + i)) {
      slot = i;
      break;
    }
  }
  if (slot < 0) {
    slot = static_cast<int32_t>(nextSteal_ % static_cast<size_t>(channelCount_));
    ++nextSteal_;
  }
  const int channel = firstChannel_ + slot;
  Mix_HaltChannel(channel);
  playing_[static_cast<size_t>(slot)] = clip;
  Mix_Volume(channel, mute_ ? 0 : static_cast<int>(volume_ * MIX_MAX_VOLUME + 0.5f));
  if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0)
    PlatformLog(LogLevel::Warning, "The mixer could not play " + clip->key() + ": " + Mix_GetError());
}

void SdlMixerSource::Play() {
  if (!clip_) return;
  if (music_) Stop();
  Start(clip_, loop_);
}

void SdlMixerSource::Stop() {
  if (!g_mixerOpen) return;
  for (int32_t i = 0; i < channelCount_; ++i) {
    Mix_HaltChannel(firstChannel_ + i);
    playing_[static_cast<size_t>(i)].reset();
  }
}

void SdlMixerSource::PlayOneShot(const std::shared_ptr<audio::AudioClip>& clip) {
  if (clip) Start(clip, false);
}

bool SdlMixerSource::isPlaying() const {
  if (!g_mixerOpen) return false;
  for (int32_t i = 0; i < channelCount_; ++i)
    if (Mix_Playing(firstChannel_ + i)) return true;
  return false;
}

void SdlMixerSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  ApplyVolume();
}

void SdlMixerSource::SetMute(bool mute) {
  mute_ = mute;
  ApplyVolume();
}

void SdlMixerSource::ApplyVolume() {
  if (!g_mixerOpen) return;
  const int v = mute_ ? 0 : static_cast<int>(volume_ * MIX_MAX_VOLUME + 0.5f);
  for (int32_t i = 0; i < channelCount_; ++i) Mix_Volume(firstChannel_ + i, v);
}

// ---- back end -------------------------------------------------------------------------------

SdlMixerAudio::~SdlMixerAudio() { Close(); }

bool SdlMixerAudio::Open(std::string& error, content::ContentSystem* content) {
  if (open_) return true;
  if (g_mixerOpen) {
    error = "another mixer back end is open";
    return false;
  }
  content_ = content;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = std::string("SDL could not start its audio: ") + SDL_GetError();
    return false;
  }
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    error = std::string("the mixer could not open an audio device: ") + Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_AllocateChannels(1 + kEffectChannels);
  // Channel 0 is the music's alone: the effects never take it.
  Mix_ReserveChannels(1);
  open_ = g_mixerOpen = true;
  music_.ApplyVolume();
  effects_.ApplyVolume();
  return true;
}

void SdlMixerAudio::Close() {
  if (!open_) return;
  music_.Stop();
  effects_.Stop();
  music_.clip_.reset();
  effects_.clip_.reset();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  open_ = g_mixerOpen = false;
}

std::shared_ptr<audio::AudioClip> SdlMixerAudio::LoadClip(const std::string& key) {
  if (!open_) {
    PlatformLog(LogLevel::Warning, "No audio device is open; the clip " + key + " is not loaded.");
    return nullptr;
  }
  content::ContentSystem& system = content_ ? *content_ : content::CurrentContent();
  const std::optional<std::string> bytes = system.LoadText(key);
  if (!bytes) return nullptr;
  SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
  Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
  if (!chunk) {
    PlatformLog(LogLevel::Warning, "The clip " + key + " cannot be decoded: " + Mix_GetError());
    return nullptr;
  }
  return std::make_shared<MixerClip>(key, bytes->size(), chunk);
}

}  // namespace platform::sdl
