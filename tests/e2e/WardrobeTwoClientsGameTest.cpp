// The lobby wardrobe of the client in this process beside a second, bare client of the same
// local lobby: each sees the character the other wears as taken (greyed rows here, a refused
// pick there), and each takes in its own echo of the scrolls and the trinket role it chose.

#include <gtest/gtest.h>

#include <array>

#include "client/game/GameObservations.h"
#include "client/game/GameServices.h"
#include "client/game/GameSimulation.h"
#include "client/game/Gamewise.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"
#include "client/shell/account/HomeUserService.h"
#include "client/shell/catalogs/HomeCustomizationService.h"
#include "client/shop/wardrobe/CustomizationPanel.h"
#include "platform/core/GameObject.h"
#include "protocol/game/Messages.h"
#include "rules/observations/PlayerObservations.h"
#include "tests/e2e/WardrobeLobby.h"
#include "tests/testserver/GameTestClient.h"
#include "testserver/ScriptedGame.h"

namespace {

using Game::Interface::Customization::CustomizationCharacterItem;
using Game::Interface::Customization::CustomizationPanel;
using Game::Interface::Customization::ScrollEquipSelection;

class WardrobeTwoClientsGameTest : public e2e::WardrobeLobbyFixture<> {
 protected:
  testsupport::TestClient bob;

  bool PumpBoth(const std::function<bool()>& done) {
    return Pump([&] {
      bob.events.Poll(bob.manager);
      return done();
    });
  }
  // The looks of `seat` that Bob heard, newest last.
  std::vector<PlayerCustomizationSelections> BobHeardLooksOf(int32_t seat) {
    std::vector<PlayerCustomizationSelections> looks;
    for (const auto& m : bob.Messages(serverLog))
      if (const auto* look = testsupport::ObservationOf<PlayerCustomizationSelectionsObservation>(*m);
          look && look->Data->playerPosition == seat)
        looks.push_back(*look->Data);
    return looks;
  }
  size_t BobHeard(MessageType type) {
    size_t n = 0;
    for (const auto& m : bob.Messages(serverLog)) n += m->MessageId == type;
    return n;
  }
  static CustomizationCharacterItem* Row(CustomizationPanel& panel, int32_t skin) {
    for (const auto& r : panel.characterInstances())
      if (r.Get() && r.Get()->skinId == skin) return r.Get();
    return nullptr;
  }
};

TEST_F(WardrobeTwoClientsGameTest, EachSeesTheOthersCharacterTakenAndTakesInItsOwnEcho) {
  ASSERT_NO_FATAL_FAILURE(JoinWardrobeLobby(0, 4));
  const int32_t mySeat = Gamewise::GetMyPosition();

  // Bob sits down and wears character 3 (skin 2).
  bob.Connect(gameServer->Port(), testsupport::Bytes(ConnectMessage("uuid-bob", "Bob", false)));
  ASSERT_TRUE(PumpBoth([&] { return bob.events.Count(testsupport::RecordingListener::Kind::Receive) >= 1; }));
  ASSERT_TRUE(bob.peer->Send(testsupport::Bytes(ReadyMessage()), platform::net::DeliveryMethod::ReliableOrdered));
  ASSERT_TRUE(PumpBoth([&] { return scripted->OtherHumanSeats().size() == 1; }));
  const int32_t bobSeat = scripted->OtherHumanSeats()[0];
  ASSERT_TRUE(bob.peer->Send(testsupport::Bytes(PlayerCustomizationsMessage(2, 0)), platform::net::DeliveryMethod::ReliableOrdered));
  // Here: Bob's character is greyed, the others can be pressed.
  ASSERT_TRUE(PumpBoth([&] {
    CustomizationCharacterItem* taken = Row(*panel, 2);
    return taken && taken->button && !taken->button->interactable();
  })) << Dump();
  for (int32_t free : {1, 3}) {
    if (CustomizationCharacterItem* row = Row(*panel, free)) {
      EXPECT_TRUE(row->button->interactable()) << free;
    }
  }

  // I pick character 4 (skin 3): Bob hears it, and my own look comes back from the server.
  panel->HandleClickCharacter(3);
  ASSERT_TRUE(PumpBoth([&] {
    const auto looks = BobHeardLooksOf(mySeat);
    return !looks.empty() && looks.back().skinId == 3;
  }));
  ASSERT_TRUE(Pump([&] {
    GameSimulation* sim = Gamewise::GetCurrentGameSim();
    if (sim == nullptr || !sim->observations) return false;
    const GameObservations* seen = sim->observations.get();
    const auto& mine = seen->playerCustomizationSelectionsObservations[static_cast<size_t>(mySeat)];
    return mine.Data && mine.Data->skinId == 3;
  }));
  // There: Bob's pick of my character is refused; he still wears his own.
  ASSERT_TRUE(bob.peer->Send(testsupport::Bytes(PlayerCustomizationsMessage(3, 0)), platform::net::DeliveryMethod::ReliableOrdered));
  ASSERT_TRUE(PumpBoth([&] { return scripted->Wardrobe().Refused() == 1; }));
  for (const testserver::ScriptedSeat& seat : scripted->Seats()) {
    if (seat.position == bobSeat) {
      EXPECT_EQ(scripted->Wardrobe().LookOf(seat).skinId, 2);
    }
  }

  // My scrolls: the echo is the account's choice, in the selections and the account record.
  panel->OnClickIncreaseScrollsTab();
  panel->HandleClickScroll(ScrollEquipSelection::EQUIP_INCREASE_SCROLL1, 1);
  ASSERT_TRUE(Pump([&] { return Service::Home().UserService().UserInfo().IncreaseScrollEquip1 == 1; })) << Dump();
  EXPECT_EQ(Service::Home().Customizations().myCustomizationSelections.Get().increaseScrollEquip1, 1);
  EXPECT_EQ(scripted->Wardrobe().ScrollsOf(mySeat)[0], 1);
  // Bob's: his echo comes to him alone.
  ASSERT_TRUE(bob.peer->Send(testsupport::Bytes(ScrollEquipMessage({2, 0, 0, 0, 0}, {0, 0, 0, 0, 0})),
                             platform::net::DeliveryMethod::ReliableOrdered));
  ASSERT_TRUE(PumpBoth([&] { return BobHeard(MessageType::SCROLL_EQUIP) == 1; }));
  EXPECT_EQ(scripted->Wardrobe().ScrollsOf(bobSeat)[0], 2);
  EXPECT_EQ(Service::Home().UserService().UserInfo().IncreaseScrollEquip1, 1) << "Bob's echo is not mine";

  // The trinket's role, likewise, is mine once the server echoes it.
  panel->HandleClickTrinket(5);
  ASSERT_TRUE(Pump([&] { return Service::Home().UserService().UserInfo().TrinketRoleSelection == 5; })) << Dump();
  EXPECT_EQ(Service::Home().Customizations().myCustomizationSelections.Get().trinketRoleSelection, 5);
  EXPECT_EQ(scripted->Wardrobe().TrinketOf(mySeat), 5);
}

}  // namespace
