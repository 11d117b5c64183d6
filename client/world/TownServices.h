#pragma once
// What the town reads of the game around it: the current game's model, the cast, the current
// cinematic, the camera, the scene and the local player's input. The game's registry answers
// by default; a test installs its own.

#include <cstdint>

#include "client/game/CastService.h"
#include "client/game/GameSimulation.h"
#include "platform/core/Math.h"

class CameraService;
class IInputMask;

// The input that moves the local character in one physics step.
struct MoveInput {
  float horizontal = 0, vertical = 0;  // -1..1
  bool pointerHeld = false;            // the primary button or the first touch
  bool touchDown = false;              // at least one touch is down
  bool touchOverUi = false;            // the first touch's finger is over a UI element
  platform::Vector2 pointer{};         // screen pixels
  bool masked = false;                 // the input service masks the requester
  bool textFieldFocused = false;       // a text field has keyboard focus
};

class ITownServices {
 public:
  virtual ~ITownServices() = default;
  // The current game's model; none between games.
  virtual GameSimulation* Simulation() const = 0;
  virtual CastService& Cast() const = 0;
  virtual CameraService& Camera() const = 0;
  // A cinematic plays in the town now.
  virtual bool CinematicInWorld() const = 0;
  virtual bool IsGameScene() const = 0;
  virtual bool IsChatScrolling() const = 0;
  virtual MoveInput ReadMoveInput(const IInputMask* requester) const = 0;
  // Drops the focus of a rich-text field that is no longer shown.
  virtual void DefocusInactiveTextField() const {}
};

// The installed services (the game's by default); nullptr puts the game's back.
ITownServices& Town();
void SetTownServices(ITownServices* services);

// Phase questions about the current game, false (or NONE) between games.
namespace town {
GamePhase GetGamePhase();
PlayPhase GetPlayPhase();
inline bool IsLobbyPhase() { return GetGamePhase() == GamePhase::LOBBY; }
inline bool IsPickNamesPhase() { return GetGamePhase() == GamePhase::PICK_NAMES; }
inline bool IsNight() { return GetGamePhase() == GamePhase::PLAY && GetPlayPhase() == PlayPhase::NIGHT; }
int32_t GetMyPosition();
int32_t GetZone();
const AvatarState* GetAvatarByGuid(int32_t guid, bool isGhost);
const DiscussionPlayerState* GetDiscussionPlayer(int32_t position);
const PlayerCustomizationSelections* GetCustomizations(int32_t position);
platform::Vector3 ToVector(const Location& location);
Location ToLocation(platform::Vector3 v);
}  // namespace town
