#pragma once
// The rows of the non-pooled chat window: one object per chat-log line, each building its own
// text from its entry. A row picks its line (most through the shared line builders and
// decoders), decodes the mention codes where its kind shows them, takes its colours, and
// removes itself when its kind has no line for the entry. The friend chat row of the friends
// panel shares the base.
//
// Every row decides the same few things (ChatLogLineRow), and a kind says only what differs:
// the table of kinds (ChatLogRowKinds) gives the entry type each accepts, its shared line,
// whether it decodes it, what an empty line does, its look and which filtered player it
// involves (ChatRowRules); a kind's class adds a line it composes or colours it paints.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "client/chat/ChatRowRules.h"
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

// The line of a pooled line kind, through the decoders the two windows share: whether its
// mention codes are decoded and what an empty line does.
struct SharedLineOf {
  ChatItemType kind = ChatItemType::None;
  bool decode = true;
  EmptyLine empty = EmptyLine::Remove;
};

// How a row colours itself when its kind class paints nothing of its own.
enum class Look { AsBuilt, FirstStyle };

// What a row kind decides, as data: the entry type it accepts, the shared line it shows (none
// for a kind that builds its own), its look or the key whose localised style it takes, which
// filtered player its line involves (none: nobody), and whether it shows player names or
// validates once more when it starts.
struct LogRowKind {
  ChatType accepts = ChatType::NONE;
  SharedLineOf line{};
  Look look = Look::AsBuilt;
  StyleKeyRule styleKey = nullptr;
  Involvement involves = nullptr;
  bool showsPlayerNames = false;
  bool validatesOnStart = false;
};

// The shared validation over either base. Every decision a row makes is declared here once and
// answered from the row's kind (LogRowKind); a kind class overrides only what it does its own
// way: a line it composes, colours it paints, a rule that reads the row.
template <typename Base>
class ChatLogLineRow : public Base {
 public:
  void Validate(IMentionPanelSeam* mentionPanel, GamePhase chatPhase, bool overrideToRevalidate) override;
  bool Involves(int32_t p, int32_t filter) const override;
  bool ShowsPlayerNames() const override { return Kind().showsPlayerNames; }

 protected:
  virtual const LogRowKind& Kind() const = 0;
  bool ValidatesOnStart() const override { return Kind().validatesOnStart; }
  // The kind's shared line.
  virtual Line BuildLine(const ChatLogEntryBase& entry);
  // The decoded text with what goes in front of it (a speaker's headshot).
  virtual std::string Finish(const ChatLogEntryBase&, std::string text) { return text; }
  // The kind's keyed style or its look.
  virtual void Colour(const ChatLogEntryBase& entry);
  // The row rebuilds on every validation (the lobby's speakers, whose names change).
  virtual bool AlwaysRebuilds(GamePhase) const { return false; }
  virtual void OnWrongEntry() {}
  // The line through the decoder of a pooled line kind (the two windows share them).
  std::string SharedLine(ChatItemType kind, const ChatLogMessage& message) const;
};

extern template class ChatLogLineRow<BaseHudChatLogListItem>;
extern template class ChatLogLineRow<BaseHudImageChatLogListItem>;

// A row kind: the row class of one kind of line, over the base it is built on.
template <typename Base, const LogRowKind& kKind>
using ChatLogRow = RowOfKind<ChatLogLineRow<Base>, kKind>;

// A whisper's two parties, for its rows to keep; false for any other entry.
bool KeepWhisperParties(const ChatLogEntryBase& entry, int32_t& whispererId, int32_t& whispereeId);

// A whisper's row: keeps the two parties, then shows its kind's shared line.
template <const LogRowKind& kKind>
class WhisperLogRow : public ChatLogRow<BaseHudChatLogListItem, kKind> {
 public:
  int32_t whispererId = 0;
  int32_t whispereeId = 0;

 protected:
  Line BuildLine(const ChatLogEntryBase& entry) override {
    if (!KeepWhisperParties(entry, whispererId, whispereeId)) return {};
    return ChatLogRow<BaseHudChatLogListItem, kKind>::BuildLine(entry);
  }
};

}  // namespace ChatLogRowsDetail

