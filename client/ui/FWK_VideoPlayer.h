#pragma once
// The controller of a video panel: plays a video from a web address through the engine's video
// player into a raw image, with play, pause, full-screen and watch-on-the-video-site buttons and
// a progress slider with elapsed and total time. The home music keeps out of the way: playing
// stops the home track; stopping, reaching the end or closing the panel brings it back.
//
// This build has no video decoder, so a real address ends in the player's error (logged as
// "Video error: ..."); the panel is ready for the day one arrives. Main thread only.

#include <string>
#include <vector>

#include "client/ui/FWK_Button.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiElements.h"
#include "platform/video/VideoPlayer.h"

class FWK_VideoPlayer : public platform::Component {
 public:
  static constexpr const char* HomeMusic = "Audio/Music/HomeMusic.wav";

  platform::Ref<platform::video::VideoPlayer> videoPlayer;
  platform::Ref<platform::RawImage> rawImage;
  platform::Ref<platform::Slider> progressSlider;
  platform::Ref<platform::TextLabel> currentTimeText;
  platform::Ref<platform::TextLabel> durationText;
  std::vector<platform::Ref<platform::GameObject>> hideOnFullScreen;
  platform::Ref<FWK_Button> playButton;
  platform::Ref<FWK_Button> pauseButton;
  platform::Ref<platform::Button> fullscreenButton;
  platform::Ref<platform::GameObject> fullscreenScalingPanel;
  platform::Ref<platform::Button> watchOnYoutubeButton;
  std::string externalYouTubeLink;

  void LoadVideo(const std::string& videoUrl);
  void Play();
  void Pause();
  void Stop();
  void ToggleFullscreen();
  void OpenExternalLink();
  // The user moved the slider to `value` (0 to 1 of the video).
  void Seek(float value);
  // "mm:ss"; the minutes are not folded into hours.
  static std::string FormatTime(int seconds);

  void VideoErrorReceived(const std::string& message);
  void VideoStarted();
  void VideoPrepareCompleted() { Play(); }
  void VideoLoopPointReached() { Stop(); }

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  bool IsPlaying() const { return isPlaying; }
  bool IsFullScreen() const { return isFullScreen; }
  float VideoDuration() const { return videoDuration; }

 private:
  bool isPlaying = false;
  bool isFullScreen = false;
  float videoDuration = 0;
  platform::SubscriptionSet subscriptions_;
};
