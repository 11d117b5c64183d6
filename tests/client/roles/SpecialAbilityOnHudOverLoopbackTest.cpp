// The special-ability button on its two hosts of the HUD, in a scripted game on the local game
// server over loopback: the role card's button of a Jailor is a toggle at the player's own seat,
// the phone dock's button of a Pirate opens the target list, and the server receives each use
// byte for byte.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/game/Gamewise.h"
#include "client/game/NetworkService.h"
#include "client/hud/Dock.h"
#include "client/roles/RoleCardPanel.h"
#include "client/roles/SpecialAbilityPanel.h"
#include "client/roles/SpecialAbilityPopupGeneric.h"
#include "platform/core/Clock.h"
#include "tests/client/roles/RolesLoopbackSupport.h"
#include "tests/support/Bytes.h"
#include "tests/support/GameServerLoopback.h"
#include "testserver/GameTestServer.h"
#include "testserver/ScriptedGame.h"

namespace {

testserver::ScriptedGameOptions Options(Role role) {
  testserver::ScriptedGameOptions options;
  options.bots = 4;
  options.seed = 5;
  options.SetAllPhaseSeconds(5);
  options.chatLinesPerDiscussion = 0;
  options.special.role = role;
  options.special.uses = 2;
  options.special.usableStages = {PlayPhase::NIGHT};
  return options;
}

template <Role kRole>
struct SpecialAbilityOnHudTest : rolestest::RolesLoopbackFixture {
  SpecialAbilityOnHudTest() : RolesLoopbackFixture(Options(kRole), "3c9d1e2f-4a5b-4c6d-8e7f-9a0b1c2d3e4f") {}

  bool RunTo(PlayPhase play) {
    return RunUntil([&] { return game.CurrentPlayPhase() == play; },
                    [&] { return game.CurrentPlayPhase() == play && Gamewise::GetCurrentPlayPhase() == play; });
  }
  std::vector<std::string> Arrived(size_t count) { return RolesLoopbackFixture::Arrived(MessageType::MENU_CHOICE, count); }
  // A SpecialAbility choice's frame: type 4, the mode, the seat, no extra data.
  static std::string Choice(int mode, int32_t seat) {
    return testsupport::ToHex(testsupport::Hex("0b 00 13 00 00 00 04 0" + std::to_string(mode) + " " +
                                               testsupport::ToHex(ByteArray{static_cast<uint8_t>(seat)}) + " 00 00"));
  }
  static bool Usable(const SpecialAbilityPanel& panel) {
    const SpecialAbilityUseButton* use = panel.useButton.Get();
    return use && use->gameObject()->activeInHierarchy() && use->button->interactable();
  }

};

using JailorOnHudTest = SpecialAbilityOnHudTest<Role::JAILOR>;
using PirateOnHudTest = SpecialAbilityOnHudTest<Role::PIRATE>;

TEST_F(JailorOnHudTest, TheCardShowsTheButtonAndItsToggleReachesTheServer) {
  phone = false;
  RoleCardPanel* card = Make<RoleCardPanel>(HudCanvas::RoleCardElementsCanvas);
  ASSERT_NE(card, nullptr);
  SpecialAbilityPanel* panel = card->specialAbilityPanelGO->GetComponent<SpecialAbilityPanel>();
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(RunTo(PlayPhase::FIRST_DAY));
  ASSERT_TRUE(Pump([&] { return card->SpecialAbilityShown() && panel->myRoleData.has_value(); }));
  EXPECT_EQ(panel->myRoleData->specialAbilityTotal, 2);
  EXPECT_FALSE(panel->useButton->button->interactable()) << "the special is for the night only";
  ASSERT_NE(panel->useButton->pips.Get(), nullptr);
  EXPECT_EQ(panel->useButton->pips->pips.size(), 2u);
  // Over the button the card shows the ability's description.
  platform::PointerEventData pointer(events);
  panel->useButton->GetComponent<DockHoverTriggers>()->OnPointerEnter(pointer);
  EXPECT_TRUE(card->roleDescGO->activeSelf());
  EXPECT_EQ(card->roleDescText->text(), panel->abilityDesc);

  ASSERT_TRUE(RunTo(PlayPhase::NIGHT));
  ASSERT_TRUE(Pump([&] { return Usable(*panel); }));
  const int32_t me = game.HumanSeat();
  TapButton(*panel->useButton->button);
  EXPECT_EQ(Arrived(1), std::vector<std::string>{Choice(2, me)});
  ASSERT_TRUE(Pump([&] { return game.SpecialAbilityChoices().size() == 1; }));
  // The server counts the use down; the card's new data rebuilds the button with one pip left.
  ASSERT_TRUE(Pump([&] { return panel->myRoleData->specialAbilityRemaining == 1; }));
  ASSERT_TRUE(Pump([&] { return Usable(*panel); }));
  EXPECT_FALSE(panel->useButton->button->selected());
}

TEST_F(PirateOnHudTest, ThePhoneDockOpensThePiratesListAndItsPickReachesTheServer) {
  phone = true;
  HudDockPanel* dock =
      Make<HudDockPanel>(HudCanvas::DockElementsCanvas, [](HudDockPanel& d) { d.isMobilePlatform = [] { return true; }; });
  ASSERT_NE(dock, nullptr);
  HudDockItem* item = nullptr;
  for (const auto& ref : dock->dockItems)
    if (ref && ref->dockItemType == HudDockItem::DockItemType::SPECIAL_ABILITY) item = ref.Get();
  ASSERT_NE(item, nullptr);
  auto* panel = dynamic_cast<SpecialAbilityPanel*>(item->specialAbilityPanel);
  ASSERT_NE(panel, nullptr);

  ASSERT_TRUE(RunTo(PlayPhase::NIGHT));
  // The list is made when it opens, from the night's targets: wait for the server's targets too,
  // which may come a little after the button turns usable on a loaded machine.
  ASSERT_TRUE(Pump([&] { return item->gameObject()->activeSelf() && Usable(*panel) && panel->GetChoiceCount() > 0; }));
  TapButton(*panel->useButton->button);
  auto* popup = dynamic_cast<SpecialAbilityPopupPirate*>(panel->specialAbilityPopupInstance.Get());
  ASSERT_NE(popup, nullptr);
  ASSERT_TRUE(popup->IsShown());

  const int32_t me = game.HumanSeat();
  SpecialAbilityPopupGenericListItem* row = nullptr;
  for (const auto& ref : popup->playerListPlayers)
    if (ref && ref->characterPosition != me && ref->choiceButton->gameObject()->activeSelf()) row = ref.Get();
  ASSERT_NE(row, nullptr);
  TapButton(*row->choiceButton);
  // Opening the list sent nothing: the first use to arrive is the row's.
  EXPECT_EQ(Arrived(1), std::vector<std::string>{Choice(2, row->characterPosition)});
  popup->OnCloseClick();
  EXPECT_FALSE(popup->IsShown());
  EXPECT_FALSE(sim()->forceSelectSpecialAbility.Data()) << "the button took the popup's signal";
}

}  // namespace
