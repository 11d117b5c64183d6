/*
 * Gives the town's code one access point, Town(), to the simulation, services and player input. By
 * default it answers from the running game's services; SetTownServices puts another implementation
 * in its place. The helpers in namespace town go through Town() as well, so they follow such a
 * replacement, and they return neutral values while there is no simulation to read.
 */
#include "client/world/TownServices.h"

#include "client/game/CameraService.h"
#include "client/game/CinematicService.h"
#include "client/game/GameInterfaceService.h"
#include "client/game/GameServices.h"
#include "client/game/SimulationService.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Homewise.h"
#include "client/shell/Service.h"
#include "client/shell/input/InputService.h"
#include "client/ui/FWK_InputField.h"
#include "foundation/text/RichTextUtils.h"
#include "platform/input/InputSource.h"
#include "platform/ui/EventSystem.h"

namespace {

class GameTownServices final : public ITownServices {
 public:
  GameSimulation* Simulation() const override { return GameServices::Instance().Sim().simulation(); }
  CastService& Cast() const override { return GameServices::Instance().Cast(); }
  CameraService& Camera() const override { return GameServices::Instance().Camera(); }
  bool CinematicInWorld() const override {
    // Every cinematic the town shows plays in the world; overlays are not cinematics here.
    return GameServices::Instance().Cinematic().currentCinematicPlayer != nullptr;
  }
  bool IsGameScene() const override { return Homewise::IsGameScene(); }
  bool IsChatScrolling() const override { return GameServices::Instance().Interface().IsChatScrolling; }
  MoveInput ReadMoveInput(const IInputMask* requester) const override {
    MoveInput in;
    // Without an input service the axes and the mask keep MoveInput's defaults, while pointer,
    // touch and text focus below are still read.
    if (Service::Home().HasInputService()) {
      const InputService& input = Service::Home().InputService();
      in.horizontal = input.GetAxis(InputService::HotKey::Axis::HORIZONTAL, requester, InputService::HotKey::AxisRestriction::NONE);
      in.vertical = input.GetAxis(InputService::HotKey::Axis::VERTICAL, requester, InputService::HotKey::AxisRestriction::NONE);
      in.masked = input.IsMasked(requester);
    }
    platform::input::IInputSource& source = platform::input::CurrentInput();
    in.touchDown = source.TouchCount() > 0;
    // A touch counts as a held pointer; without one, mouse button 0 decides.
    in.pointerHeld = in.touchDown || source.GetMouseButton(0);
    if (in.touchDown) {
      // Position and the over-UI test are filled in for a touch only, using the first touch. With
      // a mouse alone, both keep their defaults.
      in.pointer = source.GetTouch(0).position;
      platform::EventSystem* events = platform::EventSystem::current();
      // With no current event system the touch counts as not over the UI.
      in.touchOverUi = events && events->Raycast(in.pointer).graphic != nullptr;
    }
    in.textFieldFocused = RtxUtils::DoesFWKInputFieldHaveFocus<FWK_InputField>();
    return in;
  }
};

ITownServices* g_services = nullptr;

}  // namespace

ITownServices& Town() {
  static GameTownServices game;
  // Decided at each call, so a reference kept from an earlier call does not follow a later
  // SetTownServices.
  return g_services ? *g_services : game;
}

// Only the pointer is kept: the object must outlive its use here, and null brings the game's own
// services back.
void SetTownServices(ITownServices* services) { g_services = services; }

namespace town {

GamePhase GetGamePhase() {
  const GameSimulation* sim = Town().Simulation();
  // The simulation can exist before its observations do, so both are tested; NONE stands for
  // either being absent.
  return sim && sim->observations ? sim->observations->gameInfo.Data->gamePhase : GamePhase::NONE;
}

PlayPhase GetPlayPhase() {
  const GameSimulation* sim = Town().Simulation();
  return sim && sim->observations ? sim->observations->gameInfo.Data->playPhase : PlayPhase::NONE;
}

int32_t GetMyPosition() {
  const GameSimulation* sim = Town().Simulation();
  // Read from the simulation itself, so observations aren't needed; -1 means there is no
  // simulation.
  return sim ? sim->myPosition : -1;
}

int32_t GetZone() {
  const GameSimulation* sim = Town().Simulation();
  return sim ? sim->zoning.zoneId : -1;
}

const AvatarState* GetAvatarByGuid(int32_t guid, bool isGhost) {
  const GameSimulation* sim = Town().Simulation();
  // Null means no simulation or no observations, or is the lookup's own result, so callers can't
  // tell these apart.
  return sim && sim->observations ? sim->observations->GetAvatarByGuid(guid, isGhost) : nullptr;
}

const DiscussionPlayerState* GetDiscussionPlayer(int32_t position) {
  const GameSimulation* sim = Town().Simulation();
  return sim && sim->observations ? sim->observations->GetDiscussionPlayer(position) : nullptr;
}

const PlayerCustomizationSelections* GetCustomizations(int32_t position) {
  const GameSimulation* sim = Town().Simulation();
  return sim && sim->observations ? sim->observations->GetCustomizations(position) : nullptr;
}

// Both conversions copy the components in order, with no scaling or axis swap: (1, 2, 3) stays (1,
// 2, 3).
platform::Vector3 ToVector(const Location& l) { return {l.x, l.y, l.z}; }
Location ToLocation(platform::Vector3 v) { return {v.x, v.y, v.z}; }

}  // namespace town
