#pragma once
// Companions of filled bar images: a cap that rides on the end of another image's fill, a
// filled image whose first child is its own moving edge, and a fill that copies another fill.
// Each works in its per-frame update; a cap or edge hides while its bar is empty unless told
// not to.

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/UiElements.h"

class AttachToEndOfFill : public platform::Component {
 public:
  platform::Ref<platform::Image> fill;
  platform::Ref<platform::Image> cap;
  float Margin = 20;
  bool HideWhenNotFilled = true;

  void Awake() override;
  void Update() override;

 private:
  platform::Ref<platform::RectTransform> capRect, fillRect;
};

class UI_FillWithEdge : public platform::Component {
 public:
  float EdgeMargin = 20;
  bool HideWhenNotFilled = true;

  void Awake() override;
  void Update() override;

 private:
  platform::Ref<platform::Image> _image;
  platform::Ref<platform::RectTransform> _edgeRect, _imgRect;
};

class fillAmountMatcher : public platform::Component {
 public:
  platform::Ref<platform::Image> Fill;
  platform::Ref<platform::Image> ThisFill;

  void MatchFill();
  void Update() override { MatchFill(); }
};
