/*
 * Places a marker over each player's house, projected from the world to the canvas, and shows the
 * owner's name and picture while the local player is inside a house. Simulation events reach the
 * two panels, which look up the player's seat and refresh the indicator or owner concerned. House
 * slots, the zone ids inside houses and player positions share one numbering from 0, which is why
 * a zone id can be used directly as an index or an owner. HudLobbyHouseIndicatorPanel::Start has
 * to create its indicators before customizations are replayed, since the replay fills them.
 */
#include "client/hud/LobbyHouseIndicators.h"

#include <algorithm>
#include <string>

#include "client/game/CameraService.h"
#include "client/game/GameObservations.h"
#include "client/game/GameSimulation.h"
#include "client/game/MapService.h"
#include "client/game/RichText.h"
#include "client/hud/HudGame.h"
#include "client/hud/HudNametag.h"
#include "client/hud/PlayerListRows.h"
#include "foundation/extensions/EngineExtensions.h"
#include "foundation/text/Replace.h"
#include "platform/core/GameObject.h"
#include "platform/core/PlatformLog.h"
#include "rules/records/Tuning.h"

namespace {

// One slot per player position, so valid houses run from 0 to kHouseSlots - 1.
constexpr int32_t kHouseSlots = GameObservations::kMaxPositions;
// A screen point closer than this (squared, in pixels) to the last one is no move.
constexpr float kMoveEpsilon = 9.9999994e-11f;
// Where over a house spot the indicator hangs, in world units.
constexpr platform::Vector3 kIndicatorOffset{-7, 25, 0};

// Draws a player's headshot; an empty headshot string clears the sprite, so a reused image does
// not keep the previous player's face.
void SetHeadshot(platform::Image* image, int32_t position) {
  const GameSimulation* sim = HudGame().Game().GetCurrentGameSim();
  if (!image || !sim) return;
  const std::string headshot = sim->GetPlayerHeadshot(position);
  image->SetSprite(headshot.empty() ? nullptr : platform::Sprite::Create(headshot, {96, 96}));
}

// The number icon of player number `number` (position + 1) from the scene's icon table.
void SetNumberIcon(platform::Image* image, int32_t number) {
  if (!image) return;
  const PlayerNumberIconData* icons = PlayerNumberIconData::Find();
  // The scene's table wins. If it has nothing, only 1 to 15 fall back to the atlas, so 16 ends
  // with no sprite and a hidden image.
  std::shared_ptr<platform::Sprite> sprite = icons ? icons->GetPlayerNumberIcon(number) : nullptr;
  // Without a scene's own number pictures the atlas's serve, as they do in chat; a number with
  // no picture hides its image rather than drawing a blank square.
  if (!sprite && number >= 1 && number <= 15)
    sprite = platform::Sprite::Create("PlayerNumbers/PlayerNumbers_" + std::to_string(number), {28, 28});
  image->SetSprite(sprite);
  image->gameObject()->SetActive(sprite != nullptr);
}

// Null without a simulation or when the store has no such player. A seat that exists can still be
// marked not valid, so callers test both.
const DiscussionPlayerState* Seat(int32_t position) {
  const GameSimulation* sim = HudGame().Game().GetCurrentGameSim();
  return sim ? sim->observations->GetDiscussionPlayer(position) : nullptr;
}

// With no simulation the local player counts as outside.
int32_t MyZone() {
  const GameSimulation* sim = HudGame().Game().GetCurrentGameSim();
  return sim ? sim->zoning.zoneId : Tuning::OUTSIDE_ZONE;
}

// Subscribes a panel to every customization slot and at once replays the data already there, so a
// panel that starts late does not wait for the next change. Panel must offer Listen and
// HandleOnPlayerChangedCustomizations.
template <typename Panel>
void ListenToCustomizations(Panel& panel) {
  GameSimulation* sim = HudGame().Game().GetCurrentGameSim();
  if (!sim) return;
  for (auto& observation : sim->observations->playerCustomizationSelectionsObservations) {
    panel.Listen(observation.OnDataChanged, [&panel](const auto& data) {
      if (data) panel.HandleOnPlayerChangedCustomizations(*data);
    });
    if (observation.Data) panel.HandleOnPlayerChangedCustomizations(*observation.Data);
  }
}

}  // namespace

// ---- LobbyHouseIndicatorOccupant

