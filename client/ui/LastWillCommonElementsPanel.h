#pragma once
// The shared view of a will or a death note (an editable field or a read-only label, one at a
// time) and the will's view with its send-to-chat button: the player popup, the notes, the
// trial and the abilities that read a will all show a note in one of these.
//
// Texts are kept encoded (mentions as "[[@n]]" codes) and shown decoded. Another player's note
// is shown redacted when it holds a blocked word or mark-up, filtered when the chat filter is
// on.

#include <cstdint>
#include <string>
#include <string_view>

#include "client/game/GameSimulation.h"
#include "client/ui/FWK_Button.h"
#include "client/ui/FWK_InputField.h"
#include "client/ui/seams/MentionCodecSeam.h"
#include "client/ui/UIController.h"
#include "platform/core/Event.h"
#include "foundation/extensions/SeamSlots.h"
#include "platform/core/Object.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiElements.h"

class BaseLWDNCommonElementsPanel : public UIController {
 public:
  platform::Ref<FWK_InputField> inputField;
  platform::Ref<platform::TextLabel> readOnlyText;
  platform::Ref<platform::GameObject> CloseButtonGO;
  platform::Ref<platform::CanvasGroup> canvasGroup;
  MentionPanelType mentionPanelType = MentionPanelType::CHAT;
  std::string readOnlyEncodedText;
  platform::Event<> OnClickCloseEditable;
  platform::Event<> OnClickCloseReadOnly;

  void Start() override;
  void OnDestroy() override { subscriptions_.Clear(); }

  // The engine that encodes, decodes and styles this view's mentions; a pass-through until
  // the chat's engine is given.
  IMentionCodecSeam& mentionsProvider() const { return *mentions_; }
  void SetMentionsProvider(IMentionCodecSeam* provider) { mentions_ = provider ? provider : &standIn_; }

  // Re-renders both texts from their encoded form with the current mention style.
  void RebuildText(int32_t rebuildMentionTypesFlag);
  // Shows `text` (the display form of `encodedText`) read-only and empties the field.
  virtual void SetReadOnlyText(const std::string& encodedText, const std::string& text);
  void OnClickClose();
  bool IsReadOnlyShowing() const;
  // Shows the view: alpha 1, rendering and interaction on.
  void ShowView();

 protected:
  // Shows another player's note read-only: the error sound when there is none.
  void ShowOthersNote(std::string_view stored);
  platform::SubscriptionSet subscriptions_;

 private:
  void ApplyStyleTag();
  StandInMentionCodec standIn_;
  IMentionCodecSeam* mentions_ = &standIn_;
  const SeamSlots::Slot codecSlot_{"IMentionCodecSeam", "StandInMentionCodec", [this] { return mentions_ == &standIn_; }};
};

class LastWillCommonElementsPanel final : public BaseLWDNCommonElementsPanel {
 public:
  platform::Ref<FWK_Button> SendToChatButton;
  platform::Event<const std::string&> OnRaiseSendToChat;

  void Start() override;
  void SetReadOnlyText(const std::string& encodedText, const std::string& text) override;
  // Shows the will of the player at `position` read-only.
  void HandleOnClickLastWill(int32_t position);
  void HandleClickSendToChat();
};

// Posts a refusal twice, as a banner and as a chat line, with the same text.
void RaiseNoteWarning(GameSimulation& sim, const std::string& text);
