/*
 * Draws the friends panel's rows, turns clicks into requests to FriendsService and redraws when
 * that service raises an event. FriendsController::Awake wires the events, and the tab flags plus
 * a trigger on Hub() drive the rest: ShowFriendsList or ShowNotificationsList sets its flag and
 * raises the trigger, then HandleInterfaceTrigger clears the old rows and calls the matching
 * Populate method. Rows hold a plain pointer back to the panel and pass their clicks to it. A
 * friend row keeps its own copy of the friend, while a notification row points at the service's
 * record, so code that removes a notification copies it first. Answers that need a dialog go
 * through OpenDialog, whose callback looks the record up again with Current.
 */
#include "client/home/friends/FriendsController.h"

#include "client/game/GameServices.h"
#include "client/game/Gamewise.h"
#include "client/game/HudMessageService.h"
#include "client/game/RichText.h"
#include "client/home/friends/FriendsMessageController.h"
#include "client/home/friends/FriendsRules.h"
#include "client/shell/ApplicationController.h"
#include "client/shell/HomeApplicationService.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Homewise.h"
#include "client/shell/Service.h"
#include "client/shell/account/HomeUserService.h"
#include "client/shell/interface/HomeInterfaceService.h"
#include "client/ui/DialogController.h"
#include "client/ui/FWK_InputField.h"
#include "foundation/settings/UserSettings.h"
#include "foundation/text/Replace.h"
#include "platform/core/GameObject.h"
#include "platform/core/PlatformLog.h"
#include "platform/core/Templates.h"
#include "protocol/game/LobbyMessages.h"

namespace {

FriendsService& Social() { return Service::Home().Friends(); }
// With no settings loaded the result is false, so lobby codes are shown.
bool HideLobbyCodes() {
  const UserSettings* settings = Service::Home().UserService().Settings();
  return settings && settings->HideLobbyCodes;
}
bool IsMobile() { return Service::Home().ApplicationService().IsMobilePlatform(); }
void Warn(const std::string& text) { platform::PlatformLog(platform::LogLevel::Warning, text); }
// Every name a player chose is shown as text, whatever markup it holds.
std::string Shown(std::string_view text) { return RichText::EscapeMarkup(text); }
// The service's record equal to `note`, looked up again when a dialog's answer comes: the
// list may have changed while the dialog was open.
const Notification* Current(const Notification& note) {
  // Type, text and code together identify a record, since the old pointer may no longer be valid
  // when the answer comes. If two records are equal in all three, the first is returned.
  for (const Notification& n : Social().GetNotifications())
    if (n.type == note.type && n.text == note.text && n.code == note.code) return &n;
  // The record went away while the dialog was open. Callers hand this null straight to
  // RemoveNotification, which ignores it.
  return nullptr;
}
// Messages are heard unless the player is alive in the play phase of a game.
bool MessageSoundAllowed() { return !(Homewise::IsGameScene() && Gamewise::AmIAlive() && Gamewise::IsGamePhasePlay()); }

}  // namespace

// ---- a friend row

void FriendTemplate::Start() {
  // The event carries whichever friend changed and is heard by all the rows, so each one filters
  // by name before taking the new status.
  Listen(Social().OnFriendUpdated, [this](const Friend& f) {
    if (FriendsRules::SameName(f.friendName, FriendInstance.friendName)) UpdateFriendStatus(f);
  });
  // Marks the row as unread when its friend writes, unless the message window is open on that same
  // friend, in which case the message is already in view. With the window open on friend A, a
  // message from friend B sets the mark on B's row and leaves A's row alone.
  Listen(Social().OnFriendMessageReceived, [this](const FriendMessageContents& m) {
    if (!FriendsRules::SameName(m.from, FriendInstance.friendName)) return;
    const bool open = friendsController && friendsController->messageController && Hub().IsFriendsChatOpen.Get() &&
                      friendsController->messageController->SelectedFriend() &&
                      FriendsRules::SameName(friendsController->messageController->SelectedFriend()->friendName, m.from);
    SetActive(friendSplat, !open);
  });
}

