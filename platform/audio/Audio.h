#pragma once
// Sound playback: clips loaded by content key, and the two long-lived sources every sound of
// the client goes through, music and effects. A back end implements IAudioBackend; the SDL2
// mixer one comes with the window, tests use NullAudioBackend, which plays nothing and records
// what would have played.
//
// A source's volume, mute and loop apply at once, also to what it is playing; its pitch applies
// to each play from its start (a sound keeps the pitch it started at, to its end). The music
// source plays one clip (SetClip, Play, Stop); the effects source plays any number of one-shot
// clips mixed over each other (PlayOneShot), at the pitch set before each play. A pitch that
// is not a positive number plays at 1 (see PitchResampler).
//
// A clip stays loaded while someone holds it: dropping the last shared_ptr releases it.
// Main thread only, except the developers' hooks below: a sample filter and the reader of a
// streamed clip are called on the audio thread, and must take their own locks.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace platform::content {
class ContentSystem;
}

namespace platform::audio {

// How a platform's clips are encoded.
enum class AudioType : int32_t { UNKNOWN = 0, WAV = 1, MPEG = 2, OGGVORBIS = 3 };
const char* AudioTypeName(AudioType type);

class AudioClip {
 public:
  AudioClip(std::string key, size_t byteCount) : key_(std::move(key)), byteCount_(byteCount) {}
  virtual ~AudioClip() = default;
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  const std::string& key() const { return key_; }
  size_t byteCount() const { return byteCount_; }

 private:
  std::string key_;
  size_t byteCount_;
};

// One block of interleaved samples (-1 to 1) and its channel count, on the audio thread.
using SampleFilter = std::function<void(std::span<float> data, int32_t channels)>;
// Fills the next block of a streamed clip (interleaved, the clip's channels), on the audio
// thread; the block comes zeroed.
using PcmReader = std::function<void(std::span<float> data)>;

// A clip with no content behind it: a source playing it asks its reader for every block.
class StreamedClip final : public AudioClip {
 public:
  StreamedClip(std::string name, int32_t lengthSamples, int32_t channels, int32_t frequency, PcmReader reader)
      : AudioClip(std::move(name), 0),
        lengthSamples(lengthSamples),
        channels(channels),
        frequency(frequency),
        reader_(std::move(reader)) {}

  const int32_t lengthSamples;  // frames per pass
  const int32_t channels;
  const int32_t frequency;  // Hz

  void Read(std::span<float> data) const {
    if (reader_) reader_(data);
  }

 private:
  PcmReader reader_;
};

class AudioSource {
 public:
  virtual ~AudioSource() = default;

  virtual void SetClip(std::shared_ptr<AudioClip> clip) = 0;
  virtual const std::shared_ptr<AudioClip>& clip() const = 0;
  // Starts the clip from its beginning (nothing without a clip).
  virtual void Play() = 0;
  // Stops the clip and every one-shot of the source.
  virtual void Stop() = 0;
  virtual void PlayOneShot(const std::shared_ptr<AudioClip>& clip) = 0;
  virtual bool isPlaying() const = 0;

  virtual void SetLoop(bool loop) = 0;
  virtual bool loop() const = 0;
  // 0 to 1; values outside are clamped.
  virtual void SetVolume(float volume) = 0;
  virtual float volume() const = 0;
  virtual void SetMute(bool mute) = 0;
  virtual bool mute() const = 0;
  virtual void SetPitch(float pitch) = 0;
  virtual float pitch() const = 0;
};

class IAudioBackend {
 public:
  virtual ~IAudioBackend() = default;
  // Loads the clip under the content key and blocks until it is loaded; null when there is no
  // such content or it cannot be decoded.
  virtual std::shared_ptr<AudioClip> LoadClip(const std::string& key) = 0;
  virtual AudioSource& MusicSource() = 0;
  virtual AudioSource& EffectsSource() = 0;

