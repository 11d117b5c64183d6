#pragma once
// The gate before every lobby deck edit. Before the client sends an added role, bucket or
// modifier card, or a ban, it runs the server's own deck rules on the deck it shows, so a
// forbidden edit is refused at once (with the error sound and a HUD warning when the caller
// asks) and never sent. The game server stays the authority: the gate only decides whether the
// edit goes out.
//
// Main thread only: every check reuses one resolver, which is not reentrant.

#include <string>

#include "rules/decks/RoleDeckBuilder.h"
#include "rules/decks/RoleDeckCheck.h"
#include "rules/decks/RoleDeckResolver.h"
#include "rules/roles/RoleEnums.h"

class RoleDeckHelper {
 public:
  // How long a refusal's warning stays on screen.
  static constexpr float kWarningSeconds = 3.0f;

  // The deck the game shows now: the current simulation's, or an empty deck outside a game.
  static const RoleDeckBuilder& GetRoleDeckBuilder();

  // May the role, bucket or modifier card be added to the deck? On a refusal with
  // `showWarningsAndSounds`, plays the error sound and shows the reason as a warning.
  static bool CanAddRoleToRoleList(Role role, bool showWarningsAndSounds);
  // May the role be banned? Refusals as above.
  static bool CanAddBanToRoleDeck(Role role, bool showWarningsAndSounds);

  // The check the gate would make, without sound or warning.
  static RoleDeckCheck CheckAdd(Role role);
  static RoleDeckCheck CheckBan(Role role);

  // The string-table key of a failed check's warning; empty for None and unknown reasons.
  static std::string ErrorKeyFromRoleDeckCheck(const RoleDeckCheck& check);
  // The localised warning of a failed check; empty for None and unknown reasons.
  static std::string GetErrorFromRoleDeckCheck(const RoleDeckCheck& check);

 private:
  static RoleDeckResolver& Resolver();
  // True for a valid check; otherwise the refusal, told when asked.
  static bool Gate(const RoleDeckCheck& check, bool showWarningsAndSounds);
};
