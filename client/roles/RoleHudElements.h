#pragma once
// Small role pieces of the HUD that follow the server's observations, for every role through
// the PLAY game phase: the jail door's sound when the local player is jailed or jails someone,
// and the Socialite's party effects while a party is on at night. Each reacts only to a change
// that comes after it was made.

#include "client/shell/audio/Sounds.h"
#include "client/ui/GameCanvasTable.h"
#include "client/ui/UIController.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "rules/records/GamePhases.h"

class JailorElementsController final : public UIController {
 public:
  // The kit's keys are literals, so their data ends in a terminator.
  static constexpr const char* kJailSound = Sounds::JAIL_CLOSE_SOUND.data();

  void Start() override;
  void OnDestroy() override { subscriptions_.Clear(); }
  void HandleRoleAlteringEffects(bool jailed, bool jailing);
  void HandleOnBeingJailed() { PlaySound(kJailSound); }
  void HandleOnJailing() { PlaySound(kJailSound); }

 private:
  platform::SubscriptionSet subscriptions_;
};

// The class name keeps the spelling the layouts know it by.
class SocaliteElementsController final : public UIController {
 public:
  static constexpr const char* kPartySound = Sounds::SOCIALITE_PARTY_STARTED.data();
  platform::Ref<platform::GameObject> partyElements;

  void Start() override;
  void OnDestroy() override { subscriptions_.Clear(); }
  void HandleSocaliteParty(bool partyOngoing);
  void OnGameInfoChanged(PlayPhase playPhase);

 private:
  platform::SubscriptionSet subscriptions_;
};

namespace RoleHudRules {
// A party shows only while the night begins or lasts.
bool IsPartyPhase(PlayPhase phase);
}  // namespace RoleHudRules

void BuildRoleHudElements(HudCanvas canvas, platform::GameObject& root);
