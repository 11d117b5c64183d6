// The graveyard on its canvas in a live game: rows follow the kill records with the leavers
// below one divider, a repeated record adds nothing, the empty note follows the rows, a record
// naming no seat is skipped, and the true role is offered only where it was hidden.

#include "client/game/GameModelWrites.h"
#include "client/hud/HudGraveyardPanel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/game/GameServices.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"
#include "client/shell/account/HomeUserService.h"
#include "client/ui/InputMasks.h"
#include "foundation/settings/UserSettings.h"
#include "platform/input/KeyCode.h"
#include "platform/core/Templates.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "rules/records/KillReasons.h"
#include "tests/client/hud/HudTestSupport.h"

namespace {

// Drives a HudGraveyardPanel, made from its canvas template in a started game, by writing lists of
// kill records into the simulation and reading back the rows the panel builds. Record makes one
// record, SetRecords publishes a list, and Layout turns the active children of the list into a
// string the tests compare. The constructor looks the panel up once, so a test checks the pointer
// before it uses it. The click tests call a row's handlers directly or through its buttons and
// read the outcome from the recorded sounds and from subscriptions on the game interface service.
std::shared_ptr<KillRecord> Record(uint8_t id, bool left, Role shown = static_cast<Role>(1),
                                   Role hidden = Role::NONE) {
  auto r = std::make_shared<KillRecord>();
  r->playerId = id;
  r->playerRole = shown;
  r->hiddenPlayerRole = hidden;
  // The kill reason is the one field that sets a leaver apart from a plain death here, so the
  // panel has to place its rows by it.
  r->killedByReasons = {left ? KilledByReason::LEAVING_ZERA : static_cast<KilledByReason>(3)};
  return r;
}

struct HudGraveyardPanelTest : hudtest::HudFixture {
  HudGraveyardPanelTest() {
    StartGame();
    // The canvas key depends on `phone`, which the base fixture sets to true, so the panel comes
    // from the phone canvas. A failed instantiation leaves `panel` null, and the ASSERT_NE at the
    // head of each test then fails cleanly instead of crashing.
    platform::GameObject* root = platform::Templates::Instantiate(
        HudCanvasKey(HudCanvas::RoleListAndGraveyardElementsCanvas, phone));
    panel = root ? root->GetComponentInChildren<HudGraveyardPanel>(true) : nullptr;
    Frame();
  }
  // Each call hands over the complete list, earlier records included, so the argument is the new
  // state and not just the additions.
  void SetRecords(std::vector<std::shared_ptr<KillRecord>> records) { GameModelWrites::Of(sim()->killRecords).Set(records); }
  // The list's active rows in order: "D" for the divider, else the row's player id.
  std::string Layout() const {
    std::string out;
    platform::Transform* list = panel->childTransform->transform();
    for (int i = 0; i < list->childCount(); ++i) {
      platform::GameObject* child = list->GetChild(i)->gameObject();
      // Inactive children are skipped, so a divider that exists but is switched off leaves no "D"
      // in the result.
      if (!child->activeSelf()) continue;
      if (child->GetComponent<HudGraveyardLeftZeraDivider>()) out += "D ";
      // Each token ends in a space, and the expected strings must too: rows 0 and 1, the divider
      // and row 2 read "0 1 D 2 ".
      if (auto* item = child->GetComponent<GraveyardItem>()) out += std::to_string(item->PlayerId()) + " ";
    }
    return out;
  }
  HudGraveyardPanel* panel = nullptr;
};

TEST_F(HudGraveyardPanelTest, RowsFollowTheRecordsWithLeaversBelowOneDivider) {
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->isSetup);
  panel->Show();
  EXPECT_TRUE(panel->IsShowing());
  EXPECT_TRUE(GameServices::Instance().Interface().IsGraveyardOpen.Data());
  EXPECT_TRUE(panel->emptyGYInfo->activeSelf());

