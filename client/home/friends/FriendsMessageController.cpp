/*
 * Drives a private chat window over conversation records that FriendsService owns. The chosen
 * partner is kept as a copy in m_selectedFriend and matched to rows, records and service events by
 * friendName, so it can be found again after the rows are rebuilt. Lines reach the screen in two
 * ways: PopulateActiveMessages clears and redraws them from the records, while AddLine appends one
 * as a message is sent or arrives. A record marked READ tells the update handler to draw nothing
 * for it. A conversation must be opened in the service before PopulateFriendsList runs, or its
 * partner gets no row and loses the selection.
 */
#include "client/home/friends/FriendsMessageController.h"

#include "client/game/GameInterfaceService.h"
#include "client/game/Gamewise.h"
#include "client/game/RichText.h"
#include "client/shell/HomeApplicationService.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Homewise.h"
#include "client/shell/Service.h"
#include "client/shell/account/HomeUserService.h"
#include "client/ui/FWK_InputField.h"
#include "foundation/settings/UserSettings.h"
#include "foundation/text/Replace.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"

namespace {

using Contents = FriendMessageContents;
using ContentsType = FriendMessageContents::FriendMessageContentsType;

FriendsService& Social() { return Service::Home().Friends(); }
UserSettings* Settings() { return Service::Home().UserService().Settings(); }
bool HideLobbyCodes() {
  const UserSettings* s = Settings();
  // With no settings object the answer is false, so codes are shown.
  return s && s->HideLobbyCodes;
}
std::string MyName() { return Homewise::GetMyUserInfo().AccountName; }
// Quiet only while all three hold: in the game scene, alive, and in the play phase. A dead player
// or one in the lobby still hears messages.
bool MessageSoundAllowed() { return !(Homewise::IsGameScene() && Gamewise::AmIAlive() && Gamewise::IsGamePhasePlay()); }

}  // namespace

// ---- a line

void FriendChatLine::SetLine(Kind lineKind, const std::string& message, const std::string& inviteCode) {
  kind = lineKind;
  message_ = message;
  code = inviteCode;
  // Any earlier subscription goes first, so a line set again as another kind no longer redraws on
  // the setting.
  hideCodes_ = {};
  // The handler captures this, which is why OnDestroy drops the subscription as well. The other
  // kinds show no code and need no redraw when the setting changes.
  if (kind == Kind::Invite)
    if (UserSettings* s = Settings()) hideCodes_ = s->OnHideLobbyCodesEnabledSettingChanged.Subscribe([this](bool hidden) { Redraw(hidden); });
  Redraw(HideLobbyCodes());
}

void FriendChatLine::Redraw(bool hideCodes) {
  switch (kind) {
    case Kind::Invite:
      // The code is escaped by itself because the bold tags around it must stay live markup;
      // escaping the finished text would show the tags as letters.
      shownText = hideCodes ? l10n("GUI_FRIEND_MESSAGE_GAME_INVITE_HIDDEN")
                            : ReplaceAll(l10n("GUI_FRIEND_MESSAGE_GAME_INVITE"), "%code%", "<b>" + RichText::EscapeMarkup(code) + "</b>");
      break;
    case Kind::Notice:
      // The client's own words: plain, in the notice line's colour.
      shownText = RichText::EscapeMarkup(message_);
      break;
    default:
      // A player's words: whatever markup they hold shows as text.
      shownText = RichText::EscapeMarkup(message_);
      break;
  }
  // shownText is kept even when the line has no label to write to.
  if (text) text->SetText(shownText);
}

// ---- a partner row

void FriendToMessageTemplate::Awake() {
  if (button)
    button->onClick.AddListener([this] {
      PlayClickSound();
      if (friendsMessageController) friendsMessageController->SelectMessageRecipient(MessageFriend);
    });
}