// Stores a copy, so the row stays usable after the service's list changes. UpdateFriendStatus must
// run before the button checks, because they read the status it puts in FriendInstance. On mobile
// the buttons are decided here once, as there is no hover; elsewhere they start hidden and
// OnPointerEnter brings them up.
void FriendTemplate::SetData(const Friend& f) {
  FriendInstance = f;
  if (friendName) friendName->SetText(Shown(f.friendName));
  UpdateFriendStatus(f);
  if (isMobilePlatform) {
    SetActive(messageButton, MessageButtonShown());
    SetActive(inviteButton, InviteButtonShown());
  } else {
    SetActive(messageButton, false);
    SetActive(inviteButton, false);
    SetActive(unfriendButton, false);
  }
}

// Also called by the listener in Start, so it changes the status, code and colours but not the
// name. A status for which StatusKey has no text leaves the previous status and display in place;
// the unread mark is refreshed either way.
void FriendTemplate::UpdateFriendStatus(const Friend& f) {
  const std::optional<std::string> key = FriendsRules::StatusKey(f.friendStatus);
  if (key) {
    status = f.friendStatus;
    FriendInstance.friendStatus = f.friendStatus;
    FriendInstance.gameCode = f.gameCode;
    std::string text = l10n(*key);
    // The code is escaped like a name and follows the status text after one space.
    if (FriendsRules::ShowsGameCode(f.friendStatus)) text += " " + Shown(f.gameCode);
    if (location) location->SetText(text);
    const platform::Color color = f.friendStatus == FriendStatus::OFFLINE ? offlineColor : onlineColor;
    if (location) location->SetColor(color);
    if (friendName) friendName->SetColor(color);
  }
  SetActive(friendSplat, Social().DoesFriendHaveUnreadChatMessage(FriendInstance.friendName));
}

// A friend who is not offline can be messaged. An offline one keeps the button only while a
// conversation with them is open or a message from them is unread, so that it can still be read.
bool FriendTemplate::MessageButtonShown() const {
  if (FriendInstance.friendStatus != FriendStatus::OFFLINE) return true;
  const auto& open = Social().GetOpenConversations();
  return std::find(open.begin(), open.end(), FriendInstance.friendName) != open.end() ||
         Social().DoesFriendHaveUnreadChatMessage(FriendInstance.friendName);
}

// An invite needs a lobby to invite into, so both conditions must hold.
bool FriendTemplate::InviteButtonShown() const { return Gamewise::InPartyLobby() && FriendInstance.friendStatus != FriendStatus::OFFLINE; }

void FriendTemplate::OnMessageClick() {
  PlayClickSound();
  SetActive(friendSplat, false);
  SetActive(msgSplat, false);
  if (friendsController) friendsController->SelectMessageRecipient(FriendInstance);
}

// Hiding the button prevents a second click from sending the invite again straight away. It is not
// a lasting block: the next pointer entry, or SetData on mobile, shows it again while
// InviteButtonShown holds.
void FriendTemplate::InviteFriend() {
  PlayClickSound();
  Social().SendGameInvite(FriendInstance.friendName);
  SetActive(inviteButton, false);
}

// Nothing is removed yet: the panel asks for confirmation first, and the service is told only
// after OK.
void FriendTemplate::RemoveFriend() {
  PlayClickSound();
  if (friendsController) friendsController->OnFriendRemove(*this);
}

// The button checks run again on each entry, so a status or lobby change since the last hover is
// picked up here.
void FriendTemplate::OnPointerEnter(platform::PointerEventData&) {
  if (isMobilePlatform) return;
  SetActive(messageButton, MessageButtonShown());
  SetActive(inviteButton, InviteButtonShown());
  SetActive(unfriendButton, true);
  SetActive(msgSplat, Social().DoesFriendHaveUnreadChatMessage(FriendInstance.friendName));
}

void FriendTemplate::OnPointerExit(platform::PointerEventData&) {
  if (isMobilePlatform) return;
  SetActive(messageButton, false);
  SetActive(inviteButton, false);
  SetActive(unfriendButton, false);
}

// ---- a notification row

