/*
 * Plays clips through SDL_mixer: channel 0 carries the music and the others the effects. A
 * source's Start picks a channel and keeps the clip alive while it plays there, or hands a
 * streamed clip to the back end. MixHooks runs on the mixer's audio thread over each finished
 * block, adding the streams and then applying the sample filter; hooksLock_ guards what it shares
 * with the callers. Open must come before loading or playing, and Close stops both sources before
 * the device goes.
 */
#include "platform/sdl/SdlMixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>

#include "platform/content/ContentSystem.h"
#include "platform/core/PlatformLog.h"

namespace platform::sdl {
namespace {

// A copy of a clip's samples resampled to a pitch, played through a chunk that points into
// them. Freeing the chunk halts any channel still playing it, before the samples go.
struct PitchedCopy {
  std::vector<int16_t> samples;
  Mix_Chunk* chunk = nullptr;
  PitchedCopy() = default;
  PitchedCopy(const PitchedCopy&) = delete;
  PitchedCopy& operator=(const PitchedCopy&) = delete;
  ~PitchedCopy() {
    if (chunk) Mix_FreeChunk(chunk);
  }
};

// A clip decoded by the mixer; freed (halting any channel still playing it) with the last
// holder. Keeps the copies it was last played at other pitches.
class MixerClip final : public audio::AudioClip {
 public:
  static constexpr size_t kPitchedCopies = 8;

  MixerClip(std::string key, size_t bytes, Mix_Chunk* chunk) : AudioClip(std::move(key), bytes), chunk_(chunk) {}
  ~MixerClip() override {
    // Gives up only this clip's hold on the copies; one that a source still keeps in
    // playingCopies_ lives on with its own samples.
    copies_.clear();
    Mix_FreeChunk(chunk_);
  }
  Mix_Chunk* chunk() const { return chunk_; }

  // The copy at `pitch` (already rounded by the resampler), made on first use; the oldest
  // copy is dropped past kPitchedCopies (a channel still playing it holds it). Null when the
  // copy cannot be made.
  std::shared_ptr<const PitchedCopy> AtPitch(float pitch, audio::PitchResampler& resampler, int32_t channels) {
    for (size_t i = 0; i < copies_.size(); ++i)
      if (copies_[i].first == pitch) {
        // A hit moves to the back, which keeps the oldest at the front. With copies at 0.9, 1.1
        // and 1.2, asking for 0.9 leaves 1.1, 1.2, 0.9.
        std::rotate(copies_.begin() + static_cast<std::ptrdiff_t>(i), copies_.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                    copies_.end());
        return copies_.back().second;
      }
    // The decoded bytes are in the device's format, so reading them as 16-bit samples holds only
    // when the output is 16-bit; Start checks that before it calls.
    const std::span<const int16_t> samples(reinterpret_cast<const int16_t*>(chunk_->abuf), chunk_->alen / sizeof(int16_t));
    auto copy = std::make_shared<PitchedCopy>();
    copy->samples = resampler.Resample(samples, channels, pitch);
    if (copy->samples.empty()) return nullptr;
    // The mixer does not copy this buffer, so `samples` must not be resized or replaced once the
    // chunk exists.
    copy->chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(copy->samples.data()),
                                    static_cast<Uint32>(copy->samples.size() * sizeof(int16_t)));
    if (!copy->chunk) return nullptr;
    if (copies_.size() >= kPitchedCopies) copies_.erase(copies_.begin());
    copies_.emplace_back(pitch, copy);
    return copy;
  }

 private:
  Mix_Chunk* chunk_;
  std::vector<std::pair<float, std::shared_ptr<const PitchedCopy>>> copies_;  // least recently played first
};

MixerClip* MixerOf(const std::shared_ptr<audio::AudioClip>& clip) { return dynamic_cast<MixerClip*>(clip.get()); }

bool g_mixerOpen = false;

}  // namespace

// ---- sources --------------------------------------------------------------------------------

