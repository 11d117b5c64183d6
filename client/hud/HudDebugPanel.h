#pragma once
// The developers' one-line console of the game scene. The slash key opens it for accounts
// above user level 2 (without Shift, while it is closed); the line always starts with "/";
// ending the edit runs the typed command from the table and closes the console at the end of
// the frame; Escape closes it without running anything. While open it holds an input mask
// that blocks every other input layer.
//
// The user level only decides whether the console opens here: the game server is the one
// that refuses developer requests from an account without the developer level. The commands
// come from the developer tools through the command-table seam.

#include <string>

#include "client/shell/input/InputLayer.h"
#include "client/ui/seams/DebugCommandSeam.h"
#include "client/ui/FWK_InputField.h"
#include "client/ui/UIController.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

class HudDebugPanel final : public UIController, public IInputMask {
 public:
  static constexpr std::string_view NotEnoughArgsMessage = "Not enough args in your command.";
  static constexpr std::string_view MistypeMessage = "Did you mistype your command? You typed: ";
  static constexpr float MessageSeconds = 8;

  platform::Ref<platform::GameObject> debugItems;
  platform::Ref<FWK_InputField> debugInput;
  DebugCommandTable commandList;

  InputLayer GetBlockedLayersMask() const override { return InputLayer::ALL; }
  InputLayer GetInputLayer() const override { return InputLayer::SYSTEM; }

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void OnInputValueChanged(const std::string& value);
  void OnEndEdit(const std::string& value);
  void OnSelect(const std::string& value);
  void OnDeselect(const std::string& value);
  void InformUserNotEnoughArgs();
  void ForceInactiveInput();
  // Runs one command line as an ended edit would (without closing the console).
  void RunCommandLine(const std::string& line);

  bool hasFocus() const { return _hasFocus; }
  bool IsOpen() const;

 private:
  platform::Routine InactiveInput();
  void ShowError(const std::string& message);

  bool _hasFocus = false;
  bool closePending_ = false;
  platform::SubscriptionSet subs_;
};

// Builds the console under `parent` (the debug canvas).
void BuildHudDebugPanel(platform::GameObject& parent);
