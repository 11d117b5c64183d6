/*
 * Checks a chat field in two stages. Each typed character goes through HandleOnValidateInput,
 * which returns the character to insert or 0 to drop it; the text as a whole goes through
 * CleanAndCut, after each change or only at the end of editing. Start hooks both stages into the
 * field and Detach removes them. A paste is set aside instead: the change subscription is dropped,
 * and Update restores it and cleans the finished text.
 */
#include "client/chat/FWK_ChatInputValidator.h"

#include <algorithm>

#include "client/chat/ChatGame.h"
#include "client/chat/ChatInputRules.h"
#include "client/game/GameInterfaceService.h"
#include "client/game/GameSimulation.h"
#include "client/shell/HomeLocalizationService.h"
#include "client/ui/FWK_InputField.h"
#include "platform/core/GameObject.h"
#include "platform/input/InputSource.h"
#include "platform/text/Utf.h"
#include "platform/ui/TextLabel.h"

namespace {

// V must go down in this very frame, while either control key only has to be held.
bool PasteKeysDown() {
  const auto& keys = platform::input::CurrentInput();
  using platform::input::KeyCode;
  return keys.GetKeyDown(KeyCode::V) && (keys.GetKey(KeyCode::LeftControl) || keys.GetKey(KeyCode::RightControl));
}

}  // namespace

// The field's callbacks capture this object, so they must go with it. Detach may already have run
// from OnDestroy; a second run changes nothing.
FWK_ChatInputValidator::~FWK_ChatInputValidator() { Detach(); }

void FWK_ChatInputValidator::Start() {
  ResetValidationResultText();
  // ResetValidationResultText returns early while no message is shown, so the object is hidden
  // here in its own right.
  if (ValidationResultsGO) ValidationResultsGO->SetActive(false);
  if (ChatGame().HasHome()) charactersAllowed = ChatGame().Localization().GetValidChatInputCharacters(false);
  if (!input && gameObject()) input = platform::Ref<FWK_InputField>(gameObject()->GetComponent<FWK_InputField>());
  if (!input) return;
  if (DoWhisperProcessing) {
    subscriptions_ += ChatGame().Interface().OnRequestChatInputCheckForWhisperToMention.Subscribe(
        [this] { HandleRequestToCheckForWhisperToMention(); });
  }
  input->onValidateInput.push_back(
      [this](const std::string& text, int32_t pos, char32_t ch) { return HandleOnValidateInput(text, pos, ch); });
  callbackInstalled_ = true;
  // The two modes exclude each other. The per-change subscription has a handle of its own so that
  // a paste can drop it without touching the others.
  if (ValidateOnlyOnEndEdit) {
    subscriptions_ += input->onEndEdit.Subscribe([this](const std::string& text) { HandleOnEndEdit(text); });
  } else {
    fieldSubscription_ = input->onValueChanged.Subscribe([this](const std::string& text) { HandleOnValueChanged(text); });
    isListenerAttached = true;
  }
}

void FWK_ChatInputValidator::Detach() {
  subscriptions_.Clear();
  fieldSubscription_ = {};
  isListenerAttached = false;
  // The flag keeps a checker that never hooked itself in from emptying the field's list of
  // validators.
  if (FWK_InputField* field = input.Get(); field && callbackInstalled_) {
    field->onValidateInput.clear();
    callbackInstalled_ = false;
  }
}

bool FWK_ChatInputValidator::WhisperProcessingApplies(const std::string& text) const {
  if (!DoWhisperProcessing) return false;
  const GameView game = ChatGame().Game();
  // The text must already hold four UTF-16 units before the new character, just the length of "/w
  // 5".
  return game.IsLobbyOrPickNamesOrGamePhase() && game.AmIAlive() && text.starts_with('/') &&
         platform::text::Utf16Length(text) >= 4;
}

char32_t FWK_ChatInputValidator::HandleOnValidateInput(const std::string& text, int32_t pos, char32_t ch) {
  // Only a missing field lets everything through: the first character of an empty box and a
  // box without the language's character list go through the same checks as any other.
  if (!input) return ch;
  if (ch == 0 || ch == 0x19 || ch == 0x1B) return 0;
  if ((ch == U'<' || ch == U'>') && DisallowKeyboardEntryOfHTMLTags) {
    BeepAndDisplayValidationResultText(l10n("GUI_INPUT_VALIDATION_INVALID_CHARACTER"));
    return 0;
  }
  if (WhisperProcessingApplies(text)) {
    int32_t position = -1;
    if (DidProcessSlashWhisper(text, ch, position)) {
      if (GameSimulation* sim = ChatGame().Game().GetCurrentGameSim()) sim->WhisperTo(position);
      // The character that completes the command is swallowed.
      return 0;
    }
  }
  // Positions are indexed in UTF-16 units here. A letter such as é is one unit but two bytes in
  // UTF-8, so indexing the original string would look at the wrong place.
  const std::u16string wide = platform::text::Utf8ToUtf16(text);
  const int32_t length = static_cast<int32_t>(wide.size());
  // In "<b>A</b> hi" a space typed at position 8 has '>' before it and a space after it, so the
  // caret moves on and nothing is inserted. With no space after the tag, the double-space check
  // below decides.
  if (ch == U' ' && pos >= 2 && pos <= length && wide[static_cast<size_t>(pos) - 1] == u'>') {
    if (pos < length && wide[static_cast<size_t>(pos)] == u' ') {
      // Step over the space that already follows the mention.
      if (input->caretPosition() < length) input->SetCaretPosition(input->caretPosition() + 1);
      if (input->stringPosition() < length) input->SetStringPosition(input->stringPosition() + 1);
      return 0;
    }
  } else if (ch == U'\n' || ch == U'\r') {
    return AllowNewLines ? ch : 0;
  }
  if (ch != U' ' || AllowDoubleSpaces) return ch;
  if (length < 2 || pos == 0) return ch;
  // The three tests split up the positions. In "ab ", position 3 appends to the final space and
  // position 2 sits right before it, so both are refused, while position 1 passes. The middle test
  // stops at length - 2, and its lower bound keeps pos - 1 inside the text.
  const bool endsWithSpace = wide.back() == u' ';
  bool doubled = false;
  if (pos == length - 1 && endsWithSpace) doubled = true;
  if (pos >= 1 && pos <= length - 2 &&
      (wide[static_cast<size_t>(pos) - 1] == u' ' || wide[static_cast<size_t>(pos)] == u' '))
    doubled = true;
  if (pos == length && endsWithSpace) doubled = true;
  if (!doubled) return ch;
  BeepAndDisplayValidationResultText(l10n("GUI_INPUT_VALIDATION_DBL_SPACE"));
  return 0;
}

