#include "client/chat/ChatLogRows.h"

#include <string_view>

#include "client/chat/ChatLineDecoders.h"
#include "client/chat/ChatLineTextTargets.h"
#include "client/chat/ChatRowKinds.h"
#include "client/game/CastService.h"
#include "client/game/GameServices.h"
#include "client/game/GameSimulation.h"
#include "client/game/Gamewise.h"
#include "client/game/RichText.h"
#include "client/shell/ClientRoleExtensions.h"
#include "client/shell/HomeLocalizationService.h"
#include "client/shell/Homewise.h"
#include "client/shell/TextKeys.h"
#include "client/ui/FontControllers.h"
#include "client/ui/IMentionProvider.h"
#include "client/ui/MentionsProvider.h"
#include "foundation/settings/UserSettings.h"
#include "platform/core/GameObject.h"
#include "platform/core/PlatformLog.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/TextLabel.h"
#include "protocol/game/EventMessages.h"
#include "rules/chatlog/ChatLogEntries.h"
#include "rules/chatlog/ClientFeedbackMessage.h"

namespace ChatLogRowsDetail {
namespace {

void Warn(const std::string& text) { platform::PlatformLog(platform::LogLevel::Warning, text); }

platform::Color ToColor(const BaseHudChatLogListItem::Color4& c) { return {c[0], c[1], c[2], c[3]}; }

std::string Replace(std::string text, std::string_view tag, std::string_view with) {
  for (size_t at = 0; (at = text.find(tag, at)) != std::string::npos; at += with.size()) {
    text.replace(at, tag.size(), with);
  }
  return text;
}

std::string PlayerCode(int32_t seat) { return "[[@" + std::to_string(seat + 1) + "]]"; }

std::shared_ptr<platform::Sprite> SpriteOf(const std::string& key) {
  return key.empty() ? nullptr : platform::Sprite::Create(key, {64, 64});
}

template <typename Entry>
const Entry* As(const ChatLogEntryBase& entry) {
  return dynamic_cast<const Entry*>(&entry);
}

// The decoders are stateless between lines, so every row shares one set.
DecoderFactory& SharedDecoders() {
  static DecoderFactory factory;
  return factory;
}

UserSettings* CurrentUserSettings() {
  IFontSettingsSeam& seam = CurrentFontSettings();
  return seam.ready() ? seam.settings() : nullptr;
}

}  // namespace

template <typename Base>
std::string ChatLogLineRow<Base>::SharedLine(ChatItemType kind, const ChatLogMessage& message) const {
  BaseDecoder* decoder = SharedDecoders().GetDecoder(kind);
  if (!decoder) return {};
  ChatLineContext context;
  context.mentionPanel = this->mentionPanel();
  context.chatPhase = this->chatPhase();
  context.chatStyles = &this->ChatStyles;
  context.chatWindowType = this->chatWindowType();
  decoder->m_showNamesHostOption = this->m_showNamesHostOption;
  return decoder->Encode(message, context);
}

template <typename Base>
void ChatLogLineRow<Base>::Validate(IMentionPanelSeam* mentionPanel, GamePhase chatPhase, bool overrideToRevalidate) {
  this->SetMentionPanel(mentionPanel);
  this->SetChatPhase(chatPhase);
  if (this->removed()) return;
  if (this->isValidated && !overrideToRevalidate && !AlwaysRebuilds(chatPhase)) return;
  const auto& message = this->chatLogMessage();
  if (!message || !message->entry || message->entry->type() != AcceptedType()) {
    OnWrongEntry();
    return;
  }
  const ChatLogEntryBase& entry = *message->entry;
  Line line = BuildLine(entry);
  if (line.decode && !line.text.empty() && mentionPanel) {
    line.text = mentionPanel->mentionsProvider().DecodeText(line.text);
  }
  if (!line.text.empty()) line.text = Finish(entry, std::move(line.text));
  if (line.text.empty() && line.empty != EmptyLine::Show) {
    if (line.empty == EmptyLine::Remove) this->RemoveSelf();
    return;
  }
  if (!this->chatText) {
    this->RemoveSelf();
    return;
  }
  Colour(entry);
  this->chatText->SetText(line.text);
  this->SetChatColor(this->ChatColor());
  if (line.markValidated) this->isValidated = true;
}

template class ChatLogLineRow<BaseHudChatLogListItem>;
template class ChatLogLineRow<BaseHudImageChatLogListItem>;

}  // namespace ChatLogRowsDetail

