#pragma once
// The last will: the editor of the local player's own will, and what it shares with the
// death-note editor. The view both show a note in is LastWillCommonElementsPanel.h.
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
#include "client/ui/LastWillCommonElementsPanel.h"
#include "client/ui/FWK_InputField.h"
#include "client/ui/IMentionProvider.h"
#include "client/ui/seams/MentionCodecSeam.h"
#include "client/ui/UIController.h"
#include "foundation/containers/Observable.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiElements.h"

// What the own will and death-note editors share: open and closed by a flag, save on every
// close, and the input mask while the field takes typing.
class NoteEditorPanel : public UIController, public IInputMask {
 public:
  platform::Ref<FWK_InputField> inputField;
  // The field's mention menu, built beside it on the same canvas; none leaves the field a plain
  // text box.
  IMentionPanelSeam* mentionsPanel = nullptr;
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