// MessageFriend is stored before the label check, because the controller finds rows by its
// friendName whether or not the row has a label.
void FriendToMessageTemplate::SetData(const Friend& f) {
  MessageFriend = f;
  if (!friendName) return;
  friendName->SetText(RichText::EscapeMarkup(f.friendName));
  friendName->SetColor(f.friendStatus == FriendStatus::OFFLINE ? offlineColor : onlineColor);
}

void FriendToMessageTemplate::SetSelected(bool selected) {
  // Remembered so that OnPointerExit can put the highlight back to the selection's state instead
  // of just turning it off.
  m_selected = selected;
  SetActive(highlight, selected);
}

// ---- the window

void FriendsMessageController::Awake() {
  m_messagesAvailable = false;
  SetActive(gameInviteButton, false);
  FriendsService& friends = Social();
  // m_selectedFriend is a copy, so a changed status or game code reaches the title only when the
  // copy is replaced here.
  subscriptions_.Add(friends.OnFriendUpdated.Subscribe([this](const Friend& f) {
    if (m_selectedFriend && m_selectedFriend->friendName == f.friendName) {
      m_selectedFriend = f;
      SetTitleText(f);
    }
  }));
  subscriptions_.Add(friends.OnFriendsUpdated.Subscribe([this] { PopulateFriendsList(); }));
  subscriptions_.Add(friends.OnFriendMessagesUpdated.Subscribe([this] { HandleOnFriendMessagesUpdated(); }));
  // A message notification for the partner already selected is removed as soon as the service
  // reports it.
  subscriptions_.Add(friends.OnNotificationsUpdated.Subscribe([this](NotificationType type) {
    if (type == NotificationType::Message && m_selectedFriend) Social().RemoveMessageNotificationsForFriend(m_selectedFriend->friendName);
  }));
  subscriptions_.Add(Service::Home().ApplicationService().OnReturnToHome.Subscribe([this] { OnEnterHome(); }));
  if (messageInputText) {
    subscriptions_.Add(messageInputText->onValueChanged.Subscribe([this](const std::string&) { SetChatSubmitButtonState(); }));
    // Submitting from the field does not go through the submit button's enabled state, so
    // SendFriendMessage has to make its own checks.
    subscriptions_.Add(messageInputText->onSubmit.Subscribe([this](const std::string&) { SendFriendMessage(); }));
  }
}

void FriendsMessageController::OnEnable() {
  // Puts the counter at its end value. Running() is then true and the invite button stays hidden
  // until the first Update, where Tick adds the frame time, passes the limit and returns true, and
  // the button is worked out afresh.
  cooldown_.OnOpened();
  Hub().IsFriendsChatOpen.Set(true);
}

void FriendsMessageController::OnDisable() { Hub().IsFriendsChatOpen.Set(false); }

void FriendsMessageController::OnDestroy() {
  // The handlers capture this, so they must be gone before the window is.
  subscriptions_.Clear();
  ClearLines();
}

void FriendsMessageController::Update() {
  // Tick answers true on the one frame where the cool-down ends, so the button is not recomputed
  // every frame.
  if (cooldown_.Tick(static_cast<float>(platform::Time::deltaTime()))) SetGameInviteButtonState();
  // The lobby watch: the invite button follows the lobby phase's start and end.
  const bool lobby = Gamewise::IsLobbyPhase();
  // m_messagesAvailable holds the phase seen last, so the button is refreshed on a change in
  // either direction and left alone in between.
  if (lobby != m_messagesAvailable) {
    m_messagesAvailable = lobby;
    SetGameInviteButtonState();
  }
}

void FriendsMessageController::FocusInput() {
  if (messageInputText) messageInputText->ActivateInputField();
}

// A closed window opens whatever the flag says. An open one closes when the flag is false, and is
// only refreshed and focused when it is true.
void FriendsMessageController::ToggleMessages(bool leaveOpenIfOpen) {
  const bool open = gameObject()->activeSelf();
  if (!leaveOpenIfOpen || !open) {
    gameObject()->SetActive(!open);
    // open is the state before the switch, so true here means the window has just been closed and
    // there is nothing to fill.
    if (open) return;
  }
  // Filling comes after activation because PopulateActiveMessages returns at once while the window
  // is inactive.
  PopulateFriendsList();
  PopulateActiveMessages();
  FocusInput();
}