using namespace ChatLogRowsDetail;

// ---- the base

void BaseHudChatLogListItem::Start() {
  if (animator) animator->SetBool("ShouldPlay", ShouldPlay);
  if (backgroundImage) {
    const platform::Color c = backgroundImage->color();
    backgroundColor_ = {c.r, c.g, c.b, c.a};
  }
  if (!Homewise::IsHomeScene()) {
    if (const HostOptions* options = Gamewise::GetCurrentHostOptions()) {
      m_showNamesHostOption = options->GetOptionValue<bool>(HostOptions::Type::SHOW_NAMES);
    }
  }
  if (ValidatesOnStart()) Validate(mentionPanel(), chatPhase(), false);
}

void BaseHudChatLogListItem::Validate(IMentionPanelSeam*, GamePhase, bool) {}

bool BaseHudChatLogListItem::Involves(int32_t, int32_t) const { return false; }

void BaseHudChatLogListItem::SetChatWindowType(ChatWindowType type) {
  chatWindowType_ = type;
  if (type == ChatWindowType::Chat) ShouldPlay = true;
}

void BaseHudChatLogListItem::SetChatLogMessage(std::shared_ptr<ChatLogMessage> message) {
  chatLogMessage_ = std::move(message);
  Validate(mentionPanel(), chatPhase(), false);
}

ChatType BaseHudChatLogListItem::entryType() const {
  return chatLogMessage_ && chatLogMessage_->entry ? chatLogMessage_->entry->type() : ChatType::NONE;
}

void BaseHudChatLogListItem::ApplyFirstStyle() {
  if (!ChatStyles.empty()) ApplyChatStyle(ChatStyles.front());
}

void BaseHudChatLogListItem::ApplyLocalizedStyle(const std::string& key) {
  const std::string style = l10nStyle(key, "");
  if (!style.empty()) ApplyNamedStyle(style);
}

void BaseHudChatLogListItem::RemoveSelf() {
  if (removed_) return;
  removed_ = true;
  platform::Object::Destroy(gameObject());
}

void BaseHudImageChatLogListItem::TintImage() {
  if (ItemImage) ItemImage->SetColor(ToColor(ChatColor()));
}

// ---- what players say

Line HudPlayerChatLogListItem::BuildLine(const ChatLogEntryBase& entry) {
  const auto* chat = As<ChatLogChatMessageEntry>(entry);
  if (!chat || chat->speakerId < 0) return {};
  position = chat->speakerId;
  std::string tag;
  if (position == ChatLogChatMessageEntry::JAILOR_SPEAKING_ID) {
    tag = "<link=\"r" + std::to_string(static_cast<int32_t>(Role::JAILOR)) + "\"><b>" +
          ClientRoleExtensions::ToDisplayString(Role::JAILOR) + ": </b></link>";
    SetChatColor(ChatNameNormalColor);
  } else {
    CastService& cast = GameServices::Instance().Cast();
    // Names and lines are the players' own writing: they show as written.
    const std::string name = RichText::EscapeMarkup(m_showNamesHostOption ? cast.GetPlayerName(position, true)
                                                                          : cast.GetCharacterName(position));
    const auto* provider = mentionPanel() ? dynamic_cast<MentionsProvider*>(&mentionPanel()->mentionsProvider()) : nullptr;
    const std::string font = provider ? provider->GetFontWithMentionMaterialString() : std::string();
    tag = font + "<link=\"" + std::to_string(position) + "\"><color=#" +
          HexRgb(chat->speakerWasAlive ? ChatNameNormalColor : ChatNameDeadColor) + ">" + name +
          ": </color></link></font>";
  }
  Line line;
  line.text = "<b>" + tag + "</b>" + RichText::EscapeMarkup(HomeLocalizationService::CleanMessage(chat->message, false, false));
  HighlightIfMentionsMe(line.text);
  return line;
}

