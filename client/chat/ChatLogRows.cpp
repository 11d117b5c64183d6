/*
 * Turns chat-log entries into the text and colour of their rows. For most kinds, setting a message
 * leads to ChatLogLineRow::Validate, which checks the entry's type, has BuildLine compose the
 * text, decodes mention codes, lets Finish add to it, then colours the row and sets the label. Row
 * classes override single steps and leave the order alone. The client's notices and the friend
 * invite have their own paths. isValidated stops repeated building, and removed_ stops work on a
 * row already given up.
 */
#include "client/chat/ChatLogRows.h"

#include <string_view>

#include "client/chat/ChatGame.h"
#include "client/chat/ChatLineDecoders.h"
#include "client/chat/ChatLineTextTargets.h"
#include "client/game/CastService.h"
#include "client/game/GameSimulation.h"
#include "client/game/RichText.h"
#include "client/shell/ClientRoleExtensions.h"
#include "client/shell/HomeLocalizationService.h"
#include "client/ui/FontControllers.h"
#include "client/ui/IMentionProvider.h"
#include "client/ui/MentionsProvider.h"
#include "foundation/settings/UserSettings.h"
#include "foundation/text/Replace.h"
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

// Seats count from 0 and codes from 1, so seat 4 becomes [[@5]].
std::string PlayerCode(int32_t seat) { return "[[@" + std::to_string(seat + 1) + "]]"; }

// Null when the entry is of another class, so callers test the result before reading fields.
template <typename Entry>
const Entry* As(const ChatLogEntryBase& entry) {
  return dynamic_cast<const Entry*>(&entry);
}

// The decoders are stateless between lines, so every row shares one set.
DecoderFactory& SharedDecoders() {
  static DecoderFactory factory;
  return factory;
}

// Null until the font settings report ready; callers must handle that.
UserSettings* CurrentUserSettings() {
  IFontSettingsSeam& seam = CurrentFontSettings();
  return seam.ready() ? seam.settings() : nullptr;
}

}  // namespace

// Gives an empty text when the factory has no decoder for the kind; the row's empty-line rule then
// decides what happens to it.
template <typename Base>
std::string ChatLogLineRow<Base>::SharedLine(ChatItemType kind, const ChatLogMessage& message) const {
  BaseDecoder* decoder = SharedDecoders().GetDecoder(kind);
  if (!decoder) return {};
  ChatLineContext context;
  context.mentionPanel = this->mentionPanel();
  context.chatPhase = this->chatPhase();
  context.chatStyles = &this->ChatStyles;
  context.chatWindowType = this->chatWindowType();
  // The decoder is shared between rows, so the option must be written before each Encode or the
  // line would use the value left by the previous row.
  decoder->m_showNamesHostOption = this->m_showNamesHostOption;
  return decoder->Encode(message, context);
}

template <typename Base>
Line ChatLogLineRow<Base>::BuildLine(const ChatLogEntryBase&) {
  const SharedLineOf& line = Kind().line;
  return {SharedLine(line.kind, *this->chatLogMessage()), line.decode, line.empty};
}

template <typename Base>
void ChatLogLineRow<Base>::Colour(const ChatLogEntryBase& entry) {
  // A style key takes precedence; the first style is used only for kinds without a key.
  if (const StyleKeyRule styleKey = Kind().styleKey) {
    this->ApplyLocalizedStyle(styleKey(entry));
  } else if (Kind().look == Look::FirstStyle) {
    this->ApplyFirstStyle();
  }
}

template <typename Base>
bool ChatLogLineRow<Base>::Involves(int32_t p, int32_t) const {
  // The filter's code is the seat's own (p + 1); the line's text is not kept here.
  const Involvement involves = Kind().involves;
  const auto& message = this->chatLogMessage();
  // A kind with no involvement rule, or a row with no entry, involves nobody.
  return involves && message && message->entry && involves(*message->entry, std::string(), p);
}