void FriendsMessageController::SelectMessageRecipient(const Friend& f) {
  // Picking the current partner again keeps the lines and a running cool-down as they are.
  if (m_selectedFriend && m_selectedFriend->friendName == f.friendName) {
    FocusInput();
    return;
  }
  // Must come before PopulateFriendsList, which makes rows for open conversations only and clears
  // a selection that has no row.
  Social().AddOpenConversation(f.friendName);
  m_selectedFriend = f;
  SetTitleText(f);
  PopulateFriendsList();
  PopulateActiveMessages();
  Social().SetMessagesAsRead(f.friendName);
  // The cool-down does not carry over to another partner. It is reset before the button state is
  // set, since a running one would keep the button hidden.
  cooldown_.Reset();
  SetGameInviteButtonState();
  SetChatSubmitButtonState();
  FocusInput();
  for (auto& row : friendsList)
    if (row && row->MessageFriend.friendName == f.friendName) {
      row->ShowSplat(false);
      Social().SetMessagesAsRead(f.friendName);
      Social().RaiseOnRequestRefreshFandNSplat();
    }
}

// Gives the friend a row without moving the selection, so the conversation on screen stays the
// same. For the friend already selected it does no more than focus the input.
void FriendsMessageController::AddMessageRecipientInBackground(const Friend& f) {
  if (!m_selectedFriend || m_selectedFriend->friendName != f.friendName) {
    Social().AddOpenConversation(f.friendName);
    PopulateFriendsList();
    PopulateActiveMessages();
    SetChatSubmitButtonState();
  }
  FocusInput();
}

void FriendsMessageController::SetTitleText(const Friend& f) {
  if (!messageTargetNameLabel) return;
  std::string status;
  if (const auto key = FriendsRules::StatusKey(f.friendStatus)) {
    status = l10n(*key);
    // An empty game code leaves a trailing space, which Trim removes below. A friend Ann in a
    // lobby with code ABCD gets the title "Ann (", the status text, then " ABCD)".
    if (FriendsRules::ShowsGameCode(f.friendStatus) && f.friendStatus != FriendStatus::ONLINE) status += " " + f.gameCode;
  }
  messageTargetNameLabel->SetText(RichText::EscapeMarkup(f.friendName + " (" + FriendsRules::Trim(status) + ")"));
}

// Rebuilds the rows from the service, then settles the selection against them. The button states
// and highlights come last because they depend on whether the selection survived.
void FriendsMessageController::PopulateFriendsList() {
  for (auto& row : friendsList)
    if (row) platform::Object::DestroyImmediate(row->gameObject());
  friendsList.clear();
  const auto& open = Social().GetOpenConversations();
  if (playerListContentGO)
    for (const Friend& f : Social().GetFriends()) {
      if (std::find(open.begin(), open.end(), f.friendName) == open.end()) continue;
      auto* row = platform::Templates::Instantiate<FriendToMessageTemplate>(friendTemplate, playerListContentGO.Get());
      // The remaining friends use the same template and parent, so the loop stops at the first row
      // that cannot be made.
      if (!row) break;
      row->friendsMessageController = this;
      row->gameObject()->SetActive(true);
      row->SetData(f);
      friendsList.emplace_back(row);
      // The row is already in the list, so the numbering starts at 1.
      row->gameObject()->SetName("friend " + std::to_string(friendsList.size()));
      row->ShowSplat(Social().DoesFriendHaveUnreadChatMessage(f.friendName));
    }
  // The partner may have changed, left the friends list or had the conversation closed. A matching
  // row supplies a fresh copy; without one the selection, title and lines are cleared.
  if (m_selectedFriend) {
    const FriendToMessageTemplate* match = nullptr;
    for (auto& row : friendsList)
      if (row && row->MessageFriend.friendName == m_selectedFriend->friendName) match = row.Get();
    if (match) {
      m_selectedFriend = match->MessageFriend;
      SetTitleText(*m_selectedFriend);
    } else {
      m_selectedFriend.reset();
      if (messageTargetNameLabel) messageTargetNameLabel->SetText(l10n("GUI_NOTIFICATIONS_SELECT_A_FRIEND"));
      ClearLines();
    }
  }
  SetChatSubmitButtonState();
  SetGameInviteButtonState();
  for (auto& row : friendsList)
    if (row) row->SetSelected(m_selectedFriend && row->MessageFriend.friendName == m_selectedFriend->friendName);
  Social().RaiseOnRequestRefreshFandNSplat();
}

