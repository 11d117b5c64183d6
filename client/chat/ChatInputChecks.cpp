/*
 * Checks text on its way into a chat box and splits long pasted text into pieces to send. The
 * validator hooks a text field: typed characters go through HandleOnValidateInput, while
 * whole-text changes end in CleanAndCut, either at once, at the end of the edit or, after a paste,
 * from Update. A finished "/w" command is parsed by ParseSlashWhisper and handed to the simulation
 * as a seat. Pasted text is flattened, has its mentions encoded, is filtered and then goes out
 * whole or in chunks. Home services are used only where Service::Exists() allows it, with a
 * fallback otherwise.
 */
#include "client/chat/ChatInputChecks.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <memory>

#include "client/game/GameInterfaceService.h"
#include "client/game/GameServices.h"
#include "client/game/GameSimulation.h"
#include "client/game/Gamewise.h"
#include "client/game/ProfanityFilterService.h"
#include "client/shell/HomeLocalizationService.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"
#include "client/shell/account/HomeUserService.h"
#include "client/shell/audio/HomeAudioService.h"
#include "client/ui/FWK_InputField.h"
#include "foundation/settings/UserSettings.h"
#include "foundation/text/SharedUtils.h"
#include "foundation/text/ValueExtensions.h"
#include "platform/core/GameObject.h"
#include "platform/core/PlatformLog.h"
#include "platform/input/InputSource.h"
#include "platform/text/Utf.h"
#include "platform/ui/TextLabel.h"
#include "protocol/game/EventMessages.h"
#include "rules/chatlog/ChatLogEntries.h"

