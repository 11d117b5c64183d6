#pragma once
// The rows of the non-pooled chat window: one object per chat-log line, each building its own
// text from its entry. A row picks its line (most through the shared line builders and
// decoders), decodes the mention codes where its kind shows them, takes its colours, and
// removes itself when its kind has no line for the entry. The friend chat row of the friends
// panel shares the base.
//
// Every row decides the same few things, so a kind says only what differs (ChatLogLineRow):
// the entry type it accepts, its encoded line, whether it decodes it, what an empty line does,
// how it colours itself and which filtered player it involves.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "client/chat/ChatRowStyle.h"
#include "client/chat/ChatRowTypes.h"
#include "client/ui/UIController.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "rules/chatlog/ChatLogEnums.h"
#include "rules/records/GamePhases.h"
#include "rules/roles/RoleEnums.h"

class ChatLogEntryBase;
class ChatLogMessage;
class ClientFeedbackMessage;
class IMentionPanelSeam;
namespace platform {
class Animator;
class GameObject;
class Image;
class TextLabel;
}  // namespace platform

class BaseHudChatLogListItem : public UIController, public ChatRowStyle {
 public:
  // The row's label; the other parts of the row template (ChatRowStyle) may be absent.
  platform::TextLabel* chatText = nullptr;
  bool ShouldPlay = false;
  bool isValidated = false;
  bool m_showNamesHostOption = true;
  // The template's named colour pairs.
  std::vector<HudChatStyle> ChatStyles;

  void Start() override;
  // Builds the row's text; a plain call after the text was built does nothing.
  virtual void Validate(IMentionPanelSeam* mentionPanel, GamePhase chatPhase, bool overrideToRevalidate);
  // Whether the row's line concerns the player at seat p (0-based); `filter` is p + 1.
  virtual bool Involves(int32_t p, int32_t filter) const;
  // Rows that show player names rebuild when the names change before the game.
  virtual bool ShowsPlayerNames() const { return false; }

  void SetChatWindowType(ChatWindowType type);
  // Stores the message and builds the row from it.
  void SetChatLogMessage(std::shared_ptr<ChatLogMessage> message);

  // The row's entry type, or NONE without a message.
  ChatType entryType() const;
  // True once the row destroyed itself for want of a line.
  bool removed() const { return removed_; }

 protected:
  platform::TextLabel* ColouredText() const override { return chatText; }
  // The style of that name gives both colours; a missing one is logged and changes nothing.
  void ApplyNamedStyle(const std::string& name) { ApplyChatStyleNamed(&ChatStyles, name); }
  void ApplyFirstStyle();
  // The localisation's style of a key, applied by name when it has one.
  void ApplyLocalizedStyle(const std::string& key);
  void RemoveSelf();
  // Rows that validate once more when they start.
  virtual bool ValidatesOnStart() const { return false; }

 private:
  bool removed_ = false;
};

// A row with an icon of its own.
class BaseHudImageChatLogListItem : public BaseHudChatLogListItem {
 public:
  platform::Image* ItemImage = nullptr;

 protected:
  // The icon takes the text's colour.
  void TintImage();
};

namespace ChatLogRowsDetail {

// What an empty line does to its row.
enum class EmptyLine { Remove, Show, Leave };

struct Line {
  std::string text;
  bool decode = true;
  EmptyLine empty = EmptyLine::Remove;
  bool markValidated = true;
};

// The shared validation over either base.
template <typename Base>
class ChatLogLineRow : public Base {
 public:
  void Validate(IMentionPanelSeam* mentionPanel, GamePhase chatPhase, bool overrideToRevalidate) override;

 protected:
  virtual ChatType AcceptedType() const = 0;
  virtual Line BuildLine(const ChatLogEntryBase& entry) = 0;
  // The decoded text with what goes in front of it (a speaker's headshot).
  virtual std::string Finish(const ChatLogEntryBase&, std::string text) { return text; }
  virtual void Colour(const ChatLogEntryBase&) {}
  // The row rebuilds on every validation (the lobby's speakers, whose names change).
  virtual bool AlwaysRebuilds(GamePhase) const { return false; }
  virtual void OnWrongEntry() {}
  // The line through the decoder of a pooled line kind (the two windows share them).
  std::string SharedLine(ChatItemType kind, const ChatLogMessage& message) const;
};

extern template class ChatLogLineRow<BaseHudChatLogListItem>;
extern template class ChatLogLineRow<BaseHudImageChatLogListItem>;

// A row kind: the entry type it accepts. The kind builds its line, colours itself and says
// which filtered player its line involves.
template <typename Base, ChatType kType>
class ChatLogRow : public ChatLogLineRow<Base> {
 protected:
  ChatType AcceptedType() const override { return kType; }
};

}  // namespace ChatLogRowsDetail

