#pragma once
// House interiors: walls, trim, floor and eight decoration anchors dressed in one player's
// interior selections, plus figures of the owner and the pet outside a running game. The game
// scene holds the local player's own interior, one shared interior for whichever other
// house the local player is in, and the jail; cinematics and the preview scenes reuse the model.
// Wall and corner decorations that can be used are bound to their owner's position and slot,
// so they follow that player's interactable observation.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "client/shell/catalogs/DecorationService.h"
#include "client/world/cameras/CameraFraming.h"
#include "client/world/props/InteractableDecoration.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/physics/Physics.h"
#include "platform/core/Routine.h"
#include "rules/observations/GameObservations.h"
#include "rules/observations/ZireObservations.h"
#include "rules/records/Customization.h"

class DecorationCharacterSpot;
class GameSimulation;
class DecorationPetSpot;
class CinecamCameraList;
class GameCamera;
class GameDecoration;

namespace platform {
class GameObject;
class Transform;
namespace render {
class Light;
class Material;
class MeshRenderer;
}  // namespace render
}  // namespace platform

// The materials of the repaint decorations, by the content key a decoration names. Our
// interiors are flat colours, so a key is a colour; an unknown key has none.
namespace interiormaterials {
std::shared_ptr<platform::render::Material> Find(const std::string& key);
}

// A room's own light, lighting only the layer the room is on: a lamp under the ceiling, soft
// by day and warm at night, and the day's sun shining in through the windows as the town's sun
// shines, which goes out as the night comes. Outside the town a room is lit as by day.
class RoomLight final : public platform::Component {
 public:
  static constexpr platform::Color kLampByDay{1, 0.93f, 0.82f, 1}, kLampByNight{1, 0.74f, 0.44f, 1};
  static constexpr float kLampDayIntensity = 0.7f, kLampNightIntensity = 1.0f;
  // The part of the sun's light the windows let in.
  static constexpr float kWindowShare = 0.4f;

  platform::Ref<platform::render::Light> lamp;
  platform::Ref<platform::render::Light> window;

  void Start() override { Update(); }
  void Update() override;
};

class InteractableLayeredLight final : public platform::Component {
 public:
  platform::Ref<platform::render::Light> _light;
  void SetCullingMask(int32_t mask);
};

// A decoration that can be used: it follows the interactable observation of the owner's
// position and its slot in the house. The usable prop on it (a bed) reads that observation
// through it as through any other prop's binding.
class GameInteractable final : public platform::Component, public IGameInteractable {
 public:
  static constexpr int32_t kInvalid = -1;

  int32_t playerPosition = kInvalid;
  int32_t playerPosition_debug = kInvalid;
  int32_t guid_debug = kInvalid;
  InteractableLocation interactableLocation = InteractableLocation::None;
  std::vector<platform::Ref<InteractableLayeredLight>> _layeredLights;

  void BindToPlayer(int32_t position, InteractableLocation location);
  const InteractableObservation* TryGetMyInteractableObservation() const override;
  bool IsOurOwnState(const InteractableState& state) const override;
  platform::Event<const InteractableObservation&>& OnMyInteractableObservationChanged() override { return changed_; }
  void SetLightCullingMask(int32_t mask);
  void OnDestroy() override { subscription_.Reset(); }

 private:
  void HandleInteraction(const InteractableObservation& observation);
  platform::Event<const InteractableObservation&> changed_;
  platform::Subscription subscription_;
};

class HouseInteriorModel final : public platform::Component {
 public:
  // Material slots of the renderers.
  static constexpr size_t kFloorSlot = 0, kTrimSlot = 1, kWallSlot = 2;

  platform::Ref<platform::render::MeshRenderer> wallsAndTrimRenderer;
  platform::Ref<platform::render::MeshRenderer> facadeRenderer;
  platform::Ref<platform::render::MeshRenderer> floorsRenderer;
  platform::Ref<platform::Transform> floorDecoration, wallDecorationA, wallDecorationB, wallDecorationC;
  platform::Ref<platform::Transform> cornerA, cornerB, cornerC, cornerD;
  platform::Ref<DecorationCharacterSpot> characterSpot;
  platform::Ref<DecorationPetSpot> petSpot;
  platform::Ref<platform::GameObject> cornerDdecoration;
  platform::Ref<platform::GameObject> TotemEffect;
  PlayerCustomizationSelections cachedSelections = PlayerCustomizationSelections::NewInvalid();
  std::map<DecorationType, platform::Ref<GameInteractable>> decorationInteractables;
  std::map<DecorationType, platform::Ref<GameDecoration>> gameDecorations;
  int32_t playerPosition = -1;
  // The room's own usable furniture (a bed, a totem, a teleporter), each at its location: it
  // belongs to the house's owner, and stands only while the room has one.
  std::vector<platform::Ref<GameInteractable>> furniture;

  void SetInteriorCustomizations(const PlayerCustomizationSelections& selections);
  void ShowCorner(bool show);
  // Gives the furniture to the owner at `position`; a negative one puts it away.
  void BindFurniture(int32_t position);
  static void DestroyChildren(platform::Transform& parent);

