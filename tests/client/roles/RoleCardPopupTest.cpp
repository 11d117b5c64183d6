// The role card popup: which clicks open, switch and close it, and its container on the popup
// canvas making one popup at a time from its hidden template, showing the role's catalogue
// card with the shipped display table, and closing on a player click and at name picking.

#include "client/roles/RoleCardPopup.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/shell/ClientRoleExtensions.h"
#include "foundation/extensions/ClientExtensions.h"
#include "platform/core/EnumNames.h"
#include "rules/roles/RoleExtensions.h"
#include "rules/roles/SharedRoleData.h"
#include "tests/client/roles/RolesTestSupport.h"

namespace {

using RoleCardPopupRules::Route;
using rolestest::ClickOn;

// A bucket and one role it holds and one it does not.
struct BucketCase {
  Role bucket = Role::ZERA_INVESTIGATIVE;
  Role inside = Role::NONE;
  Role outside = Role::NONE;
  // The inside role is taken from the bucket's own list, so it follows changes to the rules. An
  // empty bucket leaves it NONE, which the test using it rejects before it builds its cases.
  BucketCase() {
    const auto& roles = RoleExtensions::GetRoleBucket(bucket).roles;
    if (!roles.empty()) inside = roles.front();
    outside = Role::HEXMASTER;
  }
};

TEST(RoleCardPopupRulesTest, ClicksOpenSwitchAndClose) {
  const BucketCase b;
  ASSERT_NE(b.inside, Role::NONE);
  RoleClickData shifted = ClickOn(Role::TAVERNKEEPER);
  shifted.isShift = true;
  RoleClickData controlled = ClickOn(Role::TAVERNKEEPER);
  controlled.isControl = true;
  RoleClickData mention = ClickOn(Role::TAVERNKEEPER);
  mention.isMention = true;
  struct Case {
    const char* name;
    RoleClickData click;
    std::optional<Role> open;
    bool hasTemplate;
    Route expected;
  };
  // In the expected route the first flag closes the open card and the second opens one for the
  // clicked role. Replacing a card is therefore {true, true}, and an empty route means that the
  // click is left alone.
  const std::vector<Case> cases = {
      {"a role opens a card", ClickOn(Role::TAVERNKEEPER), std::nullopt, true, {false, true}},
      {"another role replaces the card", ClickOn(Role::TAVERNKEEPER), Role::HEXMASTER, true, {true, true}},
      {"the same role closes it", ClickOn(Role::TAVERNKEEPER), Role::TAVERNKEEPER, true, {true, false}},
      {"a modifier card only closes", ClickOn(Role::VIP), Role::TAVERNKEEPER, true, {true, false}},
      {"none opens nothing", ClickOn(Role::NONE), std::nullopt, true, {false, false}},
      {"unknown closes and opens nothing", ClickOn(Role::UNKNOWN), Role::TAVERNKEEPER, true, {true, false}},
      {"a bucket keeps a card of its own role", ClickOn(b.bucket), b.inside, true, {false, false}},
      {"a bucket closes a card of another role", ClickOn(b.bucket), b.outside, true, {true, false}},
      {"a bucket never opens a card", ClickOn(b.bucket), std::nullopt, true, {false, false}},
      {"a right click is the role menu's", ClickOn(Role::TAVERNKEEPER, PointerButton::Right), Role::HEXMASTER, true, {}},
      {"a middle click is nobody's", ClickOn(Role::TAVERNKEEPER, PointerButton::Middle), std::nullopt, true, {}},
      {"shift", shifted, Role::HEXMASTER, true, {}},
      {"control", controlled, Role::HEXMASTER, true, {}},
      {"a mention", mention, Role::HEXMASTER, true, {}},
      {"without a template nothing opens or closes", ClickOn(Role::TAVERNKEEPER), Role::HEXMASTER, false, {}},
  };
  // The rule needs only the click, the role now open and whether a template exists, so the table
  // runs without a canvas or a fixture.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RoleCardPopupRules::OnRoleClick(c.click, c.open, c.hasTemplate), c.expected);
  }
}

struct RoleCardPopupTest : rolestest::RoleFixture {
  RoleCardPopupTest() {
    container = OnCanvas<RoleCardPopupElementsPanel>(HudCanvas::RoleCardPopupElementsCanvas);
    Frame();
  }
  // NONE means that the container holds no popup at the moment. Otherwise the role comes from the
  // panel inside the popup, not from the click that opened it.
  Role Shown() const {
    RoleCardPopupController* open = container->roleCardPopupControllerInstance();
    return open ? open->roleCardPopupPanel->CurrentRole() : Role::NONE;
  }
  size_t OpenPopups() const {
    size_t n = 0;
    // Only popups active in the hierarchy add to the count, so the hidden template adds 0 and a
    // single open popup gives 1.
    for (auto* popup : platform::Object::FindObjectsOfType<RoleCardPopupController>()) n += popup->gameObject()->activeInHierarchy();
    return n;
  }

  RoleCardPopupElementsPanel* container = nullptr;
};