std::string HudPlayerChatLogListItem::Finish(const ChatLogEntryBase&, std::string text) {
  const GameSimulation* sim = Gamewise::GetCurrentGameSim();
  if (!sim) return text;
  const std::string headshot = position == ChatLogChatMessageEntry::JAILOR_SPEAKING_ID
                                   ? sim->GetRoleInlineHeadshotString(Role::JAILOR, 1.1)
                                   : sim->GetPlayerInlineHeadshotString(position, 1.1);
  return headshot + text;
}

bool HudPlayerChatLogListItem::AlwaysRebuilds(GamePhase phase) const {
  return phase == GamePhase::LOBBY || phase == GamePhase::PICK_NAMES;
}

void HudPlayerChatLogListItem::Colour(const ChatLogEntryBase&) {}

bool HudPlayerChatLogListItem::Involves(int32_t p, int32_t filter) const {
  const auto* chat = chatLogMessage() ? dynamic_cast<const ChatLogChatMessageEntry*>(chatLogMessage()->entry.get()) : nullptr;
  return chat && (chat->speakerId == p || ChatRowKindsDetail::ContainsPlayerCode(chat->message, filter));
}

Line HudPlayerWhisperChatLogListItem::BuildLine(const ChatLogEntryBase& entry) {
  const auto* whisper = As<ChatLogWhisperMessageEntry>(entry);
  if (!whisper) return {};
  whispererId = whisper->speakerId;
  whispereeId = whisper->targetId;
  return {SharedLine(ChatItemType::WhisperItem, *chatLogMessage()), true, EmptyLine::Show};
}

void HudPlayerWhisperChatLogListItem::Colour(const ChatLogEntryBase&) { SetChatColor(WhisperTextColor); }

bool HudPlayerWhisperChatLogListItem::Involves(int32_t p, int32_t filter) const {
  const auto* w = chatLogMessage() ? dynamic_cast<const ChatLogWhisperMessageEntry*>(chatLogMessage()->entry.get()) : nullptr;
  return w && (w->speakerId == p || ChatRowKindsDetail::ContainsPlayerCode(w->message, filter));
}

Line HudPlayerIsWhisperingChatLogListItem::BuildLine(const ChatLogEntryBase& entry) {
  const auto* whisper = As<ChatLogWhisperMessageEntry>(entry);
  if (!whisper) return {};
  whispererId = whisper->speakerId;
  whispereeId = whisper->targetId;
  return {SharedLine(ChatItemType::IsWhisperingItem, *chatLogMessage()), true, EmptyLine::Show};
}

void HudPlayerIsWhisperingChatLogListItem::Colour(const ChatLogEntryBase&) { SetChatColor(IsWhisperingTextColor); }

bool HudPlayerIsWhisperingChatLogListItem::Involves(int32_t p, int32_t) const {
  return whispererId == p || whispereeId == p;
}

// ---- the client's notices

void HudClientFeedbackChatListItem::SetFeedbackMessage(std::shared_ptr<ClientFeedbackMessage> message) {
  _feedbackMessage = std::move(message);
  Validate(mentionPanel(), chatPhase(), false);
}

