/*
 * Checks how the cinematic service picks a player for a record and keeps track of the one that is
 * current. A manifest maps kinds, or an attacker's role, to template keys; the service makes the
 * template, starts its player and raises start and end events for it. The tests follow a record
 * through that path, including starts that fail, a player replaced by another, a skip, and an
 * object destroyed early. Events and warnings gathered by the fixture show what the service
 * reported, and the last test reads the manifest itself.
 */
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "rules/cinematics/CinematicEntries.h"
#include "tests/client/cinematics/CinematicsFixture.h"
#include "tests/support/ShippedContent.h"

namespace cinematicstest {
namespace {

class CinematicServiceTest : public CinematicsFixture {};

// Makes a record that carries nothing but its kind, so the service has only cinematicType() to go
// by. A local type is enough, since callers see just the interface.
std::shared_ptr<const ICinematicData> Record(CinematicType type) {
  struct Data final : ICinematicData {
    CinematicType kind;
    explicit Data(CinematicType k) : kind(k) {}
    CinematicType cinematicType() const override { return kind; }
  };
  return std::make_shared<Data>(type);
}

TEST_F(CinematicServiceTest, StartsThatFindNoPlayerWarnAndRaiseNothing) {
  // Each row fails differently: the visit's template is there but has no player, and the attack's
  // key was never registered. Kinds without a row make up the other misses.
  CinematicManifestFlatpacked manifest;
  manifest.CinematicPlayers.push_back({CinematicType::Visit, "Tests/NoPlayer"});
  manifest.CinematicPlayers.push_back({CinematicType::Attack, "Tests/NotRegistered"});
  Cinematics().SetManifest(manifest);
  struct Case {
    std::shared_ptr<const ICinematicData> data;
    std::string warning;
  } cases[] = {
      {nullptr, "StartCinematic - Cinematic shouldn't be null! "},
      {Record(CinematicType::Transform), "Failed to find Player or asset for cinematic type Transform."},
      {Record(CinematicType::Visit), "Failed to find Player on the fetchable key Tests/NoPlayer for cinematic type Visit."},
      {Record(CinematicType::Attack), "Failed to find Player on the fetchable key Tests/NotRegistered for cinematic type Attack."},
      {Record(CinematicType::CovenWins), "Failed to player for factional subtype CovenWins so falling back to Faction Wins player"},
      {std::make_shared<AttackedCinematicData>(), "Failed to find Player or asset for attacker role NONE."},
  };
  // The wins case is asked for by its own kind, warns that it falls back, and still gives null
  // because the general wins kind has no row either. The attacked record is looked up by role, and
  // a role of NONE matches nothing.
  for (const Case& c : cases) {
    for (int attempt = 0; attempt < 2; ++attempt) EXPECT_EQ(Cinematics().StartCinematic(c.data), nullptr);
    // A miss is not remembered: the next request looks again and warns again.
    EXPECT_EQ(Warnings(c.warning), 2u) << c.warning;
  }
  // Failed starts must leave no trace in the events, or a listener would wait for an ending that
  // never comes.
  EXPECT_TRUE(Take().empty());
  EXPECT_FALSE(Cinematics().IsCinematicPlaying());
}

TEST_F(CinematicServiceTest, FallbacksAndTheFirstRowOfAKindServe) {
  CinematicManifestFlatpacked manifest;
  // There is no row for the vampires' win, so this general one serves it. Of the two visit rows
  // only the first has a player, so a result that is not null proves that the first was used.
  manifest.CinematicPlayers.push_back({CinematicType::FactionWins, "Tests/Countdown"});
  manifest.CinematicPlayers.push_back({CinematicType::Visit, "Tests/Countdown"});
  manifest.CinematicPlayers.push_back({CinematicType::Visit, "Tests/NoPlayer"});
  manifest.AttackedPlayers.push_back({Role::WEREWOLF, "Tests/Countdown"});
  Cinematics().SetManifest(manifest);
  EXPECT_NE(Cinematics().StartCinematic(Record(CinematicType::VampireWins)), nullptr);
  EXPECT_NE(Cinematics().StartCinematic(Record(CinematicType::Visit)), nullptr);
  auto attacked = std::make_shared<AttackedCinematicData>();
  attacked->attackerRole = Role::WEREWOLF;
  EXPECT_NE(Cinematics().StartCinematic(attacked), nullptr);
  // The first init names VampireWins, the kind of the record and not of the row that served it.
  // Each later start replaces the player before it without raising an end.
  EXPECT_EQ(Take(), (std::vector<std::string>{"init VampireWins", "start", "init Visit", "start", "init Attacked", "start"}));
  EXPECT_EQ(Cinematics().currentCinematicData, attacked);
}

TEST_F(CinematicServiceTest, OneCurrentPlayerAndAReplacedPlayersOwnEndRaisesNothing) {
  Serve({CinematicType::Visit, CinematicType::Attack});
  // The first player ends after 1 second and the second after 3. The run of 1.5 falls between the
  // two, and the further 2.0 bring the total to 3.5, past the second.
  lengths[CinematicType::Visit] = 1.0f;
  lengths[CinematicType::Attack] = 3.0f;
  ICinematicPlayerSeam* first = Cinematics().StartCinematic(Record(CinematicType::Visit));
  ICinematicPlayerSeam* second = Cinematics().StartCinematic(Record(CinematicType::Attack));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(Cinematics().GetCurrentCinematic(), second);
  Take();
  // The replaced one runs on to its own end; that end changes nothing for the current one.
  env.engine.RunFor(1.5);
  EXPECT_EQ(Take(), (std::vector<std::string>{"finished Visit"}));
  EXPECT_EQ(Cinematics().GetCurrentCinematic(), second);
  // A request to end a player that is not current raises nothing and leaves the current one alone.
  Cinematics().EndCinematic(first);
  EXPECT_TRUE(Take().empty());
  env.engine.RunFor(2.0);
  EXPECT_EQ(Take(), (std::vector<std::string>{"finished Attack", "will end", "end"}));
  EXPECT_FALSE(Cinematics().IsCinematicPlaying());
  // The record is dropped together with the player, so the service does not go on offering data of
  // a cinematic that is over.
  EXPECT_EQ(Cinematics().currentCinematicData, nullptr);
}

TEST_F(CinematicServiceTest, ASkipEndsTheCurrentPlayerOnceAndItsObjectGoes) {
  Serve({CinematicType::Visit});
  lengths[CinematicType::Visit] = 5.0f;
  auto* player = dynamic_cast<CinematicPlayer*>(Cinematics().StartCinematic(Record(CinematicType::Visit)));
  ASSERT_NE(player, nullptr);
  // A plain pointer could not tell whether the object still exists; this reference can be asked
  // after the object is gone.
  platform::Ref<platform::GameObject> object(player->gameObject());
  Take();
  Cinematics().DebugSkipCurrentCinematic();
  // The skip has already ended the player, but its object stays until the next frame. A second
  // ending in that gap must not raise the events again.
  player->Cleanup();
  EXPECT_EQ(Take(), (std::vector<std::string>{"finished Visit", "will end", "end"}));
  env.engine.StepFrames(1);
  EXPECT_FALSE(object.IsAlive());
  // With no current player the skip does nothing.
  Cinematics().DebugSkipCurrentCinematic();
  EXPECT_TRUE(Take().empty());
}

TEST_F(CinematicServiceTest, APlayerDestroyedWithItsSceneIsNoLongerCurrent) {
  Serve({CinematicType::Visit});
  lengths[CinematicType::Visit] = 5.0f;
  auto* player = dynamic_cast<CinematicPlayer*>(Cinematics().StartCinematic(Record(CinematicType::Visit)));
  ASSERT_NE(player, nullptr);
  Take();
  // This takes the object away at once, without the player's normal ending. The service has to let
  // go of its pointer by itself, and it warns in place of raising end events.
  platform::Object::DestroyImmediate(player->gameObject());
  EXPECT_EQ(Cinematics().currentCinematicPlayer, nullptr) << "nothing may reach the freed player";
  EXPECT_FALSE(Cinematics().IsCinematicPlaying());
  EXPECT_EQ(Warnings("CinematicService: the current cinematic was destroyed before it ended"), 1u);
  EXPECT_TRUE(Take().empty());
}

TEST_F(CinematicServiceTest, TheManifestDropsRowsThatNameNoKindAndTheShippedOneIsServed) {
  const auto json = nlohmann::json::parse(R"({
    "CinematicPlayers": [{"CinematicType": "Visit", "FetchableKey": "A"}, {"CinematicType": "Nope", "FetchableKey": "B"},
                         {"CinematicType": 4, "FetchableKey": "C"}],
    "AttackedPlayers": [{"AttackerRole": "WEREWOLF", "FetchableKey": "D"}]
  })");
  std::optional<CinematicManifestFlatpacked> manifest = CinematicManifestFlatpacked::FromCatalog(json);
  ASSERT_TRUE(manifest);
  // Of the three rows only the first stays: "Nope" is no known kind, and a number is not accepted
  // in place of a name. A bad row is dropped alone and does not spoil the rest.
  ASSERT_EQ(manifest->CinematicPlayers.size(), 1u);
  EXPECT_EQ(manifest->CinematicPlayers[0].FetchableKey, "A");
  ASSERT_EQ(manifest->AttackedPlayers.size(), 1u);
  EXPECT_EQ(manifest->AttackedPlayers[0].AttackerRole, Role::WEREWOLF);
  // A catalogue that is an array and not an object yields no manifest at all, which differs from a
  // manifest with no rows.
  EXPECT_FALSE(CinematicManifestFlatpacked::FromCatalog(nlohmann::json::array()));

  // Every key of the shipped manifest names a registered template carrying a player.
  std::ifstream file(testsupport::ShippedContentRoot() / "CinematicManifestFlatpacked.json");
  // Parsing a file that could not be opened would throw, so the test stops here with a clear
  // failure instead.
  ASSERT_TRUE(file.good());
  manifest = CinematicManifestFlatpacked::FromCatalog(nlohmann::json::parse(file));
  ASSERT_TRUE(manifest);
  for (const CinematicPlayerAsset& row : manifest->CinematicPlayers) {
    // A key that names no template gives null, and the failure prints the key so that the faulty
    // row can be found.
    platform::GameObject* made = platform::Templates::Instantiate(row.FetchableKey);
    ASSERT_NE(made, nullptr) << row.FetchableKey;
    EXPECT_NE(made->GetComponent<CinematicPlayer>(), nullptr) << row.FetchableKey;
    // Each object is removed before the next is made, so the templates are checked one at a time
    // and none is left in the scene.
    platform::Object::DestroyImmediate(made);
  }
}

}  // namespace
}  // namespace cinematicstest
