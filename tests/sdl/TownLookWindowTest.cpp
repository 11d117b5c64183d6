// The town as the client draws it in a window, for the screenshots and a look at what a player
// sees: the lobby's square with its houses by day, the same town at dusk and at night with its
// lamps and windows lit, the own house's room once the player has walked in, and a trial on the
// gallows while the town judges.

#include <gtest/gtest.h>

#include "client/game/CameraService.h"
#include "client/game/GameServices.h"
#include "client/game/GameSimulation.h"
#include "client/game/Gamewise.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"
#include "client/shell/account/HomeUserService.h"
#include "client/world/cast/CastWorld.h"
#include "client/world/cast/HxmCharacter.h"
#include "client/world/houses/Houses.h"
#include "client/world/map/FigureShadows.h"
#include "client/world/map/ShaderColors.h"
#include "client/world/map/TownLighting.h"
#include "client/world/movement/ICharacterMovement.h"
#include "platform/core/Transform.h"
#include "platform/render/RenderLayers.h"
#include "platform/render/WorldFrame.h"
#include "platform/sdl/GlRenderer.h"
#include "platform/sdl/SdlWindow.h"
#include "rules/records/TrialRecords.h"
#include "tests/sdl/InProcessWindowFixture.h"
#include "tests/sdl/Screenshot.h"

namespace {

using platform::render::FrameImage;

class TownLookWindowTest : public sdltest::InProcessWindowFixture {
 protected:
  // Frames on the real clock, so fades and the camera's blends have run.
  void Settle(int milliseconds) {
    const auto until = e2e::Clock::now() + std::chrono::milliseconds(milliseconds);
    Pump([&] { return e2e::Clock::now() >= until; }, milliseconds + 5000);
  }
  // The world alone, without the interface over it: what the panels cover of the stage.
  FrameImage WorldOnly() {
    platform::render::WorldFrame::BuildDrawLists(probe.worldLists);
    if (!probe.renderer->BeginFrame(probe.window->widthPixels(), probe.window->heightPixels(), {0, 0, 0, 1})) return {};
    for (const platform::render::WorldDrawList& pass : probe.worldLists) probe.renderer->DrawWorld(pass);
    probe.renderer->EndFrame();
    return probe.renderer->ReadPixels();
  }
  void ShowDaylight(TownDaylight daylight) {
    auto* light = platform::Object::FindObjectOfType<TownLighting>();
    auto* tint = platform::Object::FindObjectOfType<GlobalShaderColors>();
    ASSERT_NE(light, nullptr) << "the town has no light";
    ASSERT_NE(tint, nullptr) << "the town has no tint";
    light->daylight = daylight;
    if (daylight == TownDaylight::Day) {
      tint->SetToDay();
    } else {
      tint->SetToNight();
    }
    Settle(1500);
  }
};

TEST_F(TownLookWindowTest, TheTownByDayDuskAndNightItsRoomAndATrialOnTheGallows) {
  if (!probe.Open(1280, 800)) GTEST_SKIP() << "no window with GL can be opened here";
  testserver::ScriptedGameOptions options = FullGameOptions(2);
  // Long enough to look at the lobby's town at each time of day before the game starts.
  options.lobbySeconds = 30;
  ASSERT_NO_FATAL_FAILURE(StartServersAndClient(options));
  ASSERT_TRUE(WaitForLine("login: completed")) << Dump();
  HomeUserService& user = Service::Home().UserService();
  const platform::Subscription handOver = HandOverToGameServer(user);
  user.RequestGame("", GameType::Classic, false);
  ASSERT_TRUE(Pump([&] {
    return Gamewise::IsLobbyPhase() && GameServices::Instance().Camera().mainCamera &&
           platform::Object::FindObjectsOfType<House>().size() >= 6;
  })) << Dump();
  Settle(1500);

  // Every figure stands on its shadow.
  for (const HxmCharacter* figure : platform::Object::FindObjectsOfType<HxmCharacter>())
    EXPECT_NE(figure->gameObject()->GetComponentInChildren<FigureShadow>(true), nullptr) << figure->gameObject()->name();

  sdltest::KeepScreenshot(probe.Draw(), "13-town-day");
  ShowDaylight(TownDaylight::Dusk);
  sdltest::KeepScreenshot(probe.Draw(), "13-town-dusk");
  ShowDaylight(TownDaylight::Night);
  sdltest::KeepScreenshot(probe.Draw(), "13-town-night");
  ShowDaylight(TownDaylight::Day);

  // Through the own door, as the door's trigger takes the player in.
  HxmCharacter* me = CastWorld::Current() ? CastWorld::Current()->GetMainCharacter() : nullptr;
  GameSimulation* sim = GameServices::Instance().Sim().simulation();
  ASSERT_NE(me, nullptr);
  ASSERT_NE(sim, nullptr);
  const platform::Vector3 outside = me->transform()->position();
  sim->zoning.WarpToZone(me->position());
  if (me->movement) me->movement->Teleport({0, 0, 0});
  Settle(1500);
  sdltest::KeepScreenshot(probe.Draw(), "14-interior");
  sim->zoning.WarpToOutside();
  if (me->movement) me->movement->Teleport(outside);

  // The game's trial: the defendant on the gallows while the town judges.
  std::string phases;
  ASSERT_TRUE(Pump([&] {
    const TrialData* trial = Gamewise::GetCurrentTrialData();
    const std::string phase = e2e::PhaseName() + (trial ? "/" + std::to_string(static_cast<int>(trial->trialPhase)) : "");
    if (!phases.ends_with(" " + phase)) phases += " " + phase;
    return Gamewise::IsTrialPhase() && trial && trial->trialPhase == TrialPhase::VOTING;
  }, 120000)) << phases;
  Settle(600);
  // The defendant and the crowd came out of their houses with the morning: the town's camera
  // draws every living figure.
  const platform::Camera* camera = GameServices::Instance().Camera().mainCamera.Get();
  ASSERT_NE(camera, nullptr);
  for (const HxmCharacter* figure : CastWorld::Current()->GetSpawnedCharacters())
    if (!figure->isGhost)
      EXPECT_TRUE(platform::render::LayerMask::Contains(camera->cullingMask(), figure->gameObject()->layer()))
          << figure->gameObject()->name() << " stands on layer " << figure->gameObject()->layer() << " at the trial";
  sdltest::KeepScreenshot(probe.Draw(), "15-trial-gallows");
  sdltest::KeepScreenshot(WorldOnly(), "15-trial-gallows-world");
}

}  // namespace