void FriendsMessageController::ClearLines() {
  for (auto& line : messagesList)
    if (line) platform::Object::DestroyImmediate(line->gameObject());
  messagesList.clear();
}

// Puts a line on screen and leaves the conversation records alone, so text that should survive a
// redraw must also be stored by the caller. Returns null when there is no container or the
// template yields no line.
FriendChatLine* FriendsMessageController::AddLine(FriendChatLine::Kind kind, const std::string& message, const std::string& code) {
  if (!chatListContentGO) return nullptr;
  using K = FriendChatLine::Kind;
  const std::string& key = kind == K::Self ? listItemTemplateSelf
                           : kind == K::Invite ? inviteListItemTemplate
                           : kind == K::Notice ? noticeListItemTemplate
                                               : listItemTemplateOther;
  auto* line = platform::Templates::Instantiate<FriendChatLine>(key, chatListContentGO.Get());
  if (!line) return nullptr;
  line->gameObject()->SetActive(true);
  line->SetLine(kind, message, code);
  messagesList.emplace_back(line);
  return line;
}

namespace {
FriendChatLine::Kind KindOf(const Contents& record, const std::string& me) {
  // Tested before the sender, because stored notices carry the player's own name in from and would
  // otherwise be drawn as the player's messages.
  if (record.type == ContentsType::FriendMessageContents_Notice) return FriendChatLine::Kind::Notice;
  if (record.from == me) return FriendChatLine::Kind::Self;
  return record.type == ContentsType::FriendMessageContents_GameInvite ? FriendChatLine::Kind::Invite : FriendChatLine::Kind::Other;
}
}  // namespace

void FriendsMessageController::PopulateActiveMessages() {
  // While the window is hidden nothing is drawn or marked read, so unread marks last until it is
  // opened.
  if (!gameObject()->activeInHierarchy()) return;
  ClearLines();
  if (!m_selectedFriend) return;
  const auto& conversations = Social().GetFriendMessages();
  // find is used rather than operator[], so looking at a partner without messages adds no empty
  // conversation to the service.
  const auto found = conversations.find(m_selectedFriend->friendName);
  if (found == conversations.end()) return;
  Social().SetMessagesAsRead(m_selectedFriend->friendName);
  const std::string me = MyName();
  for (const Contents& record : found->second) AddLine(KindOf(record, me), record.message, record.code);
  Social().RemoveChatMessageNotificationsForFriend(m_selectedFriend->friendName);
}