void NotificationTemplate::SetData(const Notification* n) {
  // A pointer into the service's list, not a copy. It must not outlive the record, which is why
  // the panel rebuilds the rows when notifications change and destroys a row before removing its
  // record.
  NotificationInstance = n;
  if (!n) return;
  if (notificationText) notificationText->SetText(Shown(n->text));
  platform::PlatformLog(platform::LogLevel::Info, "NotificationType - type: " + ToString(n->type));
  if (!FriendsRules::RequestLineFor(n->type, false))
    platform::PlatformLog(platform::LogLevel::Info, "NotificationType - type is not handled: " + ToString(n->type));
  HandleOnLobbyCodesEnabledSettingChanged(HideLobbyCodes());
  // Only a game invite follows the setting while the row is up, so toggling it rewrites the
  // request line at once. The subscription is held in a member because its callback uses this row.
  if (n->type == NotificationType::GameInvite)
    if (UserSettings* settings = Service::Home().UserService().Settings())
      hideCodes_ = settings->OnHideLobbyCodesEnabledSettingChanged.Subscribe([this](bool hidden) { HandleOnLobbyCodesEnabledSettingChanged(hidden); });
  ShowButtons(isMobilePlatform);
}

// Called by SetData for the first display and by the setting's event afterwards. RequestLineFor
// picks the text for the type and says whether the code belongs in it; a type it does not know
// leaves the label as it was.
void NotificationTemplate::HandleOnLobbyCodesEnabledSettingChanged(bool hidden) {
  if (!NotificationInstance || !requestText) return;
  const auto line = FriendsRules::RequestLineFor(NotificationInstance->type, hidden);
  if (!line) return;
  requestText->SetText(l10n(line->key) + (line->withCode ? " " + Shown(NotificationInstance->code) : std::string()));
}

// A message alert has one button that opens the chat, while the other types get confirm and deny,
// so the two sets are never shown together. The unread mark follows the message button and looks
// the sender up by the notification's text, which holds the friend's name for this type.
void NotificationTemplate::ShowButtons(bool shown) {
  if (!NotificationInstance) return;
  if (isMobilePlatform) shown = true;  // phones show them from the start, pointers do nothing
  const bool message = NotificationInstance->type == NotificationType::Message;
  SetActive(msg, shown && message);
  SetActive(msgSplat, shown && message && Social().DoesFriendHaveUnreadChatMessage(NotificationInstance->text));
  SetActive(confirm, shown && !message);
  SetActive(deny, shown && !message);
}

// The call to the panel has to stay last. It can end in RemoveNotification, which destroys this
// row immediately, so no member may be touched after it.
void NotificationTemplate::OnConfirmClick() {
  PlayClickSound();
  if (NotificationInstance && NotificationInstance->type == NotificationType::Message) SetActive(msgSplat, false);
  if (friendsController) friendsController->OnNotificationConfirm(NotificationInstance);
}

void NotificationTemplate::OnDenyClick() {
  PlayClickSound();
  if (friendsController) friendsController->OnNotificationDeny(NotificationInstance);
}

// ---- the badge

void FriendNotificationSplatController::Awake() {
  Listen(Social().OnRequestRefreshFandNSplat, [this] { SetSplatState(); });
  SetSplatState();
}

void FriendNotificationSplatController::SetSplatState() {
  // BadgeShown weighs the two switches against the notification count and the unread messages.
  // When it returns no value the badge keeps its current state.
  const std::optional<bool> shown = FriendsRules::BadgeShown(showSplatOnUnreadNotification, showSplatOnUnreadFriendMessage,
                                                             Social().GetNotificationsCount(), Social().IsAnyUnreadFriendMessages());
  if (shown) SetActive(splatGO, *shown);
}

// ---- the panel

