#pragma once
// The small panel of the local account in the game scene: its account name, its Zire Points
// balance (rewritten from the stored balance on every currency update, whatever the currency)
// and the headshot of the local seat (redrawn when the local player's state changes).

#include <optional>
#include <string>

#include "client/ui/AnimatorStateController.h"
#include "client/ui/UIController.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/ui/Animator.h"
#include "platform/ui/UiElements.h"

class PlayerDetailsPanelController final : public UIController {
 public:
  platform::Ref<platform::TextLabel> AccountNameDisplayLabel;
  platform::Ref<platform::TextLabel> TPAmountLabel;
  platform::Ref<AnimatorStateController> PlayerDetailsAnimatorStateController;
  platform::Ref<platform::Image> Headshot;

  void Start() override;
  void OnDestroy() override;

  void UpdateTPAmountLabel();
  void SetHeadshot();
  void HandleCurrencyUpdated() { UpdateTPAmountLabel(); }
  void HandlePlayerChanged() { SetHeadshot(); }
  void OnGameInfoChanged() {}
  // The subscriptions held, for tests: none until start-up has finished.
  size_t SubscriptionCount() const { return subs_.Size(); }

 private:
  platform::Routine StartWhenReady();
  platform::SubscriptionSet subs_;
};

// Builds the panel under `parent`; a template of its own, made by no canvas by name.
void BuildPlayerDetailsPanel(platform::GameObject& parent);
