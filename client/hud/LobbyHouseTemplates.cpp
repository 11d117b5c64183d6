// The house indicators and the house owner panel: placeholder art. An indicator is anchored at
// the lower left of its canvas, so its anchored position is its screen point in canvas units; it
// holds the owner's headshot, number and dead marker and a row of occupant headshots.

#include "client/hud/GameCanvasManager.h"
#include "client/hud/LobbyHouseIndicators.h"
#include "client/ui/LayoutAudit.h"
#include "client/ui/TemplateParts.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/ui/LayoutGroups.h"

namespace {

using platform::GameObject;
using platform::Vector2;
using TemplateParts::Child;
using TemplateParts::Label;

constexpr const char* kIndicatorKey = "Hud/LobbyHouseIndicator";
constexpr const char* kOccupantKey = "Hud/LobbyHouseIndicatorOccupant";

platform::Image* Picture(GameObject& parent, const char* name, Vector2 position, Vector2 size) {
  return Child(parent, name, position, size).AddComponent<platform::Image>();
}

void BuildOccupant(GameObject& object) {
  object.AddComponent<platform::RectTransform>()->SetSizeDelta({40, 40});
  auto* occupant = object.AddComponent<LobbyHouseIndicatorOccupant>();
  occupant->occupantHeadshotImage = object.AddComponent<platform::Image>();
  occupant->halo = &Child(object, "Halo", {0, 24}, {40, 12});
}

void BuildIndicator(GameObject& object) {
  auto* rect = object.AddComponent<platform::RectTransform>();
  rect->SetSizeDelta({120, 120});
  rect->SetAnchorMin(Vector2::Zero());
  rect->SetAnchorMax(Vector2::Zero());
  auto* indicator = object.AddComponent<LobbyHouseIndicator>();
  GameObject& ownerObject = Child(object, "Owner", {0, 20}, {80, 80});
  indicator->ownerContainer = &ownerObject;
  indicator->ownerHeadshotTemplate = Picture(ownerObject, "Headshot", Vector2::Zero(), {72, 72});
  indicator->ownerHalo = &Child(ownerObject, "Halo", {0, 44}, {72, 16});
  indicator->ownerPlayerNumber = Picture(ownerObject, "PlayerNumber", {-36, -36}, {28, 28});
  GameObject& occupants = Child(object, "Occupants", {0, -50}, {200, 44});
  occupants.AddComponent<platform::HorizontalLayoutGroup>();
  indicator->occupantContainer = &occupants;
  GameObject* occupant = platform::Templates::Instantiate(kOccupantKey, occupants.transform());
  indicator->occupantHeadshotTemplate = occupant ? occupant->GetComponent<LobbyHouseIndicatorOccupant>() : nullptr;
}

void BuildIndicatorPanel(GameObject& root) {
  GameObject& object = GameObject::Create("HudLobbyHouseIndicatorPanel", *root.transform());
  auto* layer = object.AddComponent<platform::RectTransform>();
  layer->SetAnchorMin(Vector2::Zero());
  layer->SetAnchorMax({1, 1});
  layer->SetSizeDelta(Vector2::Zero());
  auto* panel = object.AddComponent<HudLobbyHouseIndicatorPanel>();
  panel->panelCanvas = object.AddComponent<platform::CanvasGroup>();
  // The indicators hang over the town's houses wherever they stand on screen, as the nametags
  // hang over the characters: no screen panel with a place of its own.
  object.AddComponent<LayoutOverlay>();
  GameObject* indicator = platform::Templates::Instantiate(kIndicatorKey, object.transform());
  panel->indicatorTemplate = indicator ? indicator->GetComponent<LobbyHouseIndicator>() : nullptr;
}

void BuildOwnerPanel(GameObject& root) {
  GameObject& object = Child(root, "HudLobbyHouseOwnerPanel", {0, 480}, {520, 100});
  auto* panel = object.AddComponent<HudLobbyHouseOwnerPanel>();
  panel->panelCanvas = object.AddComponent<platform::CanvasGroup>();
  panel->owner = Picture(object, "Owner", {-200, 0}, {80, 80});
  panel->ownerPlayerNumber = Picture(object, "PlayerNumber", {-150, -30}, {28, 28});
  panel->ownerLabel = Label(object, "OwnerLabel", {60, 0}, {380, 60});
}

}  // namespace

void BuildLobbyHousePanels(HudCanvas canvas, GameObject& root) {
  if (canvas == HudCanvas::LobbyHouseIndicatorElementsCanvas) BuildIndicatorPanel(root);
  if (canvas == HudCanvas::LobbyHouseOwnerElementsCanvas) BuildOwnerPanel(root);
}

void RegisterLobbyHouseTemplates() {
  platform::Templates::Register(kOccupantKey, BuildOccupant);
  platform::Templates::Register(kIndicatorKey, BuildIndicator);
}