void FriendsController::Awake() {
  // Fixed for the panel's lifetime. It decides whether the panel starts hidden and whether it
  // answers TOGGLE_F_AND_N.
  _isHomeScene = !Homewise::IsGameScene();
  SetActive(listGO, false);
  SetActive(divider, false);
  SetActive(addFriendGO, false);
  ClearLists();
  UpdateFriendCount();
  Social().RaiseOnRequestRefreshFandNSplat();
  FriendsService& friends = Social();
  // Rows are rebuilt only while the panel and the matching tab are both showing, here and for
  // notifications below.
  subscriptions_.Add(friends.OnFriendsUpdated.Subscribe([this] {
    if (IsShown() && _isFriendsListShown) PopulateFriendList();
  }));
  subscriptions_.Add(friends.OnNotificationsUpdated.Subscribe([this](NotificationType) {
    if (IsShown() && _isNotificationsListShown) PopulateNotificationList();
  }));
  subscriptions_.Add(friends.OnFriendRequestAccepted.Subscribe([this](const std::string& name) {
    HudMessage(ReplaceAll(l10n("GUI_FRIEND_ACCEPTED_REQUEST"), "%name%", Shown(name)), true);
  }));
  subscriptions_.Add(friends.OnFriendMessageReceived.Subscribe([this](const FriendMessageContents& m) { HandleOnFriendMessageReceived(m); }));
  subscriptions_.Add(friends.OnNotificationMessageReceived.Subscribe([this](const Notification&) {
    if (MessageSoundAllowed()) PlaySound(Sounds::MESSAGE_IN_OUT);
  }));
  subscriptions_.Add(friends.OnFriendUpdated.Subscribe([](const Friend&) { Social().RaiseOnRequestRefreshFandNSplat(); }));
  subscriptions_.Add(Service::Home().Interface().View.OnChanged.Subscribe([this](const HomeView& view) {
    if (view == HomeView::BROWSER) Hide();
  }));
  subscriptions_.Add(Hub().OnTrigger.Subscribe([this](InterfaceTrigger trigger) { HandleInterfaceTrigger(trigger); }));
  if (addFriendInputText)
    subscriptions_.Add(addFriendInputText->onValueChanged.Subscribe([this](const std::string& text) { OnValueChanged(text); }));
  // The message window's Join and Decline answer an invite as its notification row does.
  if (messageController)
    subscriptions_.Add(messageController->OnInviteAnswered.Subscribe([this](const Notification& n, bool accept) {
      if (accept)
        OnNotificationConfirm(&n);
      else
        OnNotificationDeny(&n);
    }));
  // No text has been typed yet, so this starts the add button disabled.
  OnValueChanged("");
  // This comes after the subscriptions because ShowFriendsList fills the list through the trigger
  // subscribed above; raised earlier, this panel would not hear it.
  if (_isHomeScene)
    Hide();
  else
    ShowFriendsList();
}

// The subscriptions go first, as their callbacks capture this panel. The dialog's is separate from
// the set and has to be dropped as well, or an answer given later could run on a destroyed panel.
void FriendsController::OnDestroy() {
  subscriptions_.Clear();
  dialogSubscription_ = {};
  ClearLists();
}

// A hidden panel is one whose canvas group is not interactable. Without a canvas group the panel
// counts as shown.
bool FriendsController::IsShown() const { return !canvas || canvas->interactable(); }

void FriendsController::Show() {
  ShowGroup(canvas, true);
  // The tab button group opens the friends tab.
  platform::PlatformLog(platform::LogLevel::Info, "OnFriendButtonClicked");
  ShowFriendsList();
}

void FriendsController::Hide() { ShowGroup(canvas, false); }

// The flag must be set before the trigger is raised, because HandleInterfaceTrigger reads it to
// choose between filling and hiding the list. A tab that is already open returns early and is not
// rebuilt.
void FriendsController::ShowFriendsList() {
  if (_isFriendsListShown) return;
  _isFriendsListShown = true;
  Hub().OnTrigger.Raise(InterfaceTrigger::TOGGLE_FRIENDS);
}

void FriendsController::ShowNotificationsList() {
  if (_isNotificationsListShown) return;
  _isNotificationsListShown = true;
  Hub().OnTrigger.Raise(InterfaceTrigger::TOGGLE_NOTIFICATIONS);
}

