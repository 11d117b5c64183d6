// The client's art in its window during a scripted game: the lobby and the day's role card draw
// the atlas's pictures (role icons, the role card, the panels' frames), and no picture the game
// asks for is missing. Probe pixels are read where the draw list puts those sprites: neither
// white (a sprite that never got its pixels) nor magenta (the missing-picture placeholder). The
// lobby's town shows the local player's character.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "apps/client/ClientApp.h"
#include "client/game/GameServices.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"
#include "client/shell/account/HomeUserService.h"
#include "client/world/art/FigureArt.h"
#include "client/world/cast/CastWorld.h"
#include "client/world/cast/HxmCharacter.h"
#include "platform/ui/Camera.h"
#include "tests/sdl/GameArtWindowFixture.h"
#include "tests/sdl/LookProbe.h"
#include "testserver/ScriptedGame.h"

namespace {

using platform::render::FrameImage;
using sdltest::GameArtWindowTest;

TEST_F(GameArtWindowTest, TheLobbyAndTheRoleCardDrawTheirSpritesFromTheAtlas) {
  if (!OpenWindow()) GTEST_SKIP() << "no window with GL can be opened here";
  testserver::ScriptedGameOptions options;
  options.bots = 4;
  options.seed = 11;
  options.votingDays = 1;
  // Long enough that the lobby and the first day stay up while they are drawn.
  options.SetAllPhaseSeconds(3);
  ASSERT_NO_FATAL_FAILURE(StartServersAndClient(options));
  ASSERT_TRUE(WaitForLine("login: completed")) << Dump();
  HomeUserService& user = Service::Home().UserService();
  // A player who has had the walking tip: its banner would stand over the figure the probe reads.
  user.Settings()->SetControlsTipShown(true);
  const platform::Subscription handOver = HandOverToGameServer(user);
  user.RequestGame("", GameType::Classic, false);
  ASSERT_TRUE(WaitForLine("phase: LOBBY")) << Dump();
  ASSERT_NE(Atlas(), nullptr) << "the client installs no sprite atlas";

  // A few frames, so the lobby's lists have filled in.
  for (int i = 0; i < 10; ++i) app->RunFrame();
  FrameImage lobby = DrawFrame();
  ASSERT_FALSE(lobby.rgba.empty());
  Keep(lobby, "art-lobby");
  const platform::UiRect frame = Atlas()->Find("UI/PanelFrame").uv;
  // The frame's middle is the panel's ground; a player number's badge is parchment, a chat
  // line's icon its state's colour.
  ExpectDrawn(lobby, "Images/Interface.png", &frame, 0.5f, 0.5f, "a lobby panel's frame");
  const platform::UiRect number = Atlas()->Find("PlayerNumbers/PlayerNumbers_1").uv;
  ExpectDrawn(lobby, "Images/Interface.png", &number, 0.5f, 0.3f, "a lobby player number");
  // The local player's character stands in the town in its skin's coat, lit, where the main
  // camera shows it.
  CastWorld* world = CastWorld::Current();
  HxmCharacter* me = world ? world->GetMainCharacter() : nullptr;
  ASSERT_NE(me, nullptr) << "the lobby has no character for the local player";
  const FigureRig* figure = me->GetComponent<FigureRig>();
  ASSERT_NE(figure, nullptr);
  const platform::Camera* camera = GameServices::Instance().Camera().mainCamera.Get();
  ASSERT_NE(camera, nullptr);
  const platform::Vector3 body = camera->WorldToScreenPoint(me->transform()->position() + platform::Vector3{0, 3.3f, 0});
  const uint32_t px = lobby.At(static_cast<int>(body.x), static_cast<int>(body.y));
  const sdltest::StagePixel drawn{static_cast<int>(px & 0xff), static_cast<int>(px >> 8 & 0xff), static_cast<int>(px >> 16 & 0xff)};
  EXPECT_TRUE(drawn.Near(sdltest::UnderTheLightOf(drawn, figure->look().coat), 16))
      << "the local player's character is not drawn at " << body.x << "," << body.y << ": " << drawn.Text();

  ASSERT_TRUE(Pump([&] { return scripted->CurrentPlayPhase() == PlayPhase::FIRST_DISCUSSION; }, 60000)) << Dump();
  for (int i = 0; i < 10; ++i) app->RunFrame();
  const FrameImage day = DrawFrame();
  Keep(day, "art-day");
  ExpectDrawn(day, "Images/RoleCards.png", nullptr, 0.5f, 0.6f, "the role card");
  ExpectDrawn(day, "Images/Interface.png", &frame, 0.5f, 0.5f, "a day panel's frame");
  ASSERT_NO_FATAL_FAILURE(OpenThePopupsOfTheDay());

  // The vote and the night, for the screenshots.
  if (Pump([&] { return scripted->CurrentPlayPhase() == PlayPhase::VOTING; }, 60000)) {
    for (int i = 0; i < 10; ++i) app->RunFrame();
    Keep(DrawFrame(), "art-vote");
  }
  if (Pump([&] { return scripted->CurrentPlayPhase() == PlayPhase::NIGHT; }, 60000)) {
    for (int i = 0; i < 10; ++i) app->RunFrame();
    Keep(DrawFrame(), "art-night");
  }

  std::string missing;
  for (const std::string& name : Atlas()->missing()) missing += " " + name;
  EXPECT_TRUE(Atlas()->missing().empty()) << "sprites the game asked for and the atlas lacks:" << missing;
}

}  // namespace
