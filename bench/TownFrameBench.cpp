// One frame of the lobby's town at its fullest: fifteen characters walking in a ring, each
// with its nametag, the fifteen houses on their slots, the virtual cameras with the rig's brain
// driving the main camera, and the depth sorting of the characters; then the world's draw lists
// through the null renderer. The frame is the engine's step (movement, sorting, rig, nametags)
// plus the draw lists:
//
//   BM_TownLobbyFrame   one such frame, with the item and draw-call counts as counters
//
// The run fails when the town did not build (a house or a character missing).

#include <benchmark/benchmark.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <memory>
#include <string>
#include <vector>

#include "client/game/CharacterLayering.h"
#include "client/game/GameServices.h"
#include "client/ui/AnimatorControllerBuilder.h"
#include "client/world/WorldInstall.h"
#include "client/world/layers/Layers.h"
#include "client/world/cameras/GameCameras.h"
#include "client/world/houses/Houses.h"
#include "client/world/movement/ICharacterMovement.h"
#include "client/world/presentation/HxmCharacterNametag.h"
#include "platform/core/Transform.h"
#include "platform/render/RenderLayers.h"
#include "platform/render/Renderer.h"
#include "platform/render/WorldFrame.h"
#include "platform/ui/Camera.h"
#include "bench/LobbySeats.h"
#include "tests/client/world/WorldFixture.h"

namespace {

using platform::GameObject;
using platform::Vector3;

// The HUD's side of the nametags, as light as a tag can be.
class BenchTag final : public platform::Component, public IHudNametagSeam {
 public:
  void SetText(const std::string&) override {}
  void SetColor(NametagColor) override {}
  void SetOwner(platform::Component*) override {}
};
class BenchPanel final : public IHudNametagPanelSeam {
 public:
  platform::Component* CreateNameTag() override { return GameObject::Create("Tag").AddComponent<BenchTag>(); }
};

Vector3 Ring(int seat, float turn, float radius) {
  const float a = static_cast<float>(seat) * 6.2831853f / 15 + turn;
  return {std::cos(a) * radius, 0, std::sin(a) * radius};
}

// The shipped render and sorting layers; false when the table is not there.
bool LoadShippedLayers() {
  std::ifstream in(std::string(ZIRE_BENCH_CONTENT_DIR) + "/Data/RenderLayers.json");
  std::stringstream text;
  text << in.rdbuf();
  if (!in || !platform::render::LoadRenderLayers(text.str())) return false;
  Layers::LookUp();
  return true;
}

struct Town : worldtest::WorldScene {
  Town() {
    layersLoaded = LoadShippedLayers();
    GameServices::Instance().Interface().RegisterHudNametagPanel(&panel);
    HouseSpotSlot::HouseTemplate() = [](int32_t) { return std::string(kHousePlaceholder); };
    Me(0);
    Phase(GamePhase::LOBBY);
    layering = GameObject::Create("Layering").AddComponent<CharacterLayering>();
    layering->StartGame();

    GameObject& spotsObject = GameObject::Create("HouseSpots");
    auto* spots = spotsObject.AddComponent<TownHouseSpots>();
    std::vector<HouseSpot> records;
    for (int seat = 0; seat < 15; ++seat) {
      GameObject& slotObject = GameObject::Create("HouseSpot" + std::to_string(seat), *spotsObject.transform());
      slotObject.transform()->SetPosition(Ring(seat, 0, 30));
      auto* slot = slotObject.AddComponent<HouseSpotSlot>();
      slot->spotId = seat;
      slot->houseBaseAnimator = AnimatorControllerBuilder("Base").Int("State", 1).AddTo(slotObject);
      spots->Houses.emplace_back(slot);
      records.push_back({seat, Ring(seat, 0, 30), Ring(seat, 0, 26)});
      bench::FillLobbySeat(*this, seat);
      Avatar(seat, 100 + seat, town::ToLocation(Ring(seat, 0, 15)));
    }
    spots->houseSpots = records;

    GameObject& list = GameObject::Create("Cameras");
    auto* cameras = list.AddComponent<CinecamCameraList>();
    for (int i = 0; i < 13; ++i) {
      GameObject& vcam = GameObject::Create("VCam" + std::to_string(i), *list.transform());
      vcam.transform()->SetPosition({0, 120, 170});
      vcam.transform()->SetRotation(platform::Quaternion::Euler(-35, 0, 0));
      auto* camera = vcam.AddComponent<platform::VirtualCamera>();
      camera->SetPriority(0);
      camera->lens.orthographicSize = 90;
      vcam.AddComponent<HxmVirtualCamera>()->cullingProfile = CullingProfile::Outside;
      cameras->CameraList.emplace_back(camera);
    }
    list.AddComponent<DefaultCameraState>()->cameraList = cameras;
    GameObject& main = GameObject::Create("Main Camera");
    camera = main.AddComponent<platform::Camera>();
    camera->SetOrthographicSize(90);
    main.AddComponent<platform::CameraBrain>();
    main.AddComponent<Cerebro>();
    town.camera.mainCamera = camera;
    GameServices::Instance().Camera().mainCamera = camera;
    env.engine.Step();
  }
  ~Town() {
    GameServices::Instance().Interface().UnregisterNametagPanel();
    GameServices::Instance().Camera().mainCamera = nullptr;
  }

  // Every character a step further round the ring, as the server's moves bring them.
  void Walk() {
    turn += 0.01f;
    for (int seat = 0; seat < 15; ++seat)
      if (HxmCharacter* c = At(seat); c && c->movement) c->movement->ServerMove(Ring(seat, turn, 15), true, -1);
  }

  BenchPanel panel;
  bool layersLoaded = false;
  CharacterLayering* layering = nullptr;
  platform::Camera* camera = nullptr;
  float turn = 0;
};

void BM_TownLobbyFrame(benchmark::State& state) {
  Town town;
  int built = 0, houses = 0;
  for (int seat = 0; seat < 15; ++seat) built += town.At(seat) != nullptr;
  for (const HouseSpotSlot* slot : platform::Object::FindObjectsOfType<HouseSpotSlot>()) houses += slot->HasHouse();
  if (!town.layersLoaded || built != 15 || houses != 15) {
    state.SkipWithError("the town did not build: no layer table, or not fifteen characters and houses");
    return;
  }
  platform::render::NullRenderer renderer;
  std::vector<platform::render::WorldDrawList> lists;
  for (auto _ : state) {
    town.Walk();
    town.env.engine.Step();
    platform::render::WorldFrame::BuildDrawLists(lists);
    renderer.BeginFrame(1280, 720, platform::Color::Black());
    for (const auto& list : lists) renderer.DrawWorld(list);
    renderer.EndFrame();
  }
  const platform::render::FrameStats& stats = renderer.LastFrameStats();
  state.counters["items"] = stats.worldItems;
  state.counters["drawCalls"] = stats.drawCalls;
  state.counters["layerPasses"] = town.layering->AssignmentCount();
}
BENCHMARK(BM_TownLobbyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
