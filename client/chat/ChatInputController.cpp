/*
 * Runs the chat box, from deciding whether the player may type to sending the message. Start
 * connects the field, the submit button, the simulation and the interface hub to handlers; changes
 * of phase, stage or mode lead to SetChatState, which redraws the box from the mode flags and from
 * CanChatNow or CanWhisperNow. Whisper and elder-tell modes follow the simulation's whisperingTo
 * and elderTellingTo, and entering one leaves the other. SubmitChat checks, encodes and filters
 * the text, then sends it or turns a typed "/w" into whisper mode. _isMasked remembers whether the
 * box holds the input claim that goes with its focus.
 */
#include "client/chat/ChatInputController.h"

#include <cctype>
#include <charconv>

#include "client/chat/ChatGame.h"
#include "client/chat/ChatInputRules.h"
#include "client/game/GameInterfaceService.h"
#include "client/game/GameObservations.h"
#include "client/game/GameSimulation.h"
#include "client/game/ProfanityFilterService.h"
#include "client/shell/HomeLocalizationService.h"
#include "client/shell/TextKeys.h"
#include "client/shell/audio/HomeAudioService.h"
#include "client/shell/input/InputService.h"
#include "client/ui/FWK_InputField.h"
#include "client/ui/MentionPanel.h"
#include "client/ui/MentionSettings.h"
#include "client/ui/ScreenLayout.h"
#include "client/ui/Tooltips.h"
#include "foundation/settings/UserSettings.h"
#include "foundation/text/Replace.h"
#include "foundation/text/SharedUtils.h"
#include "foundation/text/StringUtils.h"
#include "platform/core/GameObject.h"
#include "platform/core/PlatformLog.h"
#include "platform/input/InputSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UiElements.h"
#include "rules/chatlog/ChatLogEntries.h"

namespace {

using ChatInputRules::Lower;

std::string Trimmed(std::string_view text) { return std::string(ChatInputRules::Trim(text)); }

void Log(const std::string& line) { platform::PlatformLog(platform::LogLevel::Info, line); }

UserSettings* Settings() { return ChatGame().Settings(); }

// The text with every "%name%" replaced by the name.
std::string WithName(std::string_view text, const std::string& name) { return ReplaceAll(text, "%name%", name); }

// With no simulation the name counts as not chosen.
bool IsPickNamesWithoutName() {
  const GameView game = ChatGame().Game();
  const GameSimulation* sim = game.GetCurrentGameSim();
  return game.IsPickNamesPhase() && (!sim || !sim->isMyInGameNameSet.Get());
}

std::string Localized(const std::string& key) {
  return ChatGame().HasHome() ? ChatGame().Localization().GetLocalizedString(key) : key;
}

}  // namespace

// ---- what a typed and a pasted text share

namespace ChatSending {

int UiLanguage() { return ChatGame().HasHome() ? ChatGame().Localization().GetUILanguageId() : 0; }

// Missing settings leave the filter on, so text goes out filtered until the player's choice can be
// read.
bool ChatFilterOn() {
  const UserSettings* settings = ChatGame().Settings();
  return !settings || settings->ChatFilterEnabled;
}

void PlayErrorSound() {
  if (ChatGame().HasHome()) ChatGame().Audio().PlaySound(ChatInputController::kErrorSound, false, 1.0f, 1.0f);
}

// The sound does not depend on a running game, but the line does. The entry's two flags show it in
// the chat and keep it out of the chat log.
void PostNotice(const std::string& key) {
  GameSimulation* sim = ChatGame().Game().GetCurrentGameSim();
  PlayErrorSound();
  if (!sim) return;
  auto entry = std::make_shared<ChatLogCustomLookupEntry>(key);
  entry->showInChat = true;
  entry->showInChatLog = false;
  sim->PostLocalLine(entry, LocalLineWindow::Chat);
}

// Silent by itself; SubmitChat calls PlayErrorSound before it.
void PostFeedbackWarning(const std::string& key) {
  GameSimulation* sim = ChatGame().Game().GetCurrentGameSim();
  if (!sim) return;
  sim->PostFeedbackWarning(Localized(key));
}

}  // namespace ChatSending

// ---- availability

