#pragma once
// Reveals a text character by character: after each character it waits a little, longer after
// a comma-like pause and longer still after a sentence end. It counts characters of the
// parsed text (mark-up reveals nothing and costs no time), so a label shows the first
// visibleCharacters() of them. Driven by Update with the current time in seconds (the
// engine's clock), so tests step a manual clock.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/Event.h"
#include "platform/ui/text/RichTextParser.h"

namespace platform {

class TypewriterText {
 public:
  // Waits after an ordinary character, at a middle pause (, ; :) and at a long one (. ! ?).
  void SetWaits(double ordinary, double middlePause, double longPause) {
    ordinary_ = ordinary, middle_ = middlePause, long_ = longPause;
  }

  // Replaces the text; nothing is revealed until StartShowing.
  void SetText(std::string text, bool richText = true);
  // Appends to the text; what was already revealed stays revealed.
  void AppendText(std::string_view text);
  // Starts (or goes on) revealing from the current time.
  void StartShowing(double now);
  // Reveals what is due by `now`.
  void Update(double now);
  // Shows the whole text at once.
  void SkipTypewriter();
  // Clears the text.
  void ShowEmpty();

  const std::string& text() const { return text_; }
  const ParsedText& parsed() const { return parsed_; }
  int32_t characterCount() const { return static_cast<int32_t>(parsed_.elements.size()); }
  int32_t visibleCharacters() const { return revealed_; }
  bool isShowing() const { return showing_; }
  bool isFinished() const { return revealed_ >= characterCount(); }

  // The wait after a character.
  double WaitAfter(char32_t c) const;

  // Raised once each time the whole text has been revealed.
  Event<> onTextShowed;

 private:
  void Finish();

  std::string text_;
  bool richText_ = true;
  ParsedText parsed_;
  double ordinary_ = 0.02, middle_ = 0.05, long_ = 0.1;
  int32_t revealed_ = 0;
  bool showing_ = false;
  double nextAt_ = 0;  // when the next character shows
};

}  // namespace platform
