/*
 * Fills a pooled chat row from its entry. Validate is the shared path: it checks the entry against
 * the row's kind, decodes the text when forced, then runs Extras, sets the label, applies the
 * style and sizes the row. The kind classes further down change only the decoding, extras or style
 * hooks that Validate calls. Decoded text is kept in the row's item data, so an unforced pass can
 * use it again. Rows that follow player names hold a subscription that forces a new validation
 * until the row is disabled or destroyed.
 */
#include "client/chat/ChatRowKinds.h"

#include <type_traits>

#include "client/chat/ChatGame.h"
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

// The icon in front of a line, in the line's colour.
void TintIcon(BaseChatImagePoolItem& row) {
  // Reads the colour the row holds at this moment, so callers run it after they have applied the
  // style.
  const auto& c = row.ChatColor();
  if (row.ItemImage) row.ItemImage->SetColor({c[0], c[1], c[2], c[3]});
}

}  // namespace

// Without a mention panel the encoded text is shown as it is.
template <typename Base>
std::string ChatLineRow<Base>::DecodeLine(const ChatLogEntryBase&, const std::string& encodedText) {
  IMentionPanelSeam* panel = this->mentionPanel();
  return panel ? panel->mentionsProvider().DecodeText(encodedText) : encodedText;
}

// A style key wins over the kind's colours: kBetMessage names one, so its colours value is never
// read. If the localisation has no style for that key, the row's present colour is set again.
template <typename Base>
void ChatLineRow<Base>::ApplyStyle(const ChatLogEntryBase& entry) {
  const PoolRowKind& kind = Kind();
  if (kind.styleKey) {
    if (!ApplyLocalizedStyle(kind.styleKey(entry))) ReapplyColor();
  } else if (kind.colours == RowColours::TemplateColour) {
    ReapplyColor();
  } else {
    this->SetChatStyle(this->chatStyleKey);
  }
  // A row with an icon in front shows it in the line's colour.
  if constexpr (std::is_base_of_v<BaseChatImagePoolItem, Base>) TintIcon(*this);
}

template <typename Base>
bool ChatLineRow<Base>::ApplyLocalizedStyle(const std::string& id) {
  // The empty fallback is what marks a missing style, and in that case the label is left
  // untouched.
  const std::string style = this->l10nStyle(id, "");
  if (style.empty()) return false;
  this->SetChatStyle(style);
  return true;
}

template <typename Base>
void ChatLineRow<Base>::Validate(bool forceRevalidate) {
  bool forced = forceRevalidate;
  // The first validation of a row is forced whatever the caller asked, so the font is set and the
  // text decoded at least once.
  if (this->doInitialValidation) {
    this->doInitialValidation = false;
    forced = true;
  }
  ChatItemData* line = this->itemData();
  // An unforced pass gets beyond this point only when the row has no item data or its line does
  // not yet exist.
  if (line && line->Exists && !forced) {
    platform::PlatformLog(platform::LogLevel::Info, "Skipping validation of item: " + std::to_string(line->DataIdx));
    return;
  }
  const auto& message = this->chatLogMessage();
  const PoolRowKind& kind = Kind();
  // The overrides below cast the entry to one concrete type, so a mismatch has to stop here,
  // before any hook runs.
  if (!message || !message->entry || message->entry->type() != kind.accepts) {
    Warn("Unable to process invalid " + std::string(kind.expects) + ".");
    return;
  }
  const ChatLogEntryBase& entry = *message->entry;
  // Stands before the check for missing item data, so a row without a line still subscribes.
  // Chat-log rows never do.
  if (kind.listensToPlayers && this->chatWindowType() == ChatWindowType::Chat) ListenToPlayers();
  if (!line) return;
  if (forced) {
    this->SetFont();
    line->decodedText = DecodeLine(entry, line->encodedText);
  }
  // Warn logs and stops, Stop ends silently, and GoOn continues with an empty label. Stopping
  // leaves the label, style and bounds as they were.
  if (line->decodedText.empty()) {
    if (kind.empty == EmptyText::Warn) Warn("decodedText was zero-length string.");
    if (kind.empty != EmptyText::GoOn) return;
  }
  if (kind.highlightsMentions) this->HighlightIfMentionsMe(line->encodedText);
  Extras(entry);
  if (this->textField) this->textField->SetText(line->decodedText);
  ApplyStyle(entry);
  // Sizing comes last, once the label has its text and style.
  this->SetBounds(line->decodedText);
}

template <typename Base>
void ChatLineRow<Base>::SetOutline(const PooledChatLogFilterData& filter) {
  const PoolRowKind& kind = Kind();
  if (!kind.outline) {
    Base::SetOutline(filter);
    return;
  }
  const auto& message = this->chatLogMessage();
  // Another window, or an entry of the wrong type, leaves the outline as it is.
  if (this->chatWindowType() != ChatWindowType::ChatLog || !message || !message->entry ||
      message->entry->type() != kind.accepts) {
    return;
  }
  const int32_t p = filter.PositionFilter;
  // Switched off explicitly, so an outline from an earlier filter does not remain on the row.
  if (p <= 0 || filter.LimitToFilteredPlayer) {
    this->SetEnableOutline(false);
    return;
  }
  // The filter counts seats from 1, as the mention codes do.
  const ChatItemData* line = this->itemData();
  // A PositionFilter of 5 asks the kind's rule about seat 4. A row without item data passes an
  // empty text, which leaves the rule just the entry to judge by.
  this->SetEnableOutline(kind.outline(*message->entry, line ? line->encodedText : std::string(), p - 1));
}

