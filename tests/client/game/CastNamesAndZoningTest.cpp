// The cast service's player names by what the seat holds, and the simulation's zone log.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/game/CastService.h"
#include "client/game/GameServices.h"
#include "rules/observations/PlayerObservations.h"
#include "tests/client/game/SceneControllersFixture.h"

namespace {

class CastNamesAndZoningTest : public scenecontrollers::SceneControllersFixture {
 protected:
  void Seat(int32_t position, bool valid, std::string gameName, std::string accountName) {
    auto slot = std::make_shared<DiscussionPlayerObservation>();
    slot->observationStatus = ObservationStatus::UPDATED;
    slot->Data->position = position;
    slot->Data->valid = valid;
    slot->Data->gameName = std::move(gameName);
    slot->Data->accountName = std::move(accountName);
    Store().HandleObservation(slot);
  }
};

TEST_F(CastNamesAndZoningTest, APlayersNameIsTheGameNameElseTheAccountNameWhenAskedElseQuestionMarks) {
  struct Case {
    const char* what;
    bool valid;
    const char* gameName;
    const char* accountName;
    bool fallback;
    const char* expected;
  };
  const std::vector<Case> cases = {
      {"game name", true, "Ann", "ann_acct", false, "Ann"},
      {"game name before the account name", true, "Ann", "ann_acct", true, "Ann"},
      {"no game name, no fallback", true, "", "ann_acct", false, "????"},
      {"no game name, the fallback", true, "", "ann_acct", true, "ann_acct"},
      {"no names, the fallback", true, "", "", true, "????"},
      {"no names, no fallback", true, "", "", false, "????"},
      {"a seat left empty", false, "Ann", "ann_acct", true, "????"},
  };
  const CastService& cast = GameServices::Instance().Cast();
  for (const Case& c : cases) {
    Seat(2, c.valid, c.gameName, c.accountName);
    EXPECT_EQ(cast.GetPlayerName(2, c.fallback), c.expected) << c.what;
  }
  EXPECT_EQ(cast.GetPlayerName(7, true), "????") << "a seat never filled";
  EXPECT_EQ(cast.GetPlayerName(200, true), "????") << "a position outside the seats";
}

TEST_F(CastNamesAndZoningTest, SettingTheZoneLogsEveryCallAndAnnouncesOnlyAChange) {
  std::vector<int32_t> announced;
  platform::Subscription changes = Sim().zoning.OnZoneChanged.Subscribe([&](int32_t zone) { announced.push_back(zone); });
  Sim().zoning.SetZone(3);
  Sim().zoning.SetZone(3);
  Sim().zoning.SetZone(-1);
  EXPECT_EQ(announced, (std::vector<int32_t>{3, -1}));
  size_t threes = 0;
  for (const auto& line : gameLog.lines) threes += line.text == "Simulation Zoning Zone set to 3.";
  EXPECT_EQ(threes, 2u);
  EXPECT_TRUE(gameLog.Has(testsupport::Level::Info, "Simulation Zoning Zone set to -1."));
}

}  // namespace
