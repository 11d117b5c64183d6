#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <span>
#include <vector>

#include "platform/content/FakeContentSystem.h"
#include "platform/sdl/SdlMixerAudio.h"
#include "tests/support/EngineScope.h"
#include "tests/support/TestEnv.h"

namespace {

// A tone as a 16-bit mono WAV file.
std::string ToneWav(int sampleRate, double seconds, double hertz) {
  const auto samples = static_cast<uint32_t>(sampleRate * seconds);
  std::string out;
  auto u32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>(v >> (8 * i) & 0xff)); };
  auto u16 = [&](uint16_t v) { out.push_back(static_cast<char>(v & 0xff)), out.push_back(static_cast<char>(v >> 8)); };
  out += "RIFF";
  u32(36 + samples * 2);
  out += "WAVEfmt ";
  u32(16), u16(1), u16(1), u32(static_cast<uint32_t>(sampleRate)), u32(static_cast<uint32_t>(sampleRate) * 2), u16(2), u16(16);
  out += "data";
  u32(samples * 2);
  for (uint32_t i = 0; i < samples; ++i)
    u16(static_cast<uint16_t>(static_cast<int16_t>(8000 * std::sin(2 * M_PI * hertz * i / sampleRate))));
  return out;
}

// Counts mixed audio that is not silence, on the mixer's thread.
struct LoudnessProbe {
  std::mutex mutex;
  std::condition_variable heard;
  long loudSamples = 0;

  static void PostMix(void* self, Uint8* stream, int bytes) {
    auto* probe = static_cast<LoudnessProbe*>(self);
    const auto* s = reinterpret_cast<const int16_t*>(stream);
    long loud = 0;
    for (int i = 0; i < bytes / 2; ++i)
      if (std::abs(s[i]) > 1000) ++loud;
    if (loud == 0) return;
    std::lock_guard lock(probe->mutex);
    probe->loudSamples += loud;
    probe->heard.notify_all();
  }
  bool WaitForSound() {
    std::unique_lock lock(mutex);
    return heard.wait_for(lock, std::chrono::seconds(30), [&] { return loudSamples > 0; });
  }
};

class MixerAudioTest : public testing::Test {
 protected:
  void SetUp() override {
    content.AddText("Audio/UI/Tone.wav", ToneWav(22050, 2.0, 440));
    content.AddText("Audio/UI/Broken.wav", "RIFF\x10\0\0\0WAVEnot a wave at all");
    std::string error;
    if (!audio.Open(error, &content)) GTEST_SKIP() << "no audio device, not even the dummy one: " << error;
  }
  void TearDown() override {
    Mix_SetPostMix(nullptr, nullptr);
    audio.Close();
  }

  testsupport::EngineScope engineScope;  // content loads run on the engine
  platform::content::FakeContentSystem content;
  platform::sdl::SdlMixerAudio audio;
};

TEST_F(MixerAudioTest, AnEffectIsMixedIntoTheOutput) {
  LoudnessProbe probe;
  Mix_SetPostMix(&LoudnessProbe::PostMix, &probe);
  const auto clip = audio.LoadClip("Audio/UI/Tone.wav");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->key(), "Audio/UI/Tone.wav");
  audio.EffectsSource().PlayOneShot(clip);
  EXPECT_TRUE(audio.EffectsSource().isPlaying());
  EXPECT_FALSE(audio.MusicSource().isPlaying());
  EXPECT_TRUE(probe.WaitForSound());
  Mix_SetPostMix(nullptr, nullptr);
}

// The developers' hooks on the mixer's thread: the sample filter sees every mixed block and
// what it writes is heard; a streamed clip is read and mixed in while its source plays; the
// DSP clock counts what went out.
TEST_F(MixerAudioTest, TheSampleFilterRunsOnTheMixersThreadAndIsHeard) {
  LoudnessProbe probe;
  Mix_SetPostMix(&LoudnessProbe::PostMix, &probe);
  std::atomic<int> channelsSeen{0};
  audio.SetSampleFilter([&](std::span<float> data, int32_t channels) {
    channelsSeen = channels;
    for (float& s : data) s = 0.5f;
  });
  EXPECT_TRUE(probe.WaitForSound());
  audio.SetSampleFilter(nullptr);  // returns once no block is in the filter
  EXPECT_EQ(channelsSeen.load(), 2);
  EXPECT_GT(audio.DspTime(), 0.0);
  EXPECT_GT(audio.OutputSampleRate(), 0);
  Mix_SetPostMix(nullptr, nullptr);
}

