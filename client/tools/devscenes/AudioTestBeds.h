#pragma once
// Scratch components for trying audio streaming in a test-bed scene: a streamed clip read from
// a sample ring, a sample ring mixed into the output, and a metronome generated in the output
// filter. None of them is used by the game's own scenes.
//
// The readers and filters run on the audio thread. What they share with the main thread sits
// in a small state of their own that the audio side holds a share of, and each component takes
// its hook back (stops the stream, removes the filter) when it is destroyed; the back end holds
// its lock around every call, so no call reaches a component that is gone.

#include <array>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <memory>
#include <span>

#include "foundation/containers/AudioBuffer.h"
#include "platform/audio/Audio.h"
#include "platform/core/Clock.h"
#include "platform/core/Component.h"

// Plays a streamed clip whose reader takes the oldest samples of `audioBuffer`.
class AudioClipBufferTest : public platform::Component {
 public:
  std::shared_ptr<AudioBuffer> audioBuffer;
  platform::audio::AudioSource* audioSource = nullptr;  // the back end's music source when unset
  platform::DateTime startTime;
  bool isPlaying = false;

  void Start() override;
  void OnDestroy() override;

  // The reader: the requested samples from the ring (zeros past what it holds).
  void OnPcmRead(std::span<float> data);
  void OnPcmSetPosition(int32_t /*position*/) {}
  void FixedUpdate() override {}
  int64_t totalRequestedBytes() const { return totalRequestedBytes_->load(); }

 private:
  std::shared_ptr<std::atomic<int64_t>> totalRequestedBytes_ = std::make_shared<std::atomic<int64_t>>(0);
  std::shared_ptr<platform::audio::StreamedClip> clip_;
};

// Mixes the oldest samples of `audioBuffer` into every channel of the output.
class AudioFilterAudioBufferTest : public platform::Component {
 public:
  std::shared_ptr<AudioBuffer> audioBuffer;

  void Start() override;
  void OnDestroy() override;
  void OnAudioFilterRead(std::span<float> data, int32_t channels);
};

// A metronome generated in the output filter, the first beat of each bar accented.
class AudioFilterTest : public platform::Component {
 public:
  double bpm = 140;
  float gain = 0.5f;
  int32_t signatureHi = 4;
  int32_t signatureLo = 4;

  void Start() override;
  // The beats heard since the last frame, logged on the main thread.
  void Update() override;
  void OnDestroy() override;
  void OnAudioFilterRead(std::span<float> data, int32_t channels);

  int32_t ticks() const { return ticks_.load(); }

 private:
  // Written only by the filter once the component has started.
  double nextTick = 0;  // in samples
  float amp = 0;
  float phase = 0;
  double sampleRate = 0;
  int32_t accent = 0;
  std::atomic<bool> running{false};

  // The accent of each beat, by beat number, for the main thread's lines; a frame that misses
  // more beats than the ring holds logs the newer accents in their place.
  static constexpr int32_t kAccentRing = 64;
  std::array<std::atomic<int32_t>, kAccentRing> accents_{};
  std::atomic<int32_t> ticks_{0};
  int32_t loggedTicks_ = 0;
};

// Keeps a sample ring topped up with a quiet tone from the main thread, so the two ring beds
// have something to play.
class TestToneFeeder : public platform::Component {
 public:
  std::shared_ptr<AudioBuffer> audioBuffer;
  float hertz = 330;
  float level = 0.2f;

  void Update() override;

 private:
  double phase_ = 0;
};