void SdlMixerSource::Start(const std::shared_ptr<audio::AudioClip>& clip, bool loop) {
  if (!g_mixerOpen) return;
  if (auto streamed = std::dynamic_pointer_cast<audio::StreamedClip>(clip)) {
    // A streamed clip takes no mixer channel: MixHooks reads it block by block.
    if (owner_) owner_->AddStream(*this, std::move(streamed), mute_ ? 0.0f : volume_);
    return;
  }
  MixerClip* mixerClip = MixerOf(clip);
  if (!mixerClip) {
    PlatformLog(LogLevel::Warning, "The clip " + (clip ? clip->key() : std::string("(none)")) + " was not loaded by the mixer.");
    return;
  }
  int32_t slot = -1;
  // The first idle channel wins. When all are busy they are taken over in turn, so one channel
  // does not bear every cut: with 4 channels and nextSteal_ at 5, slot 1 is next.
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
  Mix_Chunk* chunk = mixerClip->chunk();
  std::shared_ptr<const PitchedCopy> copy;
  if (owner_) {
    const float pitch = owner_->resampler_.Usable(pitch_);
    // Pitch 1 plays the clip's own chunk, and resampling needs 16-bit output. In other formats the
    // clip plays at its own pitch.
    if (pitch != 1 && owner_->sixteenBit_) {
      copy = mixerClip->AtPitch(pitch, owner_->resampler_, owner_->channels_);
      if (copy) chunk = copy->chunk;
      else PlatformLog(LogLevel::Warning, "The clip " + clip->key() + " could not be resampled; it plays at its own pitch.");
    }
  }
  const int channel = firstChannel_ + slot;
  // Halted before the slot's holders are replaced: the assignments below may drop the last hold on
  // the old clip or copy and free its samples.
  Mix_HaltChannel(channel);
  playing_[static_cast<size_t>(slot)] = clip;
  playingCopies_[static_cast<size_t>(slot)] = copy;
  Mix_Volume(channel, mute_ ? 0 : static_cast<int>(volume_ * MIX_MAX_VOLUME + 0.5f));
  if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0)
    PlatformLog(LogLevel::Warning, "The mixer could not play " + clip->key() + ": " + Mix_GetError());
}

void SdlMixerSource::Play() {
  if (!clip_) return;
  // Music starts over in place of what was playing, while an effect source lets its earlier sounds
  // ring on.
  if (music_) Stop();
  Start(clip_, loop_);
}

void SdlMixerSource::Stop() {
  if (!g_mixerOpen) return;
  if (owner_) owner_->RemoveStreams(*this);
  for (int32_t i = 0; i < channelCount_; ++i) {
    Mix_HaltChannel(firstChannel_ + i);
    playing_[static_cast<size_t>(i)].reset();
    playingCopies_[static_cast<size_t>(i)].reset();
  }
}

void SdlMixerSource::PlayOneShot(const std::shared_ptr<audio::AudioClip>& clip) {
  if (clip) Start(clip, false);
}

bool SdlMixerSource::isPlaying() const {
  if (!g_mixerOpen) return false;
  if (owner_ && owner_->HasStreams(*this)) return true;
  for (int32_t i = 0; i < channelCount_; ++i)
    if (Mix_Playing(firstChannel_ + i)) return true;
  return false;
}

void SdlMixerSource::SetVolume(float volume) {
  // Kept within 0 to 1, since it is scaled to the mixer's range of 0 to 128. The added half rounds
  // to the nearest step: 0.7 gives 89.6 and becomes 90.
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
  // SDL_mixer has one device and one set of channels for the whole process, so a second back end
  // would disturb the first.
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
    // Undoes the start of SDL's audio above, so a failed Open leaves nothing running and can be
    // tried again.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_AllocateChannels(1 + kEffectChannels);
  // Channel 0 is the music's alone: the effects never take it.
  Mix_ReserveChannels(1);
  // The device may have opened with other settings than those asked for, so the real ones are read
  // back; pitch, streams and clock all depend on them.
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  Mix_QuerySpec(&frequency, &format, &channels);
  frequency_ = frequency;
  channels_ = channels;
  sixteenBit_ = format == AUDIO_S16SYS;
  if (!sixteenBit_) PlatformLog(LogLevel::Warning, "The mixer's output is not 16-bit; the sample filter and streamed clips stay silent.");
  framesPlayed_ = 0;
  music_.owner_ = effects_.owner_ = this;
  // From here the audio thread can call MixHooks, so the format fields and the frame count must
  // already be set.
  Mix_RegisterEffect(MIX_CHANNEL_POST, &SdlMixerAudio::MixHooks, nullptr, this);
  // Set before the volumes are applied, because ApplyVolume does nothing while g_mixerOpen is
  // false.
  open_ = g_mixerOpen = true;
  music_.ApplyVolume();
  effects_.ApplyVolume();
  return true;
}

