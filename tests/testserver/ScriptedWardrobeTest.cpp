// The lobby wardrobe's server side as two clients hear it: a pick becomes the seat's look for
// everyone, a character another seat holds is refused (the sender hears its own look again),
// scroll and trinket choices are echoed to their sender alone, and bad or late ones are dropped.

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <set>

#include "protocol/game/Messages.h"
#include "rules/observations/PlayerObservations.h"
#include "tests/testserver/TwoClientsFixture.h"

namespace {

using testsupport::ObservationOf;
using testsupport::TestClient;

// Drives wardrobe messages through a running test server and two connected clients, then checks
// what each client heard against what the game's wardrobe stored. A test sends with SendAndWait,
// pumps until the answer shows among a client's messages, and compares it with the seat's state.
// The helpers reread the messages or the log from the start of the test, so their results pile up
// from step to step, and the Refused() count is what tells one refusal from the next. The game
// runs on a manual clock, so pumping the network does not use up the lobby's 30 seconds.
class ScriptedWardrobeTest : public testsupport::TwoClientsFixture {
 protected:
  int32_t aliceSeat = -1, bobSeat = -1;

  void SetUp() override {
    testserver::ScriptedGameOptions options;
    options.bots = 2;
    options.lobbySeconds = 30;
    // A failed ASSERT inside a helper returns from that helper alone. The wrapper makes SetUp
    // return as well, before a game or seat that isn't there is used.
    ASSERT_NO_FATAL_FAILURE(StartGame(options));
    ASSERT_NO_FATAL_FAILURE(Join(alice, "uuid-a", "Alice"));
    ASSERT_NO_FATAL_FAILURE(Join(bob, "uuid-b", "Bob"));
    // Alice has to join first: HumanSeat() is taken as her seat and the first of the other human
    // seats as Bob's.
    aliceSeat = game->HumanSeat();
    bobSeat = game->OtherHumanSeats().at(0);
  }
  // Skins whose characters no seat holds.
  std::vector<int32_t> FreeSkins() const {
    std::set<int32_t> held;
    for (const testserver::ScriptedSeat& seat : game->Seats()) held.insert(game->Wardrobe().LookOf(seat).characterId);
    std::vector<int32_t> free;
    // Skin n belongs to character n + 1, so with characters 1 and 4 held the free skins are 1, 2,
    // 4, 5, 6 and 7.
    for (int32_t skin = 0; skin < 8; ++skin)
      if (!held.count(skin + 1)) free.push_back(skin);
    return free;
  }
  // The looks of `seat` the client heard as updates, oldest first.
  std::vector<PlayerCustomizationSelections> LooksHeard(const TestClient& client, int32_t seat) {
    // Looks are copied out because the decoded messages live only as long as the loop below. Other
    // statuses than UPDATED are passed over, so an empty result means no change of look was heard
    // yet.
    std::vector<PlayerCustomizationSelections> looks;
    for (const auto& m : client.Messages(logger))
      if (const auto* look = ObservationOf<PlayerCustomizationSelectionsObservation>(*m);
          look && static_cast<const ObservationMessage&>(*m).status == ObservationStatus::UPDATED && look->Data->playerPosition == seat)
        looks.push_back(*look->Data);
    return looks;
  }
  // A warning holding `part` was logged.
  bool Warned(const std::string& part) const {
    // Searches the whole log, so a warning from an earlier step matches too; callers check
    // Refused() beside it.
    for (const testsupport::LogLine& line : logger.lines)
      if (line.level == testsupport::Level::Warning && line.text.find(part) != std::string::npos) return true;
    return false;
  }
  // The caller must pair TMessage with its own MessageType: the id check is all that stands behind
  // the static_cast.
  template <class TMessage>
  std::vector<TMessage> Heard(const TestClient& client, MessageType type) {
    std::vector<TMessage> found;
    for (const auto& m : client.Messages(logger))
      if (m->MessageId == type) found.push_back(static_cast<const TMessage&>(*m));
    return found;
  }
};

TEST_F(ScriptedWardrobeTest, APickIsEveryonesViewAndACharacterHeldByAnotherSeatIsRefused) {
  const std::vector<int32_t> free = FreeSkins();
  // Two are needed: one for Alice to take, and one for her to move to so that the first comes
  // free.
  ASSERT_GE(free.size(), 2u);
  ASSERT_NO_FATAL_FAILURE(SendAndWait(alice, PlayerCustomizationsMessage(static_cast<int16_t>(free[0]), 1)));
  for (TestClient* client : {&alice, &bob}) {
    // Each client is waited for separately, since one may get the update before the other.
    ASSERT_TRUE(Pump([&] { return !LooksHeard(*client, aliceSeat).empty(); }));
    const PlayerCustomizationSelections look = LooksHeard(*client, aliceSeat).back();
    EXPECT_EQ(look.skinId, free[0]);
    EXPECT_EQ(look.characterId, free[0] + 1);
    EXPECT_EQ(look.petId, 1);
  }

  // Bob asks for Alice's character: refused, and he hears his own look as it stands.
  ASSERT_NO_FATAL_FAILURE(SendAndWait(bob, PlayerCustomizationsMessage(static_cast<int16_t>(free[0]), 0)));
  ASSERT_TRUE(Pump([&] { return !LooksHeard(bob, bobSeat).empty(); }));
  EXPECT_NE(LooksHeard(bob, bobSeat).back().characterId, free[0] + 1);
  // The count runs for the whole game. It is still 1 at the end of the test, which shows that both
  // later picks were accepted.
  EXPECT_EQ(game->Wardrobe().Refused(), 1);
  EXPECT_TRUE(Warned("is held by seat " + std::to_string(aliceSeat)));

  // Alice moves on; the character is Bob's to take now, and Alice hears it.
  ASSERT_NO_FATAL_FAILURE(SendAndWait(alice, PlayerCustomizationsMessage(static_cast<int16_t>(free[1]), 1)));
  // Must follow Alice's move: SendAndWait returns only after the server has read her message and
  // the game has updated, so free[0] is no longer hers.
  ASSERT_NO_FATAL_FAILURE(SendAndWait(bob, PlayerCustomizationsMessage(static_cast<int16_t>(free[0]), 0)));
  ASSERT_TRUE(Pump([&] {
    const auto looks = LooksHeard(alice, bobSeat);
    return !looks.empty() && looks.back().skinId == free[0];
  }));
  EXPECT_EQ(game->Wardrobe().Refused(), 1);
}

TEST_F(ScriptedWardrobeTest, ScrollsAndTrinketAreEchoedToTheSenderAlone) {
  ASSERT_NO_FATAL_FAILURE(SendAndWait(alice, ScrollEquipMessage({1, 2, 0, 0, 0}, {101, 0, 0, 0, 0})));
  ASSERT_NO_FATAL_FAILURE(SendAndWait(alice, TrinketEquipMessage(7)));
  // The trinket was sent last, so its echo is the one to wait for before the scroll echoes are
  // counted.
  ASSERT_TRUE(Pump([&] { return !Heard<TrinketEquipMessage>(alice, MessageType::TRINKET_EQUIP).empty(); }));
  const auto echoes = Heard<ScrollEquipMessage>(alice, MessageType::SCROLL_EQUIP);
  ASSERT_EQ(echoes.size(), 1u);
  EXPECT_EQ(echoes[0].IncreaseScrollsEquipped, (std::vector<int32_t>{1, 2, 0, 0, 0}));
  EXPECT_EQ(echoes[0].DecreaseScrollsEquipped, (std::vector<int32_t>{101, 0, 0, 0, 0}));
  EXPECT_EQ(Heard<TrinketEquipMessage>(alice, MessageType::TRINKET_EQUIP)[0].TrinketEquipSelection, 7);
  // One array of ten holds both lists, the five increases first: the 101 in the first decrease
  // slot lands at index 5.
  EXPECT_EQ(game->Wardrobe().ScrollsOf(aliceSeat), (std::array<int32_t, 10>{1, 2, 0, 0, 0, 101, 0, 0, 0, 0}));
  EXPECT_EQ(game->Wardrobe().TrinketOf(aliceSeat), 7);

  // Bob's own echo comes after anything of Alice's would have: he heard none of hers.
  ASSERT_NO_FATAL_FAILURE(SendAndWait(bob, TrinketEquipMessage(3)));
  ASSERT_TRUE(Pump([&] { return !Heard<TrinketEquipMessage>(bob, MessageType::TRINKET_EQUIP).empty(); }));
  EXPECT_TRUE(Heard<ScrollEquipMessage>(bob, MessageType::SCROLL_EQUIP).empty());
  EXPECT_EQ(Heard<TrinketEquipMessage>(bob, MessageType::TRINKET_EQUIP).size(), 1u);
  EXPECT_EQ(Heard<TrinketEquipMessage>(bob, MessageType::TRINKET_EQUIP)[0].TrinketEquipSelection, 3);
}

TEST_F(ScriptedWardrobeTest, BadAndLateChangesAreLoggedAndDropped) {
  int32_t botSkin = -1;
  for (const testserver::ScriptedSeat& seat : game->Seats())
    if (seat.isBot && seat.joined) botSkin = game->Wardrobe().LookOf(seat).skinId;
  // Without a joined bot the skin would stay -1, and the bot case below would be refused for
  // another reason than the one it tests.
  ASSERT_GE(botSkin, 0);
  struct Case {
    const char* what;
    // A factory rather than a message, so that rows can build different message types and each is
    // made fresh to be moved from.
    std::function<std::unique_ptr<GameMessage>()> make;
    const char* logged;
  };
  const Case cases[] = {
      {"unknown skin", [] { return std::make_unique<PlayerCustomizationsMessage>(99, 0); }, "is not in the cast"},
      {"negative pet", [] { return std::make_unique<PlayerCustomizationsMessage>(0, -1); }, "is not in the cast"},
      {"a bot's character", [&] { return std::make_unique<PlayerCustomizationsMessage>(static_cast<int16_t>(botSkin), 0); }, "is held by seat"},
      {"four slots", [] { return std::make_unique<ScrollEquipMessage>(std::vector<int32_t>{1, 0, 0, 0}, std::vector<int32_t>{0, 0, 0, 0, 0}); },
       "five increase and five decrease"},
      {"negative scroll", [] { return std::make_unique<ScrollEquipMessage>(std::vector<int32_t>{-4, 0, 0, 0, 0}, std::vector<int32_t>{0, 0, 0, 0, 0}); },
       "five increase and five decrease"},
      {"negative role", [] { return std::make_unique<TrinketEquipMessage>(-1); }, "names no role"},
  };
  int refused = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The temporary unique_ptr lives until the whole call ends, so the message moved from it stays
    // valid while it is sent.
    ASSERT_NO_FATAL_FAILURE(SendAndWait(alice, std::move(*c.make())));
    // Can be read at once, as Pump updates the game after polling the server and before it tests
    // its condition. The six rows expect 1 to 6 in turn.
    EXPECT_EQ(game->Wardrobe().Refused(), ++refused);
    EXPECT_TRUE(Warned(c.logged));
  }
  // All zeros: the refused scroll lists left nothing behind, not even their valid slots.
  EXPECT_EQ(game->Wardrobe().ScrollsOf(aliceSeat), (std::array<int32_t, 10>{}));
  EXPECT_EQ(game->Wardrobe().TrinketOf(aliceSeat), 0);

  // Once the lobby is over the wardrobe is closed.
  ASSERT_TRUE(StepUntil([&] { return game->Phase() != GamePhase::LOBBY; }));
  ASSERT_NO_FATAL_FAILURE(SendAndWait(alice, TrinketEquipMessage(2)));
  EXPECT_EQ(game->Wardrobe().Refused(), refused + 1);
  EXPECT_TRUE(Warned("outside the lobby"));
  EXPECT_EQ(game->Wardrobe().TrinketOf(aliceSeat), 0);
}

}  // namespace
