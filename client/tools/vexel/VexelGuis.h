#pragma once
// A component showing two sample state machines in immediate-mode debug windows, with buttons
// that move them from state to state: the first flips between two states, the second moves
// among three to whichever state its current one has a transition to. A developer aid that
// takes no part in the game.
//
// It draws into the process's immediate-mode frame (platform::render::ImmediateGui) on every
// update, which the renderer draws over the UI.

#include <string>
#include <vector>

#include "client/tools/vexel/StateMachine.h"
#include "platform/core/Component.h"

class VexelGuis : public platform::Component {
 public:
  struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
  };
  // What a window showed on the last pass: its state label and its buttons, in order.
  struct ButtonShown {
    std::string label;
    bool enabled = false;
    Rect rect;  // in display pixels
  };
  struct WindowShown {
    std::string state;
    std::vector<ButtonShown> buttons;
  };

  VexelGuis();

  void Update() override;
  // One GUI pass: both windows, side by side. Needs an open immediate-mode frame.
  void OnGUI();
  void WindowFunction1(int windowID);
  void WindowFunction2(int windowID);

  const Rect& windowRect1() const { return windowRect1_; }
  const Rect& windowRect2() const { return windowRect2_; }
  const WindowShown& shown1() const { return shown_[0]; }
  const WindowShown& shown2() const { return shown_[1]; }
  const Vexel::SM::StateMachine& sm1() const { return sm1_; }
  const Vexel::SM::StateMachine& sm2() const { return sm2_; }

 private:
  // A button enabled only when `enabled`, recorded in the window's pass; true when pressed.
  bool Button(WindowShown& shown, const char* label, bool enabled);
  // Draws one window at `rect` and keeps the place and size it took.
  void DrawWindow(int windowID, Rect& rect, void (VexelGuis::*content)(int));

  Rect windowRect1_{20, 20, 0, 0};
  Rect windowRect2_{20, 20, 0, 0};
  WindowShown shown_[2];

  Vexel::SM::StateMachine sm1_;
  Vexel::SM::StateVexel sm1_a_, sm1_b_;
  Vexel::SM::DelegatedStateTransition sm1_aToB_, sm1_bToA_;

  Vexel::SM::StateMachine sm2_;
  Vexel::SM::StateVexel sm2_a_, sm2_b_, sm2_c_;
  Vexel::SM::DelegatedStateTransition sm2_aToB_, sm2_bToA_, sm2_bToC_, sm2_cToA_;
  // The state asked for in the second window (1 to 3), -1 for none.
  int sm2_targetVexelId_ = -1;
};