bool ChatInputController::CanChatNow() {
  const GameView game = ChatGame().Game();
  const GamePhase phase = game.GetCurrentGamePhase();
  // Settled first, because neither the hub's open flag nor its stage lists are asked in these two
  // phases.
  if (phase == GamePhase::LOBBY || phase == GamePhase::RESULTS) return true;
  if (phase == GamePhase::PICK_NAMES) {
    const GameSimulation* sim = game.GetCurrentGameSim();
    return sim && sim->isMyInGameNameSet.Get();
  }
  // From here on two things have to agree: the chat is open and the current stage is in a usable
  // list. The lists are the hub's copy, which HandleChatStagesChanged refreshes.
  if (!ChatGame().Interface().IsChatOpen.Get()) return false;
  const ActiveChatStagesInfo& stages = ChatGame().Interface().activeChatStages;
  const PlayPhase play = game.GetCurrentPlayPhase();
  if (play == PlayPhase::TRIAL) {
    // A trial has phases of its own, so trialPhase is looked up instead of the play phase; no
    // trial data means no chat.
    const TrialData* trial = game.GetCurrentTrialData();
    return trial && stages.usableTrialStages.Contains(trial->trialPhase);
  }
  return stages.usablePlayStages.Contains(play);
}

bool ChatInputController::CanWhisperNow() {
  if (!ChatGame().Interface().IsChatOpen.Get()) return false;
  const PlayPhase play = ChatGame().Game().GetCurrentPlayPhase();
  // With the chat open, these two phases allow whispers even where CanChatNow would say no, and
  // night forbids them even where it would say yes. Both are therefore settled before the common
  // rule.
  if (play == PlayPhase::WHO_DIED_AND_HOW || play == PlayPhase::TRIAL) return true;
  if (play == PlayPhase::NIGHT) return false;
  return CanChatNow();
}

bool ChatInputController::IsJailInteractionDuringVIP() {
  GameSimulation* sim = ChatGame().Game().GetCurrentGameSim();
  if (!sim || !sim->observations) return false;
  const auto& effects = *sim->observations->roleAlteringEffectsObservation.Data;
  // Either side of a jailing counts, but only in VIP mode. The answer picks the reason shown for a
  // blocked chat and blocks nothing itself.
  return (effects.bIsJailing || effects.bIsJailed) && ChatGame().Interface().activeChatStages.m_bIsVIP;
}

bool ChatInputController::IsValidWhisperIntroOnEnter(std::string_view text, int32_t& playerPos) {
  playerPos = -1;
  const std::string lower = Lower(text);
  if (!Lower(Trimmed(text)).starts_with("/w")) return false;
  // Matched against the untrimmed text, so a leading blank fails; SubmitChat passes trimmed text.
  // Both forms contain a space, so the search for one below is sure to find it.
  const bool shortIntro = lower.starts_with("/w ") && lower.size() > 3;
  const bool longIntro = lower.starts_with("/whisper ") && lower.size() > 9;
  if (!shortIntro && !longIntro) return false;
  // The rest after the command, as one part: only a number and nothing else is a seat.
  std::string_view rest = text.substr(text.find(' '));
  while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
  if (rest.empty()) return false;
  int32_t number = 0;
  const char* end = rest.data() + rest.size();
  auto [ptr, ec] = std::from_chars(rest.data(), end, number);
  // Parsing stops at the first character that is no digit: "/w 4 hi" leaves ptr before end and is
  // refused, while "/w 4" goes on to give seat 3.
  if (ec != std::errc{} || ptr != end) return false;
  playerPos = number - 1;
  return true;
}

// ---- modes