TEST_F(MixerAudioTest, AStreamedClipIsReadWhileItsSourcePlays) {
  LoudnessProbe probe;
  Mix_SetPostMix(&LoudnessProbe::PostMix, &probe);
  std::atomic<long> read{0};
  const auto clip = audio.CreateStreamedClip("Stream", audio.OutputSampleRate(), 1, audio.OutputSampleRate(),
                                             [&](std::span<float> data) {
                                               read += static_cast<long>(data.size());
                                               for (float& s : data) s = 0.5f;
                                             });
  ASSERT_NE(clip, nullptr);
  auto& music = audio.MusicSource();
  music.SetClip(clip);
  music.Play();
  EXPECT_TRUE(music.isPlaying());
  EXPECT_TRUE(probe.WaitForSound());
  music.Stop();
  EXPECT_FALSE(music.isPlaying());
  const long afterStop = read.load();
  EXPECT_GT(afterStop, 0);
  Mix_SetPostMix(nullptr, nullptr);
}

TEST_F(MixerAudioTest, ShippedClipsLoadByTheirContentKeys) {
  // The mixer reads through the content system it was given; the shipped files are read here
  // through the real one, to check they decode.
  audio.Close();
  std::string error;
  ASSERT_TRUE(audio.Open(error));
  for (const char* key : {"Audio/UI/ClickSound.wav", "Audio/UI/Error.wav", "Audio/Music/HomeMusic.wav"})
    EXPECT_NE(audio.LoadClip(key), nullptr) << key;
}

TEST_F(MixerAudioTest, MissingAndBrokenClipsLoadAsNothing) {
  testsupport::PlatformLogCapture log;
  EXPECT_EQ(audio.LoadClip("Audio/UI/Nowhere.wav"), nullptr);
  EXPECT_EQ(audio.LoadClip("Audio/UI/Broken.wav"), nullptr);
  bool named = false;
  for (const auto& line : log.lines) named = named || line.text.find("Audio/UI/Broken.wav cannot be decoded") != std::string::npos;
  EXPECT_TRUE(named);
  // Playing nothing is harmless.
  audio.EffectsSource().PlayOneShot(nullptr);
  audio.MusicSource().Play();
  EXPECT_FALSE(audio.MusicSource().isPlaying());
}

TEST_F(MixerAudioTest, MusicKeepsItsChannelAndStops) {
  const auto tone = audio.LoadClip("Audio/UI/Tone.wav");
  ASSERT_NE(tone, nullptr);
  auto& music = audio.MusicSource();
  music.SetClip(tone);
  music.SetLoop(true);
  music.Play();
  EXPECT_TRUE(music.isPlaying());
  // Far more effects than channels: the music is never cut for them.
  for (int i = 0; i < 3 * platform::sdl::SdlMixerAudio::kEffectChannels; ++i) audio.EffectsSource().PlayOneShot(tone);
  EXPECT_TRUE(music.isPlaying());
  EXPECT_EQ(Mix_Playing(0), 1);
  audio.EffectsSource().Stop();
  EXPECT_FALSE(audio.EffectsSource().isPlaying());
  EXPECT_TRUE(music.isPlaying());
  music.Stop();
  EXPECT_FALSE(music.isPlaying());
}

TEST_F(MixerAudioTest, VolumeAndMuteReachTheMixerAtOnce) {
  const auto tone = audio.LoadClip("Audio/UI/Tone.wav");
  auto& music = audio.MusicSource();
  music.SetClip(tone);
  music.Play();
  music.SetVolume(0.5f);
  EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 2);
  music.SetMute(true);
  EXPECT_EQ(Mix_Volume(0, -1), 0);
  music.SetVolume(2.0f);  // clamped, and still muted
  EXPECT_FLOAT_EQ(music.volume(), 1.0f);
  EXPECT_EQ(Mix_Volume(0, -1), 0);
  music.SetMute(false);
  EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME);
  audio.EffectsSource().SetVolume(0.25f);
  EXPECT_EQ(Mix_Volume(1, -1), MIX_MAX_VOLUME / 4);
  EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME);
}