bool FWK_ChatInputValidator::DidProcessSlashWhisper(const std::string& text, char32_t ch, int32_t& playerPos) const {
  const std::string linkId =
      input && input->textComponent ? ChatInputRules::FirstLinkId(input->textComponent->text()) : ChatInputRules::FirstLinkId(text);
  return ChatInputRules::ParseSlashWhisper(text, ch, linkId, playerPos);
}

void FWK_ChatInputValidator::HandleRequestToCheckForWhisperToMention() {
  if (!input) return;
  const std::string text = input->text();
  if (!WhisperProcessingApplies(text)) return;
  int32_t position = -1;
  // The space plays the part of the typed character that would end the command. Unlike typing,
  // this path does not change the field.
  if (!DidProcessSlashWhisper(text, U' ', position)) return;
  if (GameSimulation* sim = ChatGame().Game().GetCurrentGameSim()) sim->WhisperTo(position);
}

void FWK_ChatInputValidator::HandleOnValueChanged(const std::string& text) {
  if (input && input->isFocused() && !ValidateOnlyOnEndEdit && isListenerAttached && PasteKeysDown()) {
    // A paste arrives in several changes; the whole text is cleaned and cut on the next frame.
    isPasting = true;
    fieldSubscription_ = {};
    isListenerAttached = false;
    return;
  }
  CleanAndCut(text);
}

void FWK_ChatInputValidator::HandleOnEndEdit(const std::string& text) { CleanAndCut(text); }

void FWK_ChatInputValidator::CleanAndCut(const std::string& text) {
  if (!input) return;
  const std::string cleaned = HomeLocalizationService::CleanMessage(text, AllowNewLines, AllowDoubleSpaces);
  // Setting the text with a notification would call HandleOnValueChanged again from within its own
  // handling.
  input->SetTextWithoutNotify(cleaned);
  // A negative limit is raised to 0 first, as the cast would otherwise turn it into a huge number.
  const size_t limit = static_cast<size_t>(std::max(CharacterLimit, 0));
  // With mentions the limit counts what the reader sees, not the tags around it.
  const size_t measured = input->mentions.empty() ? platform::text::Utf16Length(cleaned) : ChatInputRules::VisibleLength(cleaned);
  // A text exactly at the limit stays: with 140, only the 141st unit leads to a cut.
  if (measured > limit) input->SetTextWithoutNotify(ChatInputRules::CutToLength(cleaned, limit));
}

void FWK_ChatInputValidator::Update() {
  if (!input || !input->isFocused()) return;
  // In this mode no change listener is attached, so the paste is only noted here and cleaned on a
  // later frame.
  if (ValidateOnlyOnEndEdit && PasteKeysDown()) {
    isPasting = true;
    return;
  }
  if (!isListenerAttached && isPasting) {
    if (!ValidateOnlyOnEndEdit) {
      fieldSubscription_ = input->onValueChanged.Subscribe([this](const std::string& text) { HandleOnValueChanged(text); });
      isListenerAttached = true;
    }
    isPasting = false;
    CleanAndCut(input->text());
  }
}

void FWK_ChatInputValidator::BeepAndDisplayValidationResultText(const std::string& message) {
  PlaySound(kErrorSound);
  if (!ValidationResultsGO) return;
  validationText_ = message;
  validationShown_ = true;
  if (validationResultTextDisplay) validationResultTextDisplay->SetText(message);
  ValidationResultsGO->SetActive(true);
  StartRoutine(AutoHide());
}

void FWK_ChatInputValidator::ResetValidationResultText() {
  if (!validationShown_) return;
  validationText_.clear();
  validationShown_ = false;
  if (validationResultTextDisplay) validationResultTextDisplay->SetText({});
  if (ValidationResultsGO) ValidationResultsGO->SetActive(false);
}

platform::Routine FWK_ChatInputValidator::AutoHide() {
  // The message may have been reset during the wait, hence the second look at the flag.
  co_await platform::WaitSeconds{kValidationMessageSeconds};
  if (validationShown_) ResetValidationResultText();
}

std::string FWK_ChatInputValidator::BuildValidationResultString(const std::string& existing, const std::string& add) {
  // Parts are joined by one space, and an empty part adds none: "A" and "B" give "A B", "A" and
  // nothing give "A".
  if (add.empty()) return existing;
  if (!existing.empty()) return existing + " " + add;
  return add;
}