void LobbyHouseIndicatorOccupant::SetData(int32_t a_position) {
  // Stored before any early return, so HasOccupant and RemoveOccupant can find this entry even if
  // its picture could not be drawn.
  position = a_position;
  const GameSimulation* sim = HudGame().Game().GetCurrentGameSim();
  if (!sim || !sim->observations || !occupantHeadshotImage) return;
  SetHeadshot(occupantHeadshotImage.Get(), position);
  const DiscussionPlayerState* state = Seat(position);
  if (!state) {
    platform::PlatformLog(platform::LogLevel::Error,
                          "LobbyHouseIndicatorOccupant:: Discussion player " + std::to_string(position) + " is null... bailing!");
    return;
  }
  ShowHalo(!state->alive);
}

void LobbyHouseIndicatorOccupant::ShowHalo(bool show) { SetActive(halo, show); }

// ---- LobbyHouseIndicator

void LobbyHouseIndicator::Init() {
  // Both the panel's Start and every SetData call this; the guard keeps a later call from hiding a
  // dead owner's halo again.
  if (initialized_) return;
  initialized_ = true;
  mainCam = HudGame().Camera().mainCamera.Get();
  // Null if the transform is not a rectangle; LateUpdate checks for that before moving it.
  rectTransform = dynamic_cast<platform::RectTransform*>(transform());
  if (occupantHeadshotTemplate) occupantHeadshotTemplate->gameObject()->SetActive(false);
  SetActive(ownerHalo, false);
}

// Has two modes. With the owner flag set, a_position is both house and owner, and
// a_occupantPosition is ignored. Otherwise a_position is the house and a_occupantPosition the
// visitor: player 3 entering house 5 arrives as SetData(5, false, 3).
void LobbyHouseIndicator::SetData(int32_t a_position, bool a_isHouseOwnerIndicator, int32_t a_occupantPosition) {
  Init();
  position = a_position;
  if (a_isHouseOwnerIndicator) {
    SetHeadshot(ownerHeadshotTemplate.Get(), position);
    // Refreshing the owner must not hide a row that still lists occupants.
    if (occupantsList.empty()) SetActive(occupantContainer, false);
    const DiscussionPlayerState* state = Seat(position);
    // A missing seat shows no halo; only a known, dead owner does.
    ShowHalo(state && !state->alive);
    SetNumberIcon(ownerPlayerNumber.Get(), position + 1);
  } else {
    if (!occupantHeadshotTemplate) {
      platform::PlatformLog(platform::LogLevel::Warning, "occupantHeadshotTemplate is null");
      return;
    }
    occupantHeadshotTemplate->gameObject()->SetActive(false);
    RemoveOccupant(a_occupantPosition);  // a player is listed once
    platform::Transform* parent = occupantContainer ? occupantContainer->transform() : transform();
    if (LobbyHouseIndicatorOccupant* occupant = CreateFromTemplate(*occupantHeadshotTemplate, *parent)) {
      occupant->SetData(a_occupantPosition);
      occupantsList.emplace_back(occupant);
      occupant->gameObject()->SetActive(true);
    }
    // RemoveOccupant above may have emptied the list and hidden the row, so it is switched on
    // again here.
    SetActive(occupantContainer, true);
  }
  gameObject()->SetActive(true);
}

void LobbyHouseIndicator::RemoveOccupant(int32_t a_position) {
  // References whose object is gone are skipped. One match is enough, since SetData removes a
  // player's old entry before adding a new one.
  const auto found = std::find_if(occupantsList.begin(), occupantsList.end(),
                                  [a_position](const auto& o) { return o && o->position == a_position; });
  if (found != occupantsList.end()) {
    // The object is destroyed first, because erase invalidates the iterator that leads to it.
    if (*found) platform::Object::Destroy((*found)->gameObject());
    occupantsList.erase(found);
  }
  if (occupantsList.empty()) SetActive(occupantContainer, false);
}

bool LobbyHouseIndicator::HasOccupant(int32_t a_position) const {
  return std::any_of(occupantsList.begin(), occupantsList.end(),
                     [a_position](const auto& o) { return o && o->position == a_position; });
}

void LobbyHouseIndicator::ShowHalo(bool show) { SetActive(ownerHalo, show); }