TEST_F(MixerAudioTest, AClipDroppedWhilePlayingStaysAliveUntilItsSoundEnds) {
  auto tone = audio.LoadClip("Audio/UI/Tone.wav");
  std::weak_ptr<platform::audio::AudioClip> weak = tone;
  audio.EffectsSource().PlayOneShot(tone);
  tone.reset();
  EXPECT_FALSE(weak.expired());
  EXPECT_TRUE(audio.EffectsSource().isPlaying());
  audio.EffectsSource().Stop();
  EXPECT_TRUE(weak.expired());
}

// Records the first `wanted` frames of the mix's left channel from the first block that is
// not silence, on the mixer's thread.
struct MixRecorder {
  std::mutex mutex;
  std::condition_variable done;
  std::vector<int16_t> left;
  size_t wanted = 0;
  int channels = 2;

  static void PostMix(void* self, Uint8* stream, int bytes) {
    auto* r = static_cast<MixRecorder*>(self);
    const auto* s = reinterpret_cast<const int16_t*>(stream);
    const int frames = bytes / 2 / r->channels;
    std::lock_guard lock(r->mutex);
    if (r->left.size() >= r->wanted) return;
    bool loud = false;
    for (int f = 0; f < frames && !loud; ++f) loud = std::abs(s[f * r->channels]) > 1000;
    if (r->left.empty() && !loud) return;
    for (int f = 0; f < frames && r->left.size() < r->wanted; ++f) r->left.push_back(s[f * r->channels]);
    if (r->left.size() >= r->wanted) r->done.notify_all();
  }
  bool Wait() {
    std::unique_lock lock(mutex);
    return done.wait_for(lock, std::chrono::seconds(30), [&] { return left.size() >= wanted; });
  }
  // Cycles a second, from the rising zero crossings.
  double Hertz(int rate) const {
    double first = -1, last = -1;
    int crossings = 0;
    for (size_t f = 1; f < left.size(); ++f)
      if (left[f - 1] < 0 && left[f] >= 0) {
        const double t = static_cast<double>(f - 1) + static_cast<double>(-left[f - 1]) / (left[f] - left[f - 1]);
        if (first < 0) first = t;
        last = t, ++crossings;
      }
    return crossings < 2 ? 0 : (crossings - 1) * rate / (last - first);
  }
};

// The effects source's pitch reaches the ear: a 440 Hz tone is heard an octave up at pitch
// 2 and an octave down at 0.5, and a pitch without meaning plays the clip as it is.
TEST_F(MixerAudioTest, AnEffectIsHeardAtItsSourcesPitch) {
  int rate = 0, channels = 0;
  Uint16 format = 0;
  Mix_QuerySpec(&rate, &format, &channels);
  if (format != AUDIO_S16SYS) GTEST_SKIP() << "the mixer's output is not 16-bit";
  const auto tone = audio.LoadClip("Audio/UI/Tone.wav");
  ASSERT_NE(tone, nullptr);
  struct Case {
    float pitch;
    double hertz;
  };
  for (const Case& c : std::vector<Case>{{1, 440}, {2, 880}, {0.5f, 220}, {-1, 440}}) {
    SCOPED_TRACE(testing::Message() << "pitch " << c.pitch);
    MixRecorder recorder;
    recorder.channels = channels;
    recorder.wanted = static_cast<size_t>(rate) / 4;
    Mix_SetPostMix(&MixRecorder::PostMix, &recorder);
    audio.EffectsSource().SetPitch(c.pitch);
    audio.EffectsSource().PlayOneShot(tone);
    ASSERT_TRUE(recorder.Wait());
    Mix_SetPostMix(nullptr, nullptr);
    audio.EffectsSource().Stop();
    EXPECT_NEAR(recorder.Hertz(rate), c.hertz, c.hertz * 0.01);
  }
}

}  // namespace
