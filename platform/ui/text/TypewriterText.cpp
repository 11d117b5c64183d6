#include "platform/ui/text/TypewriterText.h"

namespace platform {

double TypewriterText::WaitAfter(char32_t c) const {
  switch (c) {
    case ',': case ';': case ':': case 0x3001: case 0xFF0C: case 0xFF1B: case 0xFF1A:
      return middle_;
    case '.': case '!': case '?': case 0x3002: case 0xFF01: case 0xFF1F: case 0x2026:
      return long_;
    default:
      return ordinary_;
  }
}

void TypewriterText::SetText(std::string text, bool richText) {
  text_ = std::move(text);
  richText_ = richText;
  parsed_ = RichTextParser::Parse(text_, richText_);
  revealed_ = 0;
  showing_ = false;
}

void TypewriterText::AppendText(std::string_view text) {
  text_ += text;
  parsed_ = RichTextParser::Parse(text_, richText_);
  revealed_ = std::min(revealed_, characterCount());
}

void TypewriterText::StartShowing(double now) {
  if (showing_) return;
  showing_ = true;
  nextAt_ = now;
  Update(now);
}

void TypewriterText::Update(double now) {
  if (!showing_) return;
  // Each character shows when its turn comes, then the next waits for its predecessor's
  // pause; a long frame reveals several at once.
  // The slack keeps a frame that lands on the due time (as sums of waits rarely do exactly in
  // floating point) from waiting one frame more.
  while (revealed_ < characterCount() && now + 1e-9 >= nextAt_) {
    const char32_t c = parsed_.elements[static_cast<size_t>(revealed_)].codePoint;
    ++revealed_;
    nextAt_ += WaitAfter(c);
  }
  if (revealed_ >= characterCount()) Finish();
}

void TypewriterText::Finish() {
  revealed_ = characterCount();
  if (showing_) {
    showing_ = false;
    onTextShowed.Raise();
  }
}

void TypewriterText::SkipTypewriter() {
  showing_ = true;
  Finish();
}

void TypewriterText::ShowEmpty() {
  text_.clear();
  parsed_ = RichTextParser::Parse(text_, richText_);
  revealed_ = 0;
  showing_ = false;
}

}  // namespace platform
