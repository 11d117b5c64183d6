#pragma once
// Small components that guard focus and clicks on screen objects:
// - InputMaskController blocks game input layers (movement, hotkeys) while its text field is
//   being typed in, by holding a claim with the input service;
// - TabBehavior moves the keyboard focus through an ordered list of fields with Tab,
//   Shift+Tab, the arrow keys or Enter, as desktop forms do;
// - RaiseEventIfClickedOutside reports a primary press anywhere outside its object;
// - PlayClickSoundOnPointerClick plays the interface click on every click on its object;
// - ToggleCustomClick is a toggle that also reports every click on itself, changed or not;
// - RightClickable gives an object a left and a right click, a long press counting as a right
//   click (the touch screen's right button).
// Main thread only.

#include <functional>
#include <vector>

#include "client/shell/input/InputLayer.h"
#include "client/ui/UIController.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiEvent.h"

class FWK_InputField;

class InputMaskController : public platform::Component, public IInputMask {
 public:
  InputLayer GetBlockedLayersMask() const override { return LayerMask; }
  InputLayer GetInputLayer() const override { return inputLayer; }

  void Awake() override;
  void Update() override;

  // The layer the mask belongs to and the layers it blocks (template data).
  InputLayer inputLayer = InputLayer::NONE;
  InputLayer LayerMask = InputLayer::NONE;
  platform::Ref<FWK_InputField> inputField;
  bool isInputFieldFocused = false;

 private:
  platform::Routine RemoveMaskAtEndOfFrame();
};

class TabBehavior : public platform::Component, public IInputMask {
 public:
  InputLayer GetBlockedLayersMask() const override { return InputLayer::NONE; }
  InputLayer GetInputLayer() const override { return InputLayer::UI; }

  void Start() override;
  void Update() override;

  // The fields in focus order (template data).
  std::vector<platform::Ref<platform::Selectable>> TabbableObjects;
  bool allowUpDownArrows = false;
  bool allowMoveNextOnEnter = false;
  // Put the caret at the end of a field that receives the focus.
  bool moveToEndOfField = false;
  // Set by the chat box's mention menu while it is open: its keys are the menu's then.
  bool isMentionPanelOpen = false;
  platform::Ref<platform::EventSystem> system;

 private:
  // The next (step +1) or previous (step -1) active entry from `from`, at most once around;
  // null at an empty entry or when none is active.
  platform::Selectable* Neighbour(size_t from, int step) const;
};

class RaiseEventIfClickedOutside : public platform::Component,
                                   public platform::IPointerEnterHandler,
                                   public platform::IPointerExitHandler {
 public:
  void OnPointerEnter(platform::PointerEventData& eventData) override;
  void OnPointerExit(platform::PointerEventData& eventData) override;
  void Update() override;

  const std::function<void()>& OnClickedOutside() const { return onClickedOutside_; }
  void SetOnClickedOutside(std::function<void()> handler) {
    if (handler)
      onClickedOutside_ = std::move(handler);
    else
      onClickedOutside_ = [] {};
  }
  bool MouseOnObject = false;

 private:
  std::function<void()> onClickedOutside_ = [] {};
};

class PlayClickSoundOnPointerClick : public UIController, public platform::IPointerClickHandler {
 public:
  void OnPointerClick(platform::PointerEventData& eventData) override;
};

class ToggleCustomClick : public platform::Toggle {
 public:
  // The toggle's own click handling first (flip and value change), then OnToggleClicked.
  void OnPointerClick(platform::PointerEventData& eventData) override;

  platform::Event<ToggleCustomClick&> OnToggleClicked;
};

class RightClickable : public platform::Component,
                       public platform::IPointerClickHandler,
                       public platform::IPointerDownHandler,
                       public platform::IPointerUpHandler,
                       public platform::IPointerExitHandler {
 public:
  using ClickEvent = platform::UiEvent<>;

  void OnPointerClick(platform::PointerEventData& eventData) override;
  void OnPointerDown(platform::PointerEventData& eventData) override;
  void OnPointerUp(platform::PointerEventData& eventData) override;
  void OnPointerExit(platform::PointerEventData& eventData) override;
  void Update() override;

  ClickEvent& onLeftClick() { return *onLeftClick_; }
  ClickEvent& onRightClick() { return *onRightClick_; }
  void SetOnLeftClick(std::shared_ptr<ClickEvent> e) { onLeftClick_ = std::move(e); }
  void SetOnRightClick(std::shared_ptr<ClickEvent> e) { onRightClick_ = std::move(e); }

  bool isPointerDown = false;
  bool longPress = false;
  double timePressStarted = 0;  // game time in seconds
  float durationThreshold = 0.75f;

 private:
  static void Fire(const std::shared_ptr<ClickEvent>& event) {
    if (const std::shared_ptr<ClickEvent> keep = event) keep->Invoke();
  }
  std::shared_ptr<ClickEvent> onLeftClick_ = std::make_shared<ClickEvent>();
  std::shared_ptr<ClickEvent> onRightClick_ = std::make_shared<ClickEvent>();
};