// Opening one tab resets the other's flag, which keeps at most one tab open and lets the other's
// Show method pass its early return next time. If a tab's trigger arrives while its own flag is
// false, the lists are just cleared and hidden.
void FriendsController::HandleInterfaceTrigger(InterfaceTrigger trigger) {
  switch (trigger) {
    case InterfaceTrigger::TOGGLE_FRIENDS:
      ClearLists();
      _isNotificationsListShown = false;
      if (_isFriendsListShown) {
        PopulateFriendList();
        if (title) title->SetText(l10n("GUI_FRIENDS_LIST_TITLE"));
      }
      SetActive(listGO, _isFriendsListShown);
      SetActive(addFriendGO, _isFriendsListShown);
      break;
    case InterfaceTrigger::TOGGLE_NOTIFICATIONS:
      ClearLists();
      _isFriendsListShown = false;
      if (_isNotificationsListShown) {
        PopulateNotificationList();
        if (title) title->SetText(l10n("GUI_NOTIFICATIONS_LIST_TITLE"));
      }
      SetActive(listGO, _isNotificationsListShown);
      SetActive(addFriendGO, false);
      break;
    case InterfaceTrigger::TOGGLE_F_AND_N:
      // In a game the HUD's panel answers this trigger.
      if (!_isHomeScene) break;
      if (IsShown()) {
        Hide();
      } else {
        // Shows the group directly and then selects the friends tab, so a panel closed on
        // notifications reopens on friends.
        ShowGroup(canvas, true);
        ShowFriendsList();
      }
      break;
    default:
      break;
  }
}

// Old rows have to be gone before new ones are created, since the divider's position is counted in
// rows.
void FriendsController::ClearFriendsList() {
  for (auto& row : friendsList)
    if (row) platform::Object::DestroyImmediate(row->gameObject());
  friendsList.clear();
}

void FriendsController::ClearNotificationsList() {
  for (auto& row : notificationsList)
    if (row) platform::Object::DestroyImmediate(row->gameObject());
  notificationsList.clear();
}

void FriendsController::PopulateFriendList() {
  ClearFriendsList();
  UpdateFriendCount();
  Social().RaiseOnRequestRefreshFandNSplat();
  SetActive(divider, false);
  if (!_isFriendsListShown || !listContent) return;
  // A copy, so that sorting for display does not touch the service's own list.
  std::vector<Friend> sorted = Social().GetFriends();
  ShowEmptyHint(sorted.empty());
  if (sorted.empty()) return;
  const FriendsRules::FriendRows rows = FriendsRules::SortAndGroup(sorted);
  const bool mobile = IsMobile();
  for (size_t i = 0; i < rows.order.size(); ++i) {
    // The divider goes in just before row i is created, when friendsList holds exactly i rows.
    // With dividerAfter at 3, rows 0, 1 and 2 stand above it, it takes sibling index 3, and row 3
    // is the first one below.
    if (rows.dividerAfter && *rows.dividerAfter == i && divider) {
      divider->SetActive(true);
      divider->transform()->SetSiblingIndex(static_cast<int>(friendsList.size()));
    }
    auto* row = platform::Templates::Instantiate<FriendTemplate>(friendTemplate, listContent.Get());
    if (!row) return;
    // Both fields must be set before SetData. The mobile flag defaults to true, so a desktop row
    // filled first would show its buttons without a hover.
    row->friendsController = this;
    row->isMobilePlatform = mobile;
    row->gameObject()->SetActive(true);
    // The order holds indexes into the sorted vector, not the friends themselves.
    row->SetData(sorted[rows.order[i]]);
    friendsList.emplace_back(row);
    row->gameObject()->SetName("friend " + std::to_string(friendsList.size()));
  }
  // The divider sits between its rows: it moves after the rows placed above it.
  if (rows.dividerAfter && divider) divider->transform()->SetSiblingIndex(static_cast<int>(*rows.dividerAfter));
  UpdateFriendCount();
}

void FriendsController::PopulateNotificationList() {
  ClearNotificationsList();
  FriendsService& friends = Social();
  if (friends.GetNotifications().empty()) {
    // The count event below is raised whether or not the tab is open; only the hint depends on the
    // tab.
    if (_isNotificationsListShown) ShowEmptyHint(true);
    friends.RaiseOnNotificationsCountChanged();
    return;
  }
  // Message alerts from the friend whose chat is on screen are dropped, as they are being read
  // there. This has to precede the loop: rows store pointers to the records, and removing some
  // afterwards could leave those pointers stale.
  if (messageController && messageController->gameObject()->activeInHierarchy() && messageController->SelectedFriend())
    friends.RemoveMessageNotificationsForFriend(messageController->SelectedFriend()->friendName);
  friends.RaiseOnRequestRefreshFandNSplat();
  if (!_isNotificationsListShown || !listContent) return;
  ShowEmptyHint(false);
  const bool mobile = IsMobile();
  for (const Notification& n : friends.GetNotifications()) {
    auto* row = platform::Templates::Instantiate<NotificationTemplate>(notificationTemplate, listContent.Get());
    if (!row) return;
    row->friendsController = this;
    row->isMobilePlatform = mobile;
    row->gameObject()->SetActive(true);
    row->SetData(&n);
    notificationsList.emplace_back(row);
    row->gameObject()->SetName("notification " + std::to_string(notificationsList.size()));
  }
}

