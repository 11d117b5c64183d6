#pragma once
// TextLabel: a text graphic (UTF-8 text, alignment and colour). It draws no glyphs yet: the
// text engine fills its mesh.

#include <string>

#include "platform/ui/Graphic.h"

namespace platform {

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

class TextLabel : public Graphic {
 public:
  TextLabel() { SetColor(Color::Black()); }

  const std::string& text() const { return text_; }
  void SetText(std::string text);
  TextAnchor alignment() const { return alignment_; }
  void SetAlignment(TextAnchor a);

 protected:
  void OnPopulateMesh(UiMesh& mesh) override { (void)mesh; }

 private:
  std::string text_;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
};

}  // namespace platform
