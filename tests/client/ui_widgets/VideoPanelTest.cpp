// The video panel over a video of a fixed length on the manual clock: the home music around
// playback, progress and seeking, full screen, a player without a frame rate, and the build's
// own decoder refusing an address.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "client/shell/HomeServices.h"
#include "client/shell/audio/HomeAudioService.h"
#include "client/ui/FWK_Button.h"
#include "client/ui/FWK_VideoPlayer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextLabel.h"
#include "platform/video/VideoPlayer.h"
#include "tests/client/ui_widgets/WidgetTestSupport.h"

namespace {

// Drives the video panel frame by frame over a player whose video length the test chooses, and
// reads the outcome from the player, the slider, the two time labels and the home audio service.
// Make() builds the object tree, wires the panel and runs one frame, so it must come before any
// other call on the panel. After that a test alternates panel calls with Frame() or RunFor(),
// because loading and progress only advance in frames. The music checks work because the panel and
// the test share the one audio service behind Service::Home().
class VideoPanelTest : public widgettest::WidgetFixture {
 public:
  // A panel over a video of `frames` frames at `rate` frames a second (the build's own back
  // end when `frames` is 0).
  FWK_VideoPlayer* Make(uint64_t frames = 1800, double rate = 30) {
    platform::GameObject& object = Rect("VideoPanel", {0, 0}, {640, 360});
    player = object.AddComponent<platform::video::VideoPlayer>();
    // Either value above 0 installs the fixed-length back end, so {0, 30} and {100, 0} still use
    // it with a length that makes no sense. Only Make(0, 0) leaves the player with the build's own
    // back end.
    if (frames > 0 || rate > 0)
      player->SetBackend(std::make_unique<platform::video::FixedLengthVideoBackend>(frames, rate));
    panel = object.AddComponent<FWK_VideoPlayer>();
    // The references are filled in before the Frame() at the end, because the panel starts in that
    // frame.
    panel->videoPlayer = player;
    panel->rawImage = Rect("Image", {0, 0}, {640, 360}, object.transform()).AddComponent<platform::RawImage>();
    panel->progressSlider = Rect("Progress", {0, 0}, {640, 10}, object.transform()).AddComponent<platform::Slider>();
    panel->currentTimeText = Rect("Now", {0, 0}, {60, 20}, object.transform()).AddComponent<platform::TextLabel>();
    panel->durationText = Rect("Length", {0, 0}, {60, 20}, object.transform()).AddComponent<platform::TextLabel>();
    chrome = &Rect("Controls", {0, 0}, {640, 40}, object.transform());
    panel->hideOnFullScreen = {chrome};
    panel->fullscreenScalingPanel = &object;
    panel->playButton = Rect("Play", {0, 0}, {10, 10}, chrome->transform()).AddComponent<FWK_Button>();
    panel->externalYouTubeLink = "https://video.example.com/watch?v=intro";
    Frame();  // the panel starts
    return panel;
  }
  HomeAudioService& audio() { return Service::Home().AudioService(); }
  bool HomeMusicPlaying() { return audio().IsMusicPlaying(FWK_VideoPlayer::HomeMusic); }
  float Progress() const { return panel->progressSlider->value(); }