void FriendsController::ShowEmptyHint(bool shown) {
  if (platform::TextLabel* hint = emptyHint.Get()) {
    hint->SetText(_isNotificationsListShown ? "No notifications." : "Nothing here yet. Add a friend by their account name below.");
    hint->gameObject()->SetActive(shown);
  }
}

// Shows the service's count of online and active friends, which can be lower than the number of
// rows because offline friends have rows too.
void FriendsController::UpdateFriendCount() {
  if (friendCount) friendCount->SetText(std::to_string(Social().GetOnlineAndActiveFriendsCount()));
}

void FriendsController::OnValueChanged(const std::string& text) {
  if (addFriendButton) addFriendButton->SetInteractable(!text.empty());
}

void FriendsController::HudMessage(const std::string& text, bool success) const {
  GameServices::Instance().HudMessage().ShowMessage(text, 5.0f, false, false, success ? HudMessageType::Success : HudMessageType::Critical);
}

void FriendsController::AddFriendButtonClicked() {
  if (!addFriendInputText) return;
  FriendsService& friends = Social();
  // The two lookups use the trimmed name, so spaces around a typed name do not hide an existing
  // friend or pending request. The same trimmed name is what gets sent.
  const std::string name = FriendsRules::Trim(addFriendInputText->text());
  FriendsRules::AddFriendInput input{addFriendInputText->text(), friends.HasFriend(name), friends.HasSessionFriendRequest(name),
                                     Homewise::GetMyUserInfo().AccountName};
  switch (FriendsRules::CheckAddFriend(input)) {
    case FriendsRules::AddFriendCheck::Empty:
      PlayErrorSound();
      return;
    case FriendsRules::AddFriendCheck::AlreadyFriend:
      PlayErrorSound();
      HudMessage(ReplaceAll(l10n("GUI_FRIEND_ALREADY_FRIENDED"), "%name%", Shown(name)), false);
      return;
    case FriendsRules::AddFriendCheck::Pending:
      PlayErrorSound();
      HudMessage(ReplaceAll(l10n("GUI_FRIEND_INVITE_PENDING"), "%name%", Shown(name)), false);
      return;
    case FriendsRules::AddFriendCheck::Self:
      PlayErrorSound();
      HudMessage(l10n("GUI_FRIEND_CANNOT_FRIEND_SELF"), false);
      return;
    case FriendsRules::AddFriendCheck::Send:
      friends.SendFriendRequest(name);
      // Cleared only after a request is sent; after a refusal the text stays for correction.
      addFriendInputText->SetText("");
      return;
  }
}

// Runs the action only for button 1; another button just leaves things as they are. One
// subscription is kept, so a new dialog replaces the previous one's. A null dialog is ignored,
// which lets callers pass the result of ShowDialog directly, and an empty action suits a dialog
// that only informs.
void FriendsController::OpenDialog(DialogController* dialog, std::function<void()> onOk) {
  if (!dialog) return;
  dialogSubscription_ = dialog->AutoClose()->OnButtonActivated.Subscribe([onOk = std::move(onOk)](int32_t button) {
    if (button == 1 && onOk) onOk();
  });
}

void FriendsController::OnFriendRemove(FriendTemplate& row) {
  // The name is copied because the row may be rebuilt or destroyed before the dialog is answered;
  // the callback captures nothing else.
  const std::string name = row.FriendInstance.friendName;
  OpenDialog(ShowDialog(l10n("GUI_FRIEND_REMOVE_DIALOG_TITLE"),
                        ReplaceAll(l10n("GUI_FRIEND_REMOVE_DIALOG"), "%name%", "<b>" + Shown(name) + "</b>"), IconType::QUESTION,
                        Preset::OK_CANCEL),
             [name] { Social().RemoveFriend(name); });
}

