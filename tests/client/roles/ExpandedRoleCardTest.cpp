// The expanded role card in the lobby's game options column: which role clicks it previews,
// what it shows from the catalogue record, the opaque and transparent backgrounds for a click
// and a hovered tile, and the column hiding its close button while the role options are open.

#include "client/roles/ExpandedRoleCardViewController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/hud/GameOptionsController.h"
#include "client/roles/RoleOptionsPanel.h"
#include "tests/client/roles/RoleGridTestSupport.h"

namespace {

using rolestest::ClickOn;

// Builds the options column on its lobby canvas and takes the card out of the column's own panel
// slot, so the tests work on the instance the column opens and closes.
struct ExpandedRoleCardTest : rolegridtest::LobbyFixture {
  ExpandedRoleCardTest() {
    options = OnCanvas<GameOptions>(HudCanvas::LobbyRoleDeckElementsCanvas);
    Frames(2);
    // The cast gives null when the slot holds another controller type. Open() dereferences card,
    // so each test asserts it first.
    if (options) card = dynamic_cast<ExpandedRoleCardViewController*>(options->expandedRoleCardPanelController.Get());
  }
  // The click goes out through the interface hub, so the card has to hear it by its own
  // subscription; nothing here calls the card.
  void Click(const RoleClickData& click) { GameServices::Instance().Interface().BroadcastRoleClicked(click); }
  bool Open() const { return card->IsOpen(); }

  GameOptions* options = nullptr;
  ExpandedRoleCardViewController* card = nullptr;
};

TEST_F(ExpandedRoleCardTest, APlainLeftClickInTheLobbyPreviewsTheRole) {
  ASSERT_NE(options, nullptr);
  ASSERT_NE(card, nullptr) << "the role screens put the real card in the column";
  EXPECT_FALSE(Open()) << "closed until the first preview";
  Click(ClickOn(Role::SHERIFF));
  ASSERT_TRUE(Open());
  EXPECT_TRUE(options->IsExpandedRoleCardPanelOpen());
  EXPECT_EQ(card->previewRoleName->text(), localization->GetLocalizedString("GUI_ROLENAME_" + std::to_string(static_cast<int>(Role::SHERIFF))));
  EXPECT_EQ(card->previewRoleAlignment->text(), "ZERA");
  EXPECT_EQ(card->previewRoleExplanation->text(), localization->GetLocalizedString("GUI_ROLE_DESC_SHERIFF"));
  // Asserted rather than expected because the next check reads the sprite's name.
  ASSERT_TRUE(card->previewRoleImageTraitor->sprite());
  EXPECT_EQ(card->previewRoleImageTraitor->sprite()->name(), "RoleCards/Role" + std::to_string(static_cast<int>(Role::SHERIFF)));
  EXPECT_TRUE(card->previewTraitorBacking->activeSelf());
  EXPECT_FALSE(card->previewZeraBacking->activeSelf());
  // A click gives the opaque background; the hover test below expects the transparent one.
  EXPECT_EQ(card->BackgroundImage->color(), card->opaqueBackgroundColor);

  Click(ClickOn(Role::SHERIFF));
  EXPECT_TRUE(Open()) << "a second click keeps the card open";
  // The card is still open from the previous click, so this also shows a new role replacing the
  // old text.
  Click(ClickOn(Role::RANDOM_ZERA));
  EXPECT_EQ(card->previewRoleExplanation->text(), localization->GetLocalizedString("GUI_ROLE_DESC_RANDOM_ZERA"))
      << "a bucket previews like a role";
  Click(ClickOn(Role::SPY));
  EXPECT_EQ(card->previewRoleExplanation->text(), localization->GetLocalizedString("GUI_ROLE_DESC_NONE"))
      << "a role without a catalogue record reads as none";

  // Passed straight to the card, NONE closes it. As a click, NONE is in the ignored list of the
  // next test.
  card->UpdateRoleCardPreview(Role::NONE);
  EXPECT_FALSE(Open());
}

// The card starts closed and each of these clicks must leave it so. Nothing closes it between
// entries, so if one click did open it, the later entries would fail too and the first failure
// names the cause.
TEST_F(ExpandedRoleCardTest, OtherClicksAndOtherPhasesPreviewNothing) {
  ASSERT_NE(card, nullptr);
  // Each copy sets a single modifier on a click that would otherwise preview, which shows that any
  // one of the three is enough to have it ignored.
  RoleClickData shifted = ClickOn(Role::SHERIFF);
  shifted.isShift = true;
  RoleClickData controlled = ClickOn(Role::SHERIFF);
  controlled.isControl = true;
  RoleClickData mention = ClickOn(Role::SHERIFF);
  mention.isMention = true;
  const std::vector<RoleClickData> ignored = {ClickOn(Role::SHERIFF, PointerButton::Right),
                                              ClickOn(Role::SHERIFF, PointerButton::Middle),
                                              shifted,
                                              controlled,
                                              mention,
                                              ClickOn(Role::NONE),
                                              ClickOn(Role::HIDDEN),
                                              ClickOn(Role::STONED),
                                              ClickOn(Role::UNKNOWN),
                                              ClickOn(Role::VIP)};
  for (const RoleClickData& click : ignored) {
    Click(click);
    EXPECT_FALSE(Open()) << static_cast<int>(click.role) << " button " << static_cast<int>(click.button);
  }
  // The same plain click on the same role opens the card in the first test, so only the phase can
  // be what holds it back here.
  SetGamePhase(GamePhase::PICK_NAMES);
  Click(ClickOn(Role::SHERIFF));
  EXPECT_FALSE(Open()) << "only in the lobby";
}

TEST_F(ExpandedRoleCardTest, AHoveredTileIsTransparentAndTheColumnHidesTheCloseButtonInTheRoleOptions) {
  ASSERT_NE(card, nullptr);
  // Maximizing opens the role options, where the tiles are; the frames after it run before the
  // grid is read.
  options->HandleOnMaximizeClick();
  Frames(10);
  auto* grid = options->RoleOptionsPanel->GetComponent<RoleOptionsPanel>();
  ASSERT_NE(grid, nullptr);
  ASSERT_FALSE(grid->roleCardListItems.empty());
  // Whichever role comes first will do: the expected name is built from the tile's own role, so
  // the test does not depend on the grid's order.
  RoleCardListItem& tile = *grid->roleCardListItems.front();
  platform::PointerEventData pointer(nullptr);
  tile.OnPointerEnter(pointer);
  ASSERT_TRUE(Open()) << "hovering a tile previews it";
  EXPECT_EQ(card->BackgroundImage->color(), card->transparentBackgroundColor);
  EXPECT_EQ(card->previewRoleName->text(), localization->GetLocalizedString("GUI_ROLENAME_" + std::to_string(static_cast<int>(tile.role))));
  EXPECT_FALSE(card->closeButton->activeSelf()) << "inside the role options the card closes through them";

  // Back in the plain column a click previews again, and the close button that was hidden inside
  // the role options must return.
  options->HandleOnMinimizeClick();
  Click(ClickOn(Role::SHERIFF));
  EXPECT_TRUE(Open());
  EXPECT_TRUE(card->closeButton->activeSelf());
  // Drops the sounds of the earlier steps, so the list below holds just what the close button
  // plays.
  sounds.Clear();
  card->closeButton->GetComponent<platform::Button>()->onClick.Invoke();
  EXPECT_FALSE(Open());
  EXPECT_EQ(sounds.Played(), std::vector<std::string>{"Audio/UI/ClickSound.wav"});
}

}  // namespace