void LobbyHouseIndicator::LateUpdate() {
  platform::Camera* camera = mainCam.Get();
  // The camera is taken once in Init and not looked up again, so an indicator that has lost it
  // removes itself.
  if (!camera) {
    platform::PlatformLog(platform::LogLevel::Warning, "My Camera is null!");
    platform::Object::Destroy(gameObject());
    return;
  }
  const HouseSpot* spot = HudGame().Map().GetHouseSpot(position);
  if (!spot) return;
  // The step of 2 follows the way the house faces, while the offset stays on the world axes. A
  // spot at (10, 0, 5) facing (0, 0, 1) gives (3, 25, 7).
  const platform::Vector3 world = spot->position + spot->forward * 2 + kIndicatorOffset;
  const platform::Vector3 screen = camera->WorldToScreenPoint(world);
  const float dx = screen.x - oldPos.x, dy = screen.y - oldPos.y;
  // Compares squared lengths to spare a square root. A shift of half a pixel gives 0.25 and goes
  // on; an unchanged point gives 0 and skips the canvas lookup.
  if (dx * dx + dy * dy < kMoveEpsilon) return;
  oldPos = {screen.x, screen.y};
  platform::Transform* parent = transform()->parent();
  const platform::Canvas* canvas = parent ? parent->GetComponentInParent<platform::Canvas>(true) : nullptr;
  const auto* canvasRect = canvas ? dynamic_cast<const platform::RectTransform*>(canvas->transform()) : nullptr;
  if (!canvasRect || !rectTransform) return;
  // Each axis by its own ratio, so an unevenly scaled canvas still puts the marker over the house.
  rectTransform->SetAnchoredPosition(ScreenPointToCanvas(screen, canvasRect->rect().size()));
}

// ---- HudLobbyHouseIndicatorPanel

void HudLobbyHouseIndicatorPanel::Start() {
  houseIndicatorPanels.clear();
  if (indicatorTemplate) {
    indicatorTemplate->gameObject()->SetActive(false);
    for (int32_t i = 0; i < kHouseSlots; ++i) {
      LobbyHouseIndicator* indicator = CreateFromTemplate(*indicatorTemplate, *transform());
      if (!indicator) continue;
      indicator->gameObject()->SetName("owner indicator " + std::to_string(i));
      indicator->position = i;
      // Run now, while the copy is being set up, so the camera and rectangle are in place before
      // the first LateUpdate.
      indicator->Init();
      // Inactive until a player of the game owns the house.
      indicator->gameObject()->SetActive(false);
      houseIndicatorPanels.emplace_back(indicator);
    }
  }
  if (GameSimulation* sim = HudGame().Game().GetCurrentGameSim()) {
    GameObservations& store = *sim->observations;
    Listen(sim->zoning.OnZoneChanged, [this](int32_t zone) { HandleZoneChanged(zone); });
    Listen(store.OnDiscussionPlayerUpdated,
           [this](int32_t id, const DiscussionPlayerState& state) { HandleOnDiscussionPlayerUpdated(id, state); });
    Listen(store.OnUiAvatarChangedZone, [this](const AvatarState& avatar) { HandleAvatarChangedZone(&avatar); });
    Listen(store.gameInfo.OnDataChanged, [this](const auto&) { HandleOnGameInfoChanged(); });
  }
  // Must follow the loop above: the replay looks indicators up through At, which finds none in an
  // empty list.
  ListenToCustomizations(*this);
  ValidatePanelIsVisible();
}

// Ids outside the list give null, so callers may pass a zone that is not a house.
LobbyHouseIndicator* HudLobbyHouseIndicatorPanel::At(int32_t position) const {
  if (position < 0 || position >= static_cast<int32_t>(houseIndicatorPanels.size())) return nullptr;
  return houseIndicatorPanels[static_cast<size_t>(position)].Get();
}

bool HudLobbyHouseIndicatorPanel::IsViewingOutside() const { return MyZone() == Tuning::OUTSIDE_ZONE; }

void HudLobbyHouseIndicatorPanel::ValidatePanelIsVisible() {
  const GameView game = HudGame().Game();
  platform::PlatformLog(platform::LogLevel::Info, "HudLobbyHouseIndicatorPanel::ValidatePanelIsVisible");
  if (!panelCanvas) return;
  bool show = false;
  // Shown only from outside and never in a first ranked lobby. During play the viewer must also be
  // dead and the phase listed in visiblePlayPhases: at NIGHT a dead player sees the markers and a
  // living one does not. Before or after play, only the lobby phase shows them.
  if (!game.IsFirstRankedLobby() && IsViewingOutside()) {
    if (game.IsGamePhasePlay())
      show = !game.AmIAlive() && visiblePlayPhases.contains(game.GetCurrentPlayPhase());
    else
      show = game.IsLobbyPhase();
  }
  CanvasGroupExtensions::SetIsRenderingAndInteractable(*panelCanvas, show);
}

void HudLobbyHouseIndicatorPanel::HandleOnPlayerChangedCustomizations(const PlayerCustomizationSelections& selections) {
  const int32_t p = selections.playerPosition;
  LobbyHouseIndicator* indicator = At(p);
  if (!indicator) return;
  const DiscussionPlayerState* state = Seat(p);
  // A seat that is missing or not valid hides the house. The last argument is unused in owner
  // mode.
  if (state && state->valid)
    indicator->SetData(p, true, 0);
  else
    indicator->gameObject()->SetActive(false);
}