void HudClientFeedbackChatListItem::Validate(IMentionPanelSeam* panel, GamePhase phase, bool overrideToRevalidate) {
  SetMentionPanel(panel);
  SetChatPhase(phase);
  if ((isValidated && !overrideToRevalidate) || !_feedbackMessage || removed()) return;
  std::string icon = iconDefault;
  switch (_feedbackMessage->feedbackType) {
    case ClientFeedbackType::Critical: SetChatColor(CriticalColor), icon = iconCritical; break;
    case ClientFeedbackType::Warning: SetChatColor(WarningColor), icon = iconWarning; break;
    case ClientFeedbackType::Success: SetChatColor(SuccessColor), icon = iconSuccess; break;
    case ClientFeedbackType::Info: SetChatColor(InfoColor), icon = iconInfo; break;
    default: break;
  }
  if (ItemImage) ItemImage->SetSprite(SpriteOf(icon));
  TintImage();
  // The client's own text: its markup is ours and stays.
  if (chatText) chatText->SetText(_feedbackMessage->feedbackMessage);
  SetChatColor(ChatColor());
  isValidated = true;
}

// ---- lobby votes: the voter's plain name

Line HudVoteToRepickChatLogListItem::BuildLine(const ChatLogEntryBase&) {
  return {SharedLine(ChatItemType::VoteToRepickItem, *chatLogMessage()), false};
}
void HudVoteToRepickChatLogListItem::Colour(const ChatLogEntryBase&) { ApplyFirstStyle(); }
bool HudVoteToRepickChatLogListItem::Involves(int32_t, int32_t) const { return false; }

Line HudVoteToStartChatLogListItem::BuildLine(const ChatLogEntryBase&) {
  return {SharedLine(ChatItemType::VoteToStartItem, *chatLogMessage()), false};
}
void HudVoteToStartChatLogListItem::Colour(const ChatLogEntryBase&) { ApplyFirstStyle(); }
bool HudVoteToStartChatLogListItem::Involves(int32_t, int32_t) const { return false; }

// ---- targets, votes and trials

Line HudTargetSelectionChatLogListItem::BuildLine(const ChatLogEntryBase&) {
  // A key missing from the table shows the builder's warning as the line.
  bool valid = false;
  return {HudTargetSelectionChatLogShared::HandleMessage(*chatLogMessage(), valid)};
}

void HudTargetSelectionChatLogListItem::Colour(const ChatLogEntryBase& entry) {
  const auto* target = As<ChatLogTargetSelectionFeedbackEntry>(entry);
  if (target && target->menuChoiceType == MenuChoiceType::Vote) SetChatColor({0, 1, 0, 1});
}

bool HudTargetSelectionChatLogListItem::Involves(int32_t p, int32_t) const {
  const auto* target =
      chatLogMessage() ? dynamic_cast<const ChatLogTargetSelectionFeedbackEntry*>(chatLogMessage()->entry.get()) : nullptr;
  return target && target->menuChoiceType == MenuChoiceType::Vote &&
         (target->playerNumber1 == p || target->playerNumber2 == p);
}

Line HudFactionTargetSelectionChatLogListItem::BuildLine(const ChatLogEntryBase&) {
  bool valid = false;
  return {HudFactionTargetSelectionChatLogShared::HandleMessage(*chatLogMessage(), valid)};
}
void HudFactionTargetSelectionChatLogListItem::Colour(const ChatLogEntryBase&) { ApplyFirstStyle(); }
bool HudFactionTargetSelectionChatLogListItem::Involves(int32_t, int32_t) const { return false; }

Line HudDayNightChatLogListItem::BuildLine(const ChatLogEntryBase&) {
  return {SharedLine(ChatItemType::DayNightItem, *chatLogMessage()), false, EmptyLine::Show};
}

void HudDayNightChatLogListItem::Colour(const ChatLogEntryBase& entry) {
  const auto* dayNight = As<ChatLogDayNightEntry>(entry);
  const bool day = dayNight && dayNight->isDay;
  if (DayIconGO) DayIconGO->SetActive(day);
  if (NightIconGO) NightIconGO->SetActive(!day);
  const auto filigree = SpriteOf(day ? DayFiligree : NightFiligree);
  if (Filigree_L) Filigree_L->SetSprite(filigree);
  if (Filigree_R) Filigree_R->SetSprite(filigree);
  SetChatColor(day ? DayTextColor : NightTextColor);
}