void ChatInputController::Start() {
  if (MentionPanel* panel = mentionPanel.Get()) panel->SetMentionPanelType(MentionPanelType::CHAT);
  if (!_safeAreaController) _safeAreaController = platform::Object::FindObjectOfType<SafeAreaController>();
  // SetChatState reads these texts, so they have to be in place before ExitWhisperMode below draws
  // the box for the first time.
  _cannotChatLobbyPlaceholderText = l10n("GUI_CHAT_CHOOSE_NAME");
  _cannotChatNowPlaceholderText = l10n("GUI_CHAT_BLOCKED");
  _canChatNowPlaceholderText = l10n("GUI_ENTER_TEXT");
  _canWhisperNowPlaceholderText = l10n("GUI_CHAT_ENTER_YOUR_WHISPER");
  _cannotWhisperNowPlaceholderText = l10n("GUI_WHISPER_BLOCKED");
  if (FWK_InputField* field = chatInput) {
    subscriptions_ += field->onSelect.Subscribe([this](const std::string&) {
      CheckInputMask();
      if (_safeAreaController) _safeAreaController->SetInputFocus(true);
    });
    subscriptions_ += field->onDeselect.Subscribe([this](const std::string&) {
      ReleaseInputMask();
      CheckInputMask();
      if (_safeAreaController) _safeAreaController->SetInputFocus(false);
    });
    subscriptions_ += field->onEndEdit.Subscribe([this](const std::string&) { SubmitChat(); });
    subscriptions_ += field->onSubmit.Subscribe([this](const std::string&) {
      Log("Chat input submitted.");
      if (platform::EventSystem* events = platform::EventSystem::current()) events->SetSelectedGameObject(nullptr);
      if (_safeAreaController) _safeAreaController->SetInputFocus(false);
    });
    subscriptions_ += field->OnPlayErrorSound.Subscribe([this] { PlaySound(kErrorSound); });
    subscriptions_ += field->onTouchScreenKeyboardStatusChanged.Subscribe([](platform::IScreenKeyboard::Status status) {
      Log("CHAT INPUT TOUCHSCREEN KEYBOARD STATUS: " + std::to_string(static_cast<int32_t>(status)));
    });
    RemoveNavigationFrom(field);
  }
  if (submitChatButton) subscriptions_ += submitChatButton->onClick.Subscribe([this] { HandleSubmitChatClick(); });
  // Puts the flags, the panel and the look in their resting state, also when there is no
  // simulation and Start ends just below.
  ExitWhisperMode();
  GameSimulation* sim = ChatGame().Game().GetCurrentGameSim();
  if (!sim) return;
  // Takes over the current phase and stages once, since the subscriptions that follow are there
  // for later changes.
  HandleGameInfoChanged();
  GameObservations& store = *sim->observations;
  // While names are picked, the player's observed game name feeds isMyInGameNameSet. That flag's
  // own subscription below then focuses the box and redraws it.
  subscriptions_ += store.myDiscussionPlayer.OnDataChanged.Subscribe([](const std::shared_ptr<DiscussionPlayerState>& me) {
    const GameView game = ChatGame().Game();
    GameSimulation* sim = game.GetCurrentGameSim();
    if (sim && me && game.IsPickNamesPhase()) sim->SetMyInGameNameSet(!me->gameName.empty());
  });
  subscriptions_ += store.gameInfo.OnChanged.Subscribe([this](IObservation&) { HandleGameInfoChanged(); });
  subscriptions_ += sim->isMyInGameNameSet.OnChanged.Subscribe([this](bool set) {
    if (!set || !ChatGame().Game().IsPickNamesPhase()) return;
    Log("In-game name is set. Setting focus to chat input.");
    SetFocusToChatInput(false, false, -1);
    HandleChatStagesChanged();
  });
  subscriptions_ += store.chatAvailableStagesObservation.OnChanged.Subscribe([this](IObservation&) {
    Log("Active chat stages received.");
    HandleChatStagesChanged();
  });
  // A click that asks for a mention becomes the name with its trigger character.
  GameInterfaceService& hub = ChatGame().Interface();
  // Clicks do not touch the field. They write a text such as "@Name" to insertMentionToChat, whose
  // handler below calls InsertMention. In the lobby a player may have no game name yet, so the
  // account name takes its place.
  subscriptions_ += hub.OnPlayerClicked.OnChanged.Subscribe([](const PlayerClickData& click) {
    if (!click.isMention) return;
    const DiscussionPlayerState& player = click.discussionPlayerState;
    const bool useAccount = ChatGame().Game().IsLobbyPhase() && player.gameName.empty();
    ChatGame().Interface().insertMentionToChat.ForceSet("@" + (useAccount ? player.accountName : player.gameName));
  });
  subscriptions_ += hub.OnRoleClicked.OnChanged.Subscribe([this](const RoleClickData& click) {
    if (!click.isMention || click.role == Role::NONE || click.role == Role::UNKNOWN) return;
    ChatGame().Interface().insertMentionToChat.ForceSet("#" + l10n(TextKeys::RoleName(click.role)));
  });
  subscriptions_ += hub.OnKeywordClicked.OnChanged.Subscribe([this](const KeywordClickData& click) {
    if (!click.isMention || click.id < 0) return;
    ChatGame().Interface().insertMentionToChat.ForceSet(":" + l10n(click.keywordKey));
  });
  subscriptions_ += hub.insertMentionToChat.OnChanged.Subscribe([this](const std::string& text) {
    if (!text.empty()) InsertMention(text);
  });
  // -1 means nobody and ends both modes; a seat still has to pass the checks in EnterWhisperMode.
  subscriptions_ += sim->whisperingTo.OnChanged.Subscribe([this](int32_t position) {
    if (position == -1) {
      ExitWhisperMode();
      ExitElderTellMode();
    } else {
      EnterWhisperMode(position);
    }
  });
  subscriptions_ += sim->elderTellingTo.OnChanged.Subscribe([this](int32_t position) {
    if (position == -1) {
      ExitElderTellMode();
    } else {
      EnterElderTellMode(position);
    }
  });
  // CanChatNow depends on the trial's phase, so new trial data can open or block the box.
  subscriptions_ += sim->trialData.OnChanged.Subscribe([this](const auto&) { SetChatState(); });
  subscriptions_ += hub.IsChatOpen.OnChanged.Subscribe([this](bool open) {
    if (open)
      SetChatState();
    else
      ReleaseInputMask();
  });
  SubscribeSettings();
  // In the lobby and while names are picked the focus is not taken here; during name picking it
  // comes once the name is set.
  if (!ChatGame().Game().IsLobbyOrPickNamesPhase()) SetFocusToChatInput(false, false, -1);
}