  // The developers' audio hooks; a back end without them plays nothing through them.
  // The filter sees every mixed block before it goes out; one at a time, an empty one removes it.
  virtual void SetSampleFilter(SampleFilter filter) { (void)filter; }
  // A clip that a source plays by asking `reader` for its samples. Null with a log line for a
  // channel count outside 1 to 8, a rate outside 8,000 to 192,000 Hz or a length below 1.
  virtual std::shared_ptr<StreamedClip> CreateStreamedClip(std::string name, int32_t lengthSamples, int32_t channels,
                                                          int32_t frequency, PcmReader reader);
  // Seconds of audio the output has played since it opened (the DSP clock); 0 without one.
  virtual double DspTime() const { return 0; }
  // The output's sample rate in Hz; 0 without an output.
  virtual int32_t OutputSampleRate() const { return 0; }
};

// ---- the null back end ---------------------------------------------------------------------

// A source that keeps its settings and records every play.
class NullAudioSource final : public AudioSource {
 public:
  struct Played {
    std::string key;
    bool oneShot = false;
    float volume = 1;
    bool mute = false;
    float pitch = 1;
    bool loop = false;
  };

  void SetClip(std::shared_ptr<AudioClip> clip) override { clip_ = std::move(clip); }
  const std::shared_ptr<AudioClip>& clip() const override { return clip_; }
  void Play() override;
  void Stop() override { playing_ = false; }
  void PlayOneShot(const std::shared_ptr<AudioClip>& clip) override;
  // The main clip is playing (one-shots end at once here).
  bool isPlaying() const override { return playing_; }
  void SetLoop(bool loop) override { loop_ = loop; }
  bool loop() const override { return loop_; }
  void SetVolume(float volume) override;
  float volume() const override { return volume_; }
  void SetMute(bool mute) override { mute_ = mute; }
  bool mute() const override { return mute_; }
  void SetPitch(float pitch) override { pitch_ = pitch; }
  float pitch() const override { return pitch_; }

  // Every Play and PlayOneShot, oldest first, with the settings in force at that moment.
  std::vector<Played> plays;

 private:
  std::shared_ptr<AudioClip> clip_;
  bool playing_ = false;
  bool loop_ = false;
  float volume_ = 1;
  bool mute_ = false;
  float pitch_ = 1;
};

// Clips are the content's bytes (from the given content system, else the current one), never
// decoded; keys outside the content fail. Counts loads and the clips still held.
class NullAudioBackend final : public IAudioBackend {
 public:
  explicit NullAudioBackend(content::ContentSystem* content = nullptr) : content_(content) {}

  std::shared_ptr<AudioClip> LoadClip(const std::string& key) override;
  AudioSource& MusicSource() override { return music; }
  AudioSource& EffectsSource() override { return effects; }
  void SetSampleFilter(SampleFilter filter) override { sampleFilter = std::move(filter); }
  std::shared_ptr<StreamedClip> CreateStreamedClip(std::string name, int32_t lengthSamples, int32_t channels, int32_t frequency,
                                                   PcmReader reader) override;
  double DspTime() const override { return dspTime; }
  int32_t OutputSampleRate() const override { return sampleRate; }

  // What the hooks were given: the filter in force, every streamed clip made (held), and the
  // clock and rate a test sets.
  SampleFilter sampleFilter;
  std::vector<std::shared_ptr<StreamedClip>> streamedClips;
  double dspTime = 0;
  int32_t sampleRate = 48000;

  // Keys of clips loaded and not yet released, in load order.
  std::vector<std::string> LiveClips() const;
  // Keys of every load asked for, successful or not.
  std::vector<std::string> loads;

  NullAudioSource music;
  NullAudioSource effects;

 private:
  content::ContentSystem* content_;
  std::vector<std::weak_ptr<AudioClip>> clips_;
};

// The process-wide back end that the home audio service plays through: the window's mixer once
// one is installed, a null back end until then (a headless run plays nothing).
IAudioBackend& CurrentAudio();
void SetCurrentAudio(IAudioBackend* backend);

}  // namespace platform::audio