bool HudDayNightChatLogListItem::Involves(int32_t, int32_t) const { return false; }

Line HudTrialVoteChatLogListItem::BuildLine(const ChatLogEntryBase&) {
  return {SharedLine(ChatItemType::FinalTrialVoteItem, *chatLogMessage())};
}
void HudTrialVoteChatLogListItem::Colour(const ChatLogEntryBase&) { ApplyFirstStyle(); }
bool HudTrialVoteChatLogListItem::Involves(int32_t p, int32_t) const {
  const auto* vote = chatLogMessage() ? dynamic_cast<const ChatLogTrialVoteEntry*>(chatLogMessage()->entry.get()) : nullptr;
  return vote && vote->position == p;
}

Line HudJudgmentVoteChatLogListItem::BuildLine(const ChatLogEntryBase&) {
  return {SharedLine(ChatItemType::JudgmentVoteItem, *chatLogMessage())};
}
void HudJudgmentVoteChatLogListItem::Colour(const ChatLogEntryBase&) { ApplyFirstStyle(); }
bool HudJudgmentVoteChatLogListItem::Involves(int32_t p, int32_t) const {
  const auto* vote = chatLogMessage() ? dynamic_cast<const ChatLogJudgmentVoteEntry*>(chatLogMessage()->entry.get()) : nullptr;
  return vote && (vote->position == p || vote->defendantPosition == p);
}

Line HudTrialVerdictChatLogListItem::BuildLine(const ChatLogEntryBase&) {
  return {SharedLine(ChatItemType::TrialVerdictItem, *chatLogMessage())};
}
void HudTrialVerdictChatLogListItem::Colour(const ChatLogEntryBase&) { ApplyFirstStyle(); }
bool HudTrialVerdictChatLogListItem::Involves(int32_t p, int32_t) const {
  const auto* verdict = chatLogMessage() ? dynamic_cast<const ChatLogTrialVerdictEntry*>(chatLogMessage()->entry.get()) : nullptr;
  return verdict && verdict->defendantPosition == p;
}

Line HudTrialsRemainingChatLogListItem::BuildLine(const ChatLogEntryBase&) {
  return {SharedLine(ChatItemType::TrialsRemainingItem, *chatLogMessage()), false};
}
void HudTrialsRemainingChatLogListItem::Colour(const ChatLogEntryBase&) {
  SetChatBackgroundColor(chatStyle.ChatStyleBackgroundColor);
  SetChatColor(chatStyle.ChatStyleFontColor);
}
bool HudTrialsRemainingChatLogListItem::Involves(int32_t, int32_t) const { return false; }

// ---- deaths

namespace {
bool DeadIs(const std::shared_ptr<ChatLogMessage>& message, int32_t p) {
  const auto* death = message ? dynamic_cast<const ChatLogWhoDiedEntry*>(message->entry.get()) : nullptr;
  return death && death->killRecord && death->killRecord->playerId == p;
}
}  // namespace

Line HudWhoDiedChatLogListItem::BuildLine(const ChatLogEntryBase& entry) {
  const auto* death = As<ChatLogWhoDiedEntry>(entry);
  if (!death) return {};
  if (death->subphase != WhoDiedAndHowSubphase::WhoDied && death->subphase != WhoDiedAndHowSubphase::Role) {
    Warn("Invalid SubPhase " + ToString(death->subphase) + " in HudWhoDiedChatLogListItem");
    return {};
  }
  return {SharedLine(ChatItemType::WhoDiedItem, *chatLogMessage())};
}
void HudWhoDiedChatLogListItem::Colour(const ChatLogEntryBase&) {}
bool HudWhoDiedChatLogListItem::Involves(int32_t p, int32_t) const { return DeadIs(chatLogMessage(), p); }

