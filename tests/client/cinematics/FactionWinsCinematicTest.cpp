/*
 * Plays the two faction victory scenes in a small town of four seats and checks their lengths,
 * where the winners stand, which props and figures show, and how the scenes end. Start builds the
 * winners' data, instantiates a scene from its template key and calls Init on it; the tests then
 * read the player's fields or run the manual clock. The characters belong to the town and outlive
 * a scene, so what one scene does to them has to be undone before the next is checked.
 */
#include <gtest/gtest.h>

#include "client/cinematics/CinematicsInstall.h"
#include "client/cinematics/FactionWinsCinematicPlayer.h"
#include "client/game/GameServices.h"
#include "client/world/cast/CharacterModel.h"
#include "client/world/presentation/CharacterAnimationController.h"
#include "platform/core/Templates.h"
#include "platform/render/WorldRenderers.h"
#include "tests/client/world/WorldFixture.h"

namespace {

platform::Color ColorOf(HxmCharacter* character) {
  return character->characterModel->Character->color();
}

CharacterAnimation AnimationOf(HxmCharacter* character) {
  return character->GetComponent<CharacterAnimationController>()->lastAnimation;
}

class FactionWinsCinematicTest : public ::testing::Test {
 protected:
  FactionWinsCinematicTest() {
    RegisterCinematicTemplates();
    town.Phase(GamePhase::RESULTS);
    for (int32_t seat = 0; seat < 4; ++seat) town.Seat(seat, 100 + seat, seat % 3);
    town.env.engine.StepFrames(1);
  }
  // Returns null when the key yields no object or the object lacks a Player, so callers assert on
  // the result before using it. Init runs here, which means the returned scene has already taken
  // its data.
  template <typename Player>
  Player* Start(const char* key, FactionType faction, std::vector<int32_t> winners) {
    auto data = std::make_shared<FactionWinsCinematicData>();
    data->SetFaction(faction);
    for (int32_t position : winners) data->entries.push_back({position, true, 1, Role::SHERIFF});
    platform::GameObject* root = platform::Templates::Instantiate(key, nullptr);
    auto* player = root ? root->GetComponent<Player>() : nullptr;
    if (player) player->Init(data);
    return player;
  }
  // This body runs before `town` is destroyed. The last test writes a game phase into the shared
  // GameServices, and the reset keeps that from reaching the next test.
  ~FactionWinsCinematicTest() override { GameServices::ResetForTests(); }
  worldtest::WorldScene town;
};

TEST_F(FactionWinsCinematicTest, EachFactionLastsItsOwnTime) {
  const std::pair<FactionType, float> cases[] = {
      {FactionType::ZERA, 10},     {FactionType::COVEN, 10},  {FactionType::SERIALKILLER, 12}, {FactionType::ARSONIST, 15},
      {FactionType::WEREWOLF, 10}, {FactionType::SHROUD, 15}, {FactionType::APOCALYPSE, 15},   {FactionType::VAMPIRE, 15},
      {FactionType::JESTER, 10},   {FactionType::NONE, 10},
  };
  for (const auto& [faction, seconds] : cases) {
    auto* player = Start<FactionWinsCinematicPlayer>("Cinematics/FactionWinsCinematic", faction, {});
    ASSERT_NE(player, nullptr);
    EXPECT_FLOAT_EQ(player->totalDuration, seconds) << platform::EnumToString(faction);
    auto* standard = Start<FactionWinsStandardCinematicPlayer>("Cinematics/FactionWinsStandardCinematic", faction, {});
    ASSERT_NE(standard, nullptr);
    EXPECT_FLOAT_EQ(standard->totalDuration, seconds) << platform::EnumToString(faction);
    // The clock is not run in this loop, so neither scene reaches its own end; both are cleaned up
    // by hand before the next faction starts.
    player->Cleanup();
    standard->Cleanup();
  }
}

TEST_F(FactionWinsCinematicTest, WinnersStandEvenlyOnTheLineAndTheOthersVanishUntilTheEnd) {
  struct Case {
    std::vector<int32_t> winners;
    std::vector<float> times;
  };
  // Winner i of n stands at (i + 1) / (n + 1) along the path: one winner at 1/2, two at 1/3 and
  // 2/3. The empty case has no one on the line, so all four seats must vanish.
  const Case cases[] = {{{2}, {0.5f}}, {{1, 3}, {1.0f / 3, 2.0f / 3}}, {{}, {}}};
  for (const Case& c : cases) {
    // Seat 0 wins in none of the cases, so its grey must first turn fully transparent and then
    // come back as white, not as the earlier tint.
    town.At(0)->characterModel->Character->SetColor({0.3f, 0.3f, 0.3f, 1});  // dead-tinted before
    auto* player = Start<FactionWinsCinematicPlayer>("Cinematics/FactionWinsCinematic", FactionType::ZERA, c.winners);
    ASSERT_NE(player, nullptr);
    ASSERT_EQ(player->winningCharacters.size(), c.winners.size());
    for (size_t i = 0; i < c.winners.size(); ++i) {
      HxmCharacter* winner = town.At(c.winners[i]);
      EXPECT_EQ(player->winningCharacters[i], winner);
      const platform::Vector3 expected = player->winnerSplinePath.GetPointAtTime(c.times[i]);
      EXPECT_NEAR(winner->transform()->position().x, expected.x, 0.01f) << c.winners.size() << " winners";
      EXPECT_EQ(AnimationOf(winner), CharacterAnimation::VICTORY);
    }
    for (int32_t seat = 0; seat < 4; ++seat)
      if (std::find(c.winners.begin(), c.winners.end(), seat) == c.winners.end()) {
        EXPECT_EQ(ColorOf(town.At(seat)).a, 0.0f);
      }
    // Just past the 10 seconds that ZERA's scene lasts, so the scene has ended by itself and the
    // next case starts with everyone restored.
    town.env.engine.RunFor(10.1);
    for (int32_t seat = 0; seat < 4; ++seat) {
      EXPECT_EQ(ColorOf(town.At(seat)), platform::Color::White()) << "every character is opaque white after the scene";
      EXPECT_EQ(AnimationOf(town.At(seat)), CharacterAnimation::IDLE);
    }
  }
}

TEST_F(FactionWinsCinematicTest, TheTownsVictoryHasItsOwnPropAndState) {
  for (FactionType faction : {FactionType::ZERA, FactionType::COVEN, FactionType::VAMPIRE}) {
    auto* player = Start<FactionWinsCinematicPlayer>("Cinematics/FactionWinsCinematic", faction, {0});
    ASSERT_NE(player, nullptr);
    // Inside this loop `town` is this flag and hides the fixture's scene of the same name. It is
    // true for ZERA alone, which expects the good prop and state 1; the other two factions expect
    // the evil prop and state 2.
    const bool town = faction == FactionType::ZERA;
    EXPECT_EQ(player->goodProp->activeSelf(), town);
    EXPECT_EQ(player->evilProp->activeSelf(), !town);
    EXPECT_EQ(player->m_Animator->GetInteger("State"), town ? 1 : 2);
    EXPECT_EQ(player->textPlayer->shownText,
              CinematicPlayer::Localized("GUI_WINNERS_ARE_" + std::to_string(static_cast<int>(faction))));
    player->Cleanup();
  }
}

TEST_F(FactionWinsCinematicTest, TheStandardSceneSwapsItsFiguresAndEndsWhenTheWrapUpBegins) {
  auto* player = Start<FactionWinsStandardCinematicPlayer>("Cinematics/FactionWinsStandardCinematic", FactionType::ARSONIST, {0, 2});
  ASSERT_NE(player, nullptr);
  // There are four figures however many won. They are filled in the order of the winners, not by
  // seat: seats 0 and 2 take figures 0 and 1, so figure 2 is hidden although seat 2 won.
  ASSERT_EQ(player->characterWrappers.size(), 4u);
  EXPECT_TRUE(player->characterWrappers[1]->gameObject()->activeSelf());
  EXPECT_NE(player->silhouetteWrappers[0]->model()->name(), "Placeholder");
  EXPECT_FALSE(player->characterWrappers[2]->gameObject()->activeSelf()) << "a figure without a winner is hidden";
  EXPECT_FALSE(player->silhouetteWrappers[3]->gameObject()->activeSelf());
  // Two seconds are well short of ARSONIST's 15, so the finish checked below comes from the phase
  // change and not from the scene's length.
  town.env.engine.RunFor(2);
  EXPECT_FALSE(player->finished());
  // The game the client follows (the registry's) begins its wrap-up.
  GameServices::Instance().Sim().Start();
  // The new info is put in place before Broadcast, so that listeners reading it then find the
  // WRAP_UP phase.
  auto info = std::make_shared<GameInfo>();
  info->gamePhase = GamePhase::RESULTS;
  info->resultsPhase = ResultsPhase::WRAP_UP;
  GameServices::Instance().Sim().info()->gameInfo.Data = info;
  GameServices::Instance().Sim().info()->gameInfo.Broadcast();
  // A finished player is taken down by the service: gone counts as finished.
  const platform::Ref<FactionWinsStandardCinematicPlayer> watched(player);
  town.env.engine.StepFrames(1);
  // `watched` is tested first because the raw `player` pointer may no longer be valid after the
  // frame; finished() is reached only while the object still exists.
  EXPECT_TRUE(!watched || watched->finished()) << "the wrap-up ends the scene at once";
}

}  // namespace
