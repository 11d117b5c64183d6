#pragma once
// Bends a line of rich text along a curve: every visible character is lifted by the curve's
// value at its horizontal place in the rectangle and turned to follow the curve's slope, so a
// title can arch like a banner. Works on the laid-out quads of the label on the same object,
// in place, and only when asked (start, enable, a new curve, Refresh), never every frame.
// TextWarper serves the canvas label, TextWarper3d the label in the world; they differ only in
// the label they bend.
//
// The label keeps its quads until its text or layout changes, so the warper keeps the straight
// quads it last bent: warping again starts from them, not from the bent ones, and disabling
// puts them back. A label that laid itself out anew since is taken as the new straight text.

#include <cstdint>
#include <vector>

#include "platform/core/AnimationCurve.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/text/TextInfo.h"
#include "platform/ui/text/WorldTextLabel.h"

namespace TextWarp {

inline constexpr float RAD_TO_DEG = 57.29578f;

// The arch that peaks in the middle.
platform::AnimationCurve DefaultCurve();

// Where one character goes: its lift and its turn in degrees (0 to 360).
struct CharacterWarp {
  float lift = 0;
  float angleDegrees = 0;
};
// The warp of a character centred at `midX` in the span minX..maxX (maxX > minX).
CharacterWarp WarpAt(float midX, float minX, float maxX, const platform::AnimationCurve& curve, float curveScale);

// Bends every visible character of `info` in place. False (nothing touched) when the span has
// no width, where the curve position of a character is undefined.
bool WarpCharacters(platform::TextInfo& info, float minX, float maxX, const platform::AnimationCurve& curve,
                    float curveScale);

// The straight quads of the last warp, and the bent ones it wrote.
class StraightGeometry {
 public:
  // Before a warp: restores the straight quads when the label still holds the bent ones, else
  // takes what it holds as the new straight text.
  void Prepare(platform::TextInfo& info);
  // After a warp.
  void Remember(const platform::TextInfo& info);
  // Puts the straight quads back when the label still holds the bent ones; true when it did.
  bool Restore(platform::TextInfo& info);

 private:
  static std::vector<std::vector<platform::UiVertex>> Copy(const platform::TextInfo& info);
  static bool Same(const platform::TextInfo& info, const std::vector<std::vector<platform::UiVertex>>& copy);
  std::vector<std::vector<platform::UiVertex>> straight_;
  std::vector<std::vector<platform::UiVertex>> warped_;
};

}  // namespace TextWarp

// Shared by both warpers: the curve, its scale and when to warp.
class TextWarperBase : public platform::Component {
 public:
  static constexpr float RAD_TO_DEG = TextWarp::RAD_TO_DEG;

  platform::AnimationCurve VertexCurve = TextWarp::DefaultCurve();
  float CurveScale = 100;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  void SetVertexCurve(platform::AnimationCurve curve);
  void Refresh();
  void WarpText();
  bool isDirty() const { return isDirty_; }

 protected:
  virtual void FindComponents() = 0;
  virtual bool HasText() const = 0;
  // Lays the text out (its quads up to date) and answers its geometry; null without a label.
  virtual platform::TextInfo* Geometry() = 0;
  // The horizontal span of the rectangle in the text's local units.
  virtual bool Span(float& minX, float& maxX) const = 0;
  virtual void UploadVertices() = 0;

  platform::Ref<platform::RectTransform> rectTransform_;
  bool isDirty_ = true;

 private:
  void ShowStraight();
  bool started_ = false;
  TextWarp::StraightGeometry straight_;
};

// The warper of one kind of label, found on the same object.
template <typename TLabel>
class TextWarperFor : public TextWarperBase {
 protected:
  void FindComponents() override {
    textComponent_ = gameObject()->template GetComponent<TLabel>();
    rectTransform_ = gameObject()->template GetComponent<platform::RectTransform>();
  }
  bool HasText() const override { return textComponent_.Get() != nullptr; }
  platform::TextInfo* Geometry() override {
    TLabel* label = textComponent_.Get();
    if (!label) return nullptr;
    label->ForceMeshUpdate();
    return &label->mutableTextInfo();
  }
  bool Span(float& minX, float& maxX) const override {
    const platform::RectTransform* rect = rectTransform_.Get();
    if (!rect) return false;
    minX = rect->rect().xMin();
    maxX = rect->rect().xMax();
    return true;
  }

  platform::Ref<TLabel> textComponent_;
};

class TextWarper final : public TextWarperFor<platform::TextLabel> {
 protected:
  void UploadVertices() override;
};

class TextWarper3d final : public TextWarperFor<platform::WorldTextLabel> {
 protected:
  // The rectangle transform when the object has one, else the label's own box.
  bool Span(float& minX, float& maxX) const override;
  void UploadVertices() override {}
};
