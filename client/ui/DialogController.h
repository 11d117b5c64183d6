#pragma once
// The modal dialog: a title, a message, an icon, up to three buttons, an optional close button,
// an optional countdown that ends as a cancel, and an optional typed confirmation that keeps the
// first button disabled until the user types an exact text. A DialogProvider holds the template
// a controller opens its dialogs from (UIController::ShowDialog); Show fills the copy from a
// DialogDetails, and the dialog reports the chosen button's id through OnButtonActivated.
//
// Keys: Return or keypad Enter activates the first button when it is the only one showing and
// can be pressed; Escape without Shift, Control or Alt reports CANCEL while the close button
// shows. Nothing closes a dialog by itself: Close() (or AutoClose, on the first activation)
// destroys it at the end of the frame.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/shell/input/InputLayer.h"
#include "client/ui/DialogDetails.h"
#include "client/ui/TimedBehavior.h"
#include "client/ui/UIController.h"
#include "platform/core/Event.h"
#include "platform/core/Templates.h"
#include "client/ui/FWK_InputField.h"
#include "platform/ui/UiElements.h"

class DialogController;

// Marks an object as able to open dialogs: the dialog template its controllers open.
class DialogProvider final : public platform::Component {
 public:
  platform::Template Template;
};

class DialogController : public UIController, public IInputMask {
 public:
  // The key of the client's dialog template (see RegisterDialogTemplates).
  static constexpr const char* TemplateKey = "Dialog";

  // Parts of the template (set by its builder).
  platform::Ref<platform::RectTransform> background;
  platform::Ref<platform::TextLabel> title;  // its parent object is the title row
  platform::Ref<platform::TextLabel> message;
  platform::Ref<TextTimer> TimerDisplay;
  platform::Ref<PopupTimer> FinishTimer;
  platform::Ref<platform::Image> iconImage;
  std::shared_ptr<platform::Sprite> iconError, iconInfo, iconQuestion, iconWarning, iconTick, iconDefault;
  platform::Ref<platform::Button> button1, button2, button3;
  platform::Ref<platform::GameObject> closeButtonClusterGO;
  platform::Ref<platform::Button> buttonClose;
  platform::Ref<platform::TextLabel> button1Text, button2Text, button3Text;
  platform::Ref<platform::GameObject> inputConfirmClusterGO;
  platform::Ref<FWK_InputField> inputConfirm;
  platform::Ref<platform::TextLabel> inputConfirmMessage;
  std::string inputConfirmMatchText;

  platform::Event<int32_t> OnButtonActivated;

  InputLayer GetBlockedLayersMask() const override { return InputLayer::SETTINGS; }
  InputLayer GetInputLayer() const override { return InputLayer::ALL; }

  void Show(const DialogDetails& details);
  // Any activation also closes the dialog; returns the dialog for chaining.
  DialogController* AutoClose();
  void Close();
  // Puts the first canvas on the dialog's object or its active children on its own sorting.
  void SetSorting(int32_t sortingOrder, const std::string& sortingLayerName);
  // Stretches the background over its parent, for a dialog placed inside another panel.
  void SetPositionSpecial();
  void HandleInputConfirmTextUpdated(const std::string& text);

  const DialogDetails& details() const { return m_detailsInstance; }
  int32_t secondsRemaining() const { return m_secondsRemaining; }
  // The sprite the icon shows, none while the icon is hidden.
  const std::shared_ptr<platform::Sprite>& shownIcon() const { return shownIcon_; }

  void Update() override;

 private:
  void RemoveOwnListeners();
  void AddOwnListener(platform::Button* button, std::function<void()> onClick);
  void HandleButtonClicked(int32_t buttonId);
  void HandleButtonCloseClicked();
  void HandleOnCountdownComplete();
  bool OnlyFirstButtonShowing() const;
  void ShowIcon(std::shared_ptr<platform::Sprite> sprite);

  DialogDetails m_detailsInstance;
  int32_t m_secondsRemaining = 0;
  std::shared_ptr<platform::Sprite> shownIcon_;
  // What the dialog itself added to its buttons and timer; template wiring stays.
  std::vector<platform::Subscription> ownListeners_;
  platform::Subscription countdownListener_;
};

// Registers the dialog template on the current engine.
void RegisterDialogTemplates();