class HudPlayerChatLogListItem : public ChatLogRowsDetail::ChatLogRow<BaseHudChatLogListItem, ChatType::CHAT> {
 public:
  Color4 ChatNameNormalColor{1, 1, 1, 1};
  Color4 ChatNameDeadColor{0.6f, 0.6f, 0.6f, 1};
  int32_t position = 0;
  bool ShowsPlayerNames() const override { return true; }
  bool Involves(int32_t p, int32_t filter) const override;

 protected:
  ChatLogRowsDetail::Line BuildLine(const ChatLogEntryBase& entry) override;
  void Colour(const ChatLogEntryBase& entry) override;
  std::string Finish(const ChatLogEntryBase& entry, std::string text) override;
  bool AlwaysRebuilds(GamePhase phase) const override;
};

class HudPlayerWhisperChatLogListItem
    : public ChatLogRowsDetail::ChatLogRow<BaseHudChatLogListItem, ChatType::WHISPER> {
 public:
  Color4 WhisperTextColor{1, 1, 1, 1};
  int32_t whispererId = 0;
  int32_t whispereeId = 0;
  bool Involves(int32_t p, int32_t filter) const override;

 protected:
  ChatLogRowsDetail::Line BuildLine(const ChatLogEntryBase& entry) override;
  void Colour(const ChatLogEntryBase& entry) override;
};

class HudPlayerIsWhisperingChatLogListItem
    : public ChatLogRowsDetail::ChatLogRow<BaseHudChatLogListItem, ChatType::WHISPER> {
 public:
  Color4 IsWhisperingTextColor{1, 1, 1, 1};
  int32_t whispererId = 0;
  int32_t whispereeId = 0;
  bool Involves(int32_t p, int32_t filter) const override;

 protected:
  ChatLogRowsDetail::Line BuildLine(const ChatLogEntryBase& entry) override;
  void Colour(const ChatLogEntryBase& entry) override;
};

// Rows coloured by their template's first style, or by a style the line names.
class HudFactionTargetSelectionChatLogListItem
    : public ChatLogRowsDetail::ChatLogRow<BaseHudChatLogListItem, ChatType::FACTION_TARGET_SELECTION> {
 public:
  bool Involves(int32_t p, int32_t filter) const override;

 protected:
  ChatLogRowsDetail::Line BuildLine(const ChatLogEntryBase& entry) override;
  void Colour(const ChatLogEntryBase& entry) override;
};

class HudTrialVoteChatLogListItem : public ChatLogRowsDetail::ChatLogRow<BaseHudChatLogListItem, ChatType::TRIAL_VOTE> {
 public:
  bool Involves(int32_t p, int32_t filter) const override;

 protected:
  ChatLogRowsDetail::Line BuildLine(const ChatLogEntryBase& entry) override;
  void Colour(const ChatLogEntryBase& entry) override;
};

class HudJudgmentVoteChatLogListItem
    : public ChatLogRowsDetail::ChatLogRow<BaseHudChatLogListItem, ChatType::JUDGMENT_VOTE> {
 public:
  bool Involves(int32_t p, int32_t filter) const override;

 protected:
  ChatLogRowsDetail::Line BuildLine(const ChatLogEntryBase& entry) override;
  void Colour(const ChatLogEntryBase& entry) override;
};

class HudTrialVerdictChatLogListItem
    : public ChatLogRowsDetail::ChatLogRow<BaseHudChatLogListItem, ChatType::TRIAL_VERDICT> {
 public:
  bool Involves(int32_t p, int32_t filter) const override;

 protected:
  ChatLogRowsDetail::Line BuildLine(const ChatLogEntryBase& entry) override;
  void Colour(const ChatLogEntryBase& entry) override;
};