void FriendsController::SelectMessageRecipient(const Friend& f) {
  if (messageController) messageController->SelectMessageRecipient(f);
}

void FriendsController::OnMessageClick() {
  if (messageController) messageController->ToggleMessages(false);
}

void FriendsController::HandleOnClickClose() {
  PlayClickSound();
  if (messageController) messageController->Close();
  // The trigger toggles rather than closes: on the home scene this panel is showing, so it hides
  // itself, and in a game the HUD's panel reacts instead.
  Hub().OnTrigger.Raise(InterfaceTrigger::TOGGLE_F_AND_N);
}

// Destroys the row before its record, because the row points at it. The record is passed on by
// reference at the end, so it must still be alive then. If no row matches, for example because the
// friends tab is open, the service is still told.
void FriendsController::RemoveNotification(const Notification* n) {
  if (!n) return;
  for (auto it = notificationsList.rbegin(); it != notificationsList.rend(); ++it) {
    if (*it && (*it)->NotificationInstance == n) {
      platform::Object::DestroyImmediate((*it)->gameObject());
      // Converts the reverse iterator for erase. Its base lies one past the element, so stepping
      // once more first gives the element itself: for the last of three rows, base is the end and
      // the stepped base is index 2.
      notificationsList.erase(std::next(it).base());
      break;
    }
  }
  Social().RemoveNotification(*n);
}

void FriendsController::RemoveInviteFromConversation(const Notification& n) {
  if (messageController) messageController->RemoveMatchingFriendInviteMessage(n);
}

// A friend request is accepted at once, a message alert opens the chat, and a game invite asks
// first, with a different question inside a game than on the home scene. Reached from a
// notification row and from the message window's Join.
void FriendsController::OnNotificationConfirm(const Notification* n) {
  if (!n) {
    Warn("FriendsController.OnNotificationConfirm: notification passed into method was null.");
    return;
  }
  // A copy: removing the notification ends the record the row pointed to.
  const Notification note = *n;
  FriendsService& friends = Social();
  switch (note.type) {
    case NotificationType::FriendRequest:
      friends.SendFriendRequestResponse(note.text, true);
      RemoveNotification(n);
      return;
    case NotificationType::Message: {
      if (!messageController) {
        Warn("FriendsController.OnNotificationConfirm: messageController was null.");
        return;
      }
      messageController->ToggleMessages(true);
      // If the sender is no longer a friend the window still opens, but nobody is selected and the
      // alert stays in the list.
      if (Friend* f = friends.GetFriend(note.text)) {
        messageController->SelectMessageRecipient(*f);
        RemoveNotification(n);
        friends.RaiseOnRequestRefreshFandNSplat();
      }
      return;
    }
    case NotificationType::GameInvite: {
      const bool hidden = HideLobbyCodes();
      if (Homewise::IsGameScene()) {
        const GameSimulation* sim = Gamewise::GetCurrentGameSim();
        // The invite leads to the lobby the player is already in, so it is dropped from the
        // conversation and the list, and the dialog only explains why.
        if (sim && sim->loginInfo.Get().lobbyCode == note.code) {
          RemoveInviteFromConversation(note);
          RemoveNotification(n);
          if (DialogController* d = ShowDialog(l10n("GUI_NOTIFICATION_ERROR_CANNOT_JOIN_WHILE_JOINED_TITLE"),
                                               l10n("GUI_NOTIFICATION_ERROR_CANNOT_JOIN_WHILE_JOINED"), IconType::ERROR, Preset::OK))
            OpenDialog(d, {});
          return;
        }
        std::string text = l10n(hidden ? "GUI_NOTIFICATION_JOIN_WHILE_IN_OTHER_GAME_HIDDEN" : "GUI_NOTIFICATION_JOIN_WHILE_IN_OTHER_GAME");
        text = ReplaceAll(ReplaceAll(text, "%code%", Shown(note.code)), "%name%", Shown(note.text));
        DialogController* dialog = ShowDialog(l10n("GUI_NOTIFICATION_JOIN_WHILE_IN_OTHER_GAME_TITLE"), text, IconType::QUESTION, Preset::OK_CANCEL);
        if (!dialog) {
          Warn("FriendsController.OnNotificationConfirm: null dialog when trying to show confirmation to remove friend invite.");
          return;
        }
        // On OK the invite is removed, its code is stored in the application controller and the
        // leave message is sent, in that order. An empty code leaves the stored one untouched.
        // Cancelling keeps both the invite and the current game.
        OpenDialog(dialog, [this, note] {
          RemoveInviteFromConversation(note);
          RemoveNotification(Current(note));
          if (!note.code.empty())
            if (ApplicationController* app = ApplicationController::ApplicationContext.Get()) app->CachedGameCode = note.code;
          RemovePlayerFromCellMessage leave(false, RemovedFromGameReason::EXIT_TO_MAIN_MENU);
          GameServices::Instance().Network().Send(leave);
        });
        return;
      }
      std::string text = l10n(hidden ? "GUI_NOTIFICATION_CONFIRM_ACCEPT_GAME_INVITE_HIDDEN" : "GUI_NOTIFICATION_CONFIRM_ACCEPT_GAME_INVITE");
      text = ReplaceAll(ReplaceAll(text, "%name%", "<b>" + Shown(note.text) + "</b>"), "%code%", "<b>" + Shown(note.code) + "</b>");
      OpenDialog(ShowDialog(l10n("GUI_NOTIFICATION_GAME_INVITE_JOIN_GAME"), text, IconType::QUESTION, Preset::OK_CANCEL),
                 [this, note] {
                   // JoinFriendGame takes no argument, so the code has to be stored before it is
                   // called.
                   if (ApplicationController* app = ApplicationController::ApplicationContext.Get()) app->CachedGameCode = note.code;
                   RemoveInviteFromConversation(note);
                   RemoveNotification(Current(note));
                   Social().JoinFriendGame();
                 });
      return;
    }
    default:
      Warn("Unrecognized NotificationType " + ToString(note.type));
      return;
  }
}