void ChatInputController::SubscribeSettings() {
  // Without settings there is nothing to listen to. Otherwise a change in how mentions are shown
  // passes its kinds to RebuildText, which converts text already typed.
  UserSettings* settings = Settings();
  if (!settings) return;
  ListenToMentionSettings(
      *settings, [this](auto& event, auto handler) { subscriptions_ += event.Subscribe(std::move(handler)); },
      [this](int32_t kinds) { RebuildText(kinds); }, false);
}

void ChatInputController::OnDisable() { ReleaseInputMask(); }

void ChatInputController::OnDestroy() {
  // Subscriptions go first, since handlers among them capture `this`. The claim is removed
  // directly because ReleaseInputMask would also reach into the field.
  subscriptions_.Clear();
  if (_isMasked) IInputMaskExtentions::RemoveInputMask(*this);
  _isMasked = false;
}

void ChatInputController::HandleGameInfoChanged() {
  const GamePhase phase = ChatGame().Game().GetCurrentGamePhase();
  // The phase is published to the hub just when it changes, while the stages and the claim are
  // brought up to date on every call.
  if (phase != lastPhase_) {
    lastPhase_ = phase;
    ChatGame().Interface().chatPhaseInstance = phase;
  }
  HandleChatStagesChanged();
  CheckInputMask();
}

void ChatInputController::HandleChatStagesChanged() {
  // The hub's copy is updated before SetChatState, because CanChatNow reads the stages from there.
  // Without observations the old copy stays.
  if (GameSimulation* sim = ChatGame().Game().GetCurrentGameSim(); sim && sim->observations)
    ChatGame().Interface().activeChatStages = *sim->observations->chatAvailableStagesObservation.Data;
  SetChatState();
}

// ---- focus and the input claim

void ChatInputController::SetFocusToChatInput(bool selectAll, bool moveToEndOfLine, int32_t moveToPosition) {
  // The options rank in this order: select all, move to the end, go to a position. A position of
  // -1, or one beyond the text, is ignored; positions count UTF-16 units.
  FWK_InputField* field = chatInput;
  if (!field) return;
  field->ActivateInputField();
  if (selectAll)
    field->SelectAll();
  else if (moveToEndOfLine)
    field->MoveToEndOfLine(false, false);
  else if (moveToPosition >= 0 && moveToPosition <= static_cast<int32_t>(field->textUtf16().size()))
    field->SetStringPosition(moveToPosition);
  // Takes the claim now if the field already reports focus; otherwise Update takes it once it
  // does.
  CheckInputMask();
}

void ChatInputController::CheckInputMask() {
  // Adds and removes the claim strictly in turn, with _isMasked as the memory, so repeated calls
  // without a focus change do nothing.
  const bool focused = chatInput && chatInput->isFocused();
  if (focused && !_isMasked) {
    IInputMaskExtentions::AddInputMask(*this);
    _isMasked = true;
  } else if (!focused && _isMasked) {
    ReleaseInputMask();
  }
}

void ChatInputController::ReleaseInputMask() {
  if (_isMasked) IInputMaskExtentions::RemoveInputMask(*this);
  // Cleared before the field is deactivated: if that raises onDeselect, the nested call finds no
  // claim and does not remove it twice.
  _isMasked = false;
  if (chatInput && chatInput->isFocused()) chatInput->DeactivateInputField();
}

void ChatInputController::Update() {
  FWK_InputField* field = chatInput;
  if (!field) return;
  if (field->isFocused() && !_isMasked) CheckInputMask();
  HandleKeys();
}

