#include "platform/ui/TextLabel.h"

namespace platform {

void TextLabel::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  SetVerticesDirty();
}

void TextLabel::SetAlignment(TextAnchor a) {
  if (a == alignment_) return;
  alignment_ = a;
  SetVerticesDirty();
}

}  // namespace platform
