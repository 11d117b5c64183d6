#include "client/chat/ChatRowKinds.h"

#include "client/game/Gamewise.h"
#include "client/shell/TextKeys.h"
#include "client/ui/MentionsProvider.h"
#include "platform/core/GameObject.h"
#include "platform/core/PlatformLog.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/TextLabel.h"
#include "protocol/game/EventMessages.h"
#include "rules/chatlog/ChatLogEntries.h"

namespace ChatRowKindsDetail {

namespace {

void Warn(const std::string& text) { platform::PlatformLog(platform::LogLevel::Warning, text); }

template <typename Entry>
const Entry* As(const ChatLogEntryBase& entry) {
  return dynamic_cast<const Entry*>(&entry);
}

}  // namespace

template <typename Base>
std::string ChatLineRow<Base>::DecodeLine(const ChatLogEntryBase&, const std::string& encodedText) {
  IMentionPanelSeam* panel = this->mentionPanel();
  return panel ? panel->mentionsProvider().DecodeText(encodedText) : encodedText;
}

template <typename Base>
bool ChatLineRow<Base>::ApplyLocalizedStyle(const std::string& id) {
  const std::string style = this->l10nStyle(id, "");
  if (style.empty()) return false;
  this->SetChatStyle(style);
  return true;
}

template <typename Base>
void ChatLineRow<Base>::Validate(bool forceRevalidate) {
  bool forced = forceRevalidate;
  if (this->doInitialValidation) {
    this->doInitialValidation = false;
    forced = true;
  }
  ChatItemData* line = this->itemData();
  if (line && line->Exists && !forced) {
    platform::PlatformLog(platform::LogLevel::Info, "Skipping validation of item: " + std::to_string(line->DataIdx));
    return;
  }
  const auto& message = this->chatLogMessage();
  if (!message || !message->entry || message->entry->type() != AcceptedType()) {
    Warn(InvalidWarning());
    return;
  }
  const ChatLogEntryBase& entry = *message->entry;
  if (ListensToPlayers() && this->chatWindowType() == ChatWindowType::Chat) ListenToPlayers();
  if (!line) return;
  if (forced) {
    this->SetFont();
    line->decodedText = DecodeLine(entry, line->encodedText);
  }
  if (line->decodedText.empty()) {
    if (OnEmpty() == EmptyText::Warn) Warn("decodedText was zero-length string.");
    if (OnEmpty() != EmptyText::GoOn) return;
  }
  if (HighlightsMentions()) this->HighlightIfMentionsMe(line->encodedText);
  Extras(entry);
  if (this->textField) this->textField->SetText(line->decodedText);
  ApplyStyle(entry);
  this->SetBounds(line->decodedText);
}

template <typename Base>
void ChatLineRow<Base>::SetOutline(const PooledChatLogFilterData& filter) {
  if (!HasOutlineRule()) {
    Base::SetOutline(filter);
    return;
  }
  const auto& message = this->chatLogMessage();
  if (this->chatWindowType() != ChatWindowType::ChatLog || !message || !message->entry ||
      message->entry->type() != AcceptedType()) {
    return;
  }
  const int32_t p = filter.PositionFilter;
  if (p <= 0 || filter.LimitToFilteredPlayer) {
    this->SetEnableOutline(false);
    return;
  }
  this->SetEnableOutline(Concerns(*message->entry, p));
}

template <typename Base>
void ChatLineRow<Base>::ListenToPlayers() {
  IMentionPanelSeam* panel = this->mentionPanel();
  auto* provider = panel ? dynamic_cast<MentionsProvider*>(&panel->mentionsProvider()) : nullptr;
  if (!provider) return;
  playersUpdated_ = provider->OnPlayersUpdated.Subscribe([this](int32_t position) { HandleOnPlayersUpdated(position); });
}

template <typename Base>
void ChatLineRow<Base>::HandleOnPlayersUpdated(int32_t) {
  if (!Gamewise::IsLobbyOrPickNamesPhase() || this->chatWindowType() == ChatWindowType::ChatLog) return;
  if (!this->textField) {
    Warn("Encountered a null chat item in the list.");
    return;
  }
  this->Validate(true);
}

template <typename Base>
void ChatLineRow<Base>::OnDisable() {
  Base::OnDisable();
  playersUpdated_ = {};
}

template <typename Base>
void ChatLineRow<Base>::OnDestroy() {
  Base::OnDestroy();
  playersUpdated_ = {};
}

template class ChatLineRow<BaseChatPoolItem>;
template class ChatLineRow<BaseChatImagePoolItem>;

}  // namespace ChatRowKindsDetail

// ---- speakers and private lines

std::string HudChatPoolItem::DecodeLine(const ChatLogEntryBase& entry, const std::string& encodedText) {
  IMentionPanelSeam* panel = mentionPanel();
  if (!panel) return encodedText;
  IMentionsProviderSeam& provider = panel->mentionsProvider();
  std::string text = encodedText;
  const auto* chat = dynamic_cast<const ChatLogChatMessageEntry*>(&entry);
  if (const auto* mentions = dynamic_cast<const MentionsProvider*>(&provider); mentions && chat) {
    text = mentions->DecodeSpeaker(text, chat->speakerId, chat->speakerWasAlive);
  }
  return provider.DecodeText(text);
}