// Brings rows and lines up to date after the service reports a change. The selected partner's
// newest record is appended as a line, while other partners only have their unread mark refreshed.
void FriendsMessageController::HandleOnFriendMessagesUpdated() {
  const auto& conversations = Social().GetFriendMessages();
  const bool active = gameObject()->activeInHierarchy();
  const std::string me = MyName();
  for (auto& row : friendsList) {
    if (!row) continue;
    const auto found = conversations.find(row->MessageFriend.friendName);
    if (found == conversations.end()) continue;
    const FriendsService::Conversation& conversation = found->second;
    if (m_selectedFriend && row->MessageFriend.friendName == m_selectedFriend->friendName) {
      if (conversation.empty()) continue;
      const Contents& last = conversation.back();
      // SendFriendMessage and the invite notice store their records as READ and draw the line
      // themselves. Stopping here keeps those lines from appearing twice.
      if (last.state == Contents::READ) {
        row->ShowSplat(false);
        continue;
      }
      // With the window hidden the record is not marked here, and the row shows its unread mark
      // instead.
      if (active) Social().SetMessagesAsRead(m_selectedFriend->friendName);
      AddLine(KindOf(last, me), last.message, last.code);
      if (MessageSoundAllowed()) PlaySound(Sounds::MESSAGE_IN_OUT);
      row->ShowSplat(!active);
    } else if (row->MessageFriend.friendName == me) {
      Social().SetMessagesAsRead(me);
      row->ShowSplat(false);
    } else {
      row->ShowSplat(std::any_of(conversation.begin(), conversation.end(), [](const Contents& c) { return c.state == Contents::UNREAD; }));
    }
  }
}

void FriendsMessageController::SendFriendMessage() {
  if (!messageInputText) return;
  const std::string text = messageInputText->text();
  // With no partner selected the offline flag is false, so empty and blocked text still get their
  // answer before the partner check further down.
  switch (FriendsRules::CheckSend(text, m_selectedFriend && m_selectedFriend->friendStatus == FriendStatus::OFFLINE)) {
    case FriendsRules::SendCheck::Empty:
      PlayErrorSound();
      FocusInput();
      return;
    case FriendsRules::SendCheck::Blocked:
      // This notice and the offline one are not stored in the conversation, so the next redraw
      // drops them. Blocked text stays in the field to be edited, while the offline case clears
      // it.
      AddLine(FriendChatLine::Kind::Notice, l10n("GUI_CHAT_LINK_BLOCKED"));
      PlayErrorSound();
      FocusInput();
      return;
    case FriendsRules::SendCheck::Offline:
      AddLine(FriendChatLine::Kind::Notice, l10n("GUI_FRIEND_CHAT_OFFLINE"));
      PlayErrorSound();
      messageInputText->SetText("");
      FocusInput();
      return;
    case FriendsRules::SendCheck::Send:
      break;
  }
  // Sending needs a partner: without one the button is not offered, and a submit does nothing.
  if (!m_selectedFriend) return;
  Contents record;
  // Stored as READ so that HandleOnFriendMessagesUpdated does not draw the line or play the sound
  // a second time.
  record.state = Contents::READ;
  record.from = MyName();
  record.message = text;
  // operator[] creates the conversation when this is the first message to the partner.
  Social().GetFriendMessages()[m_selectedFriend->friendName].push_back(record);
  Social().SendFriendMessage(m_selectedFriend->friendName, text);
  AddLine(FriendChatLine::Kind::Self, text);
  PlaySound(Sounds::MESSAGE_IN_OUT);
  messageInputText->SetText("");
  FocusInput();
}

void FriendsMessageController::SetChatSubmitButtonState() {
  if (!submitBtn) return;
  submitBtn->SetInteractable(FriendsRules::SubmitInteractable(messageInputText ? messageInputText->text() : std::string(),
                                                              m_selectedFriend.has_value(),
                                                              m_selectedFriend && m_selectedFriend->friendStatus == FriendStatus::OFFLINE));
}

// Gathers the inputs afresh on each call, so it must be called after a change to the selection,
// the cool-down or the lobby phase. The label is set even when the button ends up hidden.
void FriendsMessageController::SetGameInviteButtonState() {
  if (!gameInviteButton) return;
  FriendsRules::InviteButtonInput input;
  input.friendSelected = m_selectedFriend.has_value();
  input.friendOffline = m_selectedFriend && m_selectedFriend->friendStatus == FriendStatus::OFFLINE;
  input.coolingDown = cooldown_.Running();
  input.lobbyPhase = Gamewise::IsLobbyPhase();
  input.tutorial = Gamewise::IsTutorialMode();
  if (inviteButtonText) inviteButtonText->SetText(l10n(Gamewise::InPartyLobby() ? "GUI_GAME_SEND_PARTY_INVITE" : "GUI_GAME_SEND_INVITE"));
  SetActive(gameInviteButton, FriendsRules::InviteButtonShown(input));
}