template <typename Base>
void ChatLogLineRow<Base>::Validate(IMentionPanelSeam* mentionPanel, GamePhase chatPhase, bool overrideToRevalidate) {
  // Panel and phase are stored before any early return, because Start and SetChatLogMessage
  // validate again with the stored values.
  this->SetMentionPanel(mentionPanel);
  this->SetChatPhase(chatPhase);
  if (this->removed()) return;
  // A finished row is left alone unless the caller overrides or the row asks to be rebuilt in this
  // phase.
  if (this->isValidated && !overrideToRevalidate && !AlwaysRebuilds(chatPhase)) return;
  const auto& message = this->chatLogMessage();
  // The type check comes before BuildLine, so the builders normally receive the entry class of
  // their kind.
  if (!message || !message->entry || message->entry->type() != Kind().accepts) {
    OnWrongEntry();
    return;
  }
  const ChatLogEntryBase& entry = *message->entry;
  Line line = BuildLine(entry);
  // Decoding comes before Finish, so whatever Finish adds, such as a headshot, does not pass
  // through the mention decoder.
  if (line.decode && !line.text.empty() && mentionPanel) {
    line.text = mentionPanel->mentionsProvider().DecodeText(line.text);
  }
  // Empty text skips Finish; otherwise an added headshot would make an empty line look filled and
  // defeat the check below.
  if (!line.text.empty()) line.text = Finish(entry, std::move(line.text));
  // An empty line goes on only under Show. Remove destroys the row; any other rule leaves its
  // present text and isValidated unchanged, so a later call can try again.
  if (line.text.empty() && line.empty != EmptyLine::Show) {
    if (line.empty == EmptyLine::Remove) this->RemoveSelf();
    return;
  }
  if (!this->chatText) {
    this->RemoveSelf();
    return;
  }
  // Colour may change the row's chat colour, so it runs before ChatColor() is read below.
  Colour(entry);
  this->chatText->SetText(line.text);
  this->SetChatColor(this->ChatColor());
  // A line that may still change clears markValidated, and the next Validate then builds it again.
  if (line.markValidated) this->isValidated = true;
}

template class ChatLogLineRow<BaseHudChatLogListItem>;
template class ChatLogLineRow<BaseHudImageChatLogListItem>;

// On false both ids keep their earlier values.
bool KeepWhisperParties(const ChatLogEntryBase& entry, int32_t& whispererId, int32_t& whispereeId) {
  const auto* whisper = As<ChatLogWhisperMessageEntry>(entry);
  if (!whisper) return false;
  whispererId = whisper->speakerId;
  whispereeId = whisper->targetId;
  return true;
}

}  // namespace ChatLogRowsDetail

using namespace ChatLogRowsDetail;

// ---- the base

void BaseHudChatLogListItem::Start() {
  if (animator) animator->SetBool("ShouldPlay", ShouldPlay);
  if (backgroundImage) {
    const platform::Color c = backgroundImage->color();
    // The background's initial colour is remembered before validation can restyle the row.
    backgroundColor_ = {c.r, c.g, c.b, c.a};
  }
  // In the home scene, or without host options, the names option keeps the value it had.
  if (!ChatGame().IsHomeScene()) {
    if (const HostOptions* options = ChatGame().Game().GetCurrentHostOptions()) {
      m_showNamesHostOption = options->GetOptionValue<bool>(HostOptions::Type::SHOW_NAMES);
    }
  }
  // Validation comes last because lines built by it read m_showNamesHostOption, which is set just
  // above.
  if (ValidatesOnStart()) Validate(mentionPanel(), chatPhase(), false);
}

void BaseHudChatLogListItem::Validate(IMentionPanelSeam*, GamePhase, bool) {}

bool BaseHudChatLogListItem::Involves(int32_t, int32_t) const { return false; }

void BaseHudChatLogListItem::SetChatWindowType(ChatWindowType type) {
  chatWindowType_ = type;
  // Start hands ShouldPlay to the animator, so the window type must be set before Start to affect
  // it. Other types do not reset the flag.
  if (type == ChatWindowType::Chat) ShouldPlay = true;
}

void BaseHudChatLogListItem::SetChatLogMessage(std::shared_ptr<ChatLogMessage> message) {
  chatLogMessage_ = std::move(message);
  // This does not override, so a line row that is already validated keeps its old text unless it
  // rebuilds in the current phase.
  Validate(mentionPanel(), chatPhase(), false);
}

ChatType BaseHudChatLogListItem::entryType() const {
  return chatLogMessage_ && chatLogMessage_->entry ? chatLogMessage_->entry->type() : ChatType::NONE;
}