class HudTargetSelectionChatLogListItem
    : public ChatLogRowsDetail::ChatLogRow<BaseHudChatLogListItem, ChatType::TARGET_SELECTION> {
 public:
  bool Involves(int32_t p, int32_t filter) const override;

 protected:
  ChatLogRowsDetail::Line BuildLine(const ChatLogEntryBase& entry) override;
  void Colour(const ChatLogEntryBase& entry) override;
};

class HudWhoDiedChatLogListItem : public ChatLogRowsDetail::ChatLogRow<BaseHudChatLogListItem, ChatType::WHO_DIED> {
 public:
  bool Involves(int32_t p, int32_t filter) const override;

 protected:
  ChatLogRowsDetail::Line BuildLine(const ChatLogEntryBase& entry) override;
  void Colour(const ChatLogEntryBase& entry) override;
};

class HudWhoDiedRoleChatLogListItem : public ChatLogRowsDetail::ChatLogRow<BaseHudChatLogListItem, ChatType::WHO_DIED> {
 public:
  bool Involves(int32_t p, int32_t filter) const override;

 protected:
  ChatLogRowsDetail::Line BuildLine(const ChatLogEntryBase& entry) override;
  void Colour(const ChatLogEntryBase& entry) override;
};

class HudDoomDiedChatLogListItem : public ChatLogRowsDetail::ChatLogRow<BaseHudChatLogListItem, ChatType::DOOM_DIED> {
 public:
  bool Involves(int32_t p, int32_t filter) const override;

 protected:
  ChatLogRowsDetail::Line BuildLine(const ChatLogEntryBase& entry) override;
  void Colour(const ChatLogEntryBase& entry) override;
};

class HudGameMessageChatLogListItem
    : public ChatLogRowsDetail::ChatLogRow<BaseHudChatLogListItem, ChatType::GAME_MESSAGE> {
 public:
  bool Involves(int32_t p, int32_t filter) const override;

 protected:
  ChatLogRowsDetail::Line BuildLine(const ChatLogEntryBase& entry) override;
  void Colour(const ChatLogEntryBase& entry) override;
};

class HudTransformGameMessageChatLogListItem
    : public ChatLogRowsDetail::ChatLogRow<BaseHudChatLogListItem, ChatType::GAME_MESSAGE> {
 public:
  bool Involves(int32_t p, int32_t filter) const override;

 protected:
  ChatLogRowsDetail::Line BuildLine(const ChatLogEntryBase& entry) override;
  void Colour(const ChatLogEntryBase& entry) override;
};

class HudBetMessageChatLogListItem : public ChatLogRowsDetail::ChatLogRow<BaseHudChatLogListItem, ChatType::BET> {
 public:
  bool Involves(int32_t p, int32_t filter) const override;

 protected:
  ChatLogRowsDetail::Line BuildLine(const ChatLogEntryBase& entry) override;
  void Colour(const ChatLogEntryBase& entry) override;
};

class HudWhoKilledChatLogListItem : public ChatLogRowsDetail::ChatLogRow<BaseHudChatLogListItem, ChatType::WHO_DIED> {
 public:
  // Writes the lynch line of the dead player; the role and faction are not shown.
  void HandleTrialRoleReveal(int32_t playerId, Role role, FactionType faction);
  bool Involves(int32_t p, int32_t filter) const override;

 protected:
  ChatLogRowsDetail::Line BuildLine(const ChatLogEntryBase& entry) override;
  void Colour(const ChatLogEntryBase& entry) override;
};

class HudVoteToRepickChatLogListItem
    : public ChatLogRowsDetail::ChatLogRow<BaseHudChatLogListItem, ChatType::VOTE_TO_REPICK> {
 public:
  bool Involves(int32_t p, int32_t filter) const override;

 protected:
  ChatLogRowsDetail::Line BuildLine(const ChatLogEntryBase& entry) override;
  void Colour(const ChatLogEntryBase& entry) override;
  bool ValidatesOnStart() const override { return true; }
};

class HudVoteToStartChatLogListItem
    : public ChatLogRowsDetail::ChatLogRow<BaseHudChatLogListItem, ChatType::VOTE_TO_START> {
 public:
  bool Involves(int32_t p, int32_t filter) const override;

 protected:
  ChatLogRowsDetail::Line BuildLine(const ChatLogEntryBase& entry) override;
  void Colour(const ChatLogEntryBase& entry) override;
  bool ValidatesOnStart() const override { return true; }
};

