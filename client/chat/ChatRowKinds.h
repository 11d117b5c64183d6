#pragma once
// The row classes of the pooled chat: one per kind of line, each accepting one type of entry.
// They share one validation (ChatLineRow): decode the line's text when forced, fill the label,
// take the row's style, size the row; each kind adds its empty-text rule, its style, its extras
// and, in the chat log, which lines of the filtered player it outlines.

#include <cstdint>
#include <string>

#include "client/chat/ChatRowBase.h"
#include "platform/core/Event.h"
#include "rules/chatlog/ChatLogEnums.h"

class ChatLogEntryBase;
namespace platform {
class GameObject;
}

namespace ChatRowKindsDetail {

enum class EmptyText { Warn, Stop, GoOn };

// The shared validation, on a base of either row form.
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
  virtual ChatType AcceptedType() const = 0;
  virtual const char* InvalidWarning() const = 0;
  virtual EmptyText OnEmpty() const { return EmptyText::Warn; }
  // Whether the row re-decodes when the players' names change before the game.
  virtual bool ListensToPlayers() const { return false; }
  // Whether the row lights its highlight when the local player is mentioned.
  virtual bool HighlightsMentions() const { return false; }
  // The encoded text decoded; the speaker row puts the speaker's headshot in front first.
  virtual std::string DecodeLine(const ChatLogEntryBase& entry, const std::string& encodedText);
  virtual void Extras(const ChatLogEntryBase&) {}
  // The row's colours; the base takes the template's style.
  virtual void ApplyStyle(const ChatLogEntryBase&) { this->SetChatStyle(this->chatStyleKey); }
  // Whether the line concerns the filter's player (p is the seat plus one); false: never lit.
  virtual bool Concerns(const ChatLogEntryBase&, int32_t) const { return false; }
  virtual bool HasOutlineRule() const { return false; }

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

// The player code of a seat counted from 1 inside a text.
bool ContainsPlayerCode(const std::string& text, int32_t number);

}  // namespace ChatRowKindsDetail

using ChatRowKindsDetail::ChatLineRow;
using ChatRowKindsDetail::EmptyText;

#define ZIRE_CHAT_ROW_COMMON(Name, Type, Warning)                             \
 protected:                                                                   \
  ChatType AcceptedType() const override { return ChatType::Type; }           \
  const char* InvalidWarning() const override { return Warning; }

class HudChatPoolItem final : public ChatLineRow<BaseChatPoolItem> {
  ZIRE_CHAT_ROW_COMMON(HudChatPoolItem, CHAT, "Unable to process invalid chatLogMessage.")
  bool ListensToPlayers() const override { return true; }
  bool HighlightsMentions() const override { return true; }
  std::string DecodeLine(const ChatLogEntryBase& entry, const std::string& encodedText) override;
  void ApplyStyle(const ChatLogEntryBase& entry) override;
  bool HasOutlineRule() const override { return true; }
  bool Concerns(const ChatLogEntryBase& entry, int32_t p) const override;
};

class HudPlayerWhisperPoolItem final : public ChatLineRow<BaseChatPoolItem> {
  ZIRE_CHAT_ROW_COMMON(HudPlayerWhisperPoolItem, WHISPER, "Unable to process invalid ChatLogWhisperMessageEntry.")
  EmptyText OnEmpty() const override { return EmptyText::GoOn; }
  bool HighlightsMentions() const override { return true; }
  bool HasOutlineRule() const override { return true; }
  bool Concerns(const ChatLogEntryBase& entry, int32_t p) const override;
};

class HudPlayerIsWhisperingPoolItem final : public ChatLineRow<BaseChatPoolItem> {
 public:
  int32_t whispererId = 0;
  int32_t whispereeId = 0;
  ZIRE_CHAT_ROW_COMMON(HudPlayerIsWhisperingPoolItem, WHISPER, "Unable to process invalid ChatLogWhisperMessageEntry.")
  EmptyText OnEmpty() const override { return EmptyText::GoOn; }
  bool HighlightsMentions() const override { return true; }
  void Extras(const ChatLogEntryBase& entry) override;
  bool HasOutlineRule() const override { return true; }
  bool Concerns(const ChatLogEntryBase& entry, int32_t p) const override;
};

