/*
 * Keeps name tags placed over characters in the world and sorts them so that nearer-looking ones
 * draw on top. The panel registers itself with the interface service and makes tags by copying a
 * hidden template. Each tag then projects its character's position through the camera every frame
 * and stores a sort key, which the panel's SortPass reads to reorder its children. The controller
 * is separate: it writes the local player's own name and listens for changes to that player.
 */
#include "client/hud/HudNametag.h"

#include "client/game/CameraService.h"
#include "client/game/CinematicService.h"
#include "client/game/GameInterfaceService.h"
#include "client/game/GameObservations.h"
#include "client/game/GameSimulation.h"
#include "client/hud/HudGame.h"
#include "foundation/extensions/ClientExtensions.h"
#include "platform/core/GameObject.h"
#include "platform/core/PlatformLog.h"
#include "platform/core/Templates.h"
#include "platform/input/InputSource.h"
#include "platform/ui/Canvas.h"

namespace {

void Warn(const std::string& line) { platform::PlatformLog(platform::LogLevel::Warning, line); }

}  // namespace

// ---- colours

platform::Color NametagColorExtensions::ToColor(NametagColor color) {
  switch (color) {
    case NametagColor::TRAITOR:
      return ExtensionMethods::ParseColor(std::string("#B545FF"));
    case NametagColor::NPC:
      return ExtensionMethods::ParseColor(std::string("#FFBE00"));
    case NametagColor::DISCONNECTED:
      return ExtensionMethods::ParseColor(std::string("#777777"));
    case NametagColor::TOWNIE_YELLOW:
      return ExtensionMethods::ParseColor(std::string("#06E00C"));
    // NONE has no case of its own and ends up here, so FromFaction gives white to every faction
    // but COVEN.
    default:
      return ExtensionMethods::ParseColor(std::string("#FFFFFF"));
  }
}

void NametagColorExtensions::FromFaction(NametagColor& color, FactionType faction) {
  color = faction == FactionType::COVEN ? NametagColor::TRAITOR : NametagColor::NONE;
}

// Scales screen pixels to canvas units on each axis and drops the depth. On a screen 1920 wide
// with a canvas 1280 wide, x = 960 becomes 960 * (1280 / 1920) = 640. A screen size of zero or
// less would break the division, so the point is then returned unscaled.
platform::Vector2 ScreenPointToCanvas(platform::Vector3 screen, platform::Vector2 canvasSize) {
  const platform::input::IInputSource& input = platform::input::CurrentInput();
  const float width = static_cast<float>(input.ScreenWidth());
  const float height = static_cast<float>(input.ScreenHeight());
  if (width <= 0 || height <= 0) return {screen.x, screen.y};
  return {screen.x * (canvasSize.x / width), screen.y * (canvasSize.y / height)};
}

// ---- HudNametag

void HudNametag::Start() {
  mainCam = HudGame().Camera().mainCamera.Get();
  rectTransform = dynamic_cast<platform::RectTransform*>(transform());
  platform::Transform* parent = transform()->parent();
  // The search starts at the parent, so a canvas on the tag itself is not the one measured.
  platform::Canvas* canvas = parent ? parent->GetComponentInParent<platform::Canvas>(true) : nullptr;
  _mainCanvasTransform = canvas ? dynamic_cast<platform::RectTransform*>(canvas->transform()) : nullptr;
}