// Declining an invite just removes it, with no dialog and no reply sent from here. Declining a
// friend request asks first and sends the refusal after OK. A message alert has nothing to decline
// and is left alone.
void FriendsController::OnNotificationDeny(const Notification* n) {
  if (!n) return;
  const Notification note = *n;
  if (note.type == NotificationType::GameInvite) {
    RemoveInviteFromConversation(note);
    RemoveNotification(n);
    return;
  }
  if (note.type != NotificationType::FriendRequest) return;
  OpenDialog(ShowDialog(l10n("GUI_TOASTER_FRIEND_REQUEST_TITLE"),
                        ReplaceAll(l10n("GUI_NOTIFICATION_CONFIRM_DENY"), "%name%", "<b>" + Shown(note.text) + "</b>"),
                        IconType::QUESTION, Preset::OK_CANCEL),
             [this, note] {
               Social().SendFriendRequestResponse(note.text, false);
               RemoveNotification(Current(note));
             });
}

// Ignores the player's own messages. With the chat open and nobody selected, the sender is
// selected; if the sender is already selected, just the badges refresh, and neither case plays a
// sound. With friend A selected, a message from friend B adds B in the background without
// switching the view, then plays the sound if allowed.
void FriendsController::HandleOnFriendMessageReceived(const FriendMessageContents& m) {
  if (FriendsRules::SameName(m.from, Homewise::GetMyUserInfo().AccountName)) return;
  FriendsService& friends = Social();
  if (messageController && Hub().IsFriendsChatOpen.Get()) {
    const Friend* selected = messageController->SelectedFriend();
    if (!selected) {
      if (Friend* sender = friends.GetFriend(m.from)) messageController->SelectMessageRecipient(*sender);
      friends.RaiseOnRequestRefreshFandNSplat();
      return;
    }
    if (FriendsRules::SameName(selected->friendName, m.from)) {
      friends.RaiseOnRequestRefreshFandNSplat();
      return;
    }
    if (Friend* sender = friends.GetFriend(m.from)) messageController->AddMessageRecipientInBackground(*sender);
  }
  if (MessageSoundAllowed()) PlaySound(Sounds::MESSAGE_IN_OUT);
  friends.RaiseOnRequestRefreshFandNSplat();
}
