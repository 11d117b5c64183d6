#pragma once
// Sound through SDL2_mixer. Clips are the content's bytes under their key (the content system
// keeps the key-to-file mapping), decoded by the mixer into memory once per load. The music
// source owns mixer channel 0; the effects source plays its one-shots on the other channels,
// several at once. Volumes and mute apply at once to what is playing. A clip played at a pitch
// other than 1 plays a resampled copy, made on the main thread when the clip is first played at
// that pitch and kept beside it (a few pitches per clip), so the audio thread only mixes; the
// pitch in force when a sound starts is the pitch it plays at to its end.
//
// The developers' hooks run on the mixer's thread over the final mix: streamed clips are
// added in (at their source's volume, a mono clip on every channel; a clip must match the
// output's rate to sound right), then the sample filter sees the block, and the DSP clock counts
// it. Their state sits behind one lock that the audio thread holds only for a block.
//
// Opening starts SDL's audio (SDL_AUDIODRIVER=dummy plays into nothing, for tests). Main
// thread only.

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/audio/PitchResampler.h"

namespace platform::sdl {

class SdlMixerAudio;

class SdlMixerSource final : public audio::AudioSource {
 public:
  void SetClip(std::shared_ptr<audio::AudioClip> clip) override { clip_ = std::move(clip); }
  const std::shared_ptr<audio::AudioClip>& clip() const override { return clip_; }
  void Play() override;
  void Stop() override;
  void PlayOneShot(const std::shared_ptr<audio::AudioClip>& clip) override;
  bool isPlaying() const override;
  void SetLoop(bool loop) override { loop_ = loop; }
  bool loop() const override { return loop_; }
  void SetVolume(float volume) override;
  float volume() const override { return volume_; }
  void SetMute(bool mute) override;
  bool mute() const override { return mute_; }
  void SetPitch(float pitch) override { pitch_ = pitch; }
  float pitch() const override { return pitch_; }

 private:
  friend class SdlMixerAudio;
  SdlMixerSource(bool music, int32_t firstChannel, int32_t channelCount)
      : music_(music), firstChannel_(firstChannel), channelCount_(channelCount), playing_(static_cast<size_t>(channelCount)),
        playingCopies_(static_cast<size_t>(channelCount)) {}
  void ApplyVolume();
  // Starts `clip` on a free channel of the source (the oldest sound's when all are busy); a
  // streamed clip goes to the back end's streams instead.
  void Start(const std::shared_ptr<audio::AudioClip>& clip, bool loop);

  SdlMixerAudio* owner_ = nullptr;
  bool music_;
  int32_t firstChannel_, channelCount_;
  // What each channel plays, held so a clip (and its resampled copy) outlives its sound.
  std::vector<std::shared_ptr<audio::AudioClip>> playing_;
  std::vector<std::shared_ptr<const void>> playingCopies_;
  size_t nextSteal_ = 0;
  std::shared_ptr<audio::AudioClip> clip_;
  bool loop_ = false;
  float volume_ = 1;
  bool mute_ = false;
  float pitch_ = 1;
};

class SdlMixerAudio final : public audio::IAudioBackend {
 public:
  static constexpr int32_t kEffectChannels = 15;

  SdlMixerAudio() = default;
  ~SdlMixerAudio() override;
  SdlMixerAudio(const SdlMixerAudio&) = delete;
  SdlMixerAudio& operator=(const SdlMixerAudio&) = delete;

  // Starts SDL's audio and the mixer. False with `error` when there is no audio device.
  bool Open(std::string& error, content::ContentSystem* content = nullptr);
  void Close();
  bool isOpen() const { return open_; }

  std::shared_ptr<audio::AudioClip> LoadClip(const std::string& key) override;
  audio::AudioSource& MusicSource() override { return music_; }
  audio::AudioSource& EffectsSource() override { return effects_; }
  void SetSampleFilter(audio::SampleFilter filter) override;
  double DspTime() const override;
  int32_t OutputSampleRate() const override { return open_ ? frequency_ : 0; }

 private:
  friend class SdlMixerSource;
  struct Stream {
    const SdlMixerSource* source;
    std::shared_ptr<audio::StreamedClip> clip;
    float gain;
  };
  // The mixer's post effect, on its thread.
  static void MixHooks(int channel, void* stream, int bytes, void* self);
  void AddStream(const SdlMixerSource& source, std::shared_ptr<audio::StreamedClip> clip, float gain);
  void RemoveStreams(const SdlMixerSource& source);
  bool HasStreams(const SdlMixerSource& source) const;

  content::ContentSystem* content_ = nullptr;
  bool open_ = false;
  audio::PitchResampler resampler_;  // main thread
  SdlMixerSource music_{true, 0, 1};
  SdlMixerSource effects_{false, 1, kEffectChannels};

  int32_t frequency_ = 0;
  int32_t channels_ = 0;
  bool sixteenBit_ = false;  // the hooks handle signed 16-bit output only
  mutable std::mutex hooksLock_;
  audio::SampleFilter filter_;
  std::vector<Stream> streams_;
  std::vector<float> mixBlock_, streamBlock_;
  std::atomic<int64_t> framesPlayed_{0};
};

}  // namespace platform::sdl