  // Whether floors take their lit material: not with the "unlit" launch flag, and only where
  // the renderer lights objects with more than the main light. The window's renderer answers.
  static bool& RendererLightsPerObject();

 private:
  void ApplyWalls(int32_t id);
  void ApplyTrim(int32_t id);
  void ApplyFloor(int32_t id);
  void ApplyFloorDecoration(int32_t id);
  void ApplyWallOrCorner(DecorationType type, int32_t PlayerCustomizationSelections::*field, platform::Transform* anchor,
                         const PlayerCustomizationSelections& s);
  void ApplyCharacter(const PlayerCustomizationSelections& s);
  void ApplyPet(const PlayerCustomizationSelections& s);
  void SetWallSlot(size_t slot, const std::shared_ptr<platform::render::Material>& material);
};

class HouseInterior final : public platform::Component {
 public:
  void SetInteriorCustomizations(const PlayerCustomizationSelections& selections);
};

// The local player's own house.
class MyHouseInterior final : public platform::Component {
 public:
  platform::Ref<HouseInteriorModel> houseInteriorModel;

  void Start() override;
  void OnDestroy() override { subs_.Clear(); }

  // A game that has begun anew since (a new simulation) is followed from then on.
  void Update() override;

  void Refresh();
  void RefreshFor(int32_t zone);
  void OnGameInfoChanged(const GameInfo& info);

 private:
  platform::Routine WaitForPlayer();
  void Follow(GameSimulation& sim);
  void ApplyOwnSelections();
  platform::SubscriptionSet subs_;
  GameSimulation* followed_ = nullptr;
  bool playerReady_ = false;
};

// The house of whichever other player the local player is in.
class YourHouseInterior final : public platform::Component {
 public:
  platform::Ref<HouseInteriorModel> houseInteriorModel;

  void Start() override;
  void Update() override;
  void OnDestroy() override { subs_.Clear(); }
  void Refresh();

 private:
  platform::SubscriptionSet subs_;
  GameSimulation* followed_ = nullptr;
};

// The jail, built while the local player is in it.
class JailInterior final : public platform::Component {
 public:
  static constexpr int32_t kJailZone = 101;
  std::string jailTemplate;
  platform::Ref<platform::GameObject> currentJail;

  void Start() override { Update(); }
  void Update() override;
  void OnDestroy() override { subs_.Clear(); }
  void OnZoneChanged(int32_t zone);

 private:
  platform::SubscriptionSet subs_;
  GameSimulation* followed_ = nullptr;
};

// An interior dressed once in the local player's own selections, for a cinematic.
class CinematicInterior final : public platform::Component {
 public:
  platform::Ref<HouseInteriorModel> houseInteriorModel;
  void Start() override;
};

// The close camera of an interior: on while the local character stands inside and the town's
// camera choice shows the view of this room's zone. The character stays indoors after the
// night until the day walks it out, and the who-died, the trial and the results' views must
// win over the room meanwhile.
class InteriorCamera final : public platform::Component, public platform::ITriggerHandler {
 public:
  platform::Ref<GameCamera> interiorGameCamera;
  bool didAddBlendCamera = false;
  // The view of the town's camera list (DefaultCameraState's index) this room's camera stands
  // in for; -1, or a scene without the list, keeps it on whatever the choice.
  int zoneView = -1;

  void Start() override;
  void OnTriggerEnter(platform::Collider& other) override;
  // The rooms stand on the town's square, so the local character is often inside the box
  // already when it moves indoors (the night puts it at the origin): the camera follows the
  // character's layer while it stays in the box, not only when it comes in.
  void OnTriggerStay(platform::Collider& other) override;
  void OnTriggerExit(platform::Collider& other) override;

 private:
  void Follow(platform::Collider& other, bool inside);
  bool ZoneViewChosen();
  platform::Ref<CinecamCameraList> cameraList_;
};

// The placeholder room. Its furnished part is 120 wide and 70 deep, the back wall 36 high, the
// origin (where a character coming in stands) 45 in front of the back wall; the open front is
// at `kFront`. Its floor runs on to `kApronFront`, floor and back wall `kShellHalfWidth` to
// either side, so that the close camera, which looks at the room from low down and stands the
// character above the chat box and the dock in the lower middle of the screen, sees floor and
// wall to every edge of a window from 4:3 to 22:10 and never what lies past the room.
struct RoomShell {
  static constexpr float kHalfWidth = 60, kBack = -45, kFront = 25, kWallHeight = 36;
  static constexpr float kApronFront = 150, kShellHalfWidth = 76;
  static constexpr float kViewPitch = -15, kViewHalfHeight = 33, kFeetFromBottom = 0.57f;
  static CameraFraming View() { return CameraFramings::Room(kViewPitch, kViewHalfHeight, kFeetFromBottom); }
};

// The town's interiors: the own house, the shared one and the jail, each on its layer.
void BuildInteriors(platform::Transform& parent);
// The placeholder interior and jail templates.
void RegisterInteriorTemplates();
inline constexpr const char* kInteriorTemplate = "Houses/InteriorPlaceholder";
inline constexpr const char* kJailTemplate = "Houses/JailPlaceholder";