namespace ChatInputChecks {

// Maps byte by byte, so the result is as long as the input. The cast matters: std::tolower is
// undefined for negative values, which a plain char can hold for non-ASCII bytes.
std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// The result is a view into the caller's buffer, which must outlive it.
std::string_view Trim(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

namespace detail {

// Splits at spaces into at most two parts, empty parts dropped; the second part is the rest.
std::vector<std::string_view> SplitTwo(std::string_view text) {
  // "/w  4 hi" gives "/w" and "4 hi"; "/w " gives just "/w". The parts point into `text` and own
  // nothing.
  std::vector<std::string_view> parts;
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  if (text.empty()) return parts;
  const size_t space = text.find(' ');
  parts.push_back(text.substr(0, space));
  if (space == std::string_view::npos) return parts;
  std::string_view rest = text.substr(space + 1);
  while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
  if (!rest.empty()) parts.push_back(rest);
  return parts;
}

// The number must fill the whole text: "12" gives 12, while "12a", " 12" and "+12" fail, as does a
// number too large for 32 bits. After "12a" `value` already holds 12, so look at the result first.
bool WholeNumber(std::string_view text, int32_t& value) {
  if (text.empty()) return false;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc{} && ptr == end;
}

}  // namespace detail

// Waits for the space after the target, since until then the number may still grow: with "/w 1" in
// the box a typed "2" must not pick seat 0. The space typed after "/w 12" gives seat 11.
bool ParseSlashWhisper(std::string_view text, char32_t typed, std::string_view firstLinkId, int32_t& playerPos) {
  playerPos = -1;
  if (typed != U' ') return false;
  const std::string lower = Lower(text);
  const bool shortIntro = lower.starts_with("/w ") && lower.size() > 3;
  const bool longIntro = lower.starts_with("/whisper ") && lower.size() > 9;
  if (!shortIntro && !longIntro) return false;
  // The original text is split, not the lowered copy, because the mention's style tag below is
  // compared with its capital M.
  const auto parts = detail::SplitTwo(text);
  if (parts.size() != 2) return false;
  int32_t number = 0;
  if (detail::WholeNumber(parts[1], number)) {
    playerPos = number - 1;
    return true;
  }
  if (parts[1].starts_with("<style=Mention") && parts[1].find("link=") != std::string_view::npos) {
    int32_t seat = 0;
    // A link id already is a 0-based seat, so nothing is subtracted as it is for a typed number:
    // id 3 means seat 3.
    if (detail::WholeNumber(firstLinkId, seat) && seat >= 0 && seat <= 15) {
      playerPos = seat;
      return true;
    }
  }
  return false;
}

std::string FirstLinkId(std::string_view richText) {
  const size_t at = richText.find("<link=");
  if (at == std::string_view::npos) return {};
  // Six is the length of the tag opening searched above, so `rest` starts at the id itself.
  std::string_view rest = richText.substr(at + 6);
  const size_t close = rest.find('>');
  if (close == std::string_view::npos) return {};
  rest = rest.substr(0, close);
  // Quotes come off only as a matching pair. The size test keeps a lone quote, which is front and
  // back at once, from passing as two.
  if (rest.size() >= 2 && (rest.front() == '"' || rest.front() == '\'') && rest.back() == rest.front())
    rest = rest.substr(1, rest.size() - 2);
  return std::string(rest);
}

size_t VisibleLength(std::string_view richText) {
  std::string visible;
  for (size_t i = 0; i < richText.size(); ++i) {
    if (richText[i] == '<') {
      // Jumping to the closing bracket drops the tag, and the loop's ++i steps past it. An opening
      // bracket that is never closed counts as visible text.
      const size_t close = richText.find('>', i);
      if (close != std::string_view::npos) {
        i = close;
        continue;
      }
    }
    visible.push_back(richText[i]);
  }
  // Measured at the end rather than per byte, because one character may take several UTF-8 bytes:
  // a two-byte letter counts as 1.
  return platform::text::Utf16Length(visible);
}

std::string CutToLength(std::string_view text, size_t limit) {
  const std::u16string wide = platform::text::Utf8ToUtf16(text);
  if (wide.size() <= limit) return std::string(text);
  // Two letters and an emoji make 4 units. A limit of 3 would fall inside the emoji, so `end`
  // drops to 2 and just the letters remain.
  size_t end = limit;
  // Keep a surrogate pair whole: cut before its first half.
  if (end > 0 && wide[end - 1] >= 0xD800 && wide[end - 1] <= 0xDBFF) --end;
  return platform::text::Utf16ToUtf8(std::u16string_view(wide).substr(0, end));
}

}  // namespace ChatInputChecks

namespace {

// V has to go down in this very frame while Ctrl is held, so keeping the keys pressed does not
// report a new paste.
bool PasteKeysDown() {
  const auto& keys = platform::input::CurrentInput();
  using platform::input::KeyCode;
  return keys.GetKeyDown(KeyCode::V) && (keys.GetKey(KeyCode::LeftControl) || keys.GetKey(KeyCode::RightControl));
}

// Without the home services the key itself stands in for its text.
std::string Localized(const std::string& key) {
  return Service::Exists() ? Service::Home().LocalizationService().GetLocalizedString(key) : key;
}

}  // namespace

namespace ChatInputChecks {

int UiLanguage() { return Service::Exists() ? Service::Home().LocalizationService().GetUILanguageId() : 0; }

bool ChatFilterOn() {
  const UserSettings* settings = Service::Exists() ? Service::Home().UserService().Settings() : nullptr;
  return !settings || settings->ChatFilterEnabled;
}

void PlayErrorSound() {
  if (Service::Exists()) Service::Home().AudioService().PlaySound(FWK_ChatInputValidator::kErrorSound, false, 1.0f, 1.0f);
}

// The sound comes before the simulation test, so a notice without a running game is still heard,
// though no line is posted.
void PostNotice(const std::string& key) {
  GameSimulation* sim = Gamewise::GetCurrentGameSim();
  PlayErrorSound();
  if (!sim) return;
  auto entry = std::make_shared<ChatLogCustomLookupEntry>(key);
  entry->showInChat = true;
  entry->showInChatLog = false;
  sim->PostLocalLine(entry, LocalLineWindow::Chat);
}

// Plays no sound itself; a caller that wants one calls PlayErrorSound first, as the bracket check
// in FormatAndPasteToChat does.
void PostFeedbackWarning(const std::string& key) {
  GameSimulation* sim = Gamewise::GetCurrentGameSim();
  if (!sim) return;
  sim->PostFeedbackWarning(Localized(key));
}

}  // namespace ChatInputChecks

// ---- FWK_ChatInputValidator

FWK_ChatInputValidator::~FWK_ChatInputValidator() { Detach(); }

void FWK_ChatInputValidator::Start() {
  ResetValidationResultText();
  // ResetValidationResultText returns at once while no message is shown, as at the start, so the
  // object has to be hidden here.
  if (ValidationResultsGO) ValidationResultsGO->SetActive(false);
  if (Service::Exists()) charactersAllowed = Service::Home().LocalizationService().GetValidChatInputCharacters(false);
  if (!input && gameObject()) input = platform::Ref<FWK_InputField>(gameObject()->GetComponent<FWK_InputField>());
  if (!input) return;
  if (DoWhisperProcessing) {
    subscriptions_ += GameServices::Instance().Interface().OnRequestChatInputCheckForWhisperToMention.Subscribe(
        [this] { HandleRequestToCheckForWhisperToMention(); });
  }
  input->onValidateInput.push_back(
      [this](const std::string& text, int32_t pos, char32_t ch) { return HandleOnValidateInput(text, pos, ch); });
  callbackInstalled_ = true;
  // The change subscription is kept apart from subscriptions_ so that a paste can drop and renew
  // it alone.
  if (ValidateOnlyOnEndEdit) {
    subscriptions_ += input->onEndEdit.Subscribe([this](const std::string& text) { HandleOnEndEdit(text); });
  } else {
    fieldSubscription_ = input->onValueChanged.Subscribe([this](const std::string& text) { HandleOnValueChanged(text); });
    isListenerAttached = true;
  }
}

// Runs from OnDestroy and again from the destructor, so a second call must find nothing to do. The
// callback captures `this` and has to leave the field before the checker goes; callbackInstalled_
// limits the clearing to a field that Start has hooked.
void FWK_ChatInputValidator::Detach() {
  subscriptions_.Clear();
  fieldSubscription_ = {};
  isListenerAttached = false;
  if (FWK_InputField* field = input.Get(); field && callbackInstalled_) {
    field->onValidateInput.clear();
    callbackInstalled_ = false;
  }
}

// Four UTF-16 units is the shortest complete command, "/w 4", so shorter texts are not parsed at
// all.
bool FWK_ChatInputValidator::WhisperProcessingApplies(const std::string& text) const {
  return DoWhisperProcessing && Gamewise::IsLobbyOrPickNamesOrGamePhase() && Gamewise::AmIAlive() &&
         text.starts_with('/') && platform::text::Utf16Length(text) >= 4;
}

// `text` is the content before `ch` goes in at `pos`. Returning `ch` accepts it and returning 0
// refuses it; the first check that decides ends the method.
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
    // With "/w 4" in the box the typed space gives position 3. That space is swallowed, since it
    // ends the command and adds no text.
    if (DidProcessSlashWhisper(text, ch, position)) {
      if (GameSimulation* sim = Gamewise::GetCurrentGameSim()) sim->WhisperTo(position);
      return 0;
    }
  }
  // `pos` indexes UTF-16 units here, so the UTF-8 text is converted before its neighbours are
  // looked up.
  const std::u16string wide = platform::text::Utf8ToUtf16(text);
  const int32_t length = static_cast<int32_t>(wide.size());
  // A closing bracket before the caret is taken as the end of a mention. If no space follows it,
  // the double-space test below decides.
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
  const bool endsWithSpace = wide.back() == u' ';
  bool doubled = false;
  // In "ab " (length 3) position 2 lies just before the final space and position 3 just after it;
  // in "a b c" position 2 has a space on its left. The middle range stops at length - 2, so both
  // index reads stay inside the text.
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
      input && input->textComponent ? ChatInputChecks::FirstLinkId(input->textComponent->text()) : ChatInputChecks::FirstLinkId(text);
  return ChatInputChecks::ParseSlashWhisper(text, ch, linkId, playerPos);
}

