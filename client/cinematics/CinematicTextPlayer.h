#pragma once
// A label whose text the typewriter reveals on the game clock: the animated lines of the
// cinematics and the tombstone's account of a death.

#include <string>

#include "client/ui/TypewriterTextPlayerBase.h"

class CinematicTextPlayer : public TypewriterTextPlayerBase {
 public:
  // Replaces what is shown with `text`, revealed from now.
  void ShowText(const std::string& text);
};
