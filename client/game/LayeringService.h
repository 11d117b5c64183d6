#pragma once
// Owns the character-layering component of the town world: makes sure it exists on the
// persistent service host, runs it during each game, and lets scenes outside the game ask for
// a one-off re-layering around their camera.

#include "client/game/CharacterLayering.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

class LayeringService {
 public:
  // Adds a new layering component to the service host when there is none, or the one there
  // was has been destroyed.
  void EnsureExists();
  void Init();
  void Start();
  void Shutdown();
  void ManualUpdate(const platform::Vector3& cameraPosition);

  CharacterLayering* characterLayering() const { return characterLayering_.Get(); }

 private:
  platform::Ref<CharacterLayering> characterLayering_;
};
