#pragma once
// The lobby's copy and paste buttons of the role deck. Copy puts the deck's roles and bans on
// the clipboard as JSON (without modifier cards). Paste reads and checks the clipboard's deck
// first; only a deck that passes goes to the game server (a clear, then the full deck), and a
// refused one leaves the lobby's deck as it was and shows the invalid-deck dialog.

#include "client/ui/UIController.h"

namespace platform {
class GameObject;
}

// The deck dialogs open from a dialog provider on the object; the dialog template may be
// registered after the panel is built, so it is taken when first needed.
void PrepareRoleDeckDialogs(platform::GameObject& object);

class RoleDeckCopyPasteButton final : public UIController {
 public:
  void CopyList();
  // Whether the paste went out.
  bool PasteList();
  // True while either Shift key is held.
  static bool HasModifier();
};
