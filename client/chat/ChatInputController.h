#pragma once
// The chat box at the bottom of the game screen: whether chat or a whisper is open now, the
// "/w" command, and the submission that checks a text and sends it as a chat, a whisper or an
// elder tell. Refusals come back as local lines of the chat window; nothing refused is sent.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "client/shell/input/InputLayer.h"
#include "rules/records/GamePhases.h"
#include "client/ui/IMentionProvider.h"
#include "client/ui/UIController.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

class FWK_InputField;
class MentionPanel;
class SafeAreaController;
class TooltipTrigger;

namespace platform {
class Button;
class GameObject;
class Image;
class Sprite;
class TextLabel;
}  // namespace platform

// What sending a text to the chat shares, typed in the box or pasted (PasteTextController): the
// refusal notices and warnings, the error sound, and the word filter's setting and language.
namespace ChatSending {
// A chat-only local line with the lookup key, with the error sound.
void PostNotice(const std::string& key);
// A warning: the HUD feedback and a chat-only line, both with the localized text.
void PostFeedbackWarning(const std::string& key);
void PlayErrorSound();
// Whether the player's word filter setting is on (on without settings).
bool ChatFilterOn();
int UiLanguage();
}  // namespace ChatSending

class ChatInputController : public UIController, public IInputMask {
 public:
  // How long an inserted name waits before the menu expands it into a mention.
  static constexpr float kInsertExpandSeconds = 0.01f;

  InputLayer GetBlockedLayersMask() const override { return InputLayer::GAME; }
  InputLayer GetInputLayer() const override { return InputLayer::UI; }

  FWK_InputField* chatInput = nullptr;
  platform::TextLabel* chatInputText = nullptr;
  platform::Image* parchmentBackgroundImage = nullptr;
  platform::GameObject* WhisperModePanelGO = nullptr;
  platform::TextLabel* tellXText = nullptr;
  platform::GameObject* ElderTellModePanelGO = nullptr;
  platform::TextLabel* elderTellXText = nullptr;
  platform::Button* submitChatButton = nullptr;
  platform::Image* chatButtonImage = nullptr;
  std::shared_ptr<platform::Sprite> canChatSprite, cannotChatSprite;
  TooltipTrigger* tooltip = nullptr;
  std::shared_ptr<platform::Sprite> canChatParchmentSprite, cannotChatParchmentSprite, canWhisperParchmentSprite,
      cannotWhisperParchmentSprite, invalidWhisperParchmentSprite;
  platform::TextLabel* placeholderText = nullptr;

  platform::Color canChatTextColor{0.1f, 0.1f, 0.1f, 1}, cannotChatTextColor{0.45f, 0.45f, 0.45f, 1},
      canWhisperTextColor{0.35f, 0.1f, 0.5f, 1}, cannotWhisperTextColor{0.45f, 0.4f, 0.5f, 1},
      invalidWhisperTextColor{0.6f, 0.1f, 0.1f, 1};
  platform::Color canChatPlaceholderColor{0.4f, 0.4f, 0.4f, 1}, cannotChatPlaceholderColor{0.55f, 0.3f, 0.3f, 1},
      canWhisperPlaceholderColor{0.45f, 0.3f, 0.6f, 1}, cannotWhisperPlaceholderColor{0.5f, 0.4f, 0.55f, 1},
      invalidWhisperPlaceholderColor{0.7f, 0.2f, 0.2f, 1};

  // Localized once when the box starts.
  std::string _cannotChatLobbyPlaceholderText, _cannotChatNowPlaceholderText, _canChatNowPlaceholderText,
      _canWhisperNowPlaceholderText, _cannotWhisperNowPlaceholderText;

  // Encodes typed mentions to their codes; the stand-in passes text through.
  IMentionsProviderSeam* mentionsProvider = nullptr;
  // The box's mention menu; it expands a name inserted from a click.
  platform::Ref<MentionPanel> mentionPanel;
  SafeAreaController* _safeAreaController = nullptr;

  bool _isMasked = false;
  bool _isWhisperMode = false;
  bool _isElderTellMode = false;
  bool _isInvalidWhisperMode = false;

  // Follows the game, the chat stages, the targets other screens force-set, the clicks that ask
  // for a mention and the field's focus and editing.
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

  // Chat in the lobby and the results; during name picking once the name is set; otherwise
  // while the chat is open and the server lists the stage as usable.
  static bool CanChatNow();
  static bool CanWhisperNow();
  static bool IsJailInteractionDuringVIP();
  // "/w 3" or "/whisper 3" and nothing else: seat 2.
  static bool IsValidWhisperIntroOnEnter(std::string_view text, int32_t& playerPos);

  void HandleSubmitChatClick();
  // The close buttons of the whisper and elder-tell panels: each leaves both modes.
  void HandleOnClickExitWhisperMode();
  void HandleOnClickExitElderTellMode();
  void SubmitChat();
  void EnterWhisperMode(int32_t position);
  void EnterElderTellMode(int32_t position);
  void ExitWhisperMode();
  void ExitElderTellMode();
  void SetFocusToChatInput(bool selectAll, bool moveToEndOfLine, int32_t moveToPosition);
  // Re-encodes the typed text after a mention or font setting changed (IMentionCodecSeam flags).
  void RebuildText(int32_t rebuildMentionTypesFlag);
  // The look of the box for the mode and what is allowed now.
  void SetChatState();
  void SetChatStateInvalid(int32_t position);
  // Puts a clicked mention's text at the caret and has the menu expand it.
  void InsertMention(const std::string& text);

 private:
  void PostNotice(const std::string& key);
  void ClearField();
  std::string FieldText() const;
  void HandleGameInfoChanged();
  void HandleChatStagesChanged();
  void CheckInputMask();
  void ReleaseInputMask();
  void SetLook(const platform::Color& text, const std::shared_ptr<platform::Sprite>& background,
               const std::string& placeholder, const platform::Color& placeholderColor,
               const std::shared_ptr<platform::Sprite>& button, const std::string& tooltipText);
  void HandleKeys();
  platform::Routine ExpandInsertedMention();
  void SubscribeSettings();

  platform::SubscriptionSet subscriptions_;
  GamePhase lastPhase_ = GamePhase::NONE;
};
