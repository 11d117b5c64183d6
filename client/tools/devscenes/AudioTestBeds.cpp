/*
 * Feeds three audio experiments: a looping clip that reads from a sample ring, a filter that mixes
 * a ring into the output, and a metronome that writes the output itself. A feeder on the main
 * thread puts a sine tone into a ring. The metronome passes beats to the main thread through an
 * atomic counter and a small ring of accents, so no logging happens in the audio callback.
 */
#include "client/tools/devscenes/AudioTestBeds.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/PlatformLog.h"

namespace {

platform::audio::IAudioBackend& Audio() { return platform::audio::CurrentAudio(); }

constexpr int32_t kStreamRate = 48000;

void ReadRing(AudioBuffer* ring, std::atomic<int64_t>& requestedBytes, std::span<float> data) {
  // The request is counted even without a ring: 1024 samples add 4096 bytes.
  requestedBytes += static_cast<int64_t>(data.size() * sizeof(float));
  if (ring) ring->Sample(data);
}

void MixRing(AudioBuffer* ring, std::span<float> data, int32_t channels) {
  // An empty ring leaves the output as it came in.
  if (ring && ring->length() > 0) ring->SampleWithChannels(data, channels, 1.0f);
}

}  // namespace

// ---- the streamed clip --------------------------------------------------------------------

void AudioClipBufferTest::Start() {
  startTime = platform::CurrentClock().UtcNow();
  if (audioSource == nullptr) audioSource = &Audio().MusicSource();
  // The reader holds the ring and the counter, not the component.
  auto reader = [buffer = audioBuffer, requested = totalRequestedBytes_](std::span<float> data) { ReadRing(buffer.get(), *requested, data); };
  // The clip length and the rate are the same number, so the mono clip lasts one second and relies
  // on looping to keep asking for samples.
  clip_ = Audio().CreateStreamedClip("AudioClipBufferTest", kStreamRate, 1, kStreamRate, std::move(reader));
  if (!clip_) return;
  audioSource->SetClip(clip_);
  audioSource->SetLoop(true);
  audioSource->Play();
  isPlaying = true;
}

void AudioClipBufferTest::OnPcmRead(std::span<float> data) { ReadRing(audioBuffer.get(), *totalRequestedBytes_, data); }

void AudioClipBufferTest::OnDestroy() {
  // The source may be the shared music source, so it is stopped only if this component started it.
  if (audioSource != nullptr && isPlaying) audioSource->Stop();
  isPlaying = false;
}

// ---- the ring in the filter ---------------------------------------------------------------

void AudioFilterAudioBufferTest::Start() {
  // The filter shares the ring that is set at this moment; a ring assigned later does not reach
  // it.
  Audio().SetSampleFilter([buffer = audioBuffer](std::span<float> data, int32_t channels) { MixRing(buffer.get(), data, channels); });
}

void AudioFilterAudioBufferTest::OnAudioFilterRead(std::span<float> data, int32_t channels) { MixRing(audioBuffer.get(), data, channels); }

void AudioFilterAudioBufferTest::OnDestroy() { Audio().SetSampleFilter(nullptr); }

// ---- the metronome ------------------------------------------------------------------------

void AudioFilterTest::Start() {
  // Starting at the top of the bar makes the first beat wrap to 1 and sound accented.
  accent = signatureHi;
  sampleRate = Audio().OutputSampleRate();
  nextTick = Audio().DspTime() * sampleRate;
  running = true;
  Audio().SetSampleFilter([this](std::span<float> data, int32_t channels) { OnAudioFilterRead(data, channels); });
}

void AudioFilterTest::OnAudioFilterRead(std::span<float> data, int32_t channels) {
  if (!running || channels < 1 || bpm <= 0 || signatureLo <= 0) return;
  // At 140 beats and a lower signature of 4, a rate of 48000 gives about 20571 samples per beat; a
  // lower signature of 8 halves that.
  const double samplesPerTick = sampleRate * 60.0 / bpm * 4.0 / signatureLo;
  if (samplesPerTick <= 0) return;
  const double sample = Audio().DspTime() * sampleRate;
  const size_t frames = data.size() / static_cast<size_t>(channels);
  for (size_t n = 0; n < frames; ++n) {
    const float x = gain * amp * std::sin(phase);
    for (int32_t c = 0; c < channels; ++c) data[n * static_cast<size_t>(channels) + static_cast<size_t>(c)] = x;
    // A loop rather than a single test, so that several beats due at once are all counted.
    while (nextTick <= sample + static_cast<double>(n)) {
      nextTick += samplesPerTick;
      amp = 1;
      if (++accent > signatureHi) {
        accent = 1;
        amp = 2;
      }
      // The accent is stored before the counter rises, so Update finds the slot filled for every
      // beat it can see.
      accents_[static_cast<size_t>(ticks_.load() % kAccentRing)] = accent;
      ++ticks_;
    }
    // The phase step shrinks with the amplitude, so the click drops in pitch as it fades to about
    // half after 100 frames.
    phase += amp * 0.3f;
    amp *= 0.993f;
  }
}

// The audio thread only counts the beats: its lines are written here, one per beat.
void AudioFilterTest::Update() {
  const int32_t heard = ticks_.load();
  for (; loggedTicks_ < heard; ++loggedTicks_)
    platform::PlatformLog(platform::LogLevel::Info, "Tick: " + std::to_string(accents_[static_cast<size_t>(loggedTicks_ % kAccentRing)].load()) +
                                                        "/" + std::to_string(signatureHi));
}

void AudioFilterTest::OnDestroy() {
  running = false;
  Audio().SetSampleFilter(nullptr);
}

// ---- the tone that fills the rings --------------------------------------------------------

void TestToneFeeder::Update() {
  if (!audioBuffer) return;
  // A frame of 1/60 second asks for about 800 samples. A long stall is capped at 12000, a quarter
  // of a second.
  const int32_t samples = std::clamp(static_cast<int32_t>(platform::Time::deltaTime() * kStreamRate), 0, kStreamRate / 4);
  std::vector<float> tone(static_cast<size_t>(samples));
  for (float& s : tone) {
    s = level * static_cast<float>(std::sin(phase_));
    // The phase carries over between frames, which keeps the wave free of jumps where two blocks
    // meet.
    phase_ += 2 * 3.14159265358979 * hertz / kStreamRate;
  }
  try {
    audioBuffer->AddSample(tone);
  } catch (const std::invalid_argument&) {
    platform::PlatformLog(platform::LogLevel::Warning, "TestToneFeeder: the frame's tone does not fit the ring.");
  }
}
