// The audio test beds against the null back end, which records the hooks they take: the
// streamed clip reads the ring, the ring bed mixes into every channel, the metronome accents
// the first beat of each bar and its ticks are logged on the main thread, and every bed gives
// its hook back when it goes.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "client/tools/devscenes/AudioTestBeds.h"
#include "platform/audio/Audio.h"
#include "platform/core/GameObject.h"
#include "tests/support/EngineScope.h"

namespace {

// Runs each bed in a small engine whose current audio is a null back end, so no sound device is
// involved. A bed is added to a holder object and takes its hook by the end of the next engine
// step. The test then plays the part of the audio output: it calls the recorded hook with a block
// of its own and checks what was written. Destroying the holder and stepping once more must leave
// the hook released. The last test needs no bed and asks the back end for clips directly.
struct AudioTestBedsTest : testing::Test {
  AudioTestBedsTest() { platform::audio::SetCurrentAudio(&audio); }
  ~AudioTestBedsTest() override { platform::audio::SetCurrentAudio(nullptr); }

  testsupport::EngineScope scope;
  platform::audio::NullAudioBackend audio;
};

TEST_F(AudioTestBedsTest, TheStreamedClipReadsTheOldestSamplesOfTheRing) {
  auto ring = std::make_shared<AudioBuffer>(16);
  ring->AddSample(std::vector<float>{0.1f, 0.2f, 0.3f});
  platform::GameObject& holder = platform::GameObject::Create("Bed");
  auto* bed = holder.AddComponent<AudioClipBufferTest>();
  bed->audioBuffer = ring;
  scope.engine.Step();
  ASSERT_EQ(audio.streamedClips.size(), 1u);
  EXPECT_TRUE(audio.music.isPlaying());
  // The block starts at 9 so that the fourth sample proves something: the ring holds three, and
  // the reader must write silence over the rest instead of leaving old data.
  std::vector<float> block(4, 9.0f);
  audio.streamedClips[0]->Read(block);
  EXPECT_EQ(block, (std::vector<float>{0.1f, 0.2f, 0.3f, 0.0f}));
  // Counted in bytes for the whole block asked for, not for the samples found: 4 floats of 4 bytes
  // make 16.
  EXPECT_EQ(bed->totalRequestedBytes(), 16);
  platform::Object::Destroy(&holder);
  scope.engine.Step();
  EXPECT_FALSE(audio.music.isPlaying()) << "the stream stops with its bed";
}

TEST_F(AudioTestBedsTest, TheRingBedMixesEachSampleIntoEveryChannelOfItsFrame) {
  auto ring = std::make_shared<AudioBuffer>(16);
  ring->AddSample(std::vector<float>{0.5f, -0.25f});
  platform::GameObject& holder = platform::GameObject::Create("Bed");
  holder.AddComponent<AudioFilterAudioBufferTest>()->audioBuffer = ring;
  scope.engine.Step();
  ASSERT_TRUE(audio.sampleFilter);
  // Three stereo frames against two ring samples. Frame 0 gets 0.1 + 0.5 = 0.6 in both channels,
  // frame 1 gets 0 - 0.25, and frame 2 keeps its 0.2 because the ring has run out.
  std::vector<float> block{0.1f, 0.1f, 0.0f, 0.0f, 0.2f, 0.2f};
  audio.sampleFilter(block, 2);
  const std::vector<float> expected{0.6f, 0.6f, -0.25f, -0.25f, 0.2f, 0.2f};
  for (size_t i = 0; i < block.size(); ++i) EXPECT_FLOAT_EQ(block[i], expected[i]) << i;
  platform::Object::Destroy(&holder);
  scope.engine.Step();
  EXPECT_FALSE(audio.sampleFilter);
}

TEST_F(AudioTestBedsTest, TheMetronomeAccentsTheFirstBeatOfEachBar) {
  audio.sampleRate = 1000;
  audio.dspTime = 2.0;
  platform::GameObject& holder = platform::GameObject::Create("Metronome");
  auto* metronome = holder.AddComponent<AudioFilterTest>();
  metronome->bpm = 60;  // one beat per 1,000 samples
  testsupport::PlatformLogCapture log;
  scope.engine.Step();
  ASSERT_TRUE(audio.sampleFilter);
  // Two and a half seconds of mono output from the clock's start: beats at 0, 1,000 and 2,000.
  std::vector<float> block(2500, 0.0f);
  audio.sampleFilter(block, 1);
  EXPECT_EQ(metronome->ticks(), 3);
  // The first 1,000 samples hold beat one and the next 1,000 beat two, so the two peaks compare an
  // accented tick with a plain one.
  const float accented = *std::max_element(block.begin(), block.begin() + 1000);
  const float plain = *std::max_element(block.begin() + 1000, block.begin() + 2000);
  EXPECT_GT(accented, 1.5f * plain) << "the bar's first beat sounds twice as strong";
  EXPECT_LE(accented, metronome->gain * 2);
  // The hook only counted the ticks; this step is what brings their lines into the log.
  scope.engine.Step();
  std::vector<std::string> ticks;
  for (const auto& line : log.lines)
    if (line.text.rfind("Tick: ", 0) == 0) ticks.push_back(line.text);
  EXPECT_EQ(ticks, (std::vector<std::string>{"Tick: 1/4", "Tick: 2/4", "Tick: 3/4"}));
  platform::Object::Destroy(&holder);
  scope.engine.Step();
  EXPECT_FALSE(audio.sampleFilter);
}

TEST(StreamedClips, AShapeNoOutputCanPlayIsRefusedWithItsLine) {
  platform::audio::NullAudioBackend audio;
  testsupport::PlatformLogCapture log;
  // The first row is playable. The others fail in turn on an empty length, too few and too many
  // channels, and a rate too low and too high.
  const struct {
    int32_t length, channels, rate;
    bool made;
  } cases[] = {{48000, 1, 48000, true}, {0, 1, 48000, false}, {48000, 0, 48000, false},
               {48000, 9, 48000, false}, {48000, 2, 100, false}, {48000, 2, 400000, false}};
  for (const auto& c : cases)
    EXPECT_EQ(audio.CreateStreamedClip("Clip", c.length, c.channels, c.rate, nullptr) != nullptr, c.made)
        << c.length << " " << c.channels << " " << c.rate;
  // A refused shape leaves no entry behind, so the one good row is all that was recorded.
  EXPECT_EQ(audio.streamedClips.size(), 1u);
  EXPECT_TRUE(testsupport::HasLine(log, "The streamed clip Clip has no usable shape"));
}

}  // namespace
