/*
 * Checks what is typed into an input field, one character at a time and then as a whole text, and
 * shows the reason when something is refused or altered. Attach hooks the validator into the
 * field: the character hook returns the character to insert, possibly changed, or 0 to refuse it,
 * while the value event repairs the complete text and writes it back. Both paths share the
 * character class built from charactersAllowed, which Start fills, and reach localization, sound
 * and logging through the environment. Detach must undo the hook before the validator goes, since
 * the hook holds a plain pointer to it.
 */
#include "client/ui/StandardInputValidator.h"

#include <algorithm>

#include "client/shell/HomeLocalizationService.h"
#include "client/shell/HomeLogging.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"
#include "client/ui/FWK_InputField.h"
#include "platform/core/GameObject.h"
#include "platform/text/Utf.h"
#include "platform/ui/TextLabel.h"

namespace StandardInputValidatorDetail {
namespace {
// The pairs where the capital is the even code point and the small one the next.
bool EvenCapitalPair(char32_t c) {
  // Within these runs capitals and small letters strictly alternate, so parity tells them apart.
  // U+0138 and U+0149 have no partner; they separate the runs, and parity flips around them.
  return (c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177) || (c >= 0x460 && c <= 0x481) ||
         (c >= 0x48A && c <= 0x4BF);
}
// ... and where the capital is odd.
bool OddCapitalPair(char32_t c) { return (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E); }
}  // namespace

bool IsCapital(char32_t c) {
  if (c >= U'A' && c <= U'Z') return true;
  // U+00D7, the multiplication sign, sits among the accented capitals.
  if (c >= 0xC0 && c <= 0xDE) return c != 0xD7;
  // U+0104 is a capital, U+0105 is not; in the odd runs it is the reverse, as with U+0141 and
  // U+0142.
  if (EvenCapitalPair(c)) return c % 2 == 0;
  if (OddCapitalPair(c)) return c % 2 == 1;
  if (c == 0x178) return true;
  if (c >= 0x391 && c <= 0x3A9) return c != 0x3A2;
  return c >= 0x400 && c <= 0x42F;
}

char32_t ToCapital(char32_t c) {
  if (c >= U'a' && c <= U'z') return c - 32;
  // U+00F7 is the division sign, not a letter.
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
  if (c == 0xFF) return 0x178;
  if (EvenCapitalPair(c) && c % 2 == 1) return c - 1;
  if (OddCapitalPair(c) && c % 2 == 0) return c - 1;
  // U+03C2, the final sigma, is left alone: 32 below it lies the unassigned U+03A2.
  if (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) return c - 32;
  if (c >= 0x430 && c <= 0x44F) return c - 32;
  // This block lies 80 above its capitals: U+0451 becomes U+0401.
  if (c >= 0x450 && c <= 0x45F) return c - 80;
  // Digits, signs and letters outside the ranges come back unchanged.
  return c;
}

char32_t ToSmall(char32_t c) {
  // With only capitals left, the tests below can get by with upper or lower bounds alone.
  if (!IsCapital(c)) return c;
  if (c <= 0xDE) return c + 32;
  if (c == 0x178) return 0xFF;
  // The pairs have to be tested before the Cyrillic offset: U+0490 is also above U+0410 but its
  // small letter is the next code point, not 32 further.
  if (EvenCapitalPair(c) || OddCapitalPair(c)) return c + 1;
  if (c >= 0x391 && c <= 0x3A9) return c + 32;
  if (c >= 0x410) return c + 32;
  // What remains is U+0400 to U+040F.
  return c + 80;
}
}  // namespace StandardInputValidatorDetail

using StandardInputValidatorDetail::IsCapital;
using StandardInputValidatorDetail::ToCapital;
using StandardInputValidatorDetail::ToSmall;

