#pragma once
// The names that float over the characters of the town. Each HudNametag is a HUD label that
// follows a point above its character every frame, after all updates; HudNametagPanel is their
// parent, makes them on the town's request and keeps them ordered so that tags lower on the
// screen are drawn over those above them. HudNametagController is the small label with the local
// player's own name.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "client/game/GameInterfaceService.h"
#include "client/ui/seams/HudNametagSeam.h"
#include "platform/core/Component.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/ui/Camera.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiElements.h"
#include "rules/observations/ObservationEnums.h"
#include "rules/observations/PlayerObservations.h"
#include "rules/records/GamePhases.h"
#include "rules/records/TrialRecords.h"
#include "rules/roles/RoleEnums.h"


namespace NametagColorExtensions {
// The label colour; white for a value outside the table.
platform::Color ToColor(NametagColor color);
// Traitor purple for the coven, no colour for every other faction.
void FromFaction(NametagColor& color, FactionType faction);
}  // namespace NametagColorExtensions

// A screen point (pixels, from the lower left) in the units of a canvas of `canvasSize`, each
// axis scaled by its own ratio; the point unchanged when the screen size is unknown.
platform::Vector2 ScreenPointToCanvas(platform::Vector3 screen, platform::Vector2 canvasSize);

// An effect icon a nametag may show.
struct HudNametagIcon {
  EffectType effectType{};
  std::shared_ptr<platform::Sprite> iconSprite;
  platform::Color iconColor = platform::Color::White();
};

class HudNametag final : public platform::Component, public IHudNametagSeam {
 public:
  platform::Ref<platform::TextLabel> nameTagText;
  // The town's nametag component of the character this tag hangs over.
  platform::Ref<platform::Component> ourCharacterTag;
  float heightOffset = 10;
  platform::Ref<platform::Camera> mainCam;
  platform::Ref<platform::RectTransform> rectTransform;
  float sortHash = 0;
  bool useLocalPos = false;
  platform::Ref<platform::RectTransform> _mainCanvasTransform;

  void Start() override;
  void LateUpdate() override;

  void SetText(const std::string& text) override;
  void SetColor(NametagColor color) override;
  void SetColor(platform::Color color);
  void SetOwner(platform::Component* owner) override { ourCharacterTag = owner; }
};

class HudNametagPanel final : public platform::Component, public IHudNametagPanelSeam {
 public:
  platform::Ref<HudNametag> tagTemplate;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void LateUpdate() override { SortPass(); }

  platform::Component* CreateNameTag() override;
  // One ordering pass over the children: a tag with a smaller key than the one before it swaps
  // places with it. Tags settle over successive frames.
  void SortPass();
};

class HudNametagController final : public platform::Component {
 public:
  platform::Ref<platform::TextLabel> nameText;

  void Start() override;
  void SetName();
  void HandlePlayerChanged(const DiscussionPlayerState&) { SetName(); }
};

// The nametag panel and the own-name label of the nametag canvas.
enum class HudCanvas : uint8_t;
void RegisterNametagTemplates();
void BuildNametagPanels(HudCanvas canvas, platform::GameObject& root);
