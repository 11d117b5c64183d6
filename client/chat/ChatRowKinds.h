#pragma once
// The row classes of the pooled chat: one per kind of line, each accepting one type of entry.
// They share one validation (ChatLineRow): decode the line's text when forced, fill the label,
// take the row's style, size the row. What a kind differs in is data (PoolRowKinds): the
// entry type it accepts, its warning for any other entry, its empty-text rule, whether it
// follows the players' names and lights on mentions of the player, the key of its style or
// its template's colours, and which lines of the filtered player it outlines
// in the chat log (ChatRowRules). A kind's class adds only its own decoding, style or extras.

#include <cstdint>
#include <string>

#include "client/chat/BaseChatPoolItem.h"
#include "client/chat/ChatRowRules.h"
#include "platform/core/Event.h"
#include "rules/chatlog/ChatLogEnums.h"

class ChatLogEntryBase;

namespace ChatRowKindsDetail {

enum class EmptyText { Warn, Stop, GoOn };
// The colours a row takes unless its kind names a style key: its template's style, or the
// colour its template gave it.
enum class RowColours { TemplateStyle, TemplateColour };

// What a pooled row kind decides, as data.
struct PoolRowKind {
  ChatType accepts = ChatType::NONE;
  // What the row expects, named in the warning when it is given an entry of another type.
  const char* expects = "";
  // The lines of the filtered player it outlines in the chat log; none: the base's rule.
  Involvement outline = nullptr;
  // The key whose localised style the row takes (its colour kept without one); none: `colours`.
  StyleKeyRule styleKey = nullptr;
  RowColours colours = RowColours::TemplateStyle;
  EmptyText empty = EmptyText::Warn;
  // The row re-decodes when the players' names change before the game.
  bool listensToPlayers = false;
  // The row lights its highlight when the local player is mentioned.
  bool highlightsMentions = false;
};

// A kind of a family: the family's traits, for entries of one type, outlined by `outline`.
constexpr PoolRowKind KindOf(PoolRowKind family, ChatType accepts, const char* expects,
                             Involvement outline = nullptr) {
  family.accepts = accepts;
  family.expects = expects;
  family.outline = outline;
  return family;
}

// The shared validation, on a base of either row form. Every decision a row makes is declared
// here once and answered from the row's kind; a kind class overrides only its own decoding,
// extras and style.
template <typename Base>
class ChatLineRow : public Base {
 public:
  void Validate(bool forceRevalidate) override;
  void SetOutline(const PooledChatLogFilterData& filter) override;
  void OnDisable() override;
  void OnDestroy() override;
  // Names changed while players create their characters: the line decodes again.
  void HandleOnPlayersUpdated(int32_t position);

 protected:
  virtual const PoolRowKind& Kind() const = 0;
  // The encoded text decoded; the speaker row puts the speaker's headshot in front first.
  virtual std::string DecodeLine(const ChatLogEntryBase& entry, const std::string& encodedText);
  virtual void Extras(const ChatLogEntryBase&) {}
  // The row's colours as its kind says.
  virtual void ApplyStyle(const ChatLogEntryBase& entry);

  // The row's colour set on the label again.
  void ReapplyColor() { this->SetChatColor(this->ChatColor()); }
  // The localisation's style for an id, applied when there is one; false when there is none.
  bool ApplyLocalizedStyle(const std::string& id);

 private:
  void ListenToPlayers();
  platform::Subscription playersUpdated_;
};

extern template class ChatLineRow<BaseChatPoolItem>;
extern template class ChatLineRow<BaseChatImagePoolItem>;

// A row kind: the row class of one kind of line, over the base it is built on.
template <typename Base, const PoolRowKind& kKind>
using ChatRow = RowOfKind<ChatLineRow<Base>, kKind>;

}  // namespace ChatRowKindsDetail

