#pragma once
// A label whose text the typewriter reveals on the game clock: the animated lines of the
// cinematics and the tombstone's account of a death.

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/text/TypewriterText.h"

class CinematicTextPlayer : public platform::Component {
 public:
  platform::Ref<platform::TextLabel> textLabel;
  platform::TypewriterText textPlayer;
  // Every line shown, joined by line feeds.
  std::string shownText;

  // Replaces what is shown with `text`, revealed from now.
  void ShowText(const std::string& text);
  // Appends a line below the ones shown.
  virtual void AddLine(const std::string& line);
  virtual void Clear();
  void Update() override;

 private:
  void ShowOnLabel();
};