TEST_F(RoleCardPopupTest, OnePopupAtATimeShowsTheClickedRolesCatalogueCard) {
  ASSERT_NE(container, nullptr);
  ASSERT_TRUE(container->RoleCardPopupTemplate);
  EXPECT_EQ(popups->roleCardPopupElementsPanel, container);
  EXPECT_EQ(OpenPopups(), 0u) << "the template stays hidden";

  RoleClick(Role::TAVERNKEEPER);
  Frame();
  EXPECT_EQ(Shown(), Role::TAVERNKEEPER);
  EXPECT_TRUE(popups->IsRoleCardPopupOpen);
  RoleCardPopupPanel* card = container->roleCardPopupControllerInstance()->roleCardPopupPanel.Get();
  const RoleCardData catalogue = SharedRoleData::GetRoleCardData(Role::TAVERNKEEPER);
  // The whole record is compared with the catalogue, so a popup that filled in only the fields it
  // draws would fail. The gauge is then checked through the shared fill rule instead of a fixed
  // number.
  EXPECT_EQ(card->roleCardData, catalogue);
  EXPECT_FLOAT_EQ(card->attackIcon->fillAmount(), RoleCardRules::GaugeFill(catalogue.attack));
  ASSERT_NE(card->myData, nullptr) << "the shipped display table has the role";
  EXPECT_EQ(card->roleDescText->text(), localization->GetLocalizedString(card->myData->roleDesc));
  // This role's card must have no Necronomicon button; the Hexmaster's card below must have it, as
  // its last one.
  for (const auto& button : card->roleInfoButtons) EXPECT_NE(button->kind, RoleCardRules::InfoButtonKind::Necronomicon);

  RoleClick(Role::HEXMASTER);
  Frame();
  EXPECT_EQ(Shown(), Role::HEXMASTER);
  // One open popup after the switch shows that the first was closed and not merely covered by the
  // second.
  EXPECT_EQ(OpenPopups(), 1u);
  // The card is fetched again because the click replaced the popup, and the earlier pointer
  // belongs to the closed one.
  card = container->roleCardPopupControllerInstance()->roleCardPopupPanel.Get();
  ASSERT_FALSE(card->roleInfoButtons.empty());
  EXPECT_EQ(card->roleInfoButtons.back()->kind, RoleCardRules::InfoButtonKind::Necronomicon) << "a coven role's card";
  // The panel's own count must match the buttons it made, including the added Necronomicon.
  EXPECT_EQ(card->infoButtonsShowing, static_cast<int32_t>(card->roleInfoButtons.size()));

  RoleClick(Role::HEXMASTER);
  Frame();
  EXPECT_EQ(OpenPopups(), 0u) << "a second click on the role closes it";
  EXPECT_FALSE(popups->IsRoleCardPopupOpen);
}

// The popup opens over the town and its name tags: its ground hides them whatever the faction,
// and is darker than the faction's colour, which the role's name is written in.
TEST_F(RoleCardPopupTest, TheCardsGroundIsOpaqueAndDarkerThanItsFactionsColour) {
  ASSERT_NE(container, nullptr);
  // The roles come from different sides, so the ground is checked against more than one faction
  // colour.
  for (Role role : {Role::TAVERNKEEPER, Role::HEXMASTER, Role::JESTER, Role::SERIALKILLER}) {
    RoleClick(role);
    Frame();
    ASSERT_EQ(Shown(), role);
    RoleCardPopupPanel* card = container->roleCardPopupControllerInstance()->roleCardPopupPanel.Get();
    const platform::Color ground = card->rolecardBG->stillBackgroundImage->color();
    EXPECT_GE(ground.a, 0.9f) << platform::EnumToString(role);
    const platform::Color faction = ExtensionMethods::ParseColor(
        std::string(ClientRoleExtensions::GetFactionColor(RoleExtensions::GetFaction(role))));
    // Brightness is compared as the plain sum of the three colour channels, leaving alpha out; a
    // ground equal to the faction's colour would fail.
    EXPECT_LT(ground.r + ground.g + ground.b, faction.r + faction.g + faction.b) << platform::EnumToString(role);
    // The second click on the same role closes the popup, so the next role starts with nothing
    // open.
    RoleClick(role);
    Frame();
  }
}

TEST_F(RoleCardPopupTest, APlayerClickTheNamePickingAndTheCloseButtonCloseIt) {
  ASSERT_NE(container, nullptr);
  GameInterfaceService& hub = GameServices::Instance().Interface();
  RoleClick(Role::TAVERNKEEPER);
  // The player click comes right after the role click with no frame between them, so a popup that
  // has only just been made must close as well.
  hub.BroadcastPlayerClicked(PlayerClickData{});
  Frame();
  EXPECT_EQ(OpenPopups(), 0u);

  RoleClick(Role::TAVERNKEEPER);
  // Name picking has to close the popup through the phase change alone, without a click.
  SetGamePhase(GamePhase::PICK_NAMES);
  Frame();
  EXPECT_EQ(OpenPopups(), 0u);

  RoleClick(Role::TAVERNKEEPER);
  Frame();
  // Cleared once the popup is open, so the list compared below holds only what closing plays.
  sounds.Clear();
  container->roleCardPopupControllerInstance()->OnClickClose();
  Frame();
  EXPECT_EQ(OpenPopups(), 0u);
  EXPECT_EQ(sounds.Played(), std::vector<std::string>{"Audio/UI/ClickSound.wav"});
  // The flag is checked besides the popup count because it is kept apart from the popup objects
  // and must be reset when the close button is used.
  EXPECT_FALSE(popups->IsRoleCardPopupOpen);
}

}  // namespace