void HudChatPoolItem::ApplyStyle(const ChatLogEntryBase& entry) {
  const auto* chat = dynamic_cast<const ChatLogChatMessageEntry*>(&entry);
  if (chat && !chat->speakerWasAlive) chatStyleKey = "chat_dead";
  SetChatStyle(chatStyleKey);
}

bool HudChatPoolItem::Concerns(const ChatLogEntryBase& entry, int32_t p) const {
  const auto* chat = dynamic_cast<const ChatLogChatMessageEntry*>(&entry);
  return chat && (chat->speakerId + 1 == p || ContainsPlayerCode(chat->message, p));
}

bool HudPlayerWhisperPoolItem::Concerns(const ChatLogEntryBase& entry, int32_t p) const {
  const auto* w = dynamic_cast<const ChatLogWhisperMessageEntry*>(&entry);
  return w && (w->speakerId + 1 == p || w->targetId + 1 == p || ContainsPlayerCode(w->message, p));
}

void HudPlayerIsWhisperingPoolItem::Extras(const ChatLogEntryBase& entry) {
  if (const auto* w = dynamic_cast<const ChatLogWhisperMessageEntry*>(&entry)) {
    whispererId = w->speakerId;
    whispereeId = w->targetId;
  }
}

bool HudPlayerIsWhisperingPoolItem::Concerns(const ChatLogEntryBase& entry, int32_t p) const {
  const auto* w = dynamic_cast<const ChatLogWhisperMessageEntry*>(&entry);
  return w && (w->speakerId + 1 == p || w->targetId + 1 == p);
}

bool HudElderTellPoolItem::Concerns(const ChatLogEntryBase& entry, int32_t p) const {
  const auto* t = dynamic_cast<const ChatLogElderTellFeedbackEntry*>(&entry);
  return t && (t->speakerId + 1 == p || t->targetId + 1 == p || ContainsPlayerCode(t->message, p));
}

// ---- the client's and the server's notices

void HudClientFeedbackPoolItem::ApplyStyle(const ChatLogEntryBase& entry) {
  const auto* feedback = dynamic_cast<const ChatLogClientFeedbackEntry*>(&entry);
  const ClientFeedbackType type = feedback ? feedback->feedbackType : ClientFeedbackType::Normal;
  std::string id = "default";
  std::string icon = chatStyles ? chatStyles->iconDefault : std::string();
  if (chatStyles) {
    switch (type) {
      case ClientFeedbackType::Critical: id = "critical", icon = chatStyles->iconCritical; break;
      case ClientFeedbackType::Warning: id = "warning", icon = chatStyles->iconWarning; break;
      case ClientFeedbackType::Success: id = "success", icon = chatStyles->iconSuccess; break;
      case ClientFeedbackType::Info: id = "info", icon = chatStyles->iconInfo; break;
      default: break;
    }
  }
  if (ItemImage) ItemImage->SetSprite(ChatRowSprite(icon));
  ApplyLocalizedStyle(id);
  const Color4& c = ChatColor();
  if (ItemImage) ItemImage->SetColor({c[0], c[1], c[2], c[3]});
}

void HudCustomTextPoolItem::ApplyStyle(const ChatLogEntryBase& entry) {
  const auto* custom = dynamic_cast<const ChatLogCustomTextEntry*>(&entry);
  if (custom && !custom->style.empty()) {
    SetChatStyle(custom->style);
  } else {
    ReapplyColor();
  }
  const Color4& c = ChatColor();
  if (ItemImage) ItemImage->SetColor({c[0], c[1], c[2], c[3]});
}

bool HudCustomTextPoolItem::Concerns(const ChatLogEntryBase& entry, int32_t p) const {
  const auto* custom = dynamic_cast<const ChatLogCustomTextEntry*>(&entry);
  return custom && ContainsPlayerCode(custom->customText, p);
}

void HudCustomLookupPoolItem::ApplyStyle(const ChatLogEntryBase& entry) {
  const auto* lookup = dynamic_cast<const ChatLogCustomLookupEntry*>(&entry);
  if (!lookup || !ApplyLocalizedStyle(lookup->lookupKey)) return;
  if (lookup->lookupKey == "CUSTOM_LOOKUP_FULL_MOON" && itemImage && chatStyles) {
    itemImage->SetSprite(ChatRowSprite(chatStyles->moonSprite));
  }
}

void HudGameMessagePoolItem::ApplyStyle(const ChatLogEntryBase& entry) {
  const auto* game = dynamic_cast<const ChatLogGameMessageEntry*>(&entry);
  std::string id = TextKeys::Numbered(TextKeys::kGameFeedback, game ? static_cast<int32_t>(game->messageId) : 0);
  if (game && game->gameMessageType == ChatLogGameMessageType::SPY) id += "_SPY";
  if (!ApplyLocalizedStyle(id)) ReapplyColor();
}

bool HudGameMessagePoolItem::Concerns(const ChatLogEntryBase&, int32_t p) const {
  const ChatItemData* line = itemData();
  return line && ContainsPlayerCode(line->encodedText, p);
}