  SetRecords({Record(0, false), Record(1, false)});
  EXPECT_FALSE(panel->emptyGYInfo->activeSelf());
  SetRecords({Record(0, false), Record(1, false), Record(2, true)});
  // Player 1 comes a second time, now as a leaver, and the first record wins: the row stays above
  // the divider and none is added below. Record 3 arrives after leaver 2 and still has to land
  // above the divider, which gives 0 1 3, the divider, then 2 4.
  SetRecords({Record(0, false), Record(1, false), Record(2, true), Record(3, false), Record(1, true), Record(4, true)});
  EXPECT_EQ(Layout(), "0 1 3 D 2 4 ");
  // The rows stand one under the other from the top of the list, not piled in its middle.
  platform::Transform* list = panel->childTransform->transform();
  // The layout is rebuilt at once so that the corners read below belong to the new rows, without a
  // frame in between.
  platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*dynamic_cast<platform::RectTransform*>(list));
  // Starts far above the list so that the first row passes. After that, a row's top (corner 1) may
  // not be higher than the bottom (corner 0) of the row before, with half a unit allowed for
  // rounding.
  float previousBottom = 1e9f;
  int rows = 0;
  for (int i = 0; i < list->childCount(); ++i) {
    auto* rect = dynamic_cast<platform::RectTransform*>(list->GetChild(i));
    if (!rect || !rect->gameObject()->activeSelf()) continue;
    const auto corners = rect->GetWorldCorners();
    EXPECT_LE(corners[1].y, previousBottom + 0.5f) << "row " << i << " does not stand below the one before it";
    previousBottom = corners[0].y;
    ++rows;
  }
  // Five player rows and the divider make six; graveyardItems holds the players alone, hence five
  // below.
  EXPECT_EQ(rows, 6);
  EXPECT_TRUE(panel->isLeftZeraDividerActive);
  EXPECT_EQ(panel->graveyardItems.size(), 5u);

  panel->Toggle();
  EXPECT_FALSE(panel->IsShowing());
  EXPECT_FALSE(GameServices::Instance().Interface().IsGraveyardOpen.Data());
}

TEST_F(HudGraveyardPanelTest, RecordNamingNoSeatGetsNoRowAndTheRealRoleOnlyWhenHidden) {
  ASSERT_NE(panel, nullptr);
  const Role shown = static_cast<Role>(1);
  // The first record names no seat. Of the other three, 5 has a hidden role equal to the shown
  // one, 6 carries the HIDDEN marker, and 7 hides role 2 behind role 1, so 7 alone has something
  // to reveal.
  SetRecords({Record(KillRecord::NONE, false), Record(5, false, shown, shown), Record(6, false, shown, Role::HIDDEN),
              Record(7, false, shown, static_cast<Role>(2))});
  EXPECT_EQ(Layout(), "5 6 7 ");
  ASSERT_EQ(panel->graveyardItems.size(), 3u);
  // Dropped here so that the last check sees what the hovering and the click play, and nothing
  // from building the list.
  sounds.Clear();
  for (const auto& item : panel->graveyardItems) {
    item->OnPointerEnter();
    const bool offered = item->PlayerId() == 7;
    EXPECT_EQ(item->hiddenRolePanelGO->activeSelf(), offered) << item->PlayerId();
    item->OnPointerExit();
    EXPECT_FALSE(item->hiddenRolePanelGO->activeSelf());
  }
  // Item 0 is player 5, who has no other role to offer, so the click is answered by the error
  // sound and nothing else.
  panel->graveyardItems[0]->OnClickHiddenRoleButton(PointerButton::Left, {});
  EXPECT_EQ(sounds.Played(), std::vector<std::string>{"Audio/UI/Error.wav"});
}

