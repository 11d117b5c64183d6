// The hex bomb and the mass death in the town on the manual clock: who is gathered as what, the
// timer steps on the wall clock, and everyone visible again at the end.

#include <gtest/gtest.h>

#include <memory>

#include "client/cinematics/CinematicsInstall.h"
#include "client/cinematics/MassDeathCinematicPlayers.h"
#include "client/game/GameServices.h"
#include "client/game/MapService.h"
#include "client/world/cast/CharacterModel.h"
#include "platform/core/Templates.h"
#include "platform/render/WorldRenderers.h"
#include "rules/records/Tuning.h"
#include "tests/client/world/WorldFixture.h"

namespace {

using platform::Color;

class MassDeathCinematicsTest : public ::testing::Test {
 protected:
  MassDeathCinematicsTest() {
    RegisterCinematicTemplates();
    town.Phase(GamePhase::PLAY, PlayPhase::DAY);
    MapFeatures f;
    f.walkingPaths.Paths.resize(4);
    for (int i = 0; i < 4; ++i) f.walkingPaths.Paths[i] = {{0, 2, 0}, {10.0f * static_cast<float>(i), 2, 50}};
    Map().mapFeatures = f;
    // Seat 4 has no walking path: it stays where it is.
    for (int i = 0; i < 5; ++i) town.Seat(i, 100 + i, i % 3, 0, {-30, 2, static_cast<float>(i)});
    town.env.engine.StepFrames(1);
  }
  ~MassDeathCinematicsTest() override { Map().mapFeatures = {}; }
  static MapService& Map() { return GameServices::Instance().Map(); }
  Color TintOf(int32_t position) const { return town.At(position)->characterModel->Character->color(); }

  template <typename Player, typename Data>
  Player* Start(std::shared_ptr<Data> data, const char* key) {
    auto* player = platform::Templates::Instantiate<Player>(key);
    player->Init(data);
    return player;
  }

  worldtest::WorldScene town;
};

TEST_F(MassDeathCinematicsTest, VictimsVaporiseAndVanishOnTheClockAndEveryoneIsBackAtTheEnd) {
  struct Case {
    const char* name;
    bool hexBomb;
    float length;
  };
  for (const Case& c : {Case{"hex bomb", true, Tuning::HEX_BOMB_WIN_TIME}, Case{"mass death", false, Tuning::MASS_DEATH_TIME}}) {
    SCOPED_TRACE(c.name);
    // Seat 3 is a ghost: a companion of the hex master, a victim of Death. Seat 2 is listed as
    // both companion and victim: a companion.
    town.At(3)->isGhost = true;
    GatheringCinematicPlayer* player = nullptr;
    if (c.hexBomb) {
      auto data = std::make_shared<HexBombCinematicData>();
      data->hexMasterPosition = 0;
      data->otherCovenPositions = {2};
      data->hexedPositions = {1, 2};
      player = Start<HexBombCinematicPlayer>(data, "Cinematics/HexBombCinematic");
    } else {
      auto data = std::make_shared<MassDeathCinematicData>();
      data->deathPosition = 0;
      data->otherHorsemen = {2};
      data->massDeadPositions = {1, 2};
      player = Start<MassDeathCinematicPlayer>(data, "Cinematics/MassDeathCinematic");
    }
    ASSERT_NE(player, nullptr);
    platform::Ref<GatheringCinematicPlayer> alive = player;
    EXPECT_EQ(player->instigator.Get(), town.At(0));
    ASSERT_EQ(player->companions.size(), c.hexBomb ? 2u : 1u);
    EXPECT_EQ(player->victims.size(), c.hexBomb ? 2u : 3u);
    EXPECT_EQ(town.At(1)->transform()->position(), (platform::Vector3{10, 2, 50})) << "gathered at the discussion";
    EXPECT_TRUE(testsupport::HasLine(town.logs, "Failed to find path for pos 4"));

    town.env.engine.RunFor(5.6);
    EXPECT_NE(TintOf(1), Color::Clear()) << "vaporised at 5.5 s, still seen";
    town.env.engine.RunFor(0.2);
    EXPECT_EQ(TintOf(1), Color::Clear()) << "gone at 5.7 s";
    EXPECT_EQ(TintOf(3) == Color::Clear(), !c.hexBomb) << "the ghost";
    EXPECT_NE(TintOf(0), Color::Clear());
    town.env.engine.RunFor(player->timeUntilDisplace - 5.8 + 0.1);
    EXPECT_EQ(TintOf(0), Color::Clear()) << "the instigator puffs away";
    EXPECT_EQ(TintOf(2), Color::Clear());
    town.env.engine.RunFor(c.length - player->timeUntilDisplace - 0.2);
    EXPECT_TRUE(alive);
    town.env.engine.RunFor(0.2);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(TintOf(i), Color::White()) << i;
    EXPECT_FALSE(alive);
    town.At(3)->isGhost = false;
  }
}

TEST_F(MassDeathCinematicsTest, TheStepsRunOnTheWallClockWhileTheEndWaitsForTheFrames) {
  auto data = std::make_shared<MassDeathCinematicData>();
  data->deathPosition = 0;
  auto* player = Start<MassDeathCinematicPlayer>(data, "Cinematics/MassDeathCinematic");
  platform::Ref<MassDeathCinematicPlayer> alive = player;
  // One long frame: the wall clock passes every step, the scene has counted one frame.
  town.env.clock().Advance(8.0);
  town.env.engine.StepFrames(1);
  EXPECT_EQ(TintOf(1), Color::Clear());
  EXPECT_TRUE(alive) << "the end counts frame times";
}

}  // namespace
