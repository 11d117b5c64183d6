#pragma once
// Hides the town's characters, pets and dead bodies for as long as the cinematic that carries it
// lives: they turn transparent when it starts and opaque white when it goes (earlier tints are
// not remembered).

#include "platform/core/Component.h"

class HideAllCharacters final : public platform::Component {
 public:
  void Start() override;
  void OnDestroy() override;
};