class HudDayNightChatLogListItem : public ChatLogRowsDetail::ChatLogRow<BaseHudChatLogListItem, ChatType::DAY_NIGHT> {
 public:
  platform::GameObject* DayIconGO = nullptr;
  platform::GameObject* NightIconGO = nullptr;
  platform::Image* Filigree_L = nullptr;
  platform::Image* Filigree_R = nullptr;
  std::string DayFiligree;
  std::string NightFiligree;
  Color4 DayTextColor{1, 1, 1, 1};
  Color4 NightTextColor{1, 1, 1, 1};
  bool Involves(int32_t p, int32_t filter) const override;

 protected:
  ChatLogRowsDetail::Line BuildLine(const ChatLogEntryBase& entry) override;
  void Colour(const ChatLogEntryBase& entry) override;
};

class HudTrialsRemainingChatLogListItem
    : public ChatLogRowsDetail::ChatLogRow<BaseHudChatLogListItem, ChatType::TRIALS_REMAINING> {
 public:
  HudChatStyle chatStyle;
  bool Involves(int32_t p, int32_t filter) const override;

 protected:
  ChatLogRowsDetail::Line BuildLine(const ChatLogEntryBase& entry) override;
  void Colour(const ChatLogEntryBase& entry) override;
  void OnWrongEntry() override { RemoveSelf(); }
};

class HudCustomLookupChatLogListItem
    : public ChatLogRowsDetail::ChatLogRow<BaseHudChatLogListItem, ChatType::CUSTOM_LOOKUP> {
 public:
  platform::Image* itemImage = nullptr;
  std::string moonSprite;
  bool ShowsPlayerNames() const override { return true; }
  bool Involves(int32_t p, int32_t filter) const override;

 protected:
  ChatLogRowsDetail::Line BuildLine(const ChatLogEntryBase& entry) override;
  void Colour(const ChatLogEntryBase& entry) override;
};

class HudCustomTextChatLogListItem
    : public ChatLogRowsDetail::ChatLogRow<BaseHudImageChatLogListItem, ChatType::CUSTOM_TEXT> {
 public:
  bool ShowsPlayerNames() const override { return true; }
  bool Involves(int32_t p, int32_t filter) const override;

 protected:
  ChatLogRowsDetail::Line BuildLine(const ChatLogEntryBase& entry) override;
  void Colour(const ChatLogEntryBase& entry) override;
};

// A notice made on the client; it carries a feedback message instead of an entry.
class HudClientFeedbackChatListItem : public BaseHudImageChatLogListItem {
 public:
  Color4 CriticalColor{1, 0.2f, 0.2f, 1};
  Color4 WarningColor{1, 0.8f, 0.2f, 1};
  Color4 InfoColor{0.6f, 0.8f, 1, 1};
  Color4 SuccessColor{0.3f, 1, 0.4f, 1};
  std::string iconDefault;
  std::string iconCritical;
  std::string iconWarning;
  std::string iconInfo;
  std::string iconSuccess;

  const std::shared_ptr<ClientFeedbackMessage>& feedbackMessage() const { return _feedbackMessage; }
  // Stores the notice and builds the row from it.
  void SetFeedbackMessage(std::shared_ptr<ClientFeedbackMessage> message);
  void Validate(IMentionPanelSeam* mentionPanel, GamePhase chatPhase, bool overrideToRevalidate) override;

 protected:
  bool ValidatesOnStart() const override { return true; }

 private:
  std::shared_ptr<ClientFeedbackMessage> _feedbackMessage;
};

// One line of a private conversation in the friends panel. An invite shows its lobby code in
// bold, or a fixed text while the player hides lobby codes, and follows that setting.
class HudFriendChatListItem : public BaseHudChatLogListItem {
 public:
  std::string playerName;
  std::string code;

  bool ListeningForHideCodes() const { return _listeningForHideCodes; }
  // On: the invite text follows the hide-lobby-codes setting from now on.
  void SetListeningForHideCodes(bool listening);
  void SetTextForGameInvite(bool hideCodes);
  void Validate(IMentionPanelSeam*, GamePhase, bool) override {}
  void OnDestroy() override;

 private:
  bool _listeningForHideCodes = false;
  bool _hideCodesListenerInitialized = false;
  platform::Subscription hideCodesChanged_;
};