// The kinds of row, one a line: what each differs in. Kinds without a shared line compose
// their own (their class says how).
namespace ChatLogRowKinds {
using ChatLogRowsDetail::EmptyLine;
using ChatLogRowsDetail::Look;
using ChatLogRowsDetail::LogRowKind;
using namespace ChatRowRules;
using K = ChatItemType;
inline constexpr LogRowKind kPlayer{
    .accepts = ChatType::CHAT, .involves = &SpeakerOrMentioned, .showsPlayerNames = true};
inline constexpr LogRowKind kPlayerWhisper{.accepts = ChatType::WHISPER,
                                           .line = {K::WhisperItem, true, EmptyLine::Show},
                                           .involves = &WhispererOrMentioned};
inline constexpr LogRowKind kPlayerIsWhispering{.accepts = ChatType::WHISPER,
                                                .line = {K::IsWhisperingItem, true, EmptyLine::Show}};
inline constexpr LogRowKind kFactionTargetSelection{.accepts = ChatType::FACTION_TARGET_SELECTION,
                                                    .look = Look::FirstStyle};
inline constexpr LogRowKind kTrialVote{.accepts = ChatType::TRIAL_VOTE,
                                       .line = {K::FinalTrialVoteItem},
                                       .look = Look::FirstStyle,
                                       .involves = &Voter};
inline constexpr LogRowKind kJudgmentVote{.accepts = ChatType::JUDGMENT_VOTE,
                                          .line = {K::JudgmentVoteItem},
                                          .look = Look::FirstStyle,
                                          .involves = &VoterOrDefendant};
inline constexpr LogRowKind kTrialVerdict{.accepts = ChatType::TRIAL_VERDICT,
                                          .line = {K::TrialVerdictItem},
                                          .look = Look::FirstStyle,
                                          .involves = &Defendant};
inline constexpr LogRowKind kTargetSelection{.accepts = ChatType::TARGET_SELECTION,
                                             .involves = &VoteTarget};
inline constexpr LogRowKind kWhoDied{
    .accepts = ChatType::WHO_DIED, .line = {K::WhoDiedItem}, .involves = &TheDead};
inline constexpr LogRowKind kWhoDiedRole{
    .accepts = ChatType::WHO_DIED, .line = {K::WhoDiedRoleItem}, .involves = &TheDead};
inline constexpr LogRowKind kWhoKilled{
    .accepts = ChatType::WHO_DIED, .line = {K::WhoKilledItem}, .involves = &TheDead};
// The doomed player's headshot and display name come whole; no codes to decode.
inline constexpr LogRowKind kDoomDied{
    .accepts = ChatType::DOOM_DIED, .line = {K::DoomDiedItem, false}, .involves = &TheDoomed};
inline constexpr LogRowKind kGameMessage{.accepts = ChatType::GAME_MESSAGE,
                                         .line = {K::GameMessageItem},
                                         .styleKey = &GameMessageStyleKey,
                                         .involves = &NamedByGameMessage};
inline constexpr LogRowKind kTransformGameMessage{
    .accepts = ChatType::GAME_MESSAGE, .line = {K::TransformGameItem}, .styleKey = &GameMessageStyleKey};
inline constexpr LogRowKind kBetMessage{
    .accepts = ChatType::BET, .line = {K::BetItem, true, EmptyLine::Show}, .styleKey = &BetStyleKey};
// Lobby votes: the voter's plain name.
inline constexpr LogRowKind kVoteToRepick{.accepts = ChatType::VOTE_TO_REPICK,
                                          .line = {K::VoteToRepickItem, false},
                                          .look = Look::FirstStyle,
                                          .validatesOnStart = true};
inline constexpr LogRowKind kVoteToStart{.accepts = ChatType::VOTE_TO_START,
                                         .line = {K::VoteToStartItem, false},
                                         .look = Look::FirstStyle,
                                         .validatesOnStart = true};
inline constexpr LogRowKind kDayNight{.accepts = ChatType::DAY_NIGHT,
                                      .line = {K::DayNightItem, false, EmptyLine::Show}};
inline constexpr LogRowKind kTrialsRemaining{.accepts = ChatType::TRIALS_REMAINING,
                                             .line = {K::TrialsRemainingItem, false}};
inline constexpr LogRowKind kCustomLookup{
    .accepts = ChatType::CUSTOM_LOOKUP, .line = {K::CustomLookupItem, false}, .showsPlayerNames = true};
inline constexpr LogRowKind kCustomText{.accepts = ChatType::CUSTOM_TEXT,
                                        .line = {K::CustomTextItem},
                                        .involves = &MentionedInCustomText,
                                        .showsPlayerNames = true};
}  // namespace ChatLogRowKinds

using ChatLogRowsDetail::ChatLogRow;

class HudPlayerChatLogListItem : public ChatLogRow<BaseHudChatLogListItem, ChatLogRowKinds::kPlayer> {
 public:
  Color4 ChatNameNormalColor{1, 1, 1, 1};
  Color4 ChatNameDeadColor{0.6f, 0.6f, 0.6f, 1};
  int32_t position = 0;

 protected:
  ChatLogRowsDetail::Line BuildLine(const ChatLogEntryBase& entry) override;
  std::string Finish(const ChatLogEntryBase& entry, std::string text) override;
  bool AlwaysRebuilds(GamePhase phase) const override;
};

class HudPlayerWhisperChatLogListItem : public ChatLogRowsDetail::WhisperLogRow<ChatLogRowKinds::kPlayerWhisper> {
 public:
  Color4 WhisperTextColor{1, 1, 1, 1};

