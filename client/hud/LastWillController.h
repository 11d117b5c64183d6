#pragma once
// The last will: the shared view of a will or a death note (an editable field or a read-only
// label, one at a time), the will's view with its send-to-chat button, and the editor of the
// local player's own will.
//
// Texts are kept and sent encoded (mentions as "[[@n]]" codes) and shown decoded. The editor
// opens and closes with the interface's IsLastWillOpen flag and saves whenever it closes, by
// whatever way; it holds an input mask while its field takes typing, so game keys rest.
// Another player's will is shown redacted when it holds a blocked word or mark-up, filtered
// when the chat filter is on.

#include <cstdint>
#include <functional>
#include <string>

#include "client/game/GameSimulation.h"
#include "client/shell/input/InputLayer.h"
#include "client/ui/FWK_Button.h"
#include "client/ui/FWK_InputField.h"
#include "client/ui/MentionCodecSeam.h"
#include "client/ui/UIController.h"
#include "foundation/containers/Observable.h"
#include "platform/core/Event.h"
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

// What the own will and death-note editors share: open and closed by a flag, save on every
// close, and the input mask while the field takes typing.
class NoteEditorPanel : public UIController, public IInputMask {
 public:
  platform::Ref<FWK_InputField> inputField;
  bool isMasked = false;

  InputLayer GetBlockedLayersMask() const override { return InputLayer::GAME; }
  InputLayer GetInputLayer() const override { return InputLayer::UI; }

  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

  void ValidateVisible();
  // The close button: flips the open flag; the close itself saves.
  void OnClickClose();
  void SetFocusToInput();
  void HandleOnIsOpenChanged(bool isOpen);
  void HandleOnPlayErrorSound();
  void AddMask();
  void RemoveMask();
  void ValidateMasking();
  void HandleOnSelectInput(const std::string& text);
  void HandleOnDeselectInput(const std::string& text);
  // Checks the field's text and hands the encoded text to the simulation.
  void Save();

 protected:
  virtual StateProperty<bool>& OpenFlag() const = 0;
  virtual platform::CanvasGroup* EditorCanvas() const = 0;
  virtual BaseLWDNCommonElementsPanel* View() const = 0;
  virtual const char* SendLogLine() const = 0;
  virtual const std::string& StoredText(const GameSimulation& sim) const = 0;
  virtual void Send(GameSimulation& sim, const std::string& encoded) = 0;
  // The start both editors share, up to the close wiring; the field starts with the stored
  // text decoded.
  void StartEditor();
  void FinishStart();
  platform::SubscriptionSet subscriptions_;

 private:
  platform::Subscription openSubscription_;
};

class LastWillPanel final : public NoteEditorPanel {
 public:
  platform::Ref<LastWillCommonElementsPanel> lastWillCommonElementsPanel;
  platform::Ref<platform::CanvasGroup> lastWillCanvas;
  // Sends a long text as chat lines (the chat's paste); none until the chat gives it.
  std::function<void(const std::string& text, IMentionCodecSeam& mentions)> formatAndPasteToChat;

  void Start() override;
  void SaveWill() { Save(); }
  void HandleOnIsLastWillOpenChanged(bool isOpen) { HandleOnIsOpenChanged(isOpen); }
  void HandleOnRaiseSendToChat(const std::string& text);

 protected:
  StateProperty<bool>& OpenFlag() const override;
  platform::CanvasGroup* EditorCanvas() const override { return lastWillCanvas.Get(); }
  BaseLWDNCommonElementsPanel* View() const override { return lastWillCommonElementsPanel.Get(); }
  const char* SendLogLine() const override { return "Sending last will to server."; }
  const std::string& StoredText(const GameSimulation& sim) const override { return sim.lastWillText; }
  void Send(GameSimulation& sim, const std::string& encoded) override { sim.SetLastWill(encoded); }
};

// Posts a refusal twice, as a banner and as a chat line, with the same text.
void RaiseNoteWarning(GameSimulation& sim, const std::string& text);
