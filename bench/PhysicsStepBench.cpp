// One fixed step of the town's physics: the first map scene as the game loads it (its walls,
// the house slots with fifteen houses and their doors, the interiors, the trial stage and the
// props, each with its colliders and triggers), and fifteen characters walking each round its
// own house, through its door and past its neighbours', as the local player's character walks
// (a body and an upright capsule). The step moves them, slides them along what they meet, and
// reports the triggers and collisions:
//
//   BM_TownPhysicsStep   one step, with the colliders, the bodies and the pairs it tested by
//                        shape as counters (beside the pairs of every collider with every other)
//
// The run fails when the town did not build (no walls or fewer than fifteen houses).

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "client/game/GameServices.h"
#include "client/shell/navigation/SceneManifest.h"
#include "client/shell/navigation/SceneTemplates.h"
#include "client/world/cast/HxmCharacter.h"
#include "client/world/houses/Houses.h"
#include "client/world/map/TownProps.h"
#include "client/world/map/TownScene.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"
#include "bench/LobbySeats.h"
#include "tests/client/world/WorldFixture.h"

namespace {

using platform::GameObject;
using platform::Vector3;

std::string FirstMapScene() {
  for (const SceneManifestEntry& entry : SceneManifest::scenes())
    if (entry.sceneType == SceneType::MAP) return entry.sceneName;
  return {};
}

// What the step's broad phase reports, where the physics layer has it.
template <typename World>
void ReportCounts(benchmark::State& state, const World& world) {
  if constexpr (requires { world.LastStepCounts(); }) {
    const auto& counts = world.LastStepCounts();
    state.counters["colliders"] = static_cast<double>(counts.colliders);
    state.counters["bodies"] = static_cast<double>(counts.bodies);
    state.counters["pairsTested"] = static_cast<double>(counts.pairsTested);
    state.counters["allPairs"] = static_cast<double>(counts.allPairs);
  } else {
    const size_t n = platform::Collider::AllEnabled().size();
    state.counters["colliders"] = static_cast<double>(n);
    state.counters["bodies"] = static_cast<double>(platform::Rigidbody::AllEnabled().size());
    state.counters["allPairs"] = static_cast<double>(n * (n - 1) / 2);
  }
}

struct PhysicsTown : worldtest::WorldScene {
  PhysicsTown() {
    physics.Detach();  // stepped by hand below
    HouseSpotSlot::HouseTemplate() = [](int32_t) { return std::string(kHousePlaceholder); };
    Me(0);
    Phase(GamePhase::LOBBY);
    map = FirstMapScene();
    RegisterShellScenes();
    AddSceneContent(map, SceneContentOrder::Screens, "Town", BuildTown);
    InstallTownProps();
    built = !map.empty() && env.engine.scenes().LoadScene(map, platform::LoadSceneMode::Additive);
    env.engine.Step();
    // Each seat's house on its slot, as the lobby's customizations bring them.
    for (int seat = 0; seat < 15; ++seat) bench::FillLobbySeat(*this, seat);
    env.engine.Step();
    for (HouseSpotSlot* slot : platform::Object::FindObjectsOfType<HouseSpotSlot>()) {
      houses += slot->HasHouse();
      centres.push_back(slot->transform()->position());
    }
    for (size_t seat = 0; seat < 15 && seat < centres.size(); ++seat) {
      GameObject& walker = GameObject::Create("Walker" + std::to_string(seat));
      walker.transform()->SetPosition(Around(seat, 0));
      auto* body = walker.AddComponent<platform::Rigidbody>();
      body->constraints = 116;
      body->useGravity = false;
      body->drag = 0.5f;
      auto* capsule = walker.AddComponent<platform::CapsuleCollider>();
      capsule->radius = HxmCharacter::collisionRadius;
      capsule->height = HxmCharacter::collisionHeight;
      capsule->center = HxmCharacter::collisionOffset;
      bodies.push_back(body);
    }
  }

  // A point on a circle round the seat's house, wide enough to cross its plot and door.
  Vector3 Around(size_t seat, float turn) const {
    const float a = static_cast<float>(seat) + turn;
    const Vector3 c = centres[seat];
    return {c.x + std::cos(a) * 14, c.y, c.z + std::sin(a) * 14};
  }

  // Each character heads for the next point of its circle at walking speed.
  void Walk() {
    turn += 0.02f;
    for (size_t seat = 0; seat < bodies.size(); ++seat) {
      Vector3 d = Around(seat, turn) - bodies[seat]->transform()->position();
      d.y = 0;
      const float length = d.Magnitude();
      bodies[seat]->velocity = length > 1e-3f ? d * (30.0f / length) : Vector3{};
    }
  }

  std::string map;
  bool built = false;
  int houses = 0;
  std::vector<Vector3> centres;
  std::vector<platform::Rigidbody*> bodies;
  float turn = 0;
};

void BM_TownPhysicsStep(benchmark::State& state) {
  PhysicsTown town;
  if (!town.built || town.houses < 15 || town.bodies.size() != 15) {
    const std::string why = "the town did not build: map scene \"" + town.map + "\" " + (town.built ? "loaded" : "not loaded") +
                            ", " + std::to_string(town.houses) + " houses, " + std::to_string(town.bodies.size()) + " walkers";
    state.SkipWithError(why.c_str());
    return;
  }
  for (auto _ : state) {
    town.Walk();
    town.physics.Step(0.02f);
  }
  ReportCounts(state, town.physics);
}
BENCHMARK(BM_TownPhysicsStep)->Unit(benchmark::kMicrosecond);

}  // namespace