Line HudWhoDiedRoleChatLogListItem::BuildLine(const ChatLogEntryBase&) {
  return {SharedLine(ChatItemType::WhoDiedRoleItem, *chatLogMessage())};
}
void HudWhoDiedRoleChatLogListItem::Colour(const ChatLogEntryBase&) {}
bool HudWhoDiedRoleChatLogListItem::Involves(int32_t p, int32_t) const { return DeadIs(chatLogMessage(), p); }

Line HudWhoKilledChatLogListItem::BuildLine(const ChatLogEntryBase& entry) {
  const auto* death = As<ChatLogWhoDiedEntry>(entry);
  Line line{SharedLine(ChatItemType::WhoKilledItem, *chatLogMessage())};
  if (death && death->killRecord) {
    for (KilledByReason reason : death->killRecord->killedByReasons) {
      // The lynch line may still be followed by the role reveal: it stays open to rebuilding.
      if (reason == KilledByReason::LYNCHED) line.empty = EmptyLine::Leave, line.markValidated = false;
    }
  }
  return line;
}

void HudWhoKilledChatLogListItem::HandleTrialRoleReveal(int32_t playerId, Role, FactionType) {
  std::string text = l10n(Gamewise::CheckIfThisIsMe(playerId) ? "GUI_CHAT_LOG_DIED_TO_LYNCH_ME" : "GUI_CHAT_LOG_DIED_TO_LYNCH");
  text = Replace(std::move(text), "%name%", PlayerCode(playerId));
  if (text.empty() || !chatText) return;
  if (mentionPanel()) text = mentionPanel()->mentionsProvider().DecodeText(text);
  chatText->SetText(text);
  SetChatColor(ChatColor());
}

void HudWhoKilledChatLogListItem::Colour(const ChatLogEntryBase&) {}
bool HudWhoKilledChatLogListItem::Involves(int32_t p, int32_t) const { return DeadIs(chatLogMessage(), p); }

Line HudDoomDiedChatLogListItem::BuildLine(const ChatLogEntryBase&) {
  // The doomed player's headshot and display name come whole; no codes to decode.
  return {SharedLine(ChatItemType::DoomDiedItem, *chatLogMessage()), false};
}
void HudDoomDiedChatLogListItem::Colour(const ChatLogEntryBase&) {}
bool HudDoomDiedChatLogListItem::Involves(int32_t p, int32_t) const {
  const auto* doom = chatLogMessage() ? dynamic_cast<const ChatLogDoomDiedEntry*>(chatLogMessage()->entry.get()) : nullptr;
  return doom && doom->playerDoom.playerPosition == p;
}

// ---- lookups, texts, game messages and bets

Line HudCustomLookupChatLogListItem::BuildLine(const ChatLogEntryBase&) {
  return {SharedLine(ChatItemType::CustomLookupItem, *chatLogMessage()), false};
}

void HudCustomLookupChatLogListItem::Colour(const ChatLogEntryBase& entry) {
  const auto* lookup = As<ChatLogCustomLookupEntry>(entry);
  if (!lookup) return;
  const std::string style = l10nStyle(lookup->lookupKey, "");
  if (style.empty()) return;
  ApplyNamedStyle(style);
  if (lookup->lookupKey == "CUSTOM_LOOKUP_FULL_MOON" && itemImage) itemImage->SetSprite(SpriteOf(moonSprite));
}

bool HudCustomLookupChatLogListItem::Involves(int32_t, int32_t) const { return false; }

Line HudCustomTextChatLogListItem::BuildLine(const ChatLogEntryBase&) {
  return {SharedLine(ChatItemType::CustomTextItem, *chatLogMessage())};
}

void HudCustomTextChatLogListItem::Colour(const ChatLogEntryBase& entry) {
  const auto* custom = As<ChatLogCustomTextEntry>(entry);
  if (custom && !custom->style.empty()) ApplyNamedStyle(custom->style);
  TintImage();
}

