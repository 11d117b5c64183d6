#pragma once
// The rules of a name-like text box: which characters may be typed, spaces, capitals and the
// capitals-count-twice limit. Each typed character is checked before it enters the field, and
// every change of the text is repaired afterwards (text that came in by paste or from the
// phone's keyboard). A broken rule plays the error sound and shows a localized message under
// the field for three seconds.

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "client/shell/audio/Sounds.h"
#include "client/ui/CharacterClass.h"
#include "client/ui/UIController.h"
#include "foundation/logging/Logging.h"
#include "platform/core/Event.h"
#include "platform/core/Routine.h"

class InputFieldModel;
namespace platform {
class TextLabel;
}

// What the rules reach beyond the field: texts, sounds, the UI language and its name rule.
// The default goes to the home services; tests record.
class IInputValidatorEnvironment {
 public:
  virtual ~IInputValidatorEnvironment() = default;
  virtual std::string Localize(std::string_view key) = 0;
  virtual void PlaySound(std::string_view sound) = 0;
  virtual int32_t UILanguageId() = 0;
  virtual bool IsCharacterInNameValid(std::string_view character, bool allowDigits, bool allowSpaces,
                                      bool otherAccountName) = 0;
  virtual std::string ValidInputCharacters(bool defaultSet, bool upperCaseOnly) = 0;
  virtual ILogger& logger() = 0;
};

class StandardInputValidator : public UIController {
 public:
  static constexpr std::string_view ErrorSound = Sounds::ERROR;
  static constexpr float MessageSeconds = 3;

  platform::GameObject* ValidationResultsGO = nullptr;
  platform::TextLabel* validationResultTextDisplay = nullptr;
  bool UseLocalized = false;
  bool UpperCaseOnly = false;
  bool AllowConsecutiveUpperCase = false;
  bool AllowDigits = false;
  bool AllowSpaces = false;
  bool AllowLeadingSpaces = false;
  bool AllowDoubleSpaces = false;
  bool AllowDots = false;
  bool CountUcaseAsTwoChars = false;
  bool OtherAccountName = false;
  InputFieldModel* input = nullptr;
  std::string charactersAllowed;
  // Kept as the bound of one match; the set matcher is a single pass and stays far inside it.
  std::chrono::milliseconds timeout{std::chrono::seconds(5)};

  StandardInputValidator();
  ~StandardInputValidator() override;

  // Takes the field on the same object (Awake) or the one given (tests, code-built screens):
  // the character check joins the field's hook and the repair pass listens to its changes.
  void Awake() override;
  void Attach(InputFieldModel& field);
  // Reads the allowed letters and hides the message (Start).
  void Start() override;
  void OnDestroy() override;

  char32_t HandleOnValidateInput(const std::string& text, int32_t pos, char32_t ch);
  void HandleOnValueChanged(const std::string& text);
  void BeepAndDisplayValidationResultText(const std::string& validationResultText);

  void SetEnvironment(IInputValidatorEnvironment* environment) { environment_ = environment; }
  IInputValidatorEnvironment& environment() const;
  // The message as last shown and whether it shows (also without a message container).
  const std::string& shownMessage() const { return message_; }
  bool messageShowing() const { return messageShowing_; }

 private:
  struct Hook;
  void Detach();
  void ResetValidationResultText();
  static std::string BuildValidationResultString(const std::string& existingText, const std::string& textToAdd);
  char32_t Refuse(std::string_view key);
  // The character pattern's verdict; a match error is logged, sounds and counts as no match.
  bool MatchesPattern(char32_t c, bool& failed);
  platform::Routine HideLater();

  IInputValidatorEnvironment* environment_ = nullptr;
  mutable std::unique_ptr<IInputValidatorEnvironment> homeEnvironment_;
  platform::Subscription valueChanged_;
  CharacterClass pattern_;
  std::string patternBody_;
  std::string message_;
  bool messageShowing_ = false;
};

namespace StandardInputValidatorDetail {
// Capital and small forms of the Latin, Greek and Cyrillic letters names are written in.
bool IsCapital(char32_t c);
char32_t ToCapital(char32_t c);
char32_t ToSmall(char32_t c);
}  // namespace StandardInputValidatorDetail
