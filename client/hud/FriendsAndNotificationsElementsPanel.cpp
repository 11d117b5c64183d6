#include "client/hud/FriendsAndNotificationsElementsPanel.h"

#include <algorithm>

#include "client/game/GameServices.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"
#include "client/shell/audio/Sounds.h"
#include "foundation/extensions/EngineExtensions.h"
#include "foundation/text/Replace.h"

FriendsAndNotificationsElementsPanel::FriendsAndNotificationsElementsPanel() {
  isMobilePlatform = [] { return Service::Home().ApplicationService().IsMobilePlatform(); };
}

void FriendsAndNotificationsElementsPanel::Start() {
  subscriptions_ += GameServices::Instance().Interface().OnTrigger.Subscribe(
      [this](InterfaceTrigger trigger) { HandleInterfaceTrigger(trigger); });
  FriendsService& friends = Service::Home().Friends();
  subscriptions_ += friends.OnAddFriendSucceeded.Subscribe(
      [this](const FriendsService::FriendMessagePayload& p) { HandleOnAddFriendSucceeded(p); });
  subscriptions_ += friends.OnAddFriendFailed.Subscribe(
      [this](const FriendsService::FriendMessagePayload& p) { HandleOnAddFriendFailed(p); });
  subscriptions_ += friends.OnRemoveFriendFailed.Subscribe([this] { HandleOnRemoveFriendFailed(); });
  Hide();
}

void FriendsAndNotificationsElementsPanel::Show() {
  if (panelCanvas) CanvasGroupExtensions::EnableRenderingAndInteraction(*panelCanvas);
  ValidateVisibility();
  if (showFriendsController) showFriendsController();
}

void FriendsAndNotificationsElementsPanel::Hide() {
  if (panelCanvas) CanvasGroupExtensions::DisableRenderingAndInteraction(*panelCanvas);
  ValidateVisibility();
}

bool FriendsAndNotificationsElementsPanel::IsShowing() const { return panelCanvas && panelCanvas->interactable(); }

void FriendsAndNotificationsElementsPanel::ValidateVisibility() {
  StateProperty<bool>& open = GameServices::Instance().Interface().IsFriendsAndNotificationsOpen;
  if (open.Data() != IsShowing()) open.Set(IsShowing());
}

void FriendsAndNotificationsElementsPanel::HandleInterfaceTrigger(InterfaceTrigger trigger) {
  GameInterfaceService& hub = GameServices::Instance().Interface();
  switch (FriendsPanelRules::OnTrigger(trigger, isMobilePlatform(), hub.IsFriendsAndNotificationsOpen.Data(),
                                       hub.rightSideUIs)) {
    case FriendsPanelRules::Action::Show:
      Show();
      return;
    case FriendsPanelRules::Action::Hide:
      Hide();
      return;
    case FriendsPanelRules::Action::None:
      return;
  }
}

void FriendsAndNotificationsElementsPanel::Banner(const std::string& text, HudMessageType type) const {
  GameServices::Instance().HudMessage().ShowMessage(text, kBannerSeconds, false, false, type);
}

void FriendsAndNotificationsElementsPanel::HandleOnAddFriendSucceeded(const FriendsService::FriendMessagePayload& p) {
  PlaySound(Sounds::DING);
  Banner(ReplaceAll(l10n("GUI_FRIEND_REQUEST_SUCCEEDED"), "%name%", p.AccountName), HudMessageType::Success);
}

void FriendsAndNotificationsElementsPanel::HandleOnAddFriendFailed(const FriendsService::FriendMessagePayload& p) {
  PlayErrorSound();
  Banner(ReplaceAll(l10n("GUI_FRIEND_ERROR_ADD_FAILED"), "%name%", p.AccountName), HudMessageType::Critical);
}

void FriendsAndNotificationsElementsPanel::HandleOnRemoveFriendFailed() {
  PlayErrorSound();
  Banner(l10n("GUI_FRIEND_ERROR_REMOVE_FAILED"), HudMessageType::Critical);
}
