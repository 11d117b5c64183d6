/*
 * Drives a label's visible character limit from a typewriter reveal. The label receives its whole
 * text at once, and every state change ends in Apply, which pushes the current limit.
 */
#include "platform/ui/text/AnimatedTextLabel.h"

#include <cstdint>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/TextLabel.h"

namespace platform {

void AnimatedTextLabel::SetText(std::string text, bool hide) {
  TextLabel* label = GetComponent<TextLabel>();
  // The typewriter takes its copy before the text is moved into the label, and both use the same
  // rich text setting.
  typewriter_.SetText(text, label ? label->richText() : true);
  hidden_ = hide;
  if (!hide) typewriter_.SkipTypewriter();
  if (label) label->SetText(std::move(text));
  Apply();
}

void AnimatedTextLabel::StartShowing() {
  hidden_ = false;
  typewriter_.StartShowing(Time::time());
  Apply();
}

void AnimatedTextLabel::SkipTypewriter() {
  hidden_ = false;
  typewriter_.SkipTypewriter();
  Apply();
}

void AnimatedTextLabel::Update() {
  if (!typewriter_.isShowing()) return;
  typewriter_.Update(Time::time());
  Apply();
}

void AnimatedTextLabel::Apply() {
  // Hidden wins over the reveal's state; a finished reveal lifts the limit altogether instead of
  // leaving it at a count.
  if (TextLabel* label = GetComponent<TextLabel>())
    label->SetMaxVisibleCharacters(hidden_ ? 0 : typewriter_.isFinished() ? INT32_MAX : typewriter_.visibleCharacters());
}

}  // namespace platform
