#pragma once
// The private-message window beside the friends panel: a column of conversation partners, the
// open conversation's lines and a text input, with a game-invite button and its cool-down.
// Conversations live in FriendsService; the window shows them, adds the player's own lines and
// notices, marks messages read and asks the service to send. A friend's text is shown escaped;
// the client's own notices are lines of their own kind.

#include <optional>
#include <string>
#include <vector>

#include "client/home/friends/FriendsRules.h"
#include "client/shell/friends/FriendsService.h"
#include "client/ui/UIController.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UiElements.h"

class FriendsMessageController;
class FWK_InputField;

// One line of a conversation.
class FriendChatLine final : public UIController {
 public:
  enum class Kind { Other, Self, Invite, Notice };
  platform::Ref<platform::TextLabel> text;
  Kind kind = Kind::Other;
  std::string code;
  std::string shownText;  // what the line shows, as set

  void SetLine(Kind lineKind, const std::string& message, const std::string& inviteCode = {});
  void OnDestroy() override { hideCodes_ = {}; }

 private:
  void Redraw(bool hideCodes);
  std::string message_;
  platform::Subscription hideCodes_;
};

class FriendToMessageTemplate final : public UIController, public platform::IPointerEnterHandler, public platform::IPointerExitHandler {
 public:
  platform::Ref<platform::Button> button;
  platform::Ref<platform::TextLabel> friendName;
  platform::Ref<platform::GameObject> highlight, splat;
  FriendsMessageController* friendsMessageController = nullptr;
  platform::Color onlineColor{0.45f, 0.9f, 0.5f, 1};
  platform::Color offlineColor{0.6f, 0.6f, 0.62f, 1};
  Friend MessageFriend;
  bool m_selected = false;

  void Awake() override;
  void SetData(const Friend& f);
  void SetSelected(bool selected);
  void ShowSplat(bool shown) { SetActive(splat, shown); }
  void OnPointerEnter(platform::PointerEventData&) override { SetActive(highlight, true); }
  void OnPointerExit(platform::PointerEventData&) override { SetActive(highlight, m_selected); }
};

class FriendsMessageController final : public UIController {
 public:
  std::string listItemTemplateOther, listItemTemplateSelf, inviteListItemTemplate, noticeListItemTemplate, friendTemplate;
  platform::Ref<platform::RectTransform> chatListContentGO, playerListContentGO;
  platform::Ref<platform::Button> gameInviteButton, submitBtn;
  platform::Ref<platform::TextLabel> inviteButtonText, messageTargetNameLabel;
  platform::Ref<FWK_InputField> messageInputText;

  std::vector<platform::Ref<FriendToMessageTemplate>> friendsList;
  std::vector<platform::Ref<FriendChatLine>> messagesList;
  bool m_messagesAvailable = false;
  // Raised when Join or Decline answers the open conversation's newest game invite, with the
  // partner's notification and whether it was accepted. Whoever holds the window (the friends
  // panel) answers it as the notification's own row would; the window only drops the line.
  platform::Event<const Notification&, bool> OnInviteAnswered;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;

  const Friend* SelectedFriend() const { return m_selectedFriend ? &*m_selectedFriend : nullptr; }
  void ToggleMessages(bool leaveOpenIfOpen);
  void SelectMessageRecipient(const Friend& f);
  void AddMessageRecipientInBackground(const Friend& f);
  void SendFriendMessage();
  void OnGameInviteClick();
  void Close();
  void HandleOnClickClose();
  void PopulateFriendsList();
  void PopulateActiveMessages();
  void SetTitleText(const Friend& f);
  void SetGameInviteButtonState();
  void SetChatSubmitButtonState();
  void AddFriendGameInviteSentMessage(const std::string& text);
  void OnConfirmClick();
  void OnDenyClick();
  void RemoveMatchingFriendInviteMessage(const Notification& n);
  void OnEnterHome();
  const FriendsRules::InviteCooldown& inviteCooldown() const { return cooldown_; }

 private:
  FriendChatLine* AddLine(FriendChatLine::Kind kind, const std::string& message, const std::string& code = {});
  void ClearLines();
  void HandleOnFriendMessagesUpdated();
  void AnswerNewestInvite(bool accept);
  void FocusInput();
  std::optional<Friend> m_selectedFriend;
  FriendsRules::InviteCooldown cooldown_;
  platform::SubscriptionSet subscriptions_;
};
