/*
 * Turns interface triggers and friend-service events into changes of the panel and banner
 * messages. A trigger goes through FriendsPanelRules, whose answer leads to Show or Hide; both
 * switch the canvas group first and then copy its state to the shared open flag. The next trigger
 * is judged by that flag, so the two must not drift apart. Subscriptions start in Start and end in
 * OnDestroy, since their handlers use this object.
 */
#include "client/hud/FriendsAndNotificationsElementsPanel.h"

#include <algorithm>

#include "client/game/GameInterfaceService.h"
#include "client/game/HudMessageService.h"
#include "client/hud/HudGame.h"
#include "client/shell/HomeApplicationService.h"
#include "client/shell/audio/Sounds.h"
#include "client/shell/friends/FriendsService.h"
#include "foundation/extensions/EngineExtensions.h"
#include "foundation/text/Replace.h"

FriendsAndNotificationsElementsPanel::FriendsAndNotificationsElementsPanel() {
  isMobilePlatform = [] { return HudGame().Application().IsMobilePlatform(); };
}

void FriendsAndNotificationsElementsPanel::Start() {
  subscriptions_ += HudGame().Interface().OnTrigger.Subscribe(
      [this](InterfaceTrigger trigger) { HandleInterfaceTrigger(trigger); });
  FriendsService& friends = HudGame().Friends();
  subscriptions_ += friends.OnAddFriendSucceeded.Subscribe(
      [this](const FriendsService::FriendMessagePayload& p) { HandleOnAddFriendSucceeded(p); });
  subscriptions_ += friends.OnAddFriendFailed.Subscribe(
      [this](const FriendsService::FriendMessagePayload& p) { HandleOnAddFriendFailed(p); });
  subscriptions_ += friends.OnRemoveFriendFailed.Subscribe([this] { HandleOnRemoveFriendFailed(); });
  // Begins closed, and also resets an open flag that was still set from before.
  Hide();
}

void FriendsAndNotificationsElementsPanel::Show() {
  // The canvas group must change before ValidateVisibility, which reads the new state from it.
  // Without a canvas group IsShowing stays false, and so does the flag.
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
  StateProperty<bool>& open = HudGame().Interface().IsFriendsAndNotificationsOpen;
  // Written only on a real change, so repeated calls to Show or Hide do not set the property
  // again.
  if (open.Data() != IsShowing()) open.Set(IsShowing());
}

void FriendsAndNotificationsElementsPanel::HandleInterfaceTrigger(InterfaceTrigger trigger) {
  GameInterfaceService& hub = HudGame().Interface();
  // The rules see the shared flag, not the canvas group, and take the list of right-side triggers
  // from the interface service.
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
  HudGame().HudMessage().ShowMessage(text, kBannerSeconds, false, false, type);
}

void FriendsAndNotificationsElementsPanel::HandleOnAddFriendSucceeded(const FriendsService::FriendMessagePayload& p) {
  PlaySound(Sounds::DING);
  // The account name replaces the %name% mark in the translated text, so each translation can
  // place it where its grammar needs it.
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