void ChatInputController::HandleKeys() {
  FWK_InputField* field = chatInput;
  const platform::input::IInputSource& input = platform::input::CurrentInput();
  using platform::input::KeyCode;
  // Enter ends the edit, which submits; the Enter hotkey submits again and finds the box empty.
  // While the mention menu owns Enter the key picks a mention instead.
  if (field->allowSubmit) {
    bool enter = false;
    // With an input service its hotkeys are asked in the name of this claim holder; the raw Enter
    // keys are read when there is no service.
    if (InputService* service = IInputMaskExtentions::GetInputService())
      enter = service->GetKeyDown(InputService::HotKey::HotKeyType::RETURN, this) ||
              service->GetKeyDown(InputService::HotKey::HotKeyType::RETURN_2, this);
    else
      enter = input.GetKeyDown(KeyCode::Return) || input.GetKeyDown(KeyCode::KeypadEnter);
    if (enter) SubmitChat();
  }
  // Backspace leaves a mode only if the box was already empty before the key press. With "a" in
  // the box the first press deletes the letter while TextBeforeLatestKeypress still holds "a", so
  // leaving takes a second press.
  if (field->isFocused() && input.GetKeyDown(KeyCode::Backspace) && field->stringPosition() == 0 &&
      field->textUtf16().empty() && field->TextBeforeLatestKeypress.empty()) {
    if (_isWhisperMode)
      ExitWhisperMode();
    else if (_isElderTellMode)
      ExitElderTellMode();
  }
  if (_isWhisperMode && input.GetKeyDown(KeyCode::Escape)) ExitWhisperMode();
}

// ---- mentions from clicks and settings

void ChatInputController::InsertMention(const std::string& text) {
  FWK_InputField* field = chatInput;
  if (!field) return;
  // The trigger character and the name go in as plain text, and stay so if there is no mention
  // panel to expand them.
  field->InsertText(text);
  SetFocusToChatInput(false, false, -1);
  MentionPanel* panel = mentionPanel.Get();
  if (!panel) return;
  // The name becomes a mention without the menu showing: its first candidate is picked.
  panel->keepSelectionListHidden = true;
  StartRoutine(ExpandInsertedMention());
}

platform::Routine ChatInputController::ExpandInsertedMention() {
  co_await platform::WaitSeconds{kInsertExpandSeconds};
  // Fetched again because the panel may be gone after the wait. The list is allowed back only
  // after the pick, or it could show for a moment.
  if (MentionPanel* panel = mentionPanel.Get()) {
    panel->ExpandHighlightedMention();
    panel->keepSelectionListHidden = false;
  }
}

void ChatInputController::RebuildText(int32_t rebuildMentionTypesFlag) {
  FWK_InputField* field = chatInput;
  if (!field || field->textUtf16().empty()) return;
  const std::string old = field->text();
  field->SetText("");
  StandInMentionsProvider passThrough;
  IMentionsProviderSeam& provider = mentionsProvider ? *mentionsProvider : passThrough;
  // The order matters: the text is encoded with the tables it was written with, the tables are
  // rebuilt, and decoding then gives the mentions their new form. Rebuilding first could leave the
  // old names unrecognised.
  const std::string encoded = provider.EncodeText(old);
  // A provider without the codec interface offers no tables to rebuild; its text is just encoded
  // and decoded.
  if (auto* codec = dynamic_cast<IMentionCodecSeam*>(&provider)) {
    const UserSettings* settings = Settings();
    // Missing settings count as colours on.
    codec->SetStyleTagOpen(!settings || settings->MentionsUseColorsEnabled ? "<style=Mention>" : "<style=MentionMono>");
    codec->RebuildTables(rebuildMentionTypesFlag);
  }
  if (!encoded.empty()) field->SetText(provider.DecodeText(encoded));
}

// ---- looks

void ChatInputController::SetLook(const platform::Color& text, const std::shared_ptr<platform::Sprite>& background,
                                  const std::string& placeholder, const platform::Color& placeholderColor,
                                  const std::shared_ptr<platform::Sprite>& button, const std::string& tooltipText) {
  // Parts that are not assigned are skipped, and a null sprite keeps the one shown before.
  if (chatInputText) chatInputText->SetColor(text);
  if (parchmentBackgroundImage && background) parchmentBackgroundImage->SetSprite(background);
  if (placeholderText) {
    placeholderText->SetText(placeholder);
    placeholderText->SetColor(placeholderColor);
  }
  if (chatButtonImage && button) chatButtonImage->SetSprite(button);
  if (!tooltip) return;
  // A tooltip on screen would go on showing the old text, so it is hidden when the text is about
  // to change. An unchanged text leaves it open, since redraws also happen for other reasons.
  if (tooltip->gameObject()->activeInHierarchy())
    if (TooltipView* view = TooltipView::Instance(); view && view->IsShown() && tooltip->NonLocalizedString != tooltipText)
      view->HideTooltipInstantly();
  tooltip->NonLocalizedString = tooltipText;
}