void BaseHudChatLogListItem::ApplyFirstStyle() {
  if (!ChatStyles.empty()) ApplyChatStyle(ChatStyles.front());
}

void BaseHudChatLogListItem::ApplyLocalizedStyle(const std::string& key) {
  // A key without a style gives an empty name, and the row keeps its look.
  const std::string style = l10nStyle(key, "");
  if (!style.empty()) ApplyNamedStyle(style);
}

void BaseHudChatLogListItem::RemoveSelf() {
  if (removed_) return;
  // The flag makes a second call harmless and makes Validate return early from then on.
  removed_ = true;
  platform::Object::Destroy(gameObject());
}

void BaseHudImageChatLogListItem::TintImage() {
  if (ItemImage) ItemImage->SetColor(ToColor(ChatColor()));
}

// ---- what players say

Line HudPlayerChatLogListItem::BuildLine(const ChatLogEntryBase& entry) {
  // A negative speaker gives an empty line. Otherwise the seat is kept in position, which Finish
  // needs later for the headshot, so this must run first.
  const auto* chat = As<ChatLogChatMessageEntry>(entry);
  if (!chat || chat->speakerId < 0) return {};
  position = chat->speakerId;
  std::string tag;
  // This id stands for a role, not a seat: the cast is not asked for a name, and the link target
  // is "r" followed by the role's number.
  if (position == ChatLogChatMessageEntry::JAILOR_SPEAKING_ID) {
    tag = "<link=\"r" + std::to_string(static_cast<int32_t>(Role::JAILOR)) + "\"><b>" +
          ClientRoleExtensions::ToDisplayString(Role::JAILOR) + ": </b></link>";
    SetChatColor(ChatNameNormalColor);
  } else {
    CastService& cast = ChatGame().Cast();
    // Names and lines are the players' own writing: they show as written.
    const std::string name = RichText::EscapeMarkup(m_showNamesHostOption ? cast.GetPlayerName(position, true)
                                                                          : cast.GetCharacterName(position));
    // The font string is available only when the panel's provider is a MentionsProvider; with no
    // panel or another provider it stays empty.
    const auto* provider = mentionPanel() ? dynamic_cast<MentionsProvider*>(&mentionPanel()->mentionsProvider()) : nullptr;
    const std::string font = provider ? provider->GetFontWithMentionMaterialString() : std::string();
    // The link holds the plain seat, not the code number: seat 4 links to "4". The colour follows
    // whether the speaker was alive when the line was written, so a later death does not recolour
    // it.
    tag = font + "<link=\"" + std::to_string(position) + "\"><color=#" +
          HexRgb(chat->speakerWasAlive ? ChatNameNormalColor : ChatNameDeadColor) + ">" + name +
          ": </color></link></font>";
  }
  Line line;
  // Only the player's message is cleaned and escaped here; escaping the joined string would also
  // turn the tag's own markup into visible text.
  line.text = "<b>" + tag + "</b>" + RichText::EscapeMarkup(HomeLocalizationService::CleanMessage(chat->message, false, false));
  HighlightIfMentionsMe(line.text);
  return line;
}

// Puts the headshot of the speaker kept in position before the decoded text. Without a running
// simulation the text is returned unchanged.
std::string HudPlayerChatLogListItem::Finish(const ChatLogEntryBase&, std::string text) {
  const GameSimulation* sim = ChatGame().Game().GetCurrentGameSim();
  if (!sim) return text;
  const std::string headshot = position == ChatLogChatMessageEntry::JAILOR_SPEAKING_ID
                                   ? sim->GetRoleInlineHeadshotString(Role::JAILOR, 1.1)
                                   : sim->GetPlayerInlineHeadshotString(position, 1.1);
  return headshot + text;
}

// In these two phases each Validate reads the speaker's name afresh, even on a row already
// validated.
bool HudPlayerChatLogListItem::AlwaysRebuilds(GamePhase phase) const {
  return phase == GamePhase::LOBBY || phase == GamePhase::PICK_NAMES;
}

void HudPlayerWhisperChatLogListItem::Colour(const ChatLogEntryBase&) { SetChatColor(WhisperTextColor); }