namespace {

// Working on code points makes positions and lengths count characters rather than UTF-8 bytes.
std::u32string Decode(std::string_view text) {
  std::u32string out;
  for (size_t i = 0; i < text.size();) out.push_back(platform::text::DecodeUtf8(text, i));
  return out;
}

std::string Encode(std::u32string_view text) {
  std::string out;
  for (char32_t c : text) platform::text::AppendUtf8(out, c);
  return out;
}

std::string Encode(char32_t c) { return Encode(std::u32string_view(&c, 1)); }

// Connects the validator to the running application: text and sounds go through the owner,
// character rules through the localization service.
class HomeValidatorEnvironment final : public IInputValidatorEnvironment {
 public:
  explicit HomeValidatorEnvironment(const StandardInputValidator& owner) : owner_(owner) {}
  std::string Localize(std::string_view key) override { return owner_.l10n(key); }
  void PlaySound(std::string_view sound) override { owner_.PlaySound(sound); }
  int32_t UILanguageId() override { return Service::Home().LocalizationService().GetUILanguageId(); }
  bool IsCharacterInNameValid(std::string_view c, bool digits, bool spaces, bool other) override {
    return Service::Home().LocalizationService().IsCharacterInNameValid(c, digits, spaces, other);
  }
  std::string ValidInputCharacters(bool defaultSet, bool upperCaseOnly) override {
    return Service::Home().LocalizationService().GetValidInputCharacters(defaultSet, upperCaseOnly);
  }
  ILogger& logger() override {
    // Falling back to a null logger lets callers log without checking for one.
    if (ILogger* log = Service::Home().LoggingService().logger) return *log;
    return fallback_;
  }

 private:
  const StandardInputValidator& owner_;
  NullLogger fallback_;
};

}  // namespace

// The character check as it sits in the field's hook; named so that it can be found again.
struct StandardInputValidator::Hook {
  StandardInputValidator* owner;
  char32_t operator()(const std::string& text, int32_t pos, char32_t ch) const {
    return owner->HandleOnValidateInput(text, pos, ch);
  }
};

StandardInputValidator::StandardInputValidator() = default;

StandardInputValidator::~StandardInputValidator() { Detach(); }

IInputValidatorEnvironment& StandardInputValidator::environment() const {
  // An environment that has been set takes precedence; otherwise the application's own is made on
  // first use and kept.
  if (environment_) return *environment_;
  if (!homeEnvironment_) homeEnvironment_ = std::make_unique<HomeValidatorEnvironment>(*this);
  return *homeEnvironment_;
}

void StandardInputValidator::Awake() {
  if (gameObject())
    if (auto* field = gameObject()->GetComponent<FWK_InputField>()) Attach(*field);
}

void StandardInputValidator::Attach(InputFieldModel& field) {
  // Leaving the previous field first keeps a repeated Attach from adding a second hook.
  Detach();
  input = &field;
  field.onValidateInput.push_back(Hook{this});
  // The field's current text is passed on instead of the event's, as an earlier listener may
  // already have replaced it.
  valueChanged_ = field.onValueChanged.Subscribe([this](const std::string&) {
    if (input) HandleOnValueChanged(input->text());
  });
}

void StandardInputValidator::Detach() {
  valueChanged_ = {};
  // Detach is reached from Attach, OnDestroy and the destructor, so it must bear being called
  // again with no field.
  if (!input) return;
  auto& hooks = input->onValidateInput;
  hooks.erase(std::remove_if(hooks.begin(), hooks.end(),
                             [this](const InputFieldModel::OnValidateInput& h) {
                               // target gives null for a function of another type, so hooks set by
                               // others stay, as do those of another validator.
                               const Hook* hook = h.target<Hook>();
                               return hook && hook->owner == this;
                             }),
              hooks.end());
  input = nullptr;
}

void StandardInputValidator::Start() {
  charactersAllowed = environment().ValidInputCharacters(!UseLocalized, UpperCaseOnly);
  if (ValidationResultsGO) ValidationResultsGO->SetActive(false);
  messageShowing_ = false;
}

void StandardInputValidator::OnDestroy() {
  StopAllRoutines();
  Detach();
}

bool StandardInputValidator::MatchesPattern(char32_t c, bool& failed) {
  // The allowed characters form the body of a character class, to which the options are appended:
  // "A-Z" with spaces and digits becomes "A-Z 0-9". The class is rebuilt only when this body
  // differs, so a changed option takes effect at the next check.
  std::string body = charactersAllowed;
  if (AllowSpaces) body += " ";
  if (AllowDigits) body += "0-9";
  if (AllowDots) body += ".";
  if (body != patternBody_) {
    pattern_ = CharacterClass(body);
    patternBody_ = body;
  }
  // failed separates a class that could not be evaluated from a character that does not match; the
  // error has then already been logged and sounded here.
  failed = false;
  switch (pattern_.Matches(c)) {
    case CharacterClass::Result::Match:
      return true;
    case CharacterClass::Result::NoMatch:
      return false;
    case CharacterClass::Result::Error:
      break;
  }
  failed = true;
  environment().logger().LogWarning("StandardInputValidator: Exception during regex matching: " + pattern_.error());
  environment().PlaySound(ErrorSound);
  return false;
}

