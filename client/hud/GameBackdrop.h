#pragma once
// The game scene's ground: a calm dusk of the style's panel colours under every canvas, so a
// phase that shows few panels (the role reveal, the trial, the results) is not a black window.
// It gives way to the town as soon as anything of the world draws behind the canvases.

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

class GameBackdrop final : public platform::Component {
 public:
  // The bands of the dusk, hidden while the world draws.
  platform::Ref<platform::GameObject> bands;

  void LateUpdate() override { Refresh(); }
  // Shows the bands unless a world renderer is enabled.
  void Refresh();
};

// The backdrop's own canvas, drawn before every other; the game scene's HUD adds it.
GameBackdrop& BuildGameBackdrop();
