#pragma once
// Button: a selectable that raises onClick when clicked with the left button (or a touch) or
// submitted from the keyboard, while interactable.

#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace platform {

class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
 public:
  // Template-wired listeners are persistent; RemoveAllListeners leaves them.
  UiEvent<> onClick;

  // What a pointer click or a submit key does: raises onClick when interactable. Returns
  // whether it did.
  bool Click();

  void OnPointerClick(PointerEventData& eventData) override;
  void OnSubmit(BaseEventData& eventData) override;

 private:
  Routine FinishSubmitLook();
  RoutineHandle submitLook_;
};

}  // namespace platform
