#pragma once
// The chat box at the bottom of the game screen: whether chat or a whisper is open now, the
// "/w" command, and the submission that checks a text and sends it as a chat, a whisper or an
// elder tell. Refusals come back as local lines of the chat window; nothing refused is sent.

#include <cstdint>
#include <string>
#include <string_view>

#include "client/ui/IMentionProvider.h"
#include "client/ui/UIController.h"
#include "platform/core/Event.h"

class FWK_InputField;

class ChatInputController : public UIController {
 public:
  static constexpr const char* kErrorSound = "Audio/UI/Error.wav";
  static constexpr const char* kClickSound = "Audio/UI/ClickSound.wav";

  FWK_InputField* chatInput = nullptr;
  // Encodes typed mentions to their codes; the stand-in passes text through.
  IMentionsProviderSeam* mentionsProvider = nullptr;

  bool _isWhisperMode = false;
  bool _isElderTellMode = false;
  bool _isInvalidWhisperMode = false;

  // Follows the whisper and elder-tell targets that other screens force-set.
  void Start() override;
  void OnDestroy() override { subscriptions_.Clear(); }

  // Chat in the lobby and the results; during name picking once the name is set; otherwise
  // while the chat is open and the server lists the stage as usable.
  static bool CanChatNow();
  static bool CanWhisperNow();
  static bool IsJailInteractionDuringVIP();
  // "/w 3" or "/whisper 3" and nothing else: seat 2.
  static bool IsValidWhisperIntroOnEnter(std::string_view text, int32_t& playerPos);

  void HandleSubmitChatClick();
  void SubmitChat();
  void EnterWhisperMode(int32_t position);
  void EnterElderTellMode(int32_t position);
  void ExitWhisperMode();
  void ExitElderTellMode();

 private:
  void PostNotice(const std::string& key);
  void ClearField();
  std::string FieldText() const;

  platform::SubscriptionSet subscriptions_;
};

// Shows the chat-log button only in the play and results phases.
class ChatLogButtonController : public UIController {
 public:
  platform::GameObject* ChatLogButtonGO = nullptr;
  void Start() override { SetChatLogActiveState(); }
  void SetChatLogActiveState();
};
