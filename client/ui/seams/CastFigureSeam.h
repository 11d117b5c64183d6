#pragma once
// A figure of the cast outside the town: the character in a skin, or a pet, made the way the
// town makes its own (the cast's template of the skin, dressed as that skin), so a stand that
// shows a won character (the cauldron's reward) shows the very figure the town will. The
// figures live above this layer, so the world installs the real maker; until then the
// stand-in makes none and the stand shows the cast's picture instead.

#include <cstdint>

namespace platform {
class GameObject;
class Transform;
}  // namespace platform

class ICastFigureSeam {
 public:
  virtual ~ICastFigureSeam() = default;
  // The figure under `parent` at its origin; none when the cast has no such skin or pet.
  virtual platform::GameObject* SpawnCharacter(int32_t skinId, platform::Transform& parent) = 0;
  virtual platform::GameObject* SpawnPet(int32_t petId, platform::Transform& parent) = 0;

  // The installed seam, else the stand-in. An installed seam must outlive its use; null puts
  // the stand-in back.
  static ICastFigureSeam& Current();
  static void Install(ICastFigureSeam* seam);
};

class StandInCastFigures final : public ICastFigureSeam {
 public:
  platform::GameObject* SpawnCharacter(int32_t, platform::Transform&) override { return nullptr; }
  platform::GameObject* SpawnPet(int32_t, platform::Transform&) override { return nullptr; }
};