TEST_F(HudGraveyardPanelTest, RowClickBroadcastsThePlayerAndTheMiddleButtonDoesNothing) {
  ASSERT_NE(panel, nullptr);
  SetRecords({Record(2, false)});
  ASSERT_EQ(panel->graveyardItems.size(), 1u);
  GameInterfaceService& hub = GameServices::Instance().Interface();
  // Declared before the subscription that captures it by reference, so it is destroyed after it.
  std::vector<PlayerClickData> clicks;
  auto subscription = hub.OnPlayerClicked.OnChanged.Subscribe([&](const PlayerClickData& c) { clicks.push_back(c); });
  sounds.Clear();
  panel->graveyardItems[0]->OnClickGraveyardItemButton(PointerButton::Middle, {});
  EXPECT_TRUE(clicks.empty());
  EXPECT_TRUE(sounds.Played().empty());
  panel->graveyardItems[0]->OnClickGraveyardItemButton(PointerButton::Right, {false, true, false, false});
  ASSERT_EQ(clicks.size(), 1u);
  // The record holds just a player id, while the broadcast carries a discussion state, so id 2 has
  // to lead to entry 2 of the store.
  EXPECT_EQ(clicks[0].discussionPlayerState.position, store().discussionPlayers[2].Data->position);
  EXPECT_TRUE(clicks[0].isMention);
  EXPECT_EQ(sounds.Played(), std::vector<std::string>{"Audio/UI/ClickSound.wav"});
}

TEST_F(HudGraveyardPanelTest, RowButtonsClickWithTheKeysHeldAndRowsFollowTheHeadshotSetting) {
  ASSERT_NE(panel, nullptr);
  // The settings change at the end is raised through this service, so it is set up first.
  Service::Home().UserService().Init(0, Service::Home().NetworkService(), &homeLog, Home::Shared::Enums::Platform::ANDROID);
  SetRecords({Record(4, false, static_cast<Role>(1), static_cast<Role>(2))});
  panel->Show();
  Frame();  // the row starts once the list shows
  ASSERT_EQ(panel->graveyardItems.size(), 1u);
  GraveyardItem& item = *panel->graveyardItems[0];
  GameInterfaceService& hub = GameServices::Instance().Interface();
  std::vector<PlayerClickData> players;
  std::vector<RoleClickData> roles;
  auto playerClicks = hub.OnPlayerClicked.OnChanged.Subscribe([&](const PlayerClickData& c) { players.push_back(c); });
  auto roleClicks = hub.OnRoleClicked.OnChanged.Subscribe([&](const RoleClickData& c) { roles.push_back(c); });

  // A frame runs after the key goes down and again after it comes up, so the clicks see a settled
  // key state: two with Shift held, then one without.
  KeyDown(platform::input::KeyCode::LeftShift);
  Frame();
  item.graveyardItemButtonGO->GetComponent<RightClickable>()->onLeftClick().Invoke();
  item.hiddenRoleButtonGO->GetComponent<RightClickable>()->onRightClick().Invoke();
  KeyUp(platform::input::KeyCode::LeftShift);
  Frame();
  item.graveyardItemButtonGO->GetComponent<RightClickable>()->onRightClick().Invoke();
  ASSERT_EQ(players.size(), 2u);
  EXPECT_EQ(players[0].button, PointerButton::Left);
  EXPECT_TRUE(players[0].isShift);
  EXPECT_TRUE(players[0].isMention) << "left Shift with the left button";
  EXPECT_EQ(players[1].button, PointerButton::Right);
  EXPECT_FALSE(players[1].isShift);
  ASSERT_EQ(roles.size(), 1u);
  EXPECT_EQ(roles[0].role, static_cast<Role>(2));
  EXPECT_EQ(roles[0].button, PointerButton::Right);
  EXPECT_TRUE(roles[0].isShift);
  EXPECT_FALSE(roles[0].isMention) << "left Shift with the right button";

  const std::string label = item.playerAndRoleLabel->text();
  // The label is spoiled by hand to make a refresh visible: a row that ignored the settings change
  // would still read "stale".
  item.playerAndRoleLabel->SetText("stale");
  Service::Home().UserService().Settings()->RaiseOnSpeakerEffectsSettingChanged(1);
  EXPECT_EQ(item.playerAndRoleLabel->text(), label);
}

}  // namespace