void HudPlayerIsWhisperingChatLogListItem::Colour(const ChatLogEntryBase&) { SetChatColor(IsWhisperingTextColor); }

// Matches either side of the whisper: one from seat 3 to seat 7 is found under both filters. The
// ids are compared with the seat p, not with the filter number.
bool HudPlayerIsWhisperingChatLogListItem::Involves(int32_t p, int32_t) const {
  return whispererId == p || whispereeId == p;
}

// ---- the client's notices

void HudClientFeedbackChatListItem::SetFeedbackMessage(std::shared_ptr<ClientFeedbackMessage> message) {
  // The notice is stored before validating, since Validate returns at once while there is none.
  _feedbackMessage = std::move(message);
  Validate(mentionPanel(), chatPhase(), false);
}

// Replaces the log-entry path: the text comes from the stored notice, so no entry type is checked
// and no mention code is decoded.
void HudClientFeedbackChatListItem::Validate(IMentionPanelSeam* panel, GamePhase phase, bool overrideToRevalidate) {
  SetMentionPanel(panel);
  SetChatPhase(phase);
  if ((isValidated && !overrideToRevalidate) || !_feedbackMessage || removed()) return;
  // A feedback type outside the four cases keeps this icon and the colour the row already has.
  std::string icon = iconDefault;
  switch (_feedbackMessage->feedbackType) {
    case ClientFeedbackType::Critical: SetChatColor(CriticalColor), icon = iconCritical; break;
    case ClientFeedbackType::Warning: SetChatColor(WarningColor), icon = iconWarning; break;
    case ClientFeedbackType::Success: SetChatColor(SuccessColor), icon = iconSuccess; break;
    case ClientFeedbackType::Info: SetChatColor(InfoColor), icon = iconInfo; break;
    default: break;
  }
  if (ItemImage) ItemImage->SetSprite(ChatRowSprite(icon));
  // The tint reads ChatColor(), so it must follow the switch that sets it.
  TintImage();
  // The client's own text: its markup is ours and stays.
  if (chatText) chatText->SetText(_feedbackMessage->feedbackMessage);
  SetChatColor(ChatColor());
  isValidated = true;
}

// ---- targets, votes and trials

Line HudTargetSelectionChatLogListItem::BuildLine(const ChatLogEntryBase&) {
  // A key missing from the table shows the builder's warning as the line.
  bool valid = false;
  // The validity flag is ignored; only the returned text decides whether the line counts as empty.
  return {HudTargetSelectionChatLogShared::HandleMessage(*chatLogMessage(), valid)};
}

void HudTargetSelectionChatLogListItem::Colour(const ChatLogEntryBase& entry) {
  const auto* target = As<ChatLogTargetSelectionFeedbackEntry>(entry);
  // Only votes turn green; other choices keep the row's colour.
  if (target && target->menuChoiceType == MenuChoiceType::Vote) SetChatColor({0, 1, 0, 1});
}

Line HudFactionTargetSelectionChatLogListItem::BuildLine(const ChatLogEntryBase&) {
  bool valid = false;
  return {HudFactionTargetSelectionChatLogShared::HandleMessage(*chatLogMessage(), valid)};
}

void HudDayNightChatLogListItem::Colour(const ChatLogEntryBase& entry) {
  const auto* dayNight = As<ChatLogDayNightEntry>(entry);
  // An entry of another class counts as night.
  const bool day = dayNight && dayNight->isDay;
  ShowDayOrNight(day);
  SetChatColor(day ? DayTextColor : NightTextColor);
}

void HudTrialsRemainingChatLogListItem::Colour(const ChatLogEntryBase&) {
  SetChatBackgroundColor(chatStyle.ChatStyleBackgroundColor);
  SetChatColor(chatStyle.ChatStyleFontColor);
}

// ---- deaths

Line HudWhoDiedChatLogListItem::BuildLine(const ChatLogEntryBase& entry) {
  const auto* death = As<ChatLogWhoDiedEntry>(entry);
  if (!death) return {};
  // Death entries also carry other subphases; this row builds text for these two only, and
  // anything else is logged and gives an empty line.
  if (death->subphase != WhoDiedAndHowSubphase::WhoDied && death->subphase != WhoDiedAndHowSubphase::Role) {
    Warn("Invalid SubPhase " + ToString(death->subphase) + " in HudWhoDiedChatLogListItem");
    return {};
  }
  return RowOfKind::BuildLine(entry);
}

