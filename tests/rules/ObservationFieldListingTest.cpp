// The developer tools list an observation's record field by field from the listing written
// beside its reader: every kind names every field it lists, no field is left as an opaque
// value, and a read observation lists the values its reader found, in wire order.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "rules/observations/GameObservations.h"
#include "rules/observations/ObservationFactory.h"
#include "rules/observations/PlayerObservations.h"
#include "rules/observations/ZireObservations.h"

namespace {

std::vector<std::string> Shown(const std::vector<FieldLine>& lines) {
  std::vector<std::string> shown;
  for (const FieldLine& line : lines) {
    std::string text = std::string(static_cast<size_t>(line.depth) * 2, ' ') + line.name + "=" + line.value;
    if (line.isList) {
      text += "[";
      for (size_t i = 0; i < line.items.size(); ++i) text += (i ? ", " : "") + line.items[i];
      text += "]";
    }
    shown.push_back(text);
  }
  return shown;
}

// Writes the observation and reads the bytes back into a fresh one of its kind.
std::unique_ptr<IObservation> RoundTrip(IObservation& written) {
  auto bytes = std::make_shared<const ByteArray>(written.Write());
  bool success = false;
  std::unique_ptr<IObservation> read = ObservationFactory::ReadObservation(bytes, nullptr, success);
  EXPECT_TRUE(success);
  return read;
}

TEST(ObservationFieldListing, EveryFieldOfEveryObservationTypeHasAName) {
  int listed = 0;
  for (ObservationType type : ObservationFactory::Factory().Types()) {
    const std::unique_ptr<IObservation> observation = ObservationFactory::Create(type);
    ASSERT_NE(observation, nullptr) << ObservationTypeName(type);
    const std::vector<FieldLine> lines = observation->ListFields();
    EXPECT_FALSE(lines.empty()) << ObservationTypeName(type) << " lists nothing";
    std::vector<std::string> names;
    for (const FieldLine& line : lines) {
      ++listed;
      EXPECT_FALSE(line.name.empty()) << ObservationTypeName(type);
      EXPECT_NE(line.type, "Value") << ObservationTypeName(type) << " " << line.name << " has no listing";
      if (line.depth == 0) names.push_back(line.name);
    }
    // A field listed twice would show twice.
    std::vector<std::string> sorted = names;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << ObservationTypeName(type);
  }
  EXPECT_GT(listed, 100);
}

TEST(ObservationFieldListing, AReadObservationListsWhatItsReaderFound) {
  DiscussionPlayerObservation player;
  *player.Data = DiscussionPlayerState{4, 2, true, true, false, NameTagState::NONE, "Ann", "ann_01"};
  EXPECT_EQ(Shown(RoundTrip(player)->ListFields()),
            (std::vector<std::string>{"position=4", "lobbyIcon=2", "valid=True", "connected=True", "alive=False",
                                      "nametag=NONE (0)",
                                      "gameName=Ann", "accountName=ann_01"}));

  // Nested records sit one level deeper; the selections list only the numbers that travel.
  SilhouetteAvatarObservation silhouette;
  silhouette.Data->guid = 9;
  silhouette.Data->location = Location(1.5f, 0.0f, -2.0f);
  silhouette.Data->silhouetteRole = Role::MAYOR;
  const std::vector<std::string> nested = Shown(RoundTrip(silhouette)->ListFields());
  ASSERT_EQ(nested.size(), 9u);
  EXPECT_EQ(nested[2], "location=");
  EXPECT_EQ(nested[3], "  x=1.500000");
  EXPECT_EQ(nested[5], "  z=-2.000000");
  EXPECT_EQ(nested[7].rfind("silhouetteRole=MAYOR (", 0), 0u) << nested[7];

  PlayerCustomizationSelectionsObservation looks;
  looks.Data->skinId = 12;
  looks.Data->trinketRoleSelection = 5;  // does not travel
  const std::vector<std::string> selections = Shown(RoundTrip(looks)->ListFields());
  ASSERT_EQ(selections.size(), 21u);
  EXPECT_EQ(selections[2], "skinId=12");
  EXPECT_EQ(selections.back(), "deathAnimation=0");

  // Records inside a list show as one item each.
  PreviousGameDataObservation previous;
  previous.Data->entries.push_back(PreviousGameEntry{3, "Bo", "bo", 7, true, Role::NONE, Role::NONE, Role::NONE, false});
  const std::vector<FieldLine> lines = RoundTrip(previous)->ListFields();
  ASSERT_EQ(lines.size(), 2u);
  ASSERT_EQ(lines[1].items.size(), 1u);
  EXPECT_EQ(lines[1].items[0].rfind("{playerPosition=3, gameName=Bo, accountName=bo, skin=7, won=True, alive=False", 0), 0u)
      << lines[1].items[0];
}

TEST(ObservationFieldListing, ABetListsTheFieldsOfItsKind) {
  BetInfoObservation bets;
  auto death = std::make_shared<DeathBetInfo>();
  death->wagerAmount = 7;
  death->ownerChoicePosition = 2;
  bets.Data = death;
  const std::vector<std::string> shown = Shown(RoundTrip(bets)->ListFields());
  EXPECT_EQ(shown.front().rfind("betType=DEATH_BET", 0), 0u) << shown.front();
  EXPECT_NE(std::find(shown.begin(), shown.end(), "wagerAmount=7"), shown.end());
  EXPECT_NE(std::find(shown.begin(), shown.end(), "ownerChoicePosition=2"), shown.end());
  EXPECT_NE(std::find(shown.begin(), shown.end(), "duration="), shown.end());  // the timer's fields below it
}

}  // namespace
