#pragma once
// The friends panel: the friends tab (one row per friend, online first, then those in a lobby,
// those in a game and, past a divider, the offline ones; adding and removing friends) and the
// notifications tab (requests, message alerts and game invites with their answers), the
// message window beside it, and the unread badges. All data lives in FriendsService; the panel
// shows it, asks the service to send and follows its events. Its rules live in FriendsRules.

#include <string>
#include <vector>

#include "client/game/GameInterfaceService.h"
#include "client/shell/friends/FriendsService.h"
#include "client/ui/seams/FriendsPanelSeam.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UiElements.h"

class DialogController;
class FriendsController;
class FriendsMessageController;
class FWK_InputField;

class FriendTemplate final : public UIController, public platform::IPointerEnterHandler, public platform::IPointerExitHandler {
 public:
  platform::Ref<platform::TextLabel> friendName, location;
  platform::Ref<platform::GameObject> friendSplat, msgSplat;
  platform::Ref<platform::Button> messageButton, unfriendButton, inviteButton;
  platform::Color offlineColor{0.6f, 0.6f, 0.62f, 1};
  platform::Color onlineColor{0.45f, 0.9f, 0.5f, 1};
  FriendsController* friendsController = nullptr;
  Friend FriendInstance;
  FriendStatus status = FriendStatus::OFFLINE;
  bool isMobilePlatform = true;

  void Start() override;
  void SetData(const Friend& f);
  void UpdateFriendStatus(const Friend& f);
  void OnMessageClick();
  void InviteFriend();
  void RemoveFriend();
  void OnPointerEnter(platform::PointerEventData&) override;
  void OnPointerExit(platform::PointerEventData&) override;

 private:
  bool MessageButtonShown() const;
  bool InviteButtonShown() const;
};

class NotificationTemplate final : public UIController, public platform::IPointerEnterHandler, public platform::IPointerExitHandler {
 public:
  platform::Ref<platform::TextLabel> notificationText, requestText;
  platform::Ref<platform::Button> confirm, deny, msg;
  platform::Ref<platform::GameObject> msgSplat;
  FriendsController* friendsController = nullptr;
  const Notification* NotificationInstance = nullptr;
  bool isMobilePlatform = true;

  void SetData(const Notification* n);
  void HandleOnLobbyCodesEnabledSettingChanged(bool hidden);
  void OnConfirmClick();
  void OnDenyClick();
  void OnPointerEnter(platform::PointerEventData&) override { ShowButtons(true); }
  void OnPointerExit(platform::PointerEventData&) override { ShowButtons(false); }

 private:
  void ShowButtons(bool shown);
  platform::Subscription hideCodes_;
};

class FriendNotificationSplatController final : public UIController {
 public:
  platform::Ref<platform::GameObject> splatGO;
  bool showSplatOnUnreadFriendMessage = true;
  bool showSplatOnUnreadNotification = true;

  void Awake() override;
  void OnEnable() override { SetSplatState(); }
  void SetSplatState();
};

class FriendsController final : public IFriendsPanelSeam {
 public:
  std::string friendTemplate, notificationTemplate;  // the row templates' keys
  platform::Ref<platform::Button> friendButton, notificationButton, addFriendButton;
  platform::Ref<platform::GameObject> listGO, divider, addFriendGO;
  platform::Ref<platform::RectTransform> listContent;
  platform::Ref<platform::TextLabel> title, friendCount;
  platform::Ref<FWK_InputField> addFriendInputText;
  platform::Ref<FriendsMessageController> messageController;
  platform::Ref<platform::CanvasGroup> canvas;

  std::vector<platform::Ref<FriendTemplate>> friendsList;
  std::vector<platform::Ref<NotificationTemplate>> notificationsList;
  // Shown while the list shown has no rows.
  platform::Ref<platform::TextLabel> emptyHint;
  bool _isFriendsListShown = false;
  bool _isNotificationsListShown = false;
  bool _isHomeScene = true;

  void Awake() override;
  void OnDestroy() override;

  void Show() override;
  void Hide();
  bool IsShown() const;
  void ShowFriendsList();
  void ShowNotificationsList();
  void HandleInterfaceTrigger(InterfaceTrigger trigger);
  void PopulateFriendList();
  void PopulateNotificationList();
  void UpdateFriendCount();
  // The empty list's hint, for the list shown.
  void ShowEmptyHint(bool shown);
  void AddFriendButtonClicked();
  void OnValueChanged(const std::string& text);
  void OnFriendRemove(FriendTemplate& row);
  void SelectMessageRecipient(const Friend& f);
  void OnMessageClick();
  void HandleOnClickClose();
  void OnNotificationConfirm(const Notification* n);
  void OnNotificationDeny(const Notification* n);
  void RemoveNotification(const Notification* n);
  void HandleOnFriendMessageReceived(const FriendMessageContents& m);
  void ClearFriendsList();
  void ClearNotificationsList();
  void ClearLists() {
    ClearFriendsList();
    ClearNotificationsList();
  }

 private:
  void HudMessage(const std::string& text, bool success) const;
  void OpenDialog(DialogController* dialog, std::function<void()> onOk);
  void RemoveInviteFromConversation(const Notification& n);
  platform::SubscriptionSet subscriptions_;
  platform::Subscription dialogSubscription_;
};
