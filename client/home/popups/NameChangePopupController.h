#pragma once
// The name change popup: the proposed name is checked on every keystroke, the change button
// (or Return) asks the home server for it, and the server's answer becomes a dialog. Demanded
// by the server, the popup has no close row and stays until a change succeeds. The rules are
// NameChangeRules'.

#include <string>

#include "client/home/popups/NameChangeRules.h"
#include "client/ui/UIController.h"
#include "platform/core/Event.h"

class DialogController;
class FWK_InputField;
namespace platform {
class Button;
}

class NameChangePopupController : public UIController {
 public:
  platform::Ref<platform::Button> actionButton;
  platform::Ref<platform::TextLabel> actionButtonText;
  platform::Ref<platform::TextLabel> title;
  platform::Ref<platform::TextLabel> currentNameText;
  platform::Ref<platform::TextLabel> instructionText;
  platform::Ref<FWK_InputField> nameInputField;
  platform::Ref<platform::GameObject> ProcessingImage;
  platform::Ref<platform::GameObject> CloseButtonClusterGo;
  // The two marks of the input's state.
  platform::Ref<platform::GameObject> toggleValid;
  platform::Ref<platform::GameObject> toggleInvalid;
  platform::Event<> OnNameChangePopupClose;

  void ShowPopup(bool isJustPurchased, bool isNameChangeRequired);
  void ValidateName();
  void OnActionButtonClick();
  void OnClickClose();
  void Close();
  void HandleNameChangeResult(Home::Shared::Enums::NameChangeResultCode code);

  const std::string& newName() const { return newName_; }
  bool isNameChangeRequired() const { return isNameChangedRequired_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void SetActionButtonEnabled(bool enabled);

  std::string newName_;
  bool isNameChangedRequired_ = false;
  platform::Ref<DialogController> m_dialogInstance;
  platform::Subscription resultSubscription_;
};