void HudBetMessagePoolItem::ApplyStyle(const ChatLogEntryBase& entry) {
  const auto* bet = dynamic_cast<const ChatLogBetFeedbackEntry*>(&entry);
  const std::string id = TextKeys::Numbered(TextKeys::kBetFeedback, bet ? static_cast<int32_t>(bet->feedbackMessage) : 0);
  if (!ApplyLocalizedStyle(id)) ReapplyColor();
}

// ---- phases, votes and trials

void HudDayNightPoolItem::Extras(const ChatLogEntryBase& entry) {
  const auto* dayNight = dynamic_cast<const ChatLogDayNightEntry*>(&entry);
  ShowDayOrNight(dayNight && dayNight->isDay);
}

void HudDayNightPoolItem::ApplyStyle(const ChatLogEntryBase& entry) {
  const auto* dayNight = dynamic_cast<const ChatLogDayNightEntry*>(&entry);
  SetChatStyle(dayNight && dayNight->isDay ? chatStyleKey : chatStyleKey2);
}

void HudTargetSelectionPoolItem::ApplyStyle(const ChatLogEntryBase& entry) {
  const auto* target = dynamic_cast<const ChatLogTargetSelectionFeedbackEntry*>(&entry);
  SetChatStyle(target && target->menuChoiceType == MenuChoiceType::Vote ? chatStyleKey2 : chatStyleKey);
}

bool HudTargetSelectionPoolItem::Concerns(const ChatLogEntryBase& entry, int32_t p) const {
  const auto* target = dynamic_cast<const ChatLogTargetSelectionFeedbackEntry*>(&entry);
  if (!target) return false;
  if (target->menuChoiceType == MenuChoiceType::Vote) {
    return (target->playerNumber1 + 1 == p || target->playerNumber2 + 1 == p) && !target->bIsCancel;
  }
  const ChatItemData* line = itemData();
  return line && ContainsPlayerCode(line->encodedText, p);
}

bool HudFactionTargetSelectionPoolItem::HasOutlineRule() const { return true; }
bool HudFactionTargetSelectionPoolItem::Concerns(const ChatLogEntryBase& entry, int32_t p) const {
  const auto* f = dynamic_cast<const ChatLogFactionTargetSelectionFeedbackEntry*>(&entry);
  return f && (f->teammatePosition + 1 == p || f->teammateTargetingPosition1 + 1 == p ||
               f->teammateTargetingPosition2 + 1 == p);
}

bool HudTrialVotePoolItem::HasOutlineRule() const { return true; }
bool HudTrialVotePoolItem::Concerns(const ChatLogEntryBase& entry, int32_t p) const {
  const auto* vote = dynamic_cast<const ChatLogTrialVoteEntry*>(&entry);
  return vote && vote->position + 1 == p;
}

bool HudTrialVerdictPoolItem::HasOutlineRule() const { return true; }
bool HudTrialVerdictPoolItem::Concerns(const ChatLogEntryBase& entry, int32_t p) const {
  const auto* verdict = dynamic_cast<const ChatLogTrialVerdictEntry*>(&entry);
  return verdict && verdict->defendantPosition + 1 == p;
}

bool HudTrialsRemainingPoolItem::HasOutlineRule() const { return false; }
bool HudTrialsRemainingPoolItem::Concerns(const ChatLogEntryBase&, int32_t) const { return false; }
bool HudVoteToRepickPoolItem::HasOutlineRule() const { return false; }
bool HudVoteToRepickPoolItem::Concerns(const ChatLogEntryBase&, int32_t) const { return false; }
bool HudVoteToStartPoolItem::HasOutlineRule() const { return false; }
bool HudVoteToStartPoolItem::Concerns(const ChatLogEntryBase&, int32_t) const { return false; }

bool HudJudgmentVotePoolItem::Concerns(const ChatLogEntryBase& entry, int32_t p) const {
  const auto* vote = dynamic_cast<const ChatLogJudgmentVoteEntry*>(&entry);
  return vote && (vote->position + 1 == p || vote->defendantPosition + 1 == p);
}

// ---- deaths

namespace {
bool DeadIs(const ChatLogEntryBase& entry, int32_t p) {
  const auto* death = dynamic_cast<const ChatLogWhoDiedEntry*>(&entry);
  return death && death->killRecord && death->killRecord->playerId + 1 == p;
}
}  // namespace

bool HudWhoDiedPoolItem::Concerns(const ChatLogEntryBase& entry, int32_t p) const { return DeadIs(entry, p); }
bool HudWhoKilledPoolItem::Concerns(const ChatLogEntryBase& entry, int32_t p) const { return DeadIs(entry, p); }
bool HudWhoDiedRolePoolItem::Concerns(const ChatLogEntryBase& entry, int32_t p) const { return DeadIs(entry, p); }
bool HudDoomDiedPoolItem::Concerns(const ChatLogEntryBase& entry, int32_t p) const {
  const auto* doom = dynamic_cast<const ChatLogDoomDiedEntry*>(&entry);
  return doom && doom->playerDoom.playerPosition + 1 == p;
}