void FriendsMessageController::OnGameInviteClick() {
  PlayClickSound();
  if (!m_selectedFriend) return;
  Social().SendGameInvite(m_selectedFriend->friendName);
  // Started before the button state is set below, which then sees it running and hides the button.
  cooldown_.Start();
  // The name goes in unescaped because Redraw escapes the whole notice when it is drawn.
  AddFriendGameInviteSentMessage(ReplaceAll(l10n("GUI_NOTIFICATION_YOU_INVITED_NAME"), "%name%", m_selectedFriend->friendName));
  SetGameInviteButtonState();
  FocusInput();
}

void FriendsMessageController::AddFriendGameInviteSentMessage(const std::string& text) {
  if (!m_selectedFriend) return;
  Contents record;
  record.state = Contents::READ;
  record.from = MyName();
  record.message = text;
  // The type marks this as a notice although from is the player. Being stored, it comes back
  // whenever the conversation is redrawn.
  record.type = ContentsType::FriendMessageContents_Notice;
  Social().GetFriendMessages()[m_selectedFriend->friendName].push_back(record);
  AddLine(FriendChatLine::Kind::Notice, text);
}

void FriendsMessageController::Close() {
  Hub().IsFriendsChatOpen.Set(false);
  gameObject()->SetActive(false);
}

void FriendsMessageController::HandleOnClickClose() {
  PlayClickSound();
  Close();
}

// Takes the partner's latest invite out of the conversation and raises OnInviteAnswered if a
// notification for that partner is found. Without an invite nothing is raised and only the input
// is focused.
void FriendsMessageController::AnswerNewestInvite(bool accept) {
  PlayClickSound();
  if (!m_selectedFriend) return;
  auto& conversations = Social().GetFriendMessages();
  const auto found = conversations.find(m_selectedFriend->friendName);
  if (found != conversations.end()) {
    FriendsService::Conversation& conversation = found->second;
    const auto invite = std::find_if(conversation.rbegin(), conversation.rend(),
                                     [](const Contents& c) { return c.type == ContentsType::FriendMessageContents_GameInvite; });
    if (invite != conversation.rend()) {
      const Notification* newest = nullptr;
      for (const Notification& n : Social().GetNotifications())
        if (n.text == m_selectedFriend->friendName) newest = &n;
      // erase needs a forward iterator, and base() of a reverse one points one element further on.
      // With five records and the invite at index 3, invite.base() is index 4 and
      // std::next(invite).base() is index 3. Erasing before the event also means that a handler
      // calling RemoveMatchingFriendInviteMessage cannot leave this iterator stale.
      conversation.erase(std::next(invite).base());
      if (newest) OnInviteAnswered.Raise(*newest, accept);
      PopulateActiveMessages();
    }
  }
  FocusInput();
}

void FriendsMessageController::OnConfirmClick() { AnswerNewestInvite(true); }
void FriendsMessageController::OnDenyClick() { AnswerNewestInvite(false); }

void FriendsMessageController::RemoveMatchingFriendInviteMessage(const Notification& n) {
  if (n.type != NotificationType::GameInvite) return;
  auto& conversations = Social().GetFriendMessages();
  const auto found = conversations.find(n.text);
  if (found == conversations.end()) return;
  // The code must match too, so the partner's invites to other games stay. Only records change
  // here; lines already drawn follow at the next PopulateActiveMessages.
  std::erase_if(found->second, [&](const Contents& c) { return c.type == ContentsType::FriendMessageContents_GameInvite && c.code == n.code; });
}

void FriendsMessageController::OnEnterHome() {
  // Forgets the last lobby, so that Update sees the next one as a change.
  m_messagesAvailable = false;
  SetGameInviteButtonState();
}
