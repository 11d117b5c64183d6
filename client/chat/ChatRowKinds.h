#pragma once
// The row classes of the pooled chat: one per kind of line, each accepting one type of entry.
// They share one validation (ChatLineRow): decode the line's text when forced, fill the label,
// take the row's style, size the row; each kind adds its empty-text rule, its style, its extras
// and, in the chat log, which lines of the filtered player it outlines.

#include <cstdint>
#include <string>

#include "client/chat/BaseChatPoolItem.h"
#include "client/chat/ChatRowRules.h"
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

// A row kind: the entry type it accepts. The kind adds its warning for a wrong entry and what
// differs in its validation.
template <typename Base, ChatType kType>
class ChatRow : public ChatLineRow<Base> {
 protected:
  ChatType AcceptedType() const override { return kType; }
};

// Rows that stop at an empty text and take the template's style.
template <ChatType kType>
class PlainChatRow : public ChatRow<BaseChatPoolItem, kType> {
 protected:
  EmptyText OnEmpty() const override { return EmptyText::Stop; }
};

// Death lines keep the template's colour.
template <ChatType kType, EmptyText kEmpty>
class DeathChatRow : public ChatRow<BaseChatPoolItem, kType> {
 protected:
  EmptyText OnEmpty() const override { return kEmpty; }
  void ApplyStyle(const ChatLogEntryBase&) override { this->ReapplyColor(); }
  bool HasOutlineRule() const override { return true; }
};

}  // namespace ChatRowKindsDetail

using ChatRowKindsDetail::ChatLineRow;
using ChatRowKindsDetail::ChatRow;
using ChatRowKindsDetail::DeathChatRow;
using ChatRowKindsDetail::EmptyText;
using ChatRowKindsDetail::PlainChatRow;

class HudChatPoolItem final : public ChatRow<BaseChatPoolItem, ChatType::CHAT> {
 protected:
  const char* InvalidWarning() const override { return "Unable to process invalid chatLogMessage."; }
  bool ListensToPlayers() const override { return true; }
  bool HighlightsMentions() const override { return true; }
  std::string DecodeLine(const ChatLogEntryBase& entry, const std::string& encodedText) override;
  void ApplyStyle(const ChatLogEntryBase& entry) override;
  bool HasOutlineRule() const override { return true; }
  bool Concerns(const ChatLogEntryBase& entry, int32_t p) const override;
};

class HudPlayerWhisperPoolItem final : public ChatRow<BaseChatPoolItem, ChatType::WHISPER> {
 protected:
  const char* InvalidWarning() const override { return "Unable to process invalid ChatLogWhisperMessageEntry."; }
  EmptyText OnEmpty() const override { return EmptyText::GoOn; }
  bool HighlightsMentions() const override { return true; }
  bool HasOutlineRule() const override { return true; }
  bool Concerns(const ChatLogEntryBase& entry, int32_t p) const override;
};

class HudPlayerIsWhisperingPoolItem final : public ChatRow<BaseChatPoolItem, ChatType::WHISPER> {
 public:
  int32_t whispererId = 0;
  int32_t whispereeId = 0;

 protected:
  const char* InvalidWarning() const override { return "Unable to process invalid ChatLogWhisperMessageEntry."; }
  EmptyText OnEmpty() const override { return EmptyText::GoOn; }
  bool HighlightsMentions() const override { return true; }
  void Extras(const ChatLogEntryBase& entry) override;
  bool HasOutlineRule() const override { return true; }
  bool Concerns(const ChatLogEntryBase& entry, int32_t p) const override;
};

class HudElderTellPoolItem final : public ChatRow<BaseChatPoolItem, ChatType::ELDER_TELL> {
 protected:
  const char* InvalidWarning() const override { return "Unable to process invalid HudElderTellPoolItem."; }
  EmptyText OnEmpty() const override { return EmptyText::GoOn; }
  bool HighlightsMentions() const override { return true; }
  bool HasOutlineRule() const override { return true; }
  bool Concerns(const ChatLogEntryBase& entry, int32_t p) const override;
};

class HudClientFeedbackPoolItem final : public ChatRow<BaseChatImagePoolItem, ChatType::CLIENT_FEEDBACK> {
 protected:
  const char* InvalidWarning() const override { return "Unable to process invalid ChatLogClientFeedbackEntry."; }
  bool ListensToPlayers() const override { return true; }
  void ApplyStyle(const ChatLogEntryBase& entry) override;
};

class HudCustomTextPoolItem final : public ChatRow<BaseChatImagePoolItem, ChatType::CUSTOM_TEXT> {
 protected:
  const char* InvalidWarning() const override { return "Unable to process invalid ChatLogCustomTextEntry."; }
  bool ListensToPlayers() const override { return true; }
  void ApplyStyle(const ChatLogEntryBase& entry) override;
  bool HasOutlineRule() const override { return true; }
  bool Concerns(const ChatLogEntryBase& entry, int32_t p) const override;
};

class HudCustomLookupPoolItem final : public ChatRow<BaseChatPoolItem, ChatType::CUSTOM_LOOKUP> {
 public:
  platform::Image* itemImage = nullptr;

 protected:
  const char* InvalidWarning() const override { return "Unable to process invalid ChatLogCustomLookupEntry."; }
  bool ListensToPlayers() const override { return true; }
  void ApplyStyle(const ChatLogEntryBase& entry) override;
};

class HudGameMessagePoolItem : public ChatRow<BaseChatPoolItem, ChatType::GAME_MESSAGE> {
 protected:
  const char* InvalidWarning() const override { return "Unable to process invalid ChatLogGameMessageEntry."; }
  void ApplyStyle(const ChatLogEntryBase& entry) override;
  bool HasOutlineRule() const override { return true; }
  bool Concerns(const ChatLogEntryBase& entry, int32_t p) const override;
};

