#pragma once
// The UI state components the shell needs before the UI toolkit exists: they hold what a
// drawing back end would show and what input would hit, and draw nothing themselves.

#include <algorithm>
#include <string>

#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"

namespace platform {

// A transform laid out inside its parent rectangle. Adding it to an object replaces the plain
// Transform (keeping its values).
class RectTransform final : public Transform {
 public:
  Vector2 anchoredPosition() const { return anchoredPosition_; }
  void SetAnchoredPosition(Vector2 p) { anchoredPosition_ = p; }
  Vector2 sizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vector2 s) { sizeDelta_ = s; }
  Vector2 anchorMin() const { return anchorMin_; }
  void SetAnchorMin(Vector2 a) { anchorMin_ = a; }
  Vector2 anchorMax() const { return anchorMax_; }
  void SetAnchorMax(Vector2 a) { anchorMax_ = a; }
  Vector2 pivot() const { return pivot_; }
  void SetPivot(Vector2 p) { pivot_ = p; }

 private:
  Vector2 anchoredPosition_ = Vector2::Zero();
  Vector2 sizeDelta_{100, 100};
  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
};

// Fades and gates a whole subtree: alpha multiplies down the tree, and a group that is not
// interactable makes every selectable below it not interactable.
class CanvasGroup final : public Component {
 public:
  float alpha() const { return alpha_; }
  void SetAlpha(float alpha) { alpha_ = std::clamp(alpha, 0.0f, 1.0f); }
  bool interactable() const { return interactable_; }
  void SetInteractable(bool v) { interactable_ = v; }
  bool blocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool v) { blocksRaycasts_ = v; }
  // Stops the effect of the groups above this one.
  bool ignoreParentGroups() const { return ignoreParentGroups_; }
  void SetIgnoreParentGroups(bool v) { ignoreParentGroups_ = v; }

  // Whether the enabled groups on `object` and above let its selectables take input.
  static bool AllowsInteraction(const GameObject& object);
  // Whether the enabled groups on `object` and above let pointer hits reach it.
  static bool AllowsRaycasts(const GameObject& object);

 private:
  float alpha_ = 1;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
};

class Image final : public Component {
 public:
  Color color() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  // 0..1, the filled part of the image (progress bars).
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float f) { fillAmount_ = std::clamp(f, 0.0f, 1.0f); }

 private:
  Color color_ = Color::White();
  float fillAmount_ = 1;
};

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

// A plain text label (UTF-8).
class TextLabel final : public Component {
 public:
  const std::string& text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  TextAnchor alignment() const { return alignment_; }
  void SetAlignment(TextAnchor a) { alignment_ = a; }
  Color color() const { return color_; }
  void SetColor(Color c) { color_ = c; }

 private:
  std::string text_;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  Color color_ = Color::Black();
};

class Button final : public Component {
 public:
  // Raised by a click on an interactable button.
  Event<> onClick;

  bool interactable() const { return interactable_; }
  void SetInteractable(bool v) { interactable_ = v; }
  // Its own flag, enabled and active, and every canvas group above it allowing interaction.
  bool IsInteractable() const;
  // What a pointer click or a submit key does: raises onClick when interactable. Returns
  // whether it did.
  bool Click();

 private:
  bool interactable_ = true;
};

}  // namespace platform