class HudElderTellPoolItem final : public ChatLineRow<BaseChatPoolItem> {
  ZIRE_CHAT_ROW_COMMON(HudElderTellPoolItem, ELDER_TELL, "Unable to process invalid HudElderTellPoolItem.")
  EmptyText OnEmpty() const override { return EmptyText::GoOn; }
  bool HighlightsMentions() const override { return true; }
  bool HasOutlineRule() const override { return true; }
  bool Concerns(const ChatLogEntryBase& entry, int32_t p) const override;
};

class HudClientFeedbackPoolItem final : public ChatLineRow<BaseChatImagePoolItem> {
  ZIRE_CHAT_ROW_COMMON(HudClientFeedbackPoolItem, CLIENT_FEEDBACK,
                       "Unable to process invalid ChatLogClientFeedbackEntry.")
  bool ListensToPlayers() const override { return true; }
  void ApplyStyle(const ChatLogEntryBase& entry) override;
};

class HudCustomTextPoolItem final : public ChatLineRow<BaseChatImagePoolItem> {
  ZIRE_CHAT_ROW_COMMON(HudCustomTextPoolItem, CUSTOM_TEXT, "Unable to process invalid ChatLogCustomTextEntry.")
  bool ListensToPlayers() const override { return true; }
  void ApplyStyle(const ChatLogEntryBase& entry) override;
  bool HasOutlineRule() const override { return true; }
  bool Concerns(const ChatLogEntryBase& entry, int32_t p) const override;
};

class HudCustomLookupPoolItem final : public ChatLineRow<BaseChatPoolItem> {
 public:
  platform::Image* itemImage = nullptr;
  ZIRE_CHAT_ROW_COMMON(HudCustomLookupPoolItem, CUSTOM_LOOKUP, "Unable to process invalid ChatLogCustomLookupEntry.")
  bool ListensToPlayers() const override { return true; }
  void ApplyStyle(const ChatLogEntryBase& entry) override;
};

class HudGameMessagePoolItem : public ChatLineRow<BaseChatPoolItem> {
  ZIRE_CHAT_ROW_COMMON(HudGameMessagePoolItem, GAME_MESSAGE, "Unable to process invalid ChatLogGameMessageEntry.")
  void ApplyStyle(const ChatLogEntryBase& entry) override;
  bool HasOutlineRule() const override { return true; }
  bool Concerns(const ChatLogEntryBase& entry, int32_t p) const override;
};

class HudTransformGameMessagePoolItem final : public HudGameMessagePoolItem {
 protected:
  EmptyText OnEmpty() const override { return EmptyText::GoOn; }
  bool HasOutlineRule() const override { return false; }
};

class HudBetMessagePoolItem final : public ChatLineRow<BaseChatPoolItem> {
  ZIRE_CHAT_ROW_COMMON(HudBetMessagePoolItem, BET, "Unable to process invalid chatLogMessage.")
  void ApplyStyle(const ChatLogEntryBase& entry) override;
};

class HudDayNightPoolItem final : public ChatLineRow<BaseChatPoolItem> {
 public:
  platform::GameObject* DayIconGO = nullptr;
  platform::GameObject* NightIconGO = nullptr;
  platform::Image* Filigree_L = nullptr;
  platform::Image* Filigree_R = nullptr;
  std::string DayFiligree;
  std::string NightFiligree;
  std::string chatStyleKey2;
  ZIRE_CHAT_ROW_COMMON(HudDayNightPoolItem, DAY_NIGHT, "Unable to process invalid ChatLogDayNightEntry.")
  EmptyText OnEmpty() const override { return EmptyText::GoOn; }
  void Extras(const ChatLogEntryBase& entry) override;
  void ApplyStyle(const ChatLogEntryBase& entry) override;
};

