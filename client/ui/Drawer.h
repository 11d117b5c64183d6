#pragma once
// A panel that slides in from one edge of the screen and back. Its anchored position when it
// is made is the closed place; the open place lies one panel size inwards from that edge. A
// slide always runs SlideTime seconds of game time, but one that reverses a slide cut short
// reaches its target after only the time the cut slide had run, so the panel moves back at the
// speed it came. A hidden drawer switches its object off unless told to stay active.

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/ui/UiElements.h"

class Drawer : public platform::Component {
 public:
  enum class Side : int32_t { Left = 0, Right = 1, Top = 2, Bottom = 3 };

  Side DrawerSide = Side::Left;
  float SlideTime = 1;
  bool InactivateWhenHid = true;

  bool IsShown() const { return shown; }
  void Show();
  void Hide();
  // Hides after `delay` seconds of game time; a slide under way meanwhile goes on.
  void Hide(float delay);
  void Toggle() { shown ? Hide() : Show(); }
  void HideInstantly();

  void Awake() override;

  platform::Vector2 closedPosition;
  platform::Vector2 openPosition;
  float timeElapsed = 0;
  float duration = 1;

 private:
  platform::Routine Slide(platform::Vector2 from, platform::Vector2 to, bool closing);
  platform::Routine HideAfter(float delay);
  platform::Vector2 Current() const;

  bool shown = false;
  platform::Ref<platform::RectTransform> rectTransform;
};
