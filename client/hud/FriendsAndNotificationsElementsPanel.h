#pragma once
// The friends and notifications panel of the game scene (in the lobby, and in play once the
// local player is dead) and the root panel of the idle detector. The friends panel opens and
// closes on the dock's friends trigger, keeps the interface service's open flag in step with
// its canvas group, and reports friend-request results as banner messages. On a phone it also
// closes when another panel takes the right side of the screen.

#include <functional>
#include <string>
#include <vector>

#include "client/game/GameInterfaceService.h"
#include "client/game/HudMessageService.h"
#include "client/hud/FriendsPanelRules.h"
#include "client/shell/friends/FriendsService.h"
#include "client/ui/UIController.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/ui/UiElements.h"

class FriendsAndNotificationsElementsPanel final : public UIController {
 public:
  static constexpr float kBannerSeconds = 5.0f;

  platform::Ref<platform::CanvasGroup> panelCanvas;
  // Opens the friends panel of the home scenes, reused here; none until that panel lands.
  std::function<void()> showFriendsController;
  std::function<bool()> isMobilePlatform;

  FriendsAndNotificationsElementsPanel();
  void Start() override;
  void OnDestroy() override { subscriptions_.Clear(); }

  void Show();
  void Hide();
  bool IsShowing() const;
  void ValidateVisibility();
  void HandleInterfaceTrigger(InterfaceTrigger trigger);
  void HandleOnAddFriendSucceeded(const FriendsService::FriendMessagePayload& payload);
  void HandleOnAddFriendFailed(const FriendsService::FriendMessagePayload& payload);
  void HandleOnRemoveFriendFailed();

 private:
  void Banner(const std::string& text, HudMessageType type) const;
  platform::SubscriptionSet subscriptions_;
};

class AfkDetectorElementsPanel final : public UIController {
 public:
  platform::Ref<platform::GameObject> AFKDetectorGO;
  void Awake() override { EnableAFK(false); }
  void Start() override { EnableAFK(true); }
  void EnableAFK(bool enable) {
    if (AFKDetectorGO) AFKDetectorGO->SetActive(enable);
  }
};
