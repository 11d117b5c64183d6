#pragma once
// Shows a list of pictures one after another, each for DisplayTimeSeconds of game time, from
// the first again after the last. With CrossFadeImages the pictures go alternately to two
// image slots, the new one fading in while the old one fades out. A list of one picture just
// shows it; an empty entry ends the loop.

#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/ui/UiElements.h"

class ImageLooper : public platform::Component {
 public:
  platform::Ref<platform::Image> ImageDisplay;
  std::vector<std::shared_ptr<platform::Sprite>> SpriteList;
  float DisplayTimeSeconds = 5;
  bool AutoStartLooping = false;
  bool CrossFadeImages = false;
  platform::Ref<platform::Image> ImageDisplay2;
  // Only the alphas are used.
  platform::Color OpaqueImageColor = platform::Color::White();
  platform::Color TransparentImageColor = platform::Color::Clear();
  float SecondsToCrossfade = 3;

  void StartLooping();
  void StopLooping();
  void ShowSpecificImage(int index);
  // Fade the image's alpha to the opaque or the transparent alpha over SecondsToCrossfade
  // seconds of game time; `speed` is not used.
  void FadeIn(platform::Image* image, float speed = 0);
  void Fadeout(platform::Image* image, float speed = 0);

  void OnEnable() override;
  void OnDisable() override { StopAllRoutines(); }

  int currentSpriteIndex = -1;
  bool oddImage = true;

 private:
  platform::Routine Loop();
  platform::Routine FadeAlpha(platform::Ref<platform::Image> image, float to);
  void StartFade(platform::Image* image, float to);
  static void SetAlpha(platform::Image* image, float alpha);
  void ShowOpaque(const std::shared_ptr<platform::Sprite>& sprite);

  platform::RoutineHandle fade1_, fade2_;
};