Line HudWhoKilledChatLogListItem::BuildLine(const ChatLogEntryBase& entry) {
  const auto* death = As<ChatLogWhoDiedEntry>(entry);
  // The shared line is built first, and only its flags are changed below, so a lynch keeps the
  // same text as any other death.
  Line line = RowOfKind::BuildLine(entry);
  if (death && death->killRecord) {
    for (KilledByReason reason : death->killRecord->killedByReasons) {
      // The lynch line may still be followed by the role reveal: it stays open to rebuilding.
      if (reason == KilledByReason::LYNCHED) line.empty = EmptyLine::Leave, line.markValidated = false;
    }
  }
  return line;
}

// Writes to the label directly, outside Validate. Player 6 gives [[@7]] in place of %name%, which
// the panel then decodes. If a later Validate finds the lynch line empty, it returns before
// SetText and this text stays.
void HudWhoKilledChatLogListItem::HandleTrialRoleReveal(int32_t playerId, Role, FactionType) {
  const bool me = ChatGame().Game().CheckIfThisIsMe(playerId);
  std::string text = l10n(me ? "GUI_CHAT_LOG_DIED_TO_LYNCH_ME" : "GUI_CHAT_LOG_DIED_TO_LYNCH");
  text = ReplaceAll(text, "%name%", PlayerCode(playerId));
  // An empty localized text leaves the label as it was.
  if (text.empty() || !chatText) return;
  if (mentionPanel()) text = mentionPanel()->mentionsProvider().DecodeText(text);
  chatText->SetText(text);
  SetChatColor(ChatColor());
}

// ---- lookups and texts

void HudCustomLookupChatLogListItem::Colour(const ChatLogEntryBase& entry) {
  const auto* lookup = As<ChatLogCustomLookupEntry>(entry);
  if (!lookup) return;
  const std::string style = l10nStyle(lookup->lookupKey, "");
  // Without a style the method ends here, so the moon picture is also tied to the key having one.
  if (style.empty()) return;
  ApplyNamedStyle(style);
  if (lookup->lookupKey == "CUSTOM_LOOKUP_FULL_MOON" && itemImage) itemImage->SetSprite(ChatRowSprite(moonSprite));
}

void HudCustomTextChatLogListItem::Colour(const ChatLogEntryBase& entry) {
  const auto* custom = As<ChatLogCustomTextEntry>(entry);
  if (custom && !custom->style.empty()) ApplyNamedStyle(custom->style);
  // Tinting follows the style, because the picture takes the chat colour the row has at that
  // moment.
  TintImage();
}

// ---- the friends panel's conversation row

void HudFriendChatListItem::SetListeningForHideCodes(bool listening) {
  _listeningForHideCodes = listening;
  // Turning listening off changes only the flag; turning it on refreshes the invite at once. When
  // no settings are available, the code is shown.
  if (!listening) return;
  const UserSettings* settings = CurrentUserSettings();
  SetTextForGameInvite(settings && settings->HideLobbyCodes);
}

void HudFriendChatListItem::SetTextForGameInvite(bool hideCodes) {
  if (chatText) {
    // The code is the server's text; it shows as written.
    chatText->SetText(hideCodes ? l10n("GUI_FRIEND_MESSAGE_GAME_INVITE_HIDDEN")
                                : ReplaceAll(l10n("GUI_FRIEND_MESSAGE_GAME_INVITE"), "%code%",
                                          "<b>" + RichText::EscapeMarkup(code) + "</b>"));
  }
  // The subscribed handler calls this same method, so the flag keeps each change of the setting
  // from adding another subscription.
  if (_hideCodesListenerInitialized) return;
  _hideCodesListenerInitialized = true;
  if (UserSettings* settings = CurrentUserSettings()) {
    hideCodesChanged_ =
        settings->OnHideLobbyCodesEnabledSettingChanged.Subscribe([this](bool hide) { SetTextForGameInvite(hide); });
  }
}

// The handler captures this row, so its subscription must end before the row is gone.
void HudFriendChatListItem::OnDestroy() { hideCodesChanged_ = {}; }
