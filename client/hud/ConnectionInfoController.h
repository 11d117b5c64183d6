#pragma once
// The two small text panels of the game scene's debug canvas: the lobby code and build version
// outside the play phase (a click hides or shows the code, a user setting), and the game, play
// and results phases while the debug display is on. Their rules are in ConnectionInfoRules.h.

#include <functional>

#include "client/hud/ConnectionInfoRules.h"
#include "client/ui/UIController.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/ui/TextLabel.h"

class GameSimulation;
class UserSettings;

class ConnectionInfo final : public UIController {
 public:
  platform::Ref<platform::TextLabel> connectionText;
  platform::Ref<platform::GameObject> ConnectionInfoPanel;
  // The user's settings; the signed-in user's unless a test sets it. None before sign-in.
  std::function<UserSettings*()> userSettings;

  ConnectionInfo();

  void Start() override;
  void OnDestroy() override { subscriptions_.Clear(); }

  void Validate();
  void HandleClick();
  void Show();
  void Hide();
  bool IsShown() const { return ConnectionInfoPanel && ConnectionInfoPanel->activeSelf(); }

 private:
  platform::SubscriptionSet subscriptions_;
};

class DebugInfoPanel final : public UIController {
 public:
  platform::Ref<platform::TextLabel> debugInfoText;
  DebugInfoRules::Phases shown;  // the phases last written

  void Start() override;
  void OnDestroy() override { subscriptions_.Clear(); }

  void ValidateDebugHud(bool forceRefresh);

 private:
  platform::SubscriptionSet subscriptions_;
};

// Both panels on the debug canvas under `parent`.
void BuildConnectionInfoPanels(platform::GameObject& parent);