 protected:
  void Colour(const ChatLogEntryBase& entry) override;
};

class HudPlayerIsWhisperingChatLogListItem
    : public ChatLogRowsDetail::WhisperLogRow<ChatLogRowKinds::kPlayerIsWhispering> {
 public:
  Color4 IsWhisperingTextColor{1, 1, 1, 1};
  // Either party it kept.
  bool Involves(int32_t p, int32_t filter) const override;

 protected:
  void Colour(const ChatLogEntryBase& entry) override;
};

// Target lines come whole from their builders.
class HudFactionTargetSelectionChatLogListItem
    : public ChatLogRow<BaseHudChatLogListItem, ChatLogRowKinds::kFactionTargetSelection> {
 protected:
  ChatLogRowsDetail::Line BuildLine(const ChatLogEntryBase& entry) override;
};

class HudTargetSelectionChatLogListItem
    : public ChatLogRow<BaseHudChatLogListItem, ChatLogRowKinds::kTargetSelection> {
 protected:
  ChatLogRowsDetail::Line BuildLine(const ChatLogEntryBase& entry) override;
  // Votes read green.
  void Colour(const ChatLogEntryBase& entry) override;
};

class HudTrialVoteChatLogListItem : public ChatLogRow<BaseHudChatLogListItem, ChatLogRowKinds::kTrialVote> {};
class HudJudgmentVoteChatLogListItem : public ChatLogRow<BaseHudChatLogListItem, ChatLogRowKinds::kJudgmentVote> {};
class HudTrialVerdictChatLogListItem : public ChatLogRow<BaseHudChatLogListItem, ChatLogRowKinds::kTrialVerdict> {};

class HudWhoDiedChatLogListItem : public ChatLogRow<BaseHudChatLogListItem, ChatLogRowKinds::kWhoDied> {
 protected:
  // The shared line of a who-died or a role step; any other step is logged and shows nothing.
  ChatLogRowsDetail::Line BuildLine(const ChatLogEntryBase& entry) override;
};

class HudWhoDiedRoleChatLogListItem : public ChatLogRow<BaseHudChatLogListItem, ChatLogRowKinds::kWhoDiedRole> {};
class HudDoomDiedChatLogListItem : public ChatLogRow<BaseHudChatLogListItem, ChatLogRowKinds::kDoomDied> {};

class HudWhoKilledChatLogListItem : public ChatLogRow<BaseHudChatLogListItem, ChatLogRowKinds::kWhoKilled> {
 public:
  // Writes the lynch line of the dead player; the role and faction are not shown.
  void HandleTrialRoleReveal(int32_t playerId, Role role, FactionType faction);

 protected:
  ChatLogRowsDetail::Line BuildLine(const ChatLogEntryBase& entry) override;
};

class HudGameMessageChatLogListItem : public ChatLogRow<BaseHudChatLogListItem, ChatLogRowKinds::kGameMessage> {};
class HudTransformGameMessageChatLogListItem
    : public ChatLogRow<BaseHudChatLogListItem, ChatLogRowKinds::kTransformGameMessage> {};
class HudBetMessageChatLogListItem : public ChatLogRow<BaseHudChatLogListItem, ChatLogRowKinds::kBetMessage> {};

class HudVoteToRepickChatLogListItem : public ChatLogRow<BaseHudChatLogListItem, ChatLogRowKinds::kVoteToRepick> {};
class HudVoteToStartChatLogListItem : public ChatLogRow<BaseHudChatLogListItem, ChatLogRowKinds::kVoteToStart> {};

class HudDayNightChatLogListItem : public ChatLogRow<BaseHudChatLogListItem, ChatLogRowKinds::kDayNight>,
                                   public DayNightOrnaments {
 public:
  Color4 DayTextColor{1, 1, 1, 1};
  Color4 NightTextColor{1, 1, 1, 1};

 protected:
  // The icon, ornaments and text colour of the day or the night.
  void Colour(const ChatLogEntryBase& entry) override;
};

class HudTrialsRemainingChatLogListItem
    : public ChatLogRow<BaseHudChatLogListItem, ChatLogRowKinds::kTrialsRemaining> {
 public:
  HudChatStyle chatStyle;

 protected:
  void Colour(const ChatLogEntryBase& entry) override;
  void OnWrongEntry() override { RemoveSelf(); }
};

class HudCustomLookupChatLogListItem : public ChatLogRow<BaseHudChatLogListItem, ChatLogRowKinds::kCustomLookup> {
 public:
  platform::Image* itemImage = nullptr;
  std::string moonSprite;

 protected:
  void Colour(const ChatLogEntryBase& entry) override;
};

class HudCustomTextChatLogListItem
    : public ChatLogRow<BaseHudImageChatLogListItem, ChatLogRowKinds::kCustomText> {
 protected:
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
