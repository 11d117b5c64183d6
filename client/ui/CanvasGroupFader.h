#pragma once
// Fades the canvas group on its own object in or out over a given time of the scaled frame
// clock. The first frame of a fade still shows the starting alpha; the target is reached on the
// frame after the time has run out, so a fade of no length lands on the next frame. An instant
// fade sets the alpha at once.

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/UiElements.h"

class CanvasGroupFader : public platform::Component {
 public:
  // Template values the screens read for their own fades; the fader itself takes the duration
  // of each call.
  float FadeInDuration = 1;
  float FadeOutDuration = 1;

  void FadeIn(float duration) { BeginFade(duration, 1); }
  void FadeOut(float duration) { BeginFade(duration, 0); }
  void FadeInInstantly() { Jump(1); }
  void FadeOutInstantly() { Jump(0); }

  void Update() override;

  float fadeDuration = 0;
  float fadeTimeRemaining = 0;
  float fadeFrom = 0;
  float fadeTo = 0;
  platform::Ref<platform::CanvasGroup> group;

 private:
  // The group of the fader's object, taken at each call; a warning without one.
  bool TakeGroup();
  void BeginFade(float duration, float target);
  void Jump(float target);
};