char32_t StandardInputValidator::Refuse(std::string_view key) {
  BeepAndDisplayValidationResultText(environment().Localize(key));
  // 0 is the hook's answer for "insert nothing".
  return 0;
}

char32_t StandardInputValidator::HandleOnValidateInput(const std::string& text, int32_t pos, char32_t ch) {
  ResetValidationResultText();
  if (ch == 0) return 0;
  // Raised before the other checks, so that they judge the character that will really be inserted.
  if (UpperCaseOnly && !IsCapital(ch)) ch = ToCapital(ch);
  const std::u32string t = Decode(text);
  const int32_t size = static_cast<int32_t>(t.size());
  // The position is brought into range, since it indexes the decoded text below.
  pos = std::clamp(pos, 0, size);
  auto at = [&](int32_t i) { return t[static_cast<size_t>(i)]; };
  if (ch == U' ') {
    if (!AllowSpaces) return Refuse("GUI_INPUT_VALIDATION_SPACE");
    if (pos == 0 && !AllowLeadingSpaces) return Refuse("GUI_INPUT_VALIDATION_LEADING_SPACE");
    if (!AllowDoubleSpaces && size >= 2) {
      // The new character would stand between at(pos - 1) and at(pos), so a space on either side
      // makes a double. The first case covers a caret just before the last character, which the
      // third leaves out: "ab " at position 2.
      const bool doubled = (pos == size - 1 && t.back() == U' ') || (pos > 0 && at(pos - 1) == U' ') ||
                           (pos < size - 1 && at(pos) == U' ');
      if (doubled) return Refuse("GUI_INPUT_VALIDATION_DBL_SPACE");
    }
  }
  // A capital next to another is not refused but made small: "B" typed after "xA" goes in as "b",
  // with a message.
  if (!UpperCaseOnly && !AllowConsecutiveUpperCase && IsCapital(ch) && size >= 2 &&
      ((pos > 0 && IsCapital(at(pos - 1))) || (pos < size - 1 && IsCapital(at(pos))))) {
    BeepAndDisplayValidationResultText(environment().Localize("GUI_INPUT_VALIDATION_CONSEC_UCASE"));
    return ToSmall(ch);
  }
  if (CountUcaseAsTwoChars && input && input->characterLimit > 0) {
    const int32_t capitals = static_cast<int32_t>(std::count_if(t.begin(), t.end(), IsCapital));
    const int32_t others = size - capitals;
    const int32_t c = IsCapital(ch) ? 1 : 0;
    // Capitals weigh two and other characters one. With a limit of 10, four capitals and one small
    // letter weigh 9: another small letter makes 10 and passes, another capital makes 11 and is
    // refused. A text without capitals is not checked here.
    if (capitals + c > 0 && (others + 1 - c) + 2 * (capitals + c) > input->characterLimit)
      return Refuse("GUI_INPUT_VALIDATION_UCASE_LIMIT");
  }
  // A UI language other than 0, or another account's name, is judged by the localization service;
  // otherwise the character class decides.
  if (environment().UILanguageId() != 0 || OtherAccountName) {
    if (environment().IsCharacterInNameValid(Encode(ch), AllowDigits, AllowSpaces, OtherAccountName)) return ch;
    return Refuse("GUI_INPUT_VALIDATION_INVALID_CHARACTER");
  }
  bool failed = false;
  if (MatchesPattern(ch, failed)) return ch;
  // MatchesPattern has already sounded the error, so no second beep and no message follow.
  if (failed) return 0;
  return Refuse("GUI_INPUT_VALIDATION_INVALID_CHARACTER");
}

