#pragma once
// The input checker of a chat text field: it guards every typed character and every change of
// the field (angle brackets, control characters, line breaks and double spaces, the character
// limit, the short validation message under the field) and turns "/w" with a seat number or a
// player mention into a whisper target. The text rules themselves are ChatInputRules.

#include <cstdint>
#include <optional>
#include <string>

#include "client/ui/UIController.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

class FWK_InputField;

namespace platform {
class GameObject;
class TextLabel;
}  // namespace platform

class FWK_ChatInputValidator : public UIController {
 public:
  static constexpr float kValidationMessageSeconds = 3.0f;

  bool AllowNewLines = false;
  bool AllowDoubleSpaces = false;
  int32_t CharacterLimit = 140;
  bool DisallowKeyboardEntryOfHTMLTags = true;
  bool DoWhisperProcessing = false;
  bool ValidateOnlyOnEndEdit = false;
  platform::GameObject* ValidationResultsGO = nullptr;
  platform::TextLabel* validationResultTextDisplay = nullptr;

  // Found on the same object when the checker starts (or set before).
  platform::Ref<FWK_InputField> input;
  // The chat characters of the interface language; only fetched, not compared.
  std::optional<std::string> charactersAllowed;
  bool isListenerAttached = false;
  bool isPasting = false;

  ~FWK_ChatInputValidator() override;

  void Start() override;
  void Update() override;
  void OnDestroy() override { Detach(); }

  char32_t HandleOnValidateInput(const std::string& text, int32_t pos, char32_t ch);
  void HandleOnValueChanged(const std::string& text);
  void HandleOnEndEdit(const std::string& text);
  void BeepAndDisplayValidationResultText(const std::string& message);
  void ResetValidationResultText();
  static std::string BuildValidationResultString(const std::string& existing, const std::string& add);
  bool DidProcessSlashWhisper(const std::string& text, char32_t ch, int32_t& playerPos) const;
  void HandleRequestToCheckForWhisperToMention();

  // The message under the field, as shown: empty while hidden.
  bool validationResultShown() const { return validationShown_; }
  const std::string& validationResultText() const { return validationText_; }

 private:
  bool WhisperProcessingApplies(const std::string& text) const;
  void CleanAndCut(const std::string& text);
  void Detach();
  platform::Routine AutoHide();

  bool validationShown_ = false;
  std::string validationText_;
  platform::SubscriptionSet subscriptions_;
  platform::Subscription fieldSubscription_;
  bool callbackInstalled_ = false;
};