bool HudCustomTextChatLogListItem::Involves(int32_t, int32_t filter) const {
  const auto* custom = chatLogMessage() ? dynamic_cast<const ChatLogCustomTextEntry*>(chatLogMessage()->entry.get()) : nullptr;
  return custom && ChatRowKindsDetail::ContainsPlayerCode(custom->customText, filter);
}

namespace {
std::string GameMessageKey(const ChatLogEntryBase& entry) {
  const auto* game = dynamic_cast<const ChatLogGameMessageEntry*>(&entry);
  std::string key = TextKeys::Numbered(TextKeys::kGameFeedback, game ? static_cast<int32_t>(game->messageId) : 0);
  if (game && game->gameMessageType == ChatLogGameMessageType::SPY) key += "_SPY";
  return key;
}
bool GameMessageNames(const std::shared_ptr<ChatLogMessage>& message, int32_t p) {
  const auto* game = message ? dynamic_cast<const ChatLogGameMessageEntry*>(message->entry.get()) : nullptr;
  return game && (game->playerNumber1 == p || game->playerNumber2 == p);
}
}  // namespace

Line HudGameMessageChatLogListItem::BuildLine(const ChatLogEntryBase&) {
  return {SharedLine(ChatItemType::GameMessageItem, *chatLogMessage())};
}
void HudGameMessageChatLogListItem::Colour(const ChatLogEntryBase& entry) { ApplyLocalizedStyle(GameMessageKey(entry)); }
bool HudGameMessageChatLogListItem::Involves(int32_t p, int32_t) const { return GameMessageNames(chatLogMessage(), p); }

Line HudTransformGameMessageChatLogListItem::BuildLine(const ChatLogEntryBase&) {
  return {SharedLine(ChatItemType::TransformGameItem, *chatLogMessage())};
}
void HudTransformGameMessageChatLogListItem::Colour(const ChatLogEntryBase& entry) {
  ApplyLocalizedStyle(GameMessageKey(entry));
}
bool HudTransformGameMessageChatLogListItem::Involves(int32_t, int32_t) const { return false; }

Line HudBetMessageChatLogListItem::BuildLine(const ChatLogEntryBase&) {
  return {SharedLine(ChatItemType::BetItem, *chatLogMessage()), true, EmptyLine::Show};
}
void HudBetMessageChatLogListItem::Colour(const ChatLogEntryBase& entry) {
  const auto* bet = As<ChatLogBetFeedbackEntry>(entry);
  ApplyLocalizedStyle(TextKeys::Numbered(TextKeys::kBetFeedback, bet ? static_cast<int32_t>(bet->feedbackMessage) : 0));
}
bool HudBetMessageChatLogListItem::Involves(int32_t, int32_t) const { return false; }

// ---- the friends panel's conversation row

void HudFriendChatListItem::SetListeningForHideCodes(bool listening) {
  _listeningForHideCodes = listening;
  if (!listening) return;
  const UserSettings* settings = CurrentUserSettings();
  SetTextForGameInvite(settings && settings->HideLobbyCodes);
}

void HudFriendChatListItem::SetTextForGameInvite(bool hideCodes) {
  if (chatText) {
    // The code is the server's text; it shows as written.
    chatText->SetText(hideCodes ? l10n("GUI_FRIEND_MESSAGE_GAME_INVITE_HIDDEN")
                                : Replace(l10n("GUI_FRIEND_MESSAGE_GAME_INVITE"), "%code%",
                                          "<b>" + RichText::EscapeMarkup(code) + "</b>"));
  }
  if (_hideCodesListenerInitialized) return;
  _hideCodesListenerInitialized = true;
  if (UserSettings* settings = CurrentUserSettings()) {
    hideCodesChanged_ =
        settings->OnHideLobbyCodesEnabledSettingChanged.Subscribe([this](bool hide) { SetTextForGameInvite(hide); });
  }
}

void HudFriendChatListItem::OnDestroy() { hideCodesChanged_ = {}; }
