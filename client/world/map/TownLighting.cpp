/*
 * Fades the town's sun, ambient light and sky between three fixed looks as the game's phase
 * changes. A phase change only sets the target look; Update moves the shown look towards it each
 * frame and Apply writes the result to the renderer and to two file statics. NightGlow reads the
 * glow from those statics, so lamps and windows need no link to the town. Ambient light and the
 * statics outlive a scene, so the components put the defaults back when destroyed.
 */
#include "client/world/map/TownLighting.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "client/game/CameraService.h"
#include "client/game/GameObservations.h"
#include "client/game/GameSimulation.h"
#include "client/world/TownServices.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/WorldRenderers.h"
#include "platform/ui/Camera.h"

namespace {

// The town's lit glow and its look; statics, so windows, lamps and rooms read them without
// finding the town.
float g_glow = 0;
// LookOf builds its table on the first call, so this initializer works whatever order the
// program's statics are set up in.
DaylightLook g_shown = LookOf(TownDaylight::Day);

platform::Color Lerp(platform::Color a, platform::Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

platform::Vector3 Lerp(platform::Vector3 a, platform::Vector3 b, float t) { return a + (b - a) * t; }

}  // namespace

platform::Quaternion ShiningAlong(platform::Vector3 direction) {
  const platform::Vector3 d = direction.Normalized(), forward = platform::Vector3::Forward();
  // Rounding can push the dot product of two unit vectors just past 1, where acos gives NaN. For a
  // direction of +x the cosine is 0, so the turn is 90 degrees about +y.
  const float cosine = std::clamp(platform::Vector3::Dot(forward, d), -1.0f, 1.0f);
  platform::Vector3 axis = platform::Vector3::Cross(forward, d);
  // Parallel vectors have no cross product to turn about. The angle is then 0, where the axis does
  // not matter, or 180, where up serves because it is perpendicular to forward.
  if (axis.Magnitude() < 1e-5f) axis = platform::Vector3::Up();
  return platform::Quaternion::AngleAxis(std::acos(cosine) * 180 / std::numbers::pi_v<float>, axis);
}

TownDaylight DaylightOf(GamePhase game, PlayPhase play) {
  // Tested first, so a play phase left over from a game cannot darken the town outside play.
  if (game != GamePhase::PLAY) return TownDaylight::Day;
  switch (play) {
    case PlayPhase::NIGHT_START:
    case PlayPhase::NIGHT_WRAP_UP: return TownDaylight::Dusk;
    case PlayPhase::NIGHT:
    case PlayPhase::NIGHT_END_CINEMATIC: return TownDaylight::Night;
    default: return TownDaylight::Day;
  }
}

const DaylightLook& LookOf(TownDaylight daylight) {
  // The sun stands behind the camera's left shoulder by day, so the fronts and the west walls
  // take it and the east walls are in shade; low and red at dusk; by night a pale moon.
  static const DaylightLook kLooks[] = {
      {{0.53f, 0.74f, 0.92f, 1}, {0.5f, 0.5f, 0.56f, 1}, {0.72f, 0.68f, 0.6f, 1}, {0.55f, -0.75f, -0.35f}, 0},
      {{0.78f, 0.5f, 0.45f, 1}, {0.46f, 0.38f, 0.44f, 1}, {0.7f, 0.45f, 0.28f, 1}, {0.8f, -0.35f, -0.5f}, 0.8f},
      {{0.08f, 0.1f, 0.2f, 1}, {0.36f, 0.4f, 0.55f, 1}, {0.22f, 0.26f, 0.42f, 1}, {-0.4f, -0.8f, -0.45f}, 1},
  };
  // The rows stand in the order of the enum's values; the clamp keeps a value outside them within
  // the table.
  return kLooks[std::clamp(static_cast<int>(daylight), 0, 2)];
}

void TownLighting::Start() {
  GameSimulation* sim = Town().Simulation();
  if (sim && sim->observations) Listen(sim->observations->gameInfo.OnDataChanged, [this](const auto&) { HandleGameInfo(); });
  // The phase is also read once here, so the first look does not wait for a change, and Snap shows
  // it without a fade from day.
  HandleGameInfo();
  Snap();
}

void TownLighting::HandleGameInfo() { daylight = DaylightOf(town::GetGamePhase(), town::GetPlayPhase()); }

void TownLighting::Snap() {
  shown = LookOf(daylight);
  Apply();
}

void TownLighting::Update() {
  // One second from one look to the next, as the tint fades.
  const DaylightLook& target = LookOf(daylight);
  const float step = static_cast<float>(platform::Time::deltaTime());
  // A sample of the parts stands for the whole distance: from day to night it is 1 + 0.45 + 0.72 +
  // 0.5 + 0.95 = 3.62. A look that differs from another only in parts not summed here, such as
  // ambient, would not start a fade.
  const float gap = std::abs(target.glow - shown.glow) + std::abs(target.sky.r - shown.sky.r) + std::abs(target.sky.b - shown.sky.b) +
                    std::abs(target.sun.r - shown.sun.r) + std::abs(target.sunDirection.x - shown.sunDirection.x);
  // Each frame closes a share of what is left, so the pace does not depend on the frame rate: 1 -
  // e^-4, about 98%, is gone after a second. That curve never quite arrives, so below 0.01 t
  // becomes 1 and lands on the target, after about 1.5 seconds from day to night.
  if (gap > 1e-4f) {
    // Most of the way in a second, and there in a little more.
    const float t = gap < 0.01f ? 1.0f : std::clamp(1.0f - std::exp(-4.0f * step), 0.0f, 1.0f);
    shown.sky = Lerp(shown.sky, target.sky, t);
    shown.ambient = Lerp(shown.ambient, target.ambient, t);
    shown.sun = Lerp(shown.sun, target.sun, t);
    // Blended directions are not of unit length; ShiningAlong normalizes them.
    shown.sunDirection = Lerp(shown.sunDirection, target.sunDirection, t);
    shown.glow = shown.glow + (target.glow - shown.glow) * t;
  }
  Apply();
}

void TownLighting::Apply() {
  g_glow = shown.glow;
  g_shown = shown;
  platform::render::RenderSettings::SetAmbientLight(shown.ambient);
  if (platform::render::Light* light = sun.Get()) {
    light->SetColor(shown.sun);
    light->transform()->SetRotation(ShiningAlong(shown.sunDirection));
  }
  if (platform::Camera* camera = Town().Camera().mainCamera.Get()) camera->SetBackgroundColor(shown.sky);
}

// Without this reset the next scene's lamps would still read the last glow.
void TownLighting::OnDestroy() {
  g_glow = 0;
  g_shown = LookOf(TownDaylight::Day);
  platform::render::RenderSettings::SetAmbientLight(platform::render::RenderSettings::kDefaultAmbient);
}

void StageDaylight::Start() { platform::render::RenderSettings::SetAmbientLight(LookOf(TownDaylight::Day).ambient); }

void StageDaylight::OnDestroy() {
  platform::render::RenderSettings::SetAmbientLight(platform::render::RenderSettings::kDefaultAmbient);
}

void BuildStageDaylight(platform::GameObject& parent) {
  auto& sun = platform::GameObject::Create("StageSun", *parent.transform());
  auto* light = sun.AddComponent<platform::render::Light>();
  light->SetType(platform::render::LightType::Directional);
  light->SetColor(LookOf(TownDaylight::Day).sun);
  sun.transform()->SetRotation(ShiningAlong(LookOf(TownDaylight::Day).sunDirection));
  // The component sits on the sun itself, so the ambient term goes back to its default when the
  // sun is destroyed.
  sun.AddComponent<StageDaylight>();
}

float TownLighting::Glow() { return g_glow; }

const DaylightLook& TownLighting::ShownLook() { return g_shown; }

void NightGlow::Update() {
  // A hand-switched lamp jumps between 0 and 1; the others follow the town's fade, so at dusk a
  // lamp of intensity 1 shines at 0.8.
  const float glow = switchedByHand ? (switchedOn ? 1.0f : 0.0f) : TownLighting::Glow();
  if (platform::render::Material* material = glass.get()) material->SetColor(Lerp(dayColor, litColor, glow));
  if (platform::render::Light* light = lamp.Get()) {
    light->SetIntensity(lampIntensity * glow);
    light->SetEnabled(glow > 0.01f);
  }
}