template <typename Base>
void ChatLineRow<Base>::ListenToPlayers() {
  IMentionPanelSeam* panel = this->mentionPanel();
  // The event belongs to the concrete MentionsProvider, so a row whose panel supplies another
  // implementation never follows name changes.
  auto* provider = panel ? dynamic_cast<MentionsProvider*>(&panel->mentionsProvider()) : nullptr;
  if (!provider) return;
  // The callback captures this row, so the subscription must not outlive it; OnDisable and
  // OnDestroy reset it.
  playersUpdated_ = provider->OnPlayersUpdated.Subscribe([this](int32_t position) { HandleOnPlayersUpdated(position); });
}

template <typename Base>
void ChatLineRow<Base>::HandleOnPlayersUpdated(int32_t) {
  // Once the lobby and name picking are over, lines keep the names they were decoded with.
  if (!ChatGame().Game().IsLobbyOrPickNamesPhase() || this->chatWindowType() == ChatWindowType::ChatLog) return;
  if (!this->textField) {
    Warn("Encountered a null chat item in the list.");
    return;
  }
  this->Validate(true);
}

template <typename Base>
void ChatLineRow<Base>::OnDisable() {
  Base::OnDisable();
  // A disabled row stops reacting to name changes until its next Validate subscribes again.
  playersUpdated_ = {};
}

template <typename Base>
void ChatLineRow<Base>::OnDestroy() {
  Base::OnDestroy();
  playersUpdated_ = {};
}

// The member bodies live in this file and the header declares these instantiations extern, so a
// further base needs its own line here to link.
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
  // The speaker is added to the still encoded text, so the DecodeText call below handles both in
  // one pass. With another provider the line is decoded without the speaker part.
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

void HudPlayerIsWhisperingPoolItem::Extras(const ChatLogEntryBase& entry) {
  if (const auto* w = dynamic_cast<const ChatLogWhisperMessageEntry*>(&entry)) {
    whispererId = w->speakerId;
    whispereeId = w->targetId;
  }
}

// ---- the client's and the server's notices

void HudClientFeedbackPoolItem::ApplyStyle(const ChatLogEntryBase& entry) {
  const auto* feedback = dynamic_cast<const ChatLogClientFeedbackEntry*>(&entry);
  const ClientFeedbackType type = feedback ? feedback->feedbackType : ClientFeedbackType::Normal;
  std::string id = "default";
  std::string icon = chatStyles ? chatStyles->iconDefault : std::string();
  // Without chatStyles every feedback type keeps the "default" id and an empty icon name.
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
  // The result is ignored on purpose of the flow: with no localised style the row keeps its
  // colour, and the icon is tinted to match either way.
  ApplyLocalizedStyle(id);
  ChatRowKindsDetail::TintIcon(*this);
}

void HudCustomTextPoolItem::ApplyStyle(const ChatLogEntryBase& entry) {
  const auto* custom = dynamic_cast<const ChatLogCustomTextEntry*>(&entry);
  // The entry's style is applied directly, not looked up in the localisation as
  // ApplyLocalizedStyle does.
  if (custom && !custom->style.empty()) {
    SetChatStyle(custom->style);
  } else {
    ReapplyColor();
  }
  ChatRowKindsDetail::TintIcon(*this);
}

void HudCustomLookupPoolItem::ApplyStyle(const ChatLogEntryBase& entry) {
  const auto* lookup = dynamic_cast<const ChatLogCustomLookupEntry*>(&entry);
  // A key without a localised style ends here, so the moon sprite is set only when the full-moon
  // key has one.
  if (!lookup || !ApplyLocalizedStyle(lookup->lookupKey)) return;
  if (lookup->lookupKey == "CUSTOM_LOOKUP_FULL_MOON" && itemImage && chatStyles) {
    itemImage->SetSprite(ChatRowSprite(chatStyles->moonSprite));
  }
}

// ---- phases, votes and trials

void HudDayNightPoolItem::Extras(const ChatLogEntryBase& entry) {
  const auto* dayNight = dynamic_cast<const ChatLogDayNightEntry*>(&entry);
  ShowDayOrNight(dayNight && dayNight->isDay);
}

void HudDayNightPoolItem::ApplyStyle(const ChatLogEntryBase& entry) {
  const auto* dayNight = dynamic_cast<const ChatLogDayNightEntry*>(&entry);
  // chatStyleKey is the day style and chatStyleKey2 the night style; an entry that fails the cast
  // counts as night, as in Extras.
  SetChatStyle(dayNight && dayNight->isDay ? chatStyleKey : chatStyleKey2);
}

void HudTargetSelectionPoolItem::ApplyStyle(const ChatLogEntryBase& entry) {
  const auto* target = dynamic_cast<const ChatLogTargetSelectionFeedbackEntry*>(&entry);
  // The second key marks votes; any other menu choice takes the first.
  SetChatStyle(target && target->menuChoiceType == MenuChoiceType::Vote ? chatStyleKey2 : chatStyleKey);
  ChatRowKindsDetail::TintIcon(*this);
}
