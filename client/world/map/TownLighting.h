#pragma once
// The town's light by time of day: a sun, the ambient term and the sky behind the camera follow
// the phase (day, dusk, night), fading over a second like the tint; lamps and windows glow as
// the light goes. `NightGlow` is the part a lamp or a window carries: its glass fades from its
// day colour to its lit one, and its lamp (a point light, when it has one) comes on.

#include <cstdint>
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/render/Material.h"
#include "rules/records/GamePhases.h"

namespace platform {
class GameObject;
}
namespace platform::render {
class Light;
}

enum class TownDaylight : int32_t { Day = 0, Dusk = 1, Night = 2 };

// Dusk as the night comes and as it ends, night while it lasts, day otherwise (lobby, names,
// the reveal, the results and every phase of the day).
TownDaylight DaylightOf(GamePhase game, PlayPhase play);

struct DaylightLook {
  platform::Color sky, ambient, sun;
  // Where the sun shines to.
  platform::Vector3 sunDirection;
  // How far lamps and windows are lit, 0 to 1.
  float glow = 0;
};
const DaylightLook& LookOf(TownDaylight daylight);

class TownLighting final : public platform::Component {
 public:
  platform::Ref<platform::render::Light> sun;
  TownDaylight daylight = TownDaylight::Day;
  // The look now shown, on its way to `daylight`'s.
  DaylightLook shown = LookOf(TownDaylight::Day);

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void HandleGameInfo();
  // Shows `daylight` at once (the first look of a scene, and tests).
  void Snap();

  // How far the town's lamps and windows are lit now; 0 without a town.
  static float Glow();
  // The look the town shows now; the day's without a town.
  static const DaylightLook& ShownLook();

 private:
  void Apply();
};

// The day's light for a scene that shows the town's houses and apparatus outside a game (the
// home's set, the shop's and the personalization's previews, the cauldron): the day's sun and
// ambient term while the scene lasts.
class StageDaylight final : public platform::Component {
 public:
  void Start() override;
  void OnDestroy() override;
};
// Adds the day's sun to `parent`'s scene.
void BuildStageDaylight(platform::GameObject& parent);

// Turns a light's forward (+z) to shine along `direction`.
platform::Quaternion ShiningAlong(platform::Vector3 direction);

class NightGlow final : public platform::Component {
 public:
  std::shared_ptr<platform::render::Material> glass;
  platform::Color dayColor = platform::Color::White(), litColor = platform::Color::White();
  platform::Ref<platform::render::Light> lamp;
  float lampIntensity = 1;
  // A lamp switched by hand (a lobby prop) says so here; the time of day then leaves it.
  bool switchedByHand = false;
  bool switchedOn = false;

  void Start() override { Update(); }
  void Update() override;
};
