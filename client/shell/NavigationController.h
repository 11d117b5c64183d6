#pragma once
// The one component through which scene changes go. For now it offers the calls the shell's
// start-up, the return to home and the game-scene entry make; the scene pairs and load
// operations live with it later.

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Event.h"

class NavigationController : public platform::Component {
 public:
  // Raised when the game server removes the player while the home scene is shown.
  platform::Event<> OnFailedToJoinGame;

  virtual void Initialize() {}
  virtual void ShowHomeScene() {}
  // The base game scene alone, then the player's map scene beside it.
  virtual void ShowGameScene() {}
  virtual void ReloadLoginScene() {}
  virtual void OnDisconnectedFromCell() {}
  // The name of the engine's active scene.
  virtual std::string CurrentSceneName() const { return {}; }
};
