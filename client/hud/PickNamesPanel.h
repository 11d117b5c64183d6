#pragma once
// The name entry of the name-picking phase: a text field pre-filled with the name picked last
// time and a submit button. A name is trimmed and checked here (no angle-bracket tags, long
// enough for the interface language, no filtered word at all, blocked or replaceable), then
// sent to the game server, kept on the device for the next game, and the field is emptied. A
// refused name stays in the field and the validator shows why. Whether the server takes the
// name comes back through the game state.

#include <cstdint>
#include <string>
#include <string_view>

#include "client/hud/PickNamesRules.h"
#include "client/ui/FWK_InputField.h"
#include "client/ui/StandardInputValidator.h"
#include "client/ui/UIController.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/ui/Animator.h"
#include "platform/ui/UiElements.h"
#include "rules/observations/GameObservations.h"

class PickNamesPanel final : public UIController {
 public:
  platform::Ref<FWK_InputField> nameInput;
  platform::Ref<platform::Button> submitButton;
  platform::Ref<StandardInputValidator> inputValidator;
  platform::Ref<platform::CanvasGroup> mainCanvas;
  platform::Ref<platform::Animator> animator;
  int32_t minLength = 3;

  void Start() override;
  void OnDestroy() override { subs_.Clear(); }

  void OnClickSubmitButton();
  void OnSubmitNameText(const std::string& text) { HandleSubmitName(text); }
  void HandleSubmitName(const std::string& name);
  void SetFocusToInput();
  void ValidateMainPanel();
  void HandleOnGameInfoChanged(const GameInfo&) { ValidateMainPanel(); }

 private:
  void Refuse(std::string_view key);

  platform::SubscriptionSet subs_;
};

// Builds the panel under `parent` (the name-picking canvas).
void BuildPickNamesPanel(platform::GameObject& parent);