class HudTransformGameMessagePoolItem final : public HudGameMessagePoolItem {
 protected:
  EmptyText OnEmpty() const override { return EmptyText::GoOn; }
  bool HasOutlineRule() const override { return false; }
};

class HudBetMessagePoolItem final : public ChatRow<BaseChatPoolItem, ChatType::BET> {
 protected:
  const char* InvalidWarning() const override { return "Unable to process invalid chatLogMessage."; }
  void ApplyStyle(const ChatLogEntryBase& entry) override;
};

class HudDayNightPoolItem final : public ChatRow<BaseChatPoolItem, ChatType::DAY_NIGHT>, public DayNightOrnaments {
 public:
  std::string chatStyleKey2;

 protected:
  const char* InvalidWarning() const override { return "Unable to process invalid ChatLogDayNightEntry."; }
  EmptyText OnEmpty() const override { return EmptyText::GoOn; }
  void Extras(const ChatLogEntryBase& entry) override;
  void ApplyStyle(const ChatLogEntryBase& entry) override;
};

class HudTargetSelectionPoolItem final : public ChatRow<BaseChatPoolItem, ChatType::TARGET_SELECTION> {
 public:
  std::string chatStyleKey2;

 protected:
  const char* InvalidWarning() const override {
    return "Unable to process invalid ChatLogTargetSelectionFeedbackEntry.";
  }
  EmptyText OnEmpty() const override { return EmptyText::Stop; }
  void ApplyStyle(const ChatLogEntryBase& entry) override;
  bool HasOutlineRule() const override { return true; }
  bool Concerns(const ChatLogEntryBase& entry, int32_t p) const override;
};

class HudFactionTargetSelectionPoolItem final : public PlainChatRow<ChatType::FACTION_TARGET_SELECTION> {
 protected:
  const char* InvalidWarning() const override { return "Unable to process invalid chatLogMessage."; }
  bool HasOutlineRule() const override;
  bool Concerns(const ChatLogEntryBase& entry, int32_t p) const override;
};

class HudTrialVotePoolItem final : public PlainChatRow<ChatType::TRIAL_VOTE> {
 protected:
  const char* InvalidWarning() const override { return "Unable to process invalid ChatLogTrialVoteEntry."; }
  bool HasOutlineRule() const override;
  bool Concerns(const ChatLogEntryBase& entry, int32_t p) const override;
};

class HudTrialVerdictPoolItem final : public PlainChatRow<ChatType::TRIAL_VERDICT> {
 protected:
  const char* InvalidWarning() const override { return "Unable to process invalid ChatLogTrialVerdictEntry."; }
  bool HasOutlineRule() const override;
  bool Concerns(const ChatLogEntryBase& entry, int32_t p) const override;
};

class HudTrialsRemainingPoolItem final : public PlainChatRow<ChatType::TRIALS_REMAINING> {
 protected:
  const char* InvalidWarning() const override { return "Unable to process invalid ChatLogTrialsRemainingEntry."; }
  bool HasOutlineRule() const override;
  bool Concerns(const ChatLogEntryBase& entry, int32_t p) const override;
};

class HudVoteToRepickPoolItem final : public PlainChatRow<ChatType::VOTE_TO_REPICK> {
 protected:
  const char* InvalidWarning() const override { return "Unable to process invalid ChatLogVoteToRepickEntry."; }
  bool HasOutlineRule() const override;
  bool Concerns(const ChatLogEntryBase& entry, int32_t p) const override;
};

class HudVoteToStartPoolItem final : public PlainChatRow<ChatType::VOTE_TO_START> {
 protected:
  const char* InvalidWarning() const override { return "Unable to process invalid ChatLogVoteToStartEntry."; }
  bool HasOutlineRule() const override;
  bool Concerns(const ChatLogEntryBase& entry, int32_t p) const override;
};

class HudJudgmentVotePoolItem final : public ChatRow<BaseChatPoolItem, ChatType::JUDGMENT_VOTE> {
 protected:
  const char* InvalidWarning() const override { return "Unable to process invalid ChatLogJudgmentVoteEntry."; }
  EmptyText OnEmpty() const override { return EmptyText::GoOn; }
  bool HasOutlineRule() const override { return true; }
  bool Concerns(const ChatLogEntryBase& entry, int32_t p) const override;
};

class HudWhoDiedPoolItem final : public DeathChatRow<ChatType::WHO_DIED, EmptyText::Stop> {
 protected:
  const char* InvalidWarning() const override { return "Unable to process invalid ChatLogWhoDiedEntry."; }
  bool Concerns(const ChatLogEntryBase& entry, int32_t p) const override;
};

class HudWhoKilledPoolItem final : public DeathChatRow<ChatType::WHO_DIED, EmptyText::Stop> {
 protected:
  const char* InvalidWarning() const override { return "Unable to process invalid ChatLogWhoDiedEntry - KilledBy."; }
  bool Concerns(const ChatLogEntryBase& entry, int32_t p) const override;
};

class HudWhoDiedRolePoolItem final : public DeathChatRow<ChatType::WHO_DIED, EmptyText::Stop> {
 protected:
  const char* InvalidWarning() const override { return "Unable to process invalid ChatLogWhoDiedEntry."; }
  bool Concerns(const ChatLogEntryBase& entry, int32_t p) const override;
};

class HudDoomDiedPoolItem final : public DeathChatRow<ChatType::DOOM_DIED, EmptyText::GoOn> {
 protected:
  const char* InvalidWarning() const override { return "Unable to process invalid ChatLogDoomDiedEntry."; }
  bool Concerns(const ChatLogEntryBase& entry, int32_t p) const override;
};