void ChatInputController::SetChatState() {
  // SetChatStateInvalid has drawn the reason, and it must last until the mode is left. Without
  // this return the next event would paint over it.
  if (_isInvalidWhisperMode) return;
  if (_isWhisperMode) {
    const GameView game = ChatGame().Game();
    const GameSimulation* sim = game.GetCurrentGameSim();
    // The target may be missing, in which case "%name%" is replaced by nothing.
    const DiscussionPlayerState* target = sim ? game.GetDiscussionPlayerByPosition(sim->whisperingTo.Get()) : nullptr;
    const std::string name = target ? target->gameName : std::string{};
    if (CanWhisperNow())
      SetLook(canWhisperTextColor, canWhisperParchmentSprite, _canWhisperNowPlaceholderText, canWhisperPlaceholderColor,
              canChatSprite, WithName(l10n("GUI_CHAT_SUBMIT_WHISPER_TOOLTIP"), name));
    else
      SetLook(cannotWhisperTextColor, cannotWhisperParchmentSprite, WithName(_cannotWhisperNowPlaceholderText, name),
              cannotWhisperPlaceholderColor, cannotChatSprite, WithName(_cannotWhisperNowPlaceholderText, name));
    return;
  }
  if (CanChatNow()) {
    SetLook(canChatTextColor, canChatParchmentSprite, _canChatNowPlaceholderText, canChatPlaceholderColor, canChatSprite,
            l10n("GUI_CHAT_SUBMIT_TOOLTIP"));
    return;
  }
  const bool vipJail = IsJailInteractionDuringVIP();
  // The most specific reason wins: the VIP jail, then a missing name, then the general text.
  std::string placeholder = _cannotChatNowPlaceholderText;
  if (vipJail)
    placeholder = l10n("GUI_CHAT_BLOCKED_VIP_JAIL");
  else if (IsPickNamesWithoutName())
    placeholder = _cannotChatLobbyPlaceholderText;
  std::string tooltipKey = vipJail ? "GUI_CHAT_BLOCKED_VIP_JAIL" : "GUI_CHAT_BLOCKED";
  // While names are picked the tooltip is chosen anew and overrides the jail text from the line
  // above.
  if (ChatGame().Game().IsPickNamesPhase()) {
    tooltipKey = IsPickNamesWithoutName() ? "GUI_CHAT_CHOOSE_NAME" : "GUI_CHAT_BLOCKED";
  }
  SetLook(cannotChatTextColor, cannotChatParchmentSprite, placeholder, cannotChatPlaceholderColor, cannotChatSprite,
          l10n(tooltipKey));
}

void ChatInputController::SetChatStateInvalid(int32_t position) {
  // EnterWhisperMode has to set _isWhisperMode before it calls this, or nothing is drawn.
  if (!_isWhisperMode) return;
  if (tellXText) {
    tellXText->SetText(l10n("GUI_PRIVATE_MESSAGE_INVALID"));
    tellXText->SetColor(invalidWhisperPlaceholderColor);
  }
  // Starts from the general reason and narrows it: first the player's own seat, then a dead
  // player. A seat without a player, or with one that is not valid, keeps the general reason.
  std::string key = "GUI_CANNOT_WHISPER_INVALID";
  const GameView game = ChatGame().Game();
  if (position == game.GetMyPosition()) {
    key = "GUI_CANNOT_WHISPER_SELF";
  } else if (const DiscussionPlayerState* player = game.GetDiscussionPlayerByPosition(position);
             player && !player->alive) {
    key = player->valid ? "GUI_CANNOT_WHISPER_DEAD" : "GUI_CANNOT_WHISPER_INVALID";
  }
  if (WhisperModePanelGO) WhisperModePanelGO->SetActive(true);
  if (chatInput) chatInput->SetText("");
  // Drawn directly, since SetChatState returns early in this mode. The button keeps its usable
  // sprite, and pressing it makes SubmitChat post the reason and leave the mode.
  SetLook(invalidWhisperTextColor, invalidWhisperParchmentSprite, l10n(key), invalidWhisperPlaceholderColor, canChatSprite,
          l10n(key));
}