// The kinds of pooled row, by family: what each differs in.
namespace PoolRowKinds {
using ChatRowKindsDetail::KindOf;
using ChatRowKindsDetail::PoolRowKind;
using ChatRowKindsDetail::RowColours;
using enum ChatRowKindsDetail::EmptyText;
using namespace ChatRowRules;

// Lines players wrote light on mentions of the local player; a whisper or a tell shows even
// without a text.
inline constexpr PoolRowKind kSaid{.listensToPlayers = true, .highlightsMentions = true};
inline constexpr PoolRowKind kPrivate{.empty = GoOn, .highlightsMentions = true};
inline constexpr PoolRowKind kChat = KindOf(kSaid, ChatType::CHAT, "chatLogMessage", &SpeakerOrMentioned);
inline constexpr PoolRowKind kPlayerWhisper =
    KindOf(kPrivate, ChatType::WHISPER, "ChatLogWhisperMessageEntry", &WhisperPartyOrMentioned);
inline constexpr PoolRowKind kPlayerIsWhispering =
    KindOf(kPrivate, ChatType::WHISPER, "ChatLogWhisperMessageEntry", &WhisperParty);
inline constexpr PoolRowKind kElderTell =
    KindOf(kPrivate, ChatType::ELDER_TELL, "HudElderTellPoolItem", &TellPartyOrMentioned);

// Notices follow the players' names; game messages and bets take their feedback key's style.
inline constexpr PoolRowKind kNotice{.listensToPlayers = true};
inline constexpr PoolRowKind kClientFeedback = KindOf(kNotice, ChatType::CLIENT_FEEDBACK, "ChatLogClientFeedbackEntry");
inline constexpr PoolRowKind kCustomText =
    KindOf(kNotice, ChatType::CUSTOM_TEXT, "ChatLogCustomTextEntry", &MentionedInCustomText);
inline constexpr PoolRowKind kCustomLookup = KindOf(kNotice, ChatType::CUSTOM_LOOKUP, "ChatLogCustomLookupEntry");
inline constexpr PoolRowKind kGameMessage = KindOf({.styleKey = &GameMessageStyleKey}, ChatType::GAME_MESSAGE,
                                                   "ChatLogGameMessageEntry", &MentionedInLine);
inline constexpr PoolRowKind kTransformGameMessage =
    KindOf({.styleKey = &GameMessageStyleKey, .empty = GoOn}, ChatType::GAME_MESSAGE, "ChatLogGameMessageEntry");
inline constexpr PoolRowKind kBetMessage = KindOf({.styleKey = &BetStyleKey}, ChatType::BET, "chatLogMessage");

// Phases, votes and trials stop at an empty text, or show it.
inline constexpr PoolRowKind kStops{.empty = Stop};
inline constexpr PoolRowKind kShows{.empty = GoOn};
inline constexpr PoolRowKind kDayNight = KindOf(kShows, ChatType::DAY_NIGHT, "ChatLogDayNightEntry");
inline constexpr PoolRowKind kTargetSelection =
    KindOf(kStops, ChatType::TARGET_SELECTION, "ChatLogTargetSelectionFeedbackEntry", &VoteOrMentionedInLine);
inline constexpr PoolRowKind kFactionTargetSelection =
    KindOf(kStops, ChatType::FACTION_TARGET_SELECTION, "chatLogMessage", &TeammateOrTargets);
inline constexpr PoolRowKind kTrialVote = KindOf(kStops, ChatType::TRIAL_VOTE, "ChatLogTrialVoteEntry", &Voter);
inline constexpr PoolRowKind kTrialVerdict =
    KindOf(kStops, ChatType::TRIAL_VERDICT, "ChatLogTrialVerdictEntry", &Defendant);
inline constexpr PoolRowKind kTrialsRemaining =
    KindOf(kStops, ChatType::TRIALS_REMAINING, "ChatLogTrialsRemainingEntry");
inline constexpr PoolRowKind kVoteToRepick = KindOf(kStops, ChatType::VOTE_TO_REPICK, "ChatLogVoteToRepickEntry");
inline constexpr PoolRowKind kVoteToStart = KindOf(kStops, ChatType::VOTE_TO_START, "ChatLogVoteToStartEntry");
inline constexpr PoolRowKind kJudgmentVote =
    KindOf(kShows, ChatType::JUDGMENT_VOTE, "ChatLogJudgmentVoteEntry", &VoterOrDefendant);

// Deaths keep their template's colour.
inline constexpr PoolRowKind kDeath{.colours = RowColours::TemplateColour, .empty = Stop};
inline constexpr PoolRowKind kWhoDied = KindOf(kDeath, ChatType::WHO_DIED, "ChatLogWhoDiedEntry", &TheDead);
inline constexpr PoolRowKind kWhoKilled =
    KindOf(kDeath, ChatType::WHO_DIED, "ChatLogWhoDiedEntry - KilledBy", &TheDead);
inline constexpr PoolRowKind kWhoDiedRole = KindOf(kDeath, ChatType::WHO_DIED, "ChatLogWhoDiedEntry", &TheDead);
inline constexpr PoolRowKind kDoomDied =
    KindOf({.colours = RowColours::TemplateColour, .empty = GoOn}, ChatType::DOOM_DIED, "ChatLogDoomDiedEntry",
           &TheDoomed);
}  // namespace PoolRowKinds

