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

#define ZIRE_NAMETAG_COLORS(X) \
  X(NONE, 0)                   \
  X(TRAITOR, 1)                \
  X(NPC, 2)                    \
  X(WHITE, 3)                  \
  X(DISCONNECTED, 4)           \
  X(TOWNIE_YELLOW, 5)
ZIRE_ENUM(NametagColor, int32_t, ZIRE_NAMETAG_COLORS)

namespace NametagColorExtensions {
// The label colour; white for a value outside the table.
platform::Color ToColor(NametagColor color);
// Traitor purple for the coven, no colour for every other faction.
void FromFaction(NametagColor& color, FactionType faction);
}  // namespace NametagColorExtensions

// A screen point (pixels, from the lower left) in the units of a canvas of `canvasSize`, each
// axis scaled by its own ratio; the point unchanged when the screen size is unknown.
platform::Vector2 ScreenPointToCanvas(platform::Vector3 screen, platform::Vector2 canvasSize);

class HxmCharacterNametag;

// An effect icon a nametag may show.
struct HudNametagIcon {
  EffectType effectType{};
  std::shared_ptr<platform::Sprite> iconSprite;
  platform::Color iconColor = platform::Color::White();
};

class HudNametag final : public platform::Component {
 public:
  platform::Ref<platform::TextLabel> nameTagText;
  platform::Ref<HxmCharacterNametag> ourCharacterTag;
  float heightOffset = 10;
  platform::Ref<platform::Camera> mainCam;
  platform::Ref<platform::RectTransform> rectTransform;
  float sortHash = 0;
  bool useLocalPos = false;
  platform::Ref<platform::RectTransform> _mainCanvasTransform;

  void Start() override;
  void LateUpdate() override;

  void SetText(const std::string& text);
  void SetColor(NametagColor color);
  void SetColor(platform::Color color);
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

// What the town's nametag shows for a seat, from the game's state: the discussion player's
// picked name (its account name until it picks one), with the elder's star in the lobby, and
// whether the tag shows in the current phase and trial.
namespace CharacterNametagRules {
// The name a seat's tag shows; none when the seat has no discussion player.
std::optional<std::string> ReadName(const DiscussionPlayerState* player);
// The name as drawn: in the lobby an elder (lobby icon 1) wears the star before it.
std::string WrapCharacterName(const std::string& name, bool lobby, int32_t lobbyIcon);
// ShouldShowTag without the town's zones: hidden while a cinematic plays; shown in the lobby;
// outside play hidden; in play shown except in a trial, where a prosecution or the hangman's
// hides it and otherwise only its opening phases (none, starting, pre-defence) show it.
bool ShouldShowTag(GamePhase gamePhase, PlayPhase playPhase, const TrialData* trial, bool cinematicPlaying);
}  // namespace CharacterNametagRules

// The town's nametag component of a character, until the town lands: it asks the HUD for a tag
// whenever it has none and keeps the tag's text, colour and visibility. The tag hangs above the
// component's object. A character of a seat (`position` 0 to 14) takes its name and visibility
// from the game as the town's component will; one of no seat shows what it is given.
class HxmCharacterNametag : public platform::Component {
 public:
  int32_t position = -1;
  std::string characterName;
  NametagColor color = NametagColor::WHITE;
  bool visible = true;
  platform::Ref<HudNametag> nametag;

  void Update() override;

 private:
  // Name and visibility of a seat's character from the current game.
  void FollowSeat();
};

// The nametag panel and the own-name label of the nametag canvas.
enum class HudCanvas : uint8_t;
void RegisterNametagTemplates();
void BuildNametagPanels(HudCanvas canvas, platform::GameObject& root);