  // Both pointers belong to the panel's game object and are stale once a test destroys it; the
  // next Make() sets them again.
  platform::video::VideoPlayer* player = nullptr;
  FWK_VideoPlayer* panel = nullptr;
  platform::GameObject* chrome = nullptr;
};

TEST_F(VideoPanelTest, TheHomeMusicStopsForTheVideoStaysOffWhilePausedAndComesBackAfter) {
  Make();
  audio().PlayMusic(FWK_VideoPlayer::HomeMusic);
  ASSERT_TRUE(HomeMusicPlaying());

  panel->LoadVideo("https://video.example.com/intro.mp4");
  EXPECT_FALSE(panel->IsPlaying()) << "playback waits for the preparation";
  Frame();
  EXPECT_TRUE(panel->IsPlaying());
  EXPECT_TRUE(player->isPlaying());
  EXPECT_FALSE(HomeMusicPlaying());
  // 1800 frames at 30 a second are 60 seconds.
  EXPECT_EQ(panel->durationText->text(), "01:00");
  EXPECT_EQ(panel->rawImage->texture(), player->texture());

  panel->Pause();
  RunFor(1);
  EXPECT_FALSE(HomeMusicPlaying()) << "a pause keeps the music off";
  panel->Play();
  panel->Stop();
  EXPECT_TRUE(HomeMusicPlaying());

  panel->Play();
  EXPECT_FALSE(HomeMusicPlaying());
  // One second more than the whole video, so the end is reached wherever Play() resumed.
  RunFor(61);
  EXPECT_FALSE(panel->IsPlaying()) << "the end of the video stops the panel";
  EXPECT_TRUE(HomeMusicPlaying());

  panel->Play();
  // Destroy is followed by a frame before the music is checked; the panel has to give the music
  // back although nobody called Stop().
  platform::Object::Destroy(panel->gameObject());
  Frame();
  EXPECT_TRUE(HomeMusicPlaying()) << "closing the panel brings the music back";
}

TEST_F(VideoPanelTest, ProgressFollowsPlaybackAndTheSliderSeeksOnlyWhenTheUserMovesIt) {
  Make();
  panel->LoadVideo("https://video.example.com/intro.mp4");
  Frame();
  RunFor(15);
  EXPECT_NEAR(Progress(), 0.25f, 0.01f);
  EXPECT_EQ(panel->currentTimeText->text(), "00:15");
  // The panel moves the slider itself as the video plays. If that counted as a user's move, the
  // player would be sent to a new time in the middle of normal playback.
  EXPECT_NEAR(player->time(), 15, 0.05) << "the per-frame update does not seek";

  panel->progressSlider->SetValue(0.5f);  // the user drags the handle
  // 0.5 of 60 seconds is 30. No frame runs in between, so the seek happens inside SetValue, which
  // is why the tolerance can be this small.
  EXPECT_NEAR(player->time(), 30, 1e-6);
  RunFor(1);
  EXPECT_NEAR(player->time(), 31, 0.05);
  EXPECT_EQ(panel->currentTimeText->text(), "00:31");

  panel->ToggleFullscreen();
  EXPECT_FALSE(chrome->activeSelf());
  EXPECT_EQ(panel->transform()->localScale().x, 2);
  EXPECT_EQ(panel->transform()->localScale().z, 1);
  // Taken after the switch to full screen, so the comparison covers just the five seconds in which
  // the slider must stand still.
  const float before = Progress();
  RunFor(5);
  EXPECT_EQ(Progress(), before) << "full screen shows no progress";
  EXPECT_EQ(panel->currentTimeText->text(), "00:31");
  panel->ToggleFullscreen();
  EXPECT_TRUE(chrome->activeSelf());
  EXPECT_EQ(panel->transform()->localScale().x, 1);
  // The video ran on behind full screen: 31 seconds plus 5. One frame is enough for the label to
  // catch up.
  Frame();
  EXPECT_EQ(panel->currentTimeText->text(), "00:36");
}

TEST_F(VideoPanelTest, APlayerReportingNoLengthNeverPutsNaNIntoTheSlider) {
  struct Row {
    uint64_t frames;
    double rate;
  };
  // 0 frames at 30 give a length of 0, and 100 frames at 0 would give an infinite one in floating
  // point. Both must read as 0, and the progress must not become 0 / 0.
  for (const Row& row : {Row{0, 30}, Row{100, 0}}) {
    Make(row.frames, row.rate);
    panel->LoadVideo("https://video.example.com/stream");
    Frame();
    RunFor(1);
    EXPECT_TRUE(panel->IsPlaying()) << row.frames << " frames at " << row.rate;
    EXPECT_EQ(panel->VideoDuration(), 0);
    EXPECT_FALSE(std::isnan(Progress()));
    EXPECT_EQ(Progress(), 0);
    EXPECT_EQ(panel->durationText->text(), "00:00");
    panel->progressSlider->SetValue(0.5f);
    EXPECT_EQ(player->time(), 0) << "no length to seek into";
    // Removed at once, with no frame needed, so the next row starts without the old panel.
    platform::Object::DestroyImmediate(panel->gameObject());
  }
}

TEST_F(VideoPanelTest, AnAddressTheDecoderRefusesEndsInAnErrorAndTheMusicPlaysOn) {
  Make(0, 0);
  audio().PlayMusic(FWK_VideoPlayer::HomeMusic);
  panel->LoadVideo("ftp://video.example.com/intro.mp4");
  Frames(2);
  EXPECT_EQ(EngineLogCount("Video error: Cannot play ftp://video.example.com/intro.mp4"), 1u);
  EXPECT_FALSE(panel->IsPlaying());
  EXPECT_TRUE(HomeMusicPlaying());

  panel->OpenExternalLink();
  // The browser gets the panel's external link, not the address that failed to load.
  EXPECT_EQ(browser.opened, std::vector<std::string>{"https://video.example.com/watch?v=intro"});
}

// Minutes are not wrapped at 60 and may take three digits: 6001 is 100 * 60 + 1, hence "100:01".
TEST(FormatTimeTest, MinutesAndSecondsWithoutHours) {
  const std::vector<std::pair<int, std::string>> rows = {
      {0, "00:00"}, {59, "00:59"}, {75, "01:15"}, {3600, "60:00"}, {6001, "100:01"}};
  for (const auto& [seconds, text] : rows) EXPECT_EQ(FWK_VideoPlayer::FormatTime(seconds), text) << seconds;
}

}  // namespace
