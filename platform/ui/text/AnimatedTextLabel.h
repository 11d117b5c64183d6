#pragma once
// AnimatedTextLabel: the typewriter effect on the label of its object. A text set normally
// shows whole at once; a text set hidden shows nothing until StartShowing reveals it character
// by character on the scaled clock (or SkipTypewriter shows it whole). The label's visible
// count follows the reveal each frame.

#include <cstdint>
#include <string>

#include "platform/core/Component.h"
#include "platform/ui/text/TypewriterText.h"

namespace platform {

class TextLabel;

class AnimatedTextLabel final : public Component {
 public:
  // hide: the text starts hidden and waits for StartShowing.
  void SetText(std::string text, bool hide = false);
  void StartShowing();
  void SkipTypewriter();
  const std::string& text() const { return typewriter_.text(); }
  bool isHidden() const { return hidden_; }
  TypewriterText& typewriter() { return typewriter_; }

  void Update() override;

 private:
  void Apply();

  TypewriterText typewriter_;
  bool hidden_ = false;
};

}  // namespace platform
