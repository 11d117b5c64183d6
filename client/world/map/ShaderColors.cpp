/*
 * Chooses a target tint and fades the shown colour toward it, writing the result to both shader
 * globals. GameShaderColors turns phase and cinematic events into providers on GlobalShaderColors,
 * whose ValidateColors ranks them and whose Update does the fading. HomeShaderColors bypasses all
 * this and writes its colour directly.
 */
#include "client/world/map/ShaderColors.h"

#include <algorithm>

#include "client/game/CinematicService.h"
#include "client/game/GameServices.h"
#include "client/game/GameSimulation.h"
#include "client/game/MapService.h"
#include "client/world/TownServices.h"
#include "platform/core/Engine.h"
#include "platform/render/Material.h"

namespace {
float StepChannel(float from, float to, float step) {
  // Landing exactly on the target matters, because Update stops by comparing for equality. With a
  // step of 0.02, 0.5 moves to 0.52 on its way to 1, and 0.99 becomes 1.
  if (std::abs(to - from) <= step) return to;
  return from < to ? from + step : from - step;
}
void SetGlobalTint(platform::Color color) {
  platform::render::ShaderGlobals::SetGlobalColor(kExteriorGlobalTintColor, color);
  platform::render::ShaderGlobals::SetGlobalColor(kGlobalTintColor, color);
}
}  // namespace

platform::Color StepColorToward(platform::Color from, platform::Color to, float step) {
  return {StepChannel(from.r, to.r, step), StepChannel(from.g, to.g, step), StepChannel(from.b, to.b, step),
          StepChannel(from.a, to.a, step)};
}

void GlobalShaderColors::SetCinematic(ICinematicPlayerSeam* player) {
  // Set before the provider is added, since adding it validates at once and reads the tint from
  // this pointer.
  cinematicPlayer = player;
  AddColorProvider(ColorProviders::Cinematic);
}

void GlobalShaderColors::RemoveCinematic() {
  cinematicPlayer = nullptr;
  RemoveColorProvider(ColorProviders::Cinematic);
}

void GlobalShaderColors::AddColorProvider(ColorProviders provider) {
  colorProviders.insert(provider);
  ValidateColors();
}

void GlobalShaderColors::RemoveColorProvider(ColorProviders provider) {
  colorProviders.erase(provider);
  ValidateColors();
}

void GlobalShaderColors::ValidateColors() {
  // The cinematic wins without removing Night from the set, so a night scene returns to its night
  // colour when the cinematic ends.
  if (colorProviders.contains(ColorProviders::Cinematic) && cinematicPlayer) {
    targetExteriorGlobalTintColor = cinematicPlayer->GetGlobalTint();
    return;
  }
  const bool night = colorProviders.contains(ColorProviders::Night);
  if (const MapShaderColors* map = GameServices::Instance().Map().mapShaderColors.Get()) {
    targetExteriorGlobalTintColor = night ? map->nightColor : map->dayColor;
    return;
  }
  targetExteriorGlobalTintColor = night ? nightColor : dayColor;
}

void GlobalShaderColors::UpdateColor() { SetGlobalTint(exteriorGlobalTintColor); }

void GlobalShaderColors::Update() {
  // The target is worked out anew each frame, which follows a cinematic whose tint changes and a
  // map that registers its colours late.
  ValidateColors();
  if (exteriorGlobalTintColor == targetExteriorGlobalTintColor) return;
  // The step is the frame time in seconds, so a channel going from 1 to 0.4 takes 0.6 seconds, and
  // channels with less to cover arrive sooner.
  exteriorGlobalTintColor = StepColorToward(exteriorGlobalTintColor, targetExteriorGlobalTintColor,
                                            static_cast<float>(platform::Time::deltaTime()));
  UpdateColor();
}

namespace {
CinematicService* Cinematics() {
  GameSimulation* sim = Town().Simulation();
  // The simulation's own cinematic service comes first; the game-wide one is the fallback.
  return sim && sim->context().cinematic ? sim->context().cinematic : &GameServices::Instance().Cinematic();
}
}  // namespace

void GameShaderColors::Start() {
  GameSimulation* sim = Town().Simulation();
  if (sim && sim->observations)
    Listen(sim->observations->gameInfo.OnDataChanged, [this](const auto&) { HandleGameInfo(); });
  Listen(Cinematics()->OnCinematic, [this](ICinematicPlayerSeam* player) { HandleCinematic(player); });
  HandleGameInfo();
  // Picks up a cinematic that began before this component was listening.
  if (ICinematicPlayerSeam* current = Cinematics()->GetCurrentCinematic()) HandleCinematic(current);
}

void GameShaderColors::HandleGameInfo() {
  GlobalShaderColors* colors = globalShaderColors.Get();
  if (!colors) return;
  const PlayPhase play = town::GetPlayPhase();
  // Both phases must agree: a night play phase outside PLAY still gives the day colour.
  const bool night = town::GetGamePhase() == GamePhase::PLAY &&
                     (play == PlayPhase::NIGHT_START || play == PlayPhase::NIGHT || play == PlayPhase::NIGHT_END_CINEMATIC ||
                      play == PlayPhase::NIGHT_WRAP_UP);
  if (night) {
    colors->SetToNight();
  } else {
    colors->SetToDay();
  }
}

void GameShaderColors::HandleCinematic(ICinematicPlayerSeam* player) {
  cinematicPlayer = player;
  GlobalShaderColors* colors = globalShaderColors.Get();
  if (!colors) return;
  // A null player means that no cinematic is running any more.
  if (player) {
    colors->SetCinematic(player);
  } else {
    colors->RemoveCinematic();
  }
}

void HomeShaderColors::Start() { SetGlobalTint(homeColor); }

void HomeShaderColors::Update() {
  // After this one write the globals are left alone, so a later change to homeColor shows only if
  // isSet is cleared.
  if (isSet) return;
  SetGlobalTint(homeColor);
  isSet = true;
}