void HudNametag::LateUpdate() {
  platform::Component* character = ourCharacterTag.Get();
  platform::Camera* camera = mainCam.Get();
  // A tag lives only as long as its character and the camera; when either is gone it destroys
  // itself and leaves the frame before using them.
  if (!character || !camera) {
    if (!character) Warn("My Character is null!");
    if (!camera) Warn("My Camera is null!");
    platform::Object::Destroy(gameObject());
    return;
  }
  platform::Transform& follows = *character->transform();
  // The offset follows the character's own up direction, so the tag leans along with a tilted
  // character.
  const platform::Vector3 anchor = follows.position() + follows.rotation() * platform::Vector3::Up() * heightOffset;
  const platform::Vector3 screen = camera->WorldToScreenPoint(anchor);
  const platform::Vector2 canvasSize = _mainCanvasTransform ? _mainCanvasTransform->rect().size() : platform::Vector2::Zero();
  const platform::Vector2 point = _mainCanvasTransform ? ScreenPointToCanvas(screen, canvasSize) : platform::Vector2{screen.x, screen.y};
  // Negated so that a lower tag gets the larger key: y = 300 gives -300 and y = 100 gives -100,
  // and the second is drawn over the first.
  sortHash = -point.y;
  if (rectTransform) rectTransform->SetAnchoredPosition(point);
}

void HudNametag::SetText(const std::string& text) {
  if (nameTagText) nameTagText->SetText(text);
}

void HudNametag::SetColor(NametagColor color) { SetColor(NametagColorExtensions::ToColor(color)); }

void HudNametag::SetColor(platform::Color color) {
  if (nameTagText) nameTagText->SetColor(color);
}

// ---- HudNametagPanel

void HudNametagPanel::Awake() { HudGame().Interface().RegisterHudNametagPanel(this); }

void HudNametagPanel::OnDestroy() { HudGame().Interface().UnregisterNametagPanel(); }

void HudNametagPanel::Start() {
  if (!tagTemplate) return;
  tagTemplate->gameObject()->SetActive(false);
  tagTemplate->gameObject()->SetName("NameTagTemplate");
}

// Returns null when there is no template or the copy carries no HudNametag. Nothing here sets
// `ourCharacterTag`; the caller has to do so before the tag's first LateUpdate, which destroys a
// tag without a character.
platform::Component* HudNametagPanel::CreateNameTag() {
  if (!tagTemplate) return nullptr;
  platform::Transform* parent = tagTemplate->gameObject()->transform()->parent();
  platform::GameObject* copy = platform::Templates::InstantiateCopy(*tagTemplate->gameObject(), parent);
  HudNametag* tag = copy ? copy->GetComponent<HudNametag>() : nullptr;
  if (!tag) return nullptr;
  // The template was made inactive in Start, so the copy is switched on explicitly.
  copy->SetActive(true);
  return tag;
}

// One bubble pass over neighbours, not a full sort; repeated calls finish the order. Keys -100,
// -200, -300 become -200, -300, -100: the largest reaches the end in one pass, while the smallest
// moves one place and needs another pass.
void HudNametagPanel::SortPass() {
  platform::Transform& children = *transform();
  for (int i = 1; i < children.childCount(); ++i) {
    const HudNametag* current = children.GetChild(i)->GetComponent<HudNametag>();
    const HudNametag* before = children.GetChild(i - 1)->GetComponent<HudNametag>();
    if (!current || !before) {
      Warn("What is this object on the nametag panel?");
      continue;
    }
    // Later children draw on top: tags lower on the screen (larger keys) drift to the end.
    if (current->sortHash < before->sortHash) children.GetChild(i)->SetSiblingIndex(i - 1);
  }
}

// ---- HudNametagController

void HudNametagController::Start() {
  // Called before subscribing, so the label has its name without waiting for a change.
  SetName();
  if (GameSimulation* sim = HudGame().Game().GetCurrentGameSim())
    Listen(sim->observations->myDiscussionPlayer.OnDataChanged, [this](const auto& state) {
      if (state) HandlePlayerChanged(*state);
    });
}

void HudNametagController::SetName() {
  const GameView game = HudGame().Game();
  const GameSimulation* sim = game.GetCurrentGameSim();
  const int32_t position = game.GetMyPosition();
  // Without a simulation the name is empty, which also clears whatever text the label held.
  const std::string name = sim ? sim->GetDisplayName(position) : std::string();
  if (nameText) nameText->SetText(name);
  platform::PlatformLog(platform::LogLevel::Info, "Set name for player " + std::to_string(position) + " to " + name + ".");
}