void StandardInputValidator::HandleOnValueChanged(const std::string& text) {
  // An event whose text is no longer the field's is out of date and is ignored.
  if (!input || text.empty() || text != input->text()) return;
  std::vector<std::string> messages;
  bool changed = false;
  std::u32string t = Decode(text);
  if (!AllowSpaces) {
    if (t.find(U' ') != std::u32string::npos) {
      messages.push_back(environment().Localize("GUI_INPUT_VALIDATION_SPACE"));
      std::erase(t, U' ');
      changed = true;
    }
  } else {
    // Where double spaces are forbidden they are collapsed first, leaving at most one leading
    // space for the next step: "  a  b" becomes " a b", then "a b".
    if (!AllowDoubleSpaces && t.find(U"  ") != std::u32string::npos) {
      messages.push_back(environment().Localize("GUI_INPUT_VALIDATION_DBL_SPACE"));
      // One space goes per round, so a run of three takes two rounds.
      for (size_t at; (at = t.find(U"  ")) != std::u32string::npos;) t.erase(at, 1);
      changed = true;
    }
    if (!AllowLeadingSpaces && !t.empty() && t.front() == U' ') {
      t.erase(0, 1);
      messages.push_back(environment().Localize("GUI_INPUT_VALIDATION_LEADING_SPACE"));
      changed = true;
    }
  }
  if (!UpperCaseOnly && !AllowConsecutiveUpperCase) {
    bool previousCapital = false;
    bool reported = false;
    for (char32_t& c : t) {
      const bool capital = IsCapital(c);
      if (capital && previousCapital) {
        c = ToSmall(c);
        // The lowered letter no longer counts as a capital, so "ABCD" becomes "AbCd". The message
        // is added once however many letters change.
        previousCapital = false;
        if (!reported) messages.push_back(environment().Localize("GUI_INPUT_VALIDATION_CONSEC_UCASE"));
        reported = changed = true;
        continue;
      }
      previousCapital = capital;
    }
  }
  std::u32string filtered;
  for (char32_t c : t) {
    bool failed = false;
    if (MatchesPattern(c, failed)) {
      // Either the class or the localization service may accept a character here; a class that
      // fails to evaluate accepts none.
      filtered.push_back(c);
    } else if (!failed && environment().IsCharacterInNameValid(Encode(c), AllowDigits, AllowSpaces, OtherAccountName)) {
      filtered.push_back(c);
    }
  }
  auto show = [&] {
    std::string joined;
    // All reasons are joined in the order found and shown with a single beep.
    for (const std::string& m : messages) joined = BuildValidationResultString(joined, m);
    BeepAndDisplayValidationResultText(joined);
  };
  if (CountUcaseAsTwoChars && !filtered.empty()) {
    const int32_t limit = input->characterLimit;
    const int32_t capitals = static_cast<int32_t>(std::count_if(filtered.begin(), filtered.end(), IsCapital));
    const int32_t total = static_cast<int32_t>(filtered.size());
    if (capitals > 0 && total > limit) {
      // The cut leaves one character fewer than the limit: 14 characters with a limit of 12 keep
      // 11. The two max calls keep a limit of 0 or below from turning into a huge size.
      const int32_t prefix = std::min(total, std::max(limit, 0));
      filtered.resize(static_cast<size_t>(std::max(prefix - 1, 0)));
      messages.push_back(environment().Localize("GUI_INPUT_VALIDATION_UCASE_LIMIT"));
      input->SetText(Encode(filtered));
      show();
      return;
    }
  }
  if (!changed) return;
  input->SetText(Encode(filtered));
  show();
}

std::string StandardInputValidator::BuildValidationResultString(const std::string& existingText,
                                                                const std::string& textToAdd) {
  // An empty part adds nothing, not even the separating space.
  if (textToAdd.empty()) return existingText;
  if (existingText.empty()) return textToAdd;
  return existingText + " " + textToAdd;
}

void StandardInputValidator::BeepAndDisplayValidationResultText(const std::string& validationResultText) {
  environment().PlaySound(ErrorSound);
  // The message and its flag are kept even when there is no panel to show them on.
  message_ = validationResultText;
  messageShowing_ = true;
  if (!ValidationResultsGO) return;
  if (validationResultTextDisplay) validationResultTextDisplay->SetText(validationResultText);
  ValidationResultsGO->SetActive(true);
  if (gameObject()) StartRoutine(HideLater());
}

platform::Routine StandardInputValidator::HideLater() {
  if (!ValidationResultsGO || !ValidationResultsGO->activeSelf()) co_return;
  co_await platform::WaitSeconds{MessageSeconds};
  // Checked again after the wait, because the next keystroke may have hidden the panel meanwhile
  // or the panel may be gone.
  if (ValidationResultsGO && ValidationResultsGO->activeSelf()) {
    ValidationResultsGO->SetActive(false);
    messageShowing_ = false;
  }
}

void StandardInputValidator::ResetValidationResultText() {
  // The flag is cleared before the panel check, so it is also right for a validator without a
  // panel.
  messageShowing_ = false;
  if (!ValidationResultsGO || !ValidationResultsGO->activeSelf()) return;
  if (validationResultTextDisplay) validationResultTextDisplay->SetText("");
  ValidationResultsGO->SetActive(false);
}