void ChatInputController::EnterWhisperMode(int32_t position) {
  // Both modes are left first, so a refusal below ends in plain chat.
  ExitWhisperMode();
  ExitElderTellMode();
  const GameView game = ChatGame().Game();
  GameSimulation* sim = game.GetCurrentGameSim();
  if (!sim) return;
  const DiscussionPlayerState* target = game.GetDiscussionPlayerByPosition(position);
  if (target) {
    // Phase, the player's own death and VIP mode are tested before the target's state. Each of
    // these refusals empties the box, posts its reason and leaves whisper mode off.
    if (game.IsLobbyOrPickNamesPhase()) {
      ClearField();
      PostNotice("GUI_CANNOT_WHISPER_NOW");
      return;
    }
    if (!game.AmIAlive()) {
      ClearField();
      PostNotice("GUI_CANNOT_WHISPER_YOU_ARE_DEAD");
      return;
    }
    if (ChatGame().Interface().activeChatStages.m_bIsVIP) {
      ClearField();
      PostNotice("GUI_CANNOT_WHISPER_IN_VIP_MODE");
      return;
    }
    if (position != game.GetMyPosition() && target->alive) {
      // The flag and the target are set before ClearField, because the SetChatState call inside it
      // reads both to draw the whisper look with the target's name.
      _isWhisperMode = true;
      sim->SetWhisperingTo(position);
      if (tellXText) {
        tellXText->SetText(WithName(l10n("GUI_PRIVATE_MESSAGE_TELL_X"), target->gameName));
        tellXText->SetColor(canWhisperPlaceholderColor);
      }
      if (WhisperModePanelGO) WhisperModePanelGO->SetActive(true);
      ClearField();
      if (game.IsNight()) SetFocusToChatInput(false, false, -1);
      return;
    }
  }
  // Reached for a seat without a player, the player's own seat or a dead target. The mode stays on
  // in its invalid form, so the box shows why and SubmitChat refuses to send.
  _isWhisperMode = true;
  _isInvalidWhisperMode = true;
  sim->SetWhisperingTo(position);
  SetChatStateInvalid(position);
}

void ChatInputController::ExitWhisperMode() {
  _isWhisperMode = false;
  // Has to be cleared before SetChatState, which does nothing while it is set.
  _isInvalidWhisperMode = false;
  if (WhisperModePanelGO) WhisperModePanelGO->SetActive(false);
  SetChatState();
}

void ChatInputController::HandleOnClickExitWhisperMode() {
  ExitWhisperMode();
  ExitElderTellMode();
}

void ChatInputController::HandleOnClickExitElderTellMode() {
  ExitWhisperMode();
  ExitElderTellMode();
}

void ChatInputController::EnterElderTellMode(int32_t position) {
  ExitWhisperMode();
  ExitElderTellMode();
  const GameView game = ChatGame().Game();
  GameSimulation* sim = game.GetCurrentGameSim();
  // A missing simulation gives no target, so the one test below covers both and `sim` can be used
  // after it.
  const DiscussionPlayerState* target = sim ? game.GetDiscussionPlayerByPosition(position) : nullptr;
  if (!target) return;
  _isElderTellMode = true;
  sim->SetElderTellingTo(position);
  if (elderTellXText) elderTellXText->SetText(WithName(l10n("GUI_PRIVATE_MESSAGE_TELL_X"), target->gameName));
  if (ElderTellModePanelGO) ElderTellModePanelGO->SetActive(true);
  ClearField();
  SetFocusToChatInput(false, false, -1);
}

void ChatInputController::ExitElderTellMode() {
  _isElderTellMode = false;
  if (ElderTellModePanelGO) ElderTellModePanelGO->SetActive(false);
  SetChatState();
}

// ---- submission

void ChatInputController::HandleSubmitChatClick() {
  PlaySound(kClickSound);
  SubmitChat();
}

