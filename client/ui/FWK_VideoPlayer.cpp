/*
 * Wires the video player's events and the panel's controls to the methods below when the panel
 * starts. Loading only prepares the video; the prepared event calls Play, the started event
 * supplies the picture and the length, and Update then moves the slider and the clock until the
 * end event calls Stop. Progress rests on two shared values, the playing flag and the length in
 * seconds, and does not move while either is unset. The handlers capture `this`, so they are
 * dropped when the panel is destroyed.
 */
#include "client/ui/FWK_VideoPlayer.h"

#include <cstdio>

#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"
#include "client/shell/audio/HomeAudioService.h"
#include "platform/core/GameObject.h"
#include "platform/core/PlatformLog.h"
#include "platform/device/Browser.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextLabel.h"

namespace {
HomeAudioService& Audio() { return Service::Home().AudioService(); }
}  // namespace

// A reference left empty is skipped, so a panel may lack any of these controls or the player
// itself.
void FWK_VideoPlayer::Start() {
  if (platform::video::VideoPlayer* player = videoPlayer.Get()) {
    subscriptions_ += player->errorReceived.Subscribe([this](const std::string& m) { VideoErrorReceived(m); });
    subscriptions_ += player->started.Subscribe([this] { VideoStarted(); });
    subscriptions_ += player->prepareCompleted.Subscribe([this] { VideoPrepareCompleted(); });
    subscriptions_ += player->loopPointReached.Subscribe([this] { VideoLoopPointReached(); });
  }
  if (FWK_Button* play = playButton.Get()) subscriptions_ += play->onClick().Subscribe([this] { Play(); });
  if (FWK_Button* pause = pauseButton.Get()) subscriptions_ += pause->onClick().Subscribe([this] { Pause(); });
  if (platform::Button* full = fullscreenButton.Get()) subscriptions_ += full->onClick.Subscribe([this] { ToggleFullscreen(); });
  if (platform::Button* watch = watchOnYoutubeButton.Get()) subscriptions_ += watch->onClick.Subscribe([this] { OpenExternalLink(); });
  if (platform::Slider* slider = progressSlider.Get()) subscriptions_ += slider->onValueChanged.Subscribe([this](float v) { Seek(v); });
  isPlaying = false;
  isFullScreen = false;
  videoDuration = 0;
}

void FWK_VideoPlayer::OnDestroy() {
  // Stop reaches the home audio service, so that service must still exist when the panel is
  // destroyed.
  Stop();
  subscriptions_.Clear();
}

void FWK_VideoPlayer::LoadVideo(const std::string& videoUrl) {
  platform::video::VideoPlayer* player = videoPlayer.Get();
  if (!player) return;
  player->SetUrl(videoUrl);
  player->Prepare();
}

void FWK_VideoPlayer::Play() {
  if (platform::video::VideoPlayer* player = videoPlayer.Get()) player->Play();
  isPlaying = true;
  Audio().StopMusic(HomeMusic);
}

// The home music stays stopped during a pause; only Stop starts it again.
void FWK_VideoPlayer::Pause() {
  if (platform::video::VideoPlayer* player = videoPlayer.Get()) player->Pause();
  isPlaying = false;
}

void FWK_VideoPlayer::Stop() {
  if (platform::video::VideoPlayer* player = videoPlayer.Get()) player->Stop();
  isPlaying = false;
  Audio().PlayMusic(HomeMusic, true, AudioChannel::Music, true);
}

void FWK_VideoPlayer::VideoErrorReceived(const std::string& message) {
  platform::PlatformLog(platform::LogLevel::Error, "Video error: " + message);
}

void FWK_VideoPlayer::VideoStarted() {
  platform::video::VideoPlayer* player = videoPlayer.Get();
  if (!player) return;
  if (platform::RawImage* image = rawImage.Get()) image->SetTexture(player->texture());
  // A player that reports no frame rate has no length we can show progress against.
  videoDuration = player->frameRate() > 0 ? static_cast<float>(static_cast<double>(player->frameCount()) / player->frameRate()) : 0;
  // The cast drops the fraction: 1799 frames at 30 per second last 59.97 seconds and show as
  // "00:59".
  if (platform::TextLabel* label = durationText.Get()) label->SetText(FormatTime(static_cast<int>(videoDuration)));
}

void FWK_VideoPlayer::Update() {
  if (!isPlaying || isFullScreen) return;
  platform::video::VideoPlayer* player = videoPlayer.Get();
  // The length is the divisor below, so nothing moves until VideoStarted has found one above zero.
  if (!player || videoDuration <= 0 || player->frameRate() <= 0) return;
  const auto now = static_cast<float>(player->time());
  // Setting the value without notifying keeps this from firing onValueChanged, which would call
  // Seek every frame. At 15 of 60 seconds the slider stands at 0.25.
  if (platform::Slider* slider = progressSlider.Get()) slider->SetValueWithoutNotify(now / videoDuration);
  if (platform::TextLabel* label = currentTimeText.Get()) label->SetText(FormatTime(static_cast<int>(now)));
}

// A value of 0.25 in a 60 second video goes to second 15; while the length is still 0, every value
// goes to the start.
void FWK_VideoPlayer::Seek(float value) {
  if (platform::video::VideoPlayer* player = videoPlayer.Get()) player->SetTime(static_cast<double>(videoDuration) * value);
}

void FWK_VideoPlayer::ToggleFullscreen() {
  isFullScreen = !isFullScreen;
  for (const auto& object : hideOnFullScreen)
    if (platform::GameObject* o = object.Get()) o->SetActive(!isFullScreen);
  if (platform::GameObject* panel = fullscreenScalingPanel.Get())
    panel->transform()->SetLocalScale(isFullScreen ? platform::Vector3{2, 2, 1} : platform::Vector3{1, 1, 1});
}

void FWK_VideoPlayer::OpenExternalLink() { platform::device::OpenURL(externalYouTubeLink); }

std::string FWK_VideoPlayer::FormatTime(int seconds) {
  char text[32];
  // 3725 seconds give "62:05", as %02d pads to two digits but does not cut longer numbers.
  std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
  return text;
}