void SdlMixerAudio::Close() {
  if (!open_) return;
  // The sources stop while g_mixerOpen is still true, as Stop returns at once without it and would
  // leave their channels and clips as they were.
  music_.Stop();
  effects_.Stop();
  music_.clip_.reset();
  effects_.clip_.reset();
  Mix_UnregisterAllEffects(MIX_CHANNEL_POST);
  // Once the device is closed the mixer calls MixHooks no more, and the streams and the filter can
  // be dropped.
  Mix_CloseAudio();
  {
    std::lock_guard lock(hooksLock_);
    streams_.clear();
    filter_ = nullptr;
  }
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
  // The 1 has the mixer close `rw` itself, even when decoding fails. The chunk holds decoded
  // samples of its own, so the file's bytes may go when this returns.
  Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
  if (!chunk) {
    PlatformLog(LogLevel::Warning, "The clip " + key + " cannot be decoded: " + Mix_GetError());
    return nullptr;
  }
  return std::make_shared<MixerClip>(key, bytes->size(), chunk);
}

// ---- the developers' hooks ----------------------------------------------------------------

void SdlMixerAudio::SetSampleFilter(audio::SampleFilter filter) {
  // Waits for a block being mixed to finish, so the filter is not swapped while it runs.
  std::lock_guard lock(hooksLock_);
  filter_ = std::move(filter);
}

double SdlMixerAudio::DspTime() const {
  // Time counted in frames handed to the device, so it moves in steps of a block: 22050 frames at
  // 44100 Hz read as 0.5. It is 0 while closed.
  return open_ && frequency_ > 0 ? static_cast<double>(framesPlayed_.load()) / frequency_ : 0.0;
}

void SdlMixerAudio::AddStream(const SdlMixerSource& source, std::shared_ptr<audio::StreamedClip> clip, float gain) {
  std::lock_guard lock(hooksLock_);
  // A music source has one stream at a time, while the streams of an effect source add up.
  if (source.music_) std::erase_if(streams_, [&](const Stream& s) { return s.source == &source; });
  streams_.push_back({&source, std::move(clip), gain});
}

void SdlMixerAudio::RemoveStreams(const SdlMixerSource& source) {
  std::lock_guard lock(hooksLock_);
  std::erase_if(streams_, [&](const Stream& s) { return s.source == &source; });
}

bool SdlMixerAudio::HasStreams(const SdlMixerSource& source) const {
  std::lock_guard lock(hooksLock_);
  return std::any_of(streams_.begin(), streams_.end(), [&](const Stream& s) { return s.source == &source; });
}

void SdlMixerAudio::MixHooks(int /*channel*/, void* stream, int bytes, void* self) {
  auto& audio = *static_cast<SdlMixerAudio*>(self);
  const int channels = std::max(audio.channels_, 1);
  const size_t samples = static_cast<size_t>(std::max(bytes, 0)) / sizeof(int16_t);
  // Counted before the early returns, so the clock runs on with nothing to mix and in any format.
  // In 16-bit stereo, 4096 bytes are 2048 samples, or 1024 frames.
  audio.framesPlayed_ += static_cast<int64_t>(samples / static_cast<size_t>(channels));
  if (!audio.sixteenBit_) return;
  std::lock_guard lock(audio.hooksLock_);
  if (!audio.filter_ && audio.streams_.empty()) return;
  auto* pcm = static_cast<int16_t*>(stream);
  std::vector<float>& mix = audio.mixBlock_;
  mix.resize(samples);
  for (size_t i = 0; i < samples; ++i) mix[i] = pcm[i] / 32768.0f;
  const size_t frames = samples / static_cast<size_t>(channels);
  for (const Stream& s : audio.streams_) {
    const bool mono = s.clip->channels == 1;
    // A mono clip is spread over all channels; any other clip must match the output's channel
    // count or it is skipped, unread.
    if (!mono && s.clip->channels != channels) continue;
    std::vector<float>& block = audio.streamBlock_;
    // Zeroed each time, so whatever Read leaves unwritten is silence and not the previous stream's
    // samples.
    block.assign(mono ? frames : samples, 0.0f);
    s.clip->Read(block);
    // Samples are interleaved: in stereo, samples 6 and 7 both take mono frame 3.
    for (size_t i = 0; i < samples; ++i) mix[i] += s.gain * block[mono ? i / static_cast<size_t>(channels) : i];
  }
  // Comes after the streams are added, so the filter hears the whole mix, and before the clamp, so
  // it may go beyond full scale.
  if (audio.filter_) audio.filter_(std::span<float>(mix), channels);
  for (size_t i = 0; i < samples; ++i) {
    // A filter or a stream can produce NaN or infinity, which has no integer value; such a sample
    // becomes silence. Louder ones are cut at full scale: 1.5 is written as 32767.
    const float v = std::isfinite(mix[i]) ? std::clamp(mix[i], -1.0f, 1.0f) : 0.0f;
    pcm[i] = static_cast<int16_t>(std::lround(v * 32767.0f));
  }
}

}  // namespace platform::sdl