using ChatRowKindsDetail::ChatRow;

// ---- speakers and private lines

class HudChatPoolItem final : public ChatRow<BaseChatPoolItem, PoolRowKinds::kChat> {
 protected:
  std::string DecodeLine(const ChatLogEntryBase& entry, const std::string& encodedText) override;
  void ApplyStyle(const ChatLogEntryBase& entry) override;
};

class HudPlayerWhisperPoolItem final : public ChatRow<BaseChatPoolItem, PoolRowKinds::kPlayerWhisper> {};

class HudPlayerIsWhisperingPoolItem final : public ChatRow<BaseChatPoolItem, PoolRowKinds::kPlayerIsWhispering> {
 public:
  int32_t whispererId = 0;
  int32_t whispereeId = 0;

 protected:
  void Extras(const ChatLogEntryBase& entry) override;
};

class HudElderTellPoolItem final : public ChatRow<BaseChatPoolItem, PoolRowKinds::kElderTell> {};

// ---- the client's and the server's notices

class HudClientFeedbackPoolItem final : public ChatRow<BaseChatImagePoolItem, PoolRowKinds::kClientFeedback> {
 protected:
  void ApplyStyle(const ChatLogEntryBase& entry) override;
};

class HudCustomTextPoolItem final : public ChatRow<BaseChatImagePoolItem, PoolRowKinds::kCustomText> {
 protected:
  void ApplyStyle(const ChatLogEntryBase& entry) override;
};

class HudCustomLookupPoolItem final : public ChatRow<BaseChatPoolItem, PoolRowKinds::kCustomLookup> {
 public:
  platform::Image* itemImage = nullptr;

 protected:
  void ApplyStyle(const ChatLogEntryBase& entry) override;
};

class HudGameMessagePoolItem final : public ChatRow<BaseChatPoolItem, PoolRowKinds::kGameMessage> {};
class HudTransformGameMessagePoolItem final : public ChatRow<BaseChatPoolItem, PoolRowKinds::kTransformGameMessage> {};
class HudBetMessagePoolItem final : public ChatRow<BaseChatPoolItem, PoolRowKinds::kBetMessage> {};

// ---- phases, votes and trials

class HudDayNightPoolItem final : public ChatRow<BaseChatPoolItem, PoolRowKinds::kDayNight>, public DayNightOrnaments {
 public:
  std::string chatStyleKey2;

 protected:
  void Extras(const ChatLogEntryBase& entry) override;
  void ApplyStyle(const ChatLogEntryBase& entry) override;
};

// A chosen target or a vote: a system line, with the notice icon in front like the others.
class HudTargetSelectionPoolItem final : public ChatRow<BaseChatImagePoolItem, PoolRowKinds::kTargetSelection> {
 public:
  std::string chatStyleKey2;

 protected:
  void ApplyStyle(const ChatLogEntryBase& entry) override;
};

class HudFactionTargetSelectionPoolItem final
    : public ChatRow<BaseChatImagePoolItem, PoolRowKinds::kFactionTargetSelection> {};
class HudTrialVotePoolItem final : public ChatRow<BaseChatPoolItem, PoolRowKinds::kTrialVote> {};
class HudTrialVerdictPoolItem final : public ChatRow<BaseChatPoolItem, PoolRowKinds::kTrialVerdict> {};
class HudTrialsRemainingPoolItem final : public ChatRow<BaseChatPoolItem, PoolRowKinds::kTrialsRemaining> {};
class HudVoteToRepickPoolItem final : public ChatRow<BaseChatPoolItem, PoolRowKinds::kVoteToRepick> {};
class HudVoteToStartPoolItem final : public ChatRow<BaseChatPoolItem, PoolRowKinds::kVoteToStart> {};
class HudJudgmentVotePoolItem final : public ChatRow<BaseChatPoolItem, PoolRowKinds::kJudgmentVote> {};

// ---- deaths

class HudWhoDiedPoolItem final : public ChatRow<BaseChatPoolItem, PoolRowKinds::kWhoDied> {};
class HudWhoKilledPoolItem final : public ChatRow<BaseChatPoolItem, PoolRowKinds::kWhoKilled> {};
class HudWhoDiedRolePoolItem final : public ChatRow<BaseChatPoolItem, PoolRowKinds::kWhoDiedRole> {};
class HudDoomDiedPoolItem final : public ChatRow<BaseChatPoolItem, PoolRowKinds::kDoomDied> {};