// Reached from the end of an edit, the Enter key and the button, so it can run more than once for
// one message; sending empties the box, and a further call then stops at the blank test. Refused
// text stays in the box except where a branch clears it.
void ChatInputController::SubmitChat() {
  const GameView game = ChatGame().Game();
  GameSimulation* sim = game.GetCurrentGameSim();
  if (!sim || !chatInput) return;
  if (_isInvalidWhisperMode) {
    const int32_t target = sim->whisperingTo.Get();
    std::string key = "GUI_CANNOT_WHISPER_INVALID";
    if (target == game.GetMyPosition()) {
      key = "GUI_CANNOT_WHISPER_SELF";
    } else if (target >= 0 && target <= 14) {
      const DiscussionPlayerState* player = game.GetDiscussionPlayerByPosition(target);
      if (player && !player->alive && player->valid) key = "GUI_CANNOT_WHISPER_DEAD";
    }
    // The mode is left before the box is cleared and the notice posted, so the redraw gives the
    // ordinary look again.
    ExitWhisperMode();
    ClearField();
    PostNotice(key);
    return;
  }
  const std::string trimmed = Trimmed(FieldText());
  if (trimmed.empty()) {
    ClearField();
    return;
  }
  // Tested before CanChatNow, so the player learns that a name is missing instead of getting the
  // general notice.
  if (IsPickNamesWithoutName()) {
    PostNotice("GUI_CHAT_CHOOSE_NAME");
    return;
  }
  if (_isWhisperMode && !CanWhisperNow()) {
    PostNotice("GUI_WHISPER_BLOCKED");
    return;
  }
  // Elder tells skip this availability test, and whispers had their own just above.
  if (!_isWhisperMode && !_isElderTellMode && !CanChatNow()) {
    PostNotice(IsJailInteractionDuringVIP() ? "GUI_CHAT_BLOCKED_VIP_JAIL" : "GUI_CHAT_BLOCKED");
    return;
  }
  StandInMentionsProvider passThrough;
  IMentionsProviderSeam& provider = mentionsProvider ? *mentionsProvider : passThrough;
  const std::string encoded = provider.EncodeText(trimmed);
  // Tags and links are looked for in the encoded form, the one the message is built from. This
  // refusal empties the box, unlike the filter's below.
  if (SharedUtils::ContainsLessThanAndGreaterThanTags(encoded) || Home::Utils::StringUtils::ContainsLink(encoded)) {
    ChatSending::PlayErrorSound();
    ChatSending::PostFeedbackWarning("GUI_CHAT_LINK_BLOCKED");
    ClearField();
    if (_isElderTellMode) ExitElderTellMode();
    return;
  }
  // If the filter refuses the message, this trimmed text is what stays in the box for editing.
  chatInput->SetTextWithoutNotify(trimmed);
  std::string filtered = encoded;
  bool hasProfanity = false;
  // A true result rejects the message even for a player who has the filter off; the setting below
  // decides just which version is sent.
  if (ChatGame().ProfanityFilter().FilterText(ChatSending::UiLanguage(), filtered, hasProfanity)) {
    ChatSending::PlayErrorSound();
    ChatSending::PostFeedbackWarning("GUI_MESSAGE_REJECTED_FOR_VULGARITY");
    if (_isElderTellMode) ExitElderTellMode();
    return;
  }
  const std::string text = Trimmed(ChatSending::ChatFilterOn() ? filtered : encoded);
  if (_isWhisperMode) {
    // Whispers and elder tells last for one message: after sending, the box drops back to plain
    // chat.
    sim->SendWhisper(sim->whisperingTo.Get(), text);
    ExitWhisperMode();
  } else if (_isElderTellMode) {
    sim->SendElderTell(sim->elderTellingTo.Get(), text);
    ExitElderTellMode();
  } else if (Lower(Trimmed(filtered)).starts_with("/w")) {
    // A command finished with Enter is not sent as chat. "/w 4" puts the box into whisper mode for
    // seat 3, while "/w 4 hi" is refused for its format.
    int32_t position = -1;
    if (!game.IsGamePhasePlay()) {
      ClearField();
      PostNotice("GUI_CANNOT_WHISPER_NOW");
    } else if (IsValidWhisperIntroOnEnter(text, position)) {
      EnterWhisperMode(position);
    } else {
      ClearField();
      PostNotice("GUI_CANNOT_WHISPER_INVALID_WHISPER_FORMAT");
    }
    // The ClearField at the end is not needed here, as the branches above have already emptied the
    // box.
    return;
  } else {
    sim->SendChat(text);
  }
  ClearField();
}

void ChatInputController::PostNotice(const std::string& key) { ChatSending::PostNotice(key); }

// Also redraws the box, so callers set or clear the mode flags before calling it.
void ChatInputController::ClearField() {
  if (chatInput) chatInput->SetText("");
  SetChatState();
}

std::string ChatInputController::FieldText() const { return chatInput ? chatInput->text() : std::string{}; }