class HudTargetSelectionPoolItem final : public ChatLineRow<BaseChatPoolItem> {
 public:
  std::string chatStyleKey2;
  ZIRE_CHAT_ROW_COMMON(HudTargetSelectionPoolItem, TARGET_SELECTION,
                       "Unable to process invalid ChatLogTargetSelectionFeedbackEntry.")
  EmptyText OnEmpty() const override { return EmptyText::Stop; }
  void ApplyStyle(const ChatLogEntryBase& entry) override;
  bool HasOutlineRule() const override { return true; }
  bool Concerns(const ChatLogEntryBase& entry, int32_t p) const override;
};

// Rows that stop at an empty text and take the template's style.
#define ZIRE_PLAIN_CHAT_ROW(Name, Type, Warning)                               \
  class Name final : public ChatLineRow<BaseChatPoolItem> {                   \
    ZIRE_CHAT_ROW_COMMON(Name, Type, Warning)                                 \
    EmptyText OnEmpty() const override { return EmptyText::Stop; }            \
    bool HasOutlineRule() const override;                                     \
    bool Concerns(const ChatLogEntryBase& entry, int32_t p) const override;   \
  };
ZIRE_PLAIN_CHAT_ROW(HudFactionTargetSelectionPoolItem, FACTION_TARGET_SELECTION,
                    "Unable to process invalid chatLogMessage.")
ZIRE_PLAIN_CHAT_ROW(HudTrialVotePoolItem, TRIAL_VOTE, "Unable to process invalid ChatLogTrialVoteEntry.")
ZIRE_PLAIN_CHAT_ROW(HudTrialVerdictPoolItem, TRIAL_VERDICT, "Unable to process invalid ChatLogTrialVerdictEntry.")
ZIRE_PLAIN_CHAT_ROW(HudTrialsRemainingPoolItem, TRIALS_REMAINING,
                    "Unable to process invalid ChatLogTrialsRemainingEntry.")
ZIRE_PLAIN_CHAT_ROW(HudVoteToRepickPoolItem, VOTE_TO_REPICK, "Unable to process invalid ChatLogVoteToRepickEntry.")
ZIRE_PLAIN_CHAT_ROW(HudVoteToStartPoolItem, VOTE_TO_START, "Unable to process invalid ChatLogVoteToStartEntry.")
#undef ZIRE_PLAIN_CHAT_ROW

class HudJudgmentVotePoolItem final : public ChatLineRow<BaseChatPoolItem> {
  ZIRE_CHAT_ROW_COMMON(HudJudgmentVotePoolItem, JUDGMENT_VOTE, "Unable to process invalid ChatLogJudgmentVoteEntry.")
  EmptyText OnEmpty() const override { return EmptyText::GoOn; }
  bool HasOutlineRule() const override { return true; }
  bool Concerns(const ChatLogEntryBase& entry, int32_t p) const override;
};

// Death lines keep the template's colour.
#define ZIRE_DEATH_CHAT_ROW(Name, Type, Warning, Empty)                        \
  class Name final : public ChatLineRow<BaseChatPoolItem> {                   \
    ZIRE_CHAT_ROW_COMMON(Name, Type, Warning)                                 \
    EmptyText OnEmpty() const override { return EmptyText::Empty; }           \
    void ApplyStyle(const ChatLogEntryBase&) override { ReapplyColor(); }     \
    bool HasOutlineRule() const override { return true; }                     \
    bool Concerns(const ChatLogEntryBase& entry, int32_t p) const override;   \
  };
ZIRE_DEATH_CHAT_ROW(HudWhoDiedPoolItem, WHO_DIED, "Unable to process invalid ChatLogWhoDiedEntry.", Stop)
ZIRE_DEATH_CHAT_ROW(HudWhoKilledPoolItem, WHO_DIED, "Unable to process invalid ChatLogWhoDiedEntry - KilledBy.", Stop)
ZIRE_DEATH_CHAT_ROW(HudWhoDiedRolePoolItem, WHO_DIED, "Unable to process invalid ChatLogWhoDiedEntry.", Stop)
ZIRE_DEATH_CHAT_ROW(HudDoomDiedPoolItem, DOOM_DIED, "Unable to process invalid ChatLogDoomDiedEntry.", GoOn)
#undef ZIRE_DEATH_CHAT_ROW
#undef ZIRE_CHAT_ROW_COMMON