void FWK_ChatInputValidator::HandleRequestToCheckForWhisperToMention() {
  if (!input) return;
  const std::string text = input->text();
  if (!WhisperProcessingApplies(text)) return;
  int32_t position = -1;
  // Passes a space as though it had just been typed, since ParseSlashWhisper refuses anything
  // else.
  if (!DidProcessSlashWhisper(text, U' ', position)) return;
  if (GameSimulation* sim = Gamewise::GetCurrentGameSim()) sim->WhisperTo(position);
}

void FWK_ChatInputValidator::HandleOnValueChanged(const std::string& text) {
  if (input && input->isFocused() && !ValidateOnlyOnEndEdit && isListenerAttached && PasteKeysDown()) {
    // A paste arrives in several changes; the whole text is cleaned and cut on the next frame.
    isPasting = true;
    // With the subscription gone, further changes of the paste do not reach this handler.
    // isPasting together with a detached listener is the state Update waits for.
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
  // Written without notification, otherwise the field's change event could lead back into this
  // method.
  input->SetTextWithoutNotify(cleaned);
  // A negative limit counts as 0; cast directly it would become a huge size and switch the cut
  // off.
  const size_t limit = static_cast<size_t>(std::max(CharacterLimit, 0));
  // With mentions the limit counts what the reader sees, not the tags around it.
  const size_t measured = input->mentions.empty() ? platform::text::Utf16Length(cleaned) : ChatInputChecks::VisibleLength(cleaned);
  if (measured > limit) input->SetTextWithoutNotify(ChatInputChecks::CutToLength(cleaned, limit));
}

void FWK_ChatInputValidator::Update() {
  // A pending paste waits here until the field has the focus again.
  if (!input || !input->isFocused()) return;
  // In end-edit mode no change listener is attached, so the paste is noticed here. The return
  // leaves the cleaning to a later frame, when V no longer counts as just pressed.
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
  // The sound plays even without a results object; the message is then dropped and
  // validationShown_ stays as it was.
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
  co_await platform::WaitSeconds{kValidationMessageSeconds};
  // The message may have been reset during the wait, which leaves nothing to hide.
  if (validationShown_) ResetValidationResultText();
}

// An empty side adds no space: "a" and "b" give "a b", while an empty text and "b" give "b".
std::string FWK_ChatInputValidator::BuildValidationResultString(const std::string& existing, const std::string& add) {
  if (add.empty()) return existing;
  if (!existing.empty()) return existing + " " + add;
  return add;
}

// ---- PasteTextController

namespace {

using ChatInputChecks::ChatFilterOn;
using ChatInputChecks::PlayErrorSound;
using ChatInputChecks::PostFeedbackWarning;
using ChatInputChecks::PostNotice;
using ChatInputChecks::UiLanguage;

// Looks at two characters, so "/W 4", "/whisper 4" and also "/wave" count as whispers.
bool StartsWithWhisper(std::string_view text) {
  return text.size() >= 2 && ChatInputChecks::Lower(text.substr(0, 2)) == "/w";
}

}  // namespace

void PasteTextController::NotifyUser(const std::string& key) { PostNotice(key); }

bool PasteTextController::CanChatNow() {
  if (!Gamewise::IsGamePhasePlay()) return false;
  const ActiveChatStagesInfo& stages = GameServices::Instance().Interface().activeChatStages;
  // During a trial the trial's own phase has to be in the usable list; missing trial data means
  // no.
  if (Gamewise::GetCurrentPlayPhase() == PlayPhase::TRIAL) {
    const TrialData* trial = Gamewise::GetCurrentTrialData();
    return trial && stages.usableTrialStages.Contains(trial->trialPhase);
  }
  return stages.usablePlayStages.Contains(Gamewise::GetCurrentPlayPhase());
}

std::vector<std::string> PasteTextController::SplitIntoChunks(const std::string& input) {
  using ChatInputChecks::Trim;
  std::string text = input;
  // Sizes here are bytes of UTF-8, not the UTF-16 units CutToLength counts. The cut may land
  // inside a word, so what follows the last space goes too; a head without spaces is kept.
  if (text.size() > kTotalLength) {
    std::string_view head = Trim(std::string_view(text).substr(0, kTotalLength));
    const size_t space = head.rfind(' ');
    if (space != std::string_view::npos) head = Trim(head.substr(0, space));
    // `head` points into `text`, so it is copied before `text` is overwritten.
    text = std::string(head);
  }
  std::vector<std::string> chunks;
  size_t index = 0;
  while (index < text.size()) {
    if (chunks.size() == kMaxChunks) {
      platform::PlatformLog(platform::LogLevel::Warning, "Hit Max Iteration Count trying to parse text: " + text);
      break;
    }
    const size_t remaining = text.size() - index;
    if (remaining > kChunkLength) {
      const std::string_view window = Trim(std::string_view(text).substr(index, kChunkLength));
      // The space is searched in the untrimmed window so that its offset fits `index`. The trimmed
      // window tells whether a space lies between words; a lone leading one would otherwise yield
      // an empty piece.
      const size_t space = std::string_view(text).substr(index, kChunkLength).rfind(' ');
      if (window.find(' ') != std::string_view::npos && space != std::string_view::npos) {
        // With the last space at offset 120 the piece comes from the 120 bytes before it, and the
        // next one starts at 121.
        chunks.emplace_back(Trim(std::string_view(text).substr(index, space)));
        index += space + 1;
      } else {
        chunks.emplace_back(window);
        index += kChunkLength;
      }
    } else {
      chunks.emplace_back(std::string_view(text).substr(index));
      index = text.size();
    }
  }
  return chunks;
}

void PasteTextController::FormatAndPasteToChat(const std::string& input, IMentionsProviderSeam& mentions) {
  using ChatInputChecks::Trim;
  std::string flat(Trim(input));
  // Line breaks become spaces first, which can put spaces side by side, so doubles are collapsed
  // after that and the edges trimmed once more.
  flat = ValueExtensions::RemoveNewLines(flat, " ");
  flat = ValueExtensions::RemoveDoubleSpaces(flat);
  flat = std::string(Trim(flat));
  if (flat.empty()) {
    NotifyUser("GUI_COPY_TO_CHAT_EMPTY");
    return;
  }
  if (!CanChatNow()) {
    NotifyUser("GUI_COPY_TO_CHAT_BLOCKED_RIGHT_NOW");
    return;
  }
  GameSimulation* sim = Gamewise::GetCurrentGameSim();
  if (!sim) return;
  const std::string encoded = mentions.EncodeText(flat);
  if (SharedUtils::ContainsLessThanAndGreaterThanTags(encoded)) {
    PlayErrorSound();
    PostFeedbackWarning("GUI_CHAT_LINK_BLOCKED");
    return;
  }
  std::string filtered = encoded;
  bool hasProfanity = false;
  // FilterText gets `filtered` to change in place. A true result refuses the text whatever the
  // player's filter setting, which afterwards just chooses between the filtered and the encoded
  // version.
  if (GameServices::Instance().ProfanityFilter().FilterText(UiLanguage(), filtered, hasProfanity)) {
    PostFeedbackWarning("GUI_MESSAGE_REJECTED_FOR_VULGARITY");
    return;
  }
  const std::string text = ChatFilterOn() ? filtered : encoded;
  if (text.size() <= kChunkLength) {
    if (text.empty()) return;
    if (StartsWithWhisper(text)) {
      NotifyUser("GUI_COPY_TO_CHAT_WHISPER_BLOCKED");
      return;
    }
    sim->SendChat(text);
    return;
  }
  for (const std::string& chunk : SplitIntoChunks(text)) {
    // The pieces are tested too, since a split can move a "/w" from the middle of the text to the
    // front of a piece.
    if (StartsWithWhisper(chunk)) {
      NotifyUser("GUI_COPY_TO_CHAT_WHISPER_BLOCKED");
      return;
    }
    sim->SendChat(chunk);
  }
}

void InstallChatPaste() {
  // Static, because Install receives its address and the object must outlive this call.
  static ChatPaste paste;
  IChatPasteSeam::Install(&paste);
}
