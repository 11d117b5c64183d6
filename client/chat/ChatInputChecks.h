#pragma once
// What a player may put into a chat box. The input checker guards every typed character and
// every change of a text field (angle brackets, control characters, line breaks and double
// spaces, the character limit, the short validation message) and turns "/w" with a seat number
// or a player mention into a whisper target. The paste splitter sends a long text written
// elsewhere (a will, the notepad) to the chat in pieces of at most 130 characters.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/ui/seams/ChatPasteSeam.h"
#include "client/ui/IMentionProvider.h"
#include "client/ui/UIController.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

class FWK_InputField;

namespace platform {
class GameObject;
class TextLabel;
}  // namespace platform

namespace ChatInputChecks {

// "/w 4" or "/whisper 4" (with a typed space when `typed` is a space) gives the seat 3; "/w "
// followed by a player mention gives the seat its link carries. `firstLinkId` is the id of the
// first link of the field's rendered text. Seats come back 0-based; -1 and false otherwise.
bool ParseSlashWhisper(std::string_view text, char32_t typed, std::string_view firstLinkId, int32_t& playerPos);

// The id of the first link tag of a rich text ("<link=\"3\">" or "<link=3>"), empty when none.
std::string FirstLinkId(std::string_view richText);

// The text a reader sees: tags removed. Counted in UTF-16 units, as the field counts.
size_t VisibleLength(std::string_view richText);

// The first `limit` UTF-16 units of a text, never splitting a character.
std::string CutToLength(std::string_view text, size_t limit);

// ASCII lower case, and the text without leading and trailing blanks.
std::string Lower(std::string_view text);
std::string_view Trim(std::string_view text);

// A chat-only local line with the lookup key, with the error sound.
void PostNotice(const std::string& key);
// A warning: the HUD feedback and a chat-only line, both with the localized text.
void PostFeedbackWarning(const std::string& key);
void PlayErrorSound();
// Whether the player's word filter setting is on (on without settings).
bool ChatFilterOn();
int UiLanguage();

}  // namespace ChatInputChecks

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

class PasteTextController {
 public:
  static constexpr size_t kChunkLength = 130;
  static constexpr size_t kTotalLength = 390;
  static constexpr size_t kMaxChunks = 1024;

  // Sends a text to the chat in pieces, its mentions encoded by the given provider; refusals
  // come back as local lines.
  static void FormatAndPasteToChat(const std::string& input, IMentionsProviderSeam& mentions);
  // Only during play, in the stages the server lists as usable.
  static bool CanChatNow();
  static void NotifyUser(const std::string& key);

  // The pieces a text of more than 130 characters is sent in: cut to 390 at a space, then
  // split at the last space of every 130 characters.
  static std::vector<std::string> SplitIntoChunks(const std::string& text);
};

// The paste the note boxes reach through IChatPasteSeam.
class ChatPaste final : public IChatPasteSeam {
 public:
  void FormatAndPasteToChat(const std::string& input, IMentionsProviderSeam& mentions) override {
    PasteTextController::FormatAndPasteToChat(input, mentions);
  }
};

// Installs the chat's paste for the whole process.
void InstallChatPaste();