void HudLobbyHouseIndicatorPanel::HandleOnDiscussionPlayerUpdated(int32_t id, const DiscussionPlayerState& state) {
  if (state.valid) {
    const GameSimulation* sim = HudGame().Game().GetCurrentGameSim();
    // A valid player without customizations changes nothing yet; the customization listener fills
    // the house in when they arrive.
    if (const PlayerCustomizationSelections* selections = sim ? sim->observations->GetCustomizations(id) : nullptr)
      HandleOnPlayerChangedCustomizations(*selections);
    return;
  }
  if (LobbyHouseIndicator* indicator = At(id)) indicator->gameObject()->SetActive(false);
  // The player may be listed as a visitor in another house, so hiding their own is not enough.
  RemoveOccupantEverywhere(id);
}

void HudLobbyHouseIndicatorPanel::RemoveOccupantEverywhere(int32_t position) {
  // Asking first leaves houses that do not list the player untouched.
  for (const auto& indicator : houseIndicatorPanels)
    if (indicator && indicator->HasOccupant(position)) indicator->RemoveOccupant(position);
}

void HudLobbyHouseIndicatorPanel::HandleAvatarChangedZone(const AvatarState* avatarState) {
  if (!avatarState) return;
  ValidatePanelIsVisible();
  platform::PlatformLog(platform::LogLevel::Info, std::to_string(avatarState->playerPosition) + " is now in zoneid " +
                                                      std::to_string(avatarState->zoneId));
  // The local player is not listed as an occupant; for them the visibility check above is enough.
  if (HudGame().Game().CheckIfThisIsMe(avatarState->playerPosition)) return;
  if (avatarState->zoneId == Tuning::OUTSIDE_ZONE) {
    RemoveOccupantEverywhere(avatarState->playerPosition);
    return;
  }
  // A move from one house straight into another, or into the jail, leaves the player listed in
  // the house they left until they are seen outside.
  if (LobbyHouseIndicator* indicator = At(avatarState->zoneId))
    indicator->SetData(avatarState->zoneId, false, avatarState->playerPosition);
}

// ---- HudLobbyHouseOwnerPanel

void HudLobbyHouseOwnerPanel::Start() {
  if (owner) owner->gameObject()->SetActive(false);
  if (GameSimulation* sim = HudGame().Game().GetCurrentGameSim())
    Listen(sim->zoning.OnZoneChanged, [this](int32_t zone) { HandleZoneChanged(zone); });
  ListenToCustomizations(*this);
  if (panelCanvas) CanvasGroupExtensions::SetIsRenderingAndInteractable(*panelCanvas, false);
}

void HudLobbyHouseOwnerPanel::SetOwner(int32_t a_ownerID) {
  // Remembered so that later customization changes can be matched to the owner on show.
  ownerID = a_ownerID;
  SetHeadshot(owner.Get(), ownerID);
  const GameSimulation* sim = HudGame().Game().GetCurrentGameSim();
  // The name goes into a label that may read markup, so its own mark-up is escaped first; without
  // a simulation it is empty.
  const std::string name = sim ? RichText::EscapeMarkup(sim->GetDisplayName(ownerID)) : std::string();
  if (ownerLabel) ownerLabel->SetText(ReplaceAll(l10n("GUI_LOBBY_HOUSE_OWNER"), "%name%", name));
  if (owner) owner->gameObject()->SetActive(true);
  // Positions count from 0 and the pictures from 1, so owner 4 gets number 5.
  SetNumberIcon(ownerPlayerNumber.Get(), ownerID + 1);
}

void HudLobbyHouseOwnerPanel::HandleZoneChanged(int32_t zoneId) {
  // Only a house slot has an owner: outside, nowhere and the jail show no panel.
  const bool house = zoneId >= 0 && zoneId < kHouseSlots;
  // The owner is filled in before the canvas is shown, so the previous house's owner is not seen.
  if (house) SetOwner(zoneId);
  if (panelCanvas) CanvasGroupExtensions::SetIsRenderingAndInteractable(*panelCanvas, house);
}

void HudLobbyHouseOwnerPanel::HandleOnPlayerChangedCustomizations(const PlayerCustomizationSelections& selections) {
  const DiscussionPlayerState* state = Seat(selections.playerPosition);
  // Redraws only when the change concerns the owner on show and their seat is valid.
  if (state && state->valid && selections.playerPosition == ownerID) SetOwner(ownerID);
}
