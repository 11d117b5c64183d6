// Role tiles: what a click does for the host of a custom lobby, the host of another lobby and
// everybody else; the deck hints a host's right click carries; the banned mark following the
// deck; the hover highlight. Tiles come from the role picker's grid on its canvas.

#include "client/roles/RoleCardListItem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/roles/RoleOptionsPanel.h"
#include "tests/client/roles/RoleGridTestSupport.h"

namespace {

using RoleTileRules::ClickAction;
using rolegridtest::DeckEdit;

// A tile click ends in one of four ways: nothing, an edit sent for the deck, a menu request or a
// card request. The rule tests check that choice and the click data it carries with plain values.
// The fixture tests then call the handlers of real tiles in the role picker and read the outcome
// from the sent deck edits, the heard role clicks and the sounds. Recorded clicks pile up during a
// test, so the tests compare against a count taken beforehand.
TEST(RoleTileRulesTest, TheClickDependsOnTheHostAndTheGameType) {
  struct Case {
    PointerButton button;
    bool host, custom;
    ClickAction expected;
  };
  // The host's right click opens the menu in either kind of lobby, but his left click adds only in
  // a custom one. For other players left and right both request the card, even in a custom lobby.
  const std::vector<Case> cases = {
      {PointerButton::Middle, true, true, ClickAction::Nothing},
      {PointerButton::Middle, false, false, ClickAction::Nothing},
      {PointerButton::Right, true, true, ClickAction::OpenMenu},
      {PointerButton::Right, true, false, ClickAction::OpenMenu},
      {PointerButton::Left, true, true, ClickAction::AddToDeck},
      {PointerButton::Left, true, false, ClickAction::RequestCard},
      {PointerButton::Left, false, true, ClickAction::RequestCard},
      {PointerButton::Right, false, true, ClickAction::RequestCard},
  };
  for (const Case& c : cases) {
    // The cases have no names, so the trace prints the inputs, with the button as its number.
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.button) << " host " << c.host << " custom " << c.custom);
    EXPECT_EQ(RoleTileRules::OnClick(c.button, c.host, c.custom), c.expected);
  }
}

TEST(RoleTileRulesTest, AHostsRightClickCarriesTheDeckHints) {
  RoleDeckBuilder deck;
  deck.roles = {Role::SHERIFF};
  deck.bannedRoles = {Role::JAILOR};
  const RoleClickRouting::Keys none;
  // Returns the four flags in the order add, remove, ban, mention.
  const auto hints = [&](Role role, bool withHints) {
    const RoleClickData c = RoleTileRules::TileClick(role, PointerButton::Right, none, withHints, deck);
    return std::vector<bool>{c.allowAdd, c.allowRemove, c.isBan, c.isMention};
  };
  EXPECT_EQ(hints(Role::SHERIFF, true), (std::vector<bool>{true, true, false, false}));
  // A banned role cannot be added but its ban can be removed, hence false, true, true.
  EXPECT_EQ(hints(Role::JAILOR, true), (std::vector<bool>{false, true, true, false}));
  EXPECT_EQ(hints(Role::SPY, true), (std::vector<bool>{true, false, false, false}));
  // The same banned role without hints gives the same flags as Spy, which is in neither list: the
  // deck is not consulted.
  EXPECT_EQ(hints(Role::JAILOR, false), (std::vector<bool>{true, false, false, false})) << "a card request carries none";
}

struct RoleTileTest : rolegridtest::LobbyFixture {
  RoleTileTest() {
    picker = OnCanvas<RoleSelectionPanel>(HudCanvas::LobbyRoleDeckBuilderElementsCanvas);
    Frames(10);
  }
  // Searches the tiles the picker holds now and returns null when none has the role. The match is
  // on the tile's current role, so a tile given another role by SetData is no longer found under
  // its old one.
  RoleCardListItem* Tile(Role role) const {
    for (const auto& tile : picker->roleCardListItems)
      if (tile && tile->role == role) return tile.Get();
    return nullptr;
  }
  static bool Shown(const platform::Ref<platform::GameObject>& object) { return object && object->activeSelf(); }

  RoleSelectionPanel* picker = nullptr;
};

TEST_F(RoleTileTest, TheHostsLeftClickInACustomLobbyAddsThroughTheGateAndOpensNoCard) {
  using T = UpdateRoleDeckMessage::UpdateDeckType;
  ASSERT_NE(picker, nullptr);
  RoleCardListItem* sheriff = Tile(Role::SHERIFF);
  ASSERT_NE(sheriff, nullptr) << "the starting tab is the town";
  // Jailor is already in the deck, so adding him again is refused, while Sheriff is free to be
  // added.
  SetDeck({Role::JAILOR}, {});
  sounds.Clear();
  // Role clicks may have been heard before this point, so only the growth from here on counts.
  const size_t before = HeardClicks().size();
  sheriff->HandleClick(PointerButton::Left);
  Tile(Role::JAILOR)->HandleClick(PointerButton::Left);  // a second unique role
  EXPECT_EQ(DeckEdits(), (std::vector<DeckEdit>{{Role::SHERIFF, T::ADD, false}}));
  EXPECT_EQ(HeardClicks().size(), before) << "no card is requested";
  // The accepted edit plays the click sound and the refused one the error sound, in the order of
  // the clicks.
  EXPECT_EQ(sounds.Played(), (std::vector<std::string>{"Audio/UI/ClickSound.wav", "Audio/UI/Error.wav"}));

  sheriff->HandleClick(PointerButton::Middle);
  EXPECT_EQ(sounds.Played().size(), 2u) << "a middle click does nothing";

  sheriff->HandleClick(PointerButton::Right);
  ASSERT_EQ(HeardClicks().size(), before + 1);
  EXPECT_EQ(HeardClicks().back().button, PointerButton::Right);
  // Sheriff's addition was sent but the deck still holds only Jailor, so there is no Sheriff to
  // remove.
  EXPECT_FALSE(HeardClicks().back().allowRemove) << "the hints come from the deck";
}

TEST_F(RoleTileTest, OutsideACustomLobbyAndForOtherPlayersATileOpensTheCard) {
  // A host outside a custom lobby: his left click requests the card instead of adding.
  EnterLobby(GameType::Ranked, 0, 0, true);
  const size_t before = HeardClicks().size();
  Tile(Role::SHERIFF)->HandleClick(PointerButton::Left);
  // The reverse case: a custom lobby, but the player is not its host, so even a right click is a
  // card request.
  EnterLobby(GameType::Custom, 1, 0, false);
  Tile(Role::SHERIFF)->HandleClick(PointerButton::Right);
  EXPECT_TRUE(DeckEdits().empty());
  const std::vector<RoleClickData> heard = HeardClicks();
  ASSERT_EQ(heard.size(), before + 2);
  EXPECT_EQ(heard[before].role, Role::SHERIFF);
  EXPECT_EQ(heard[before].button, PointerButton::Left);
  // The request keeps the button that was pressed; it is not turned into a left click.
  EXPECT_EQ(heard[before + 1].button, PointerButton::Right);
  EXPECT_TRUE(heard[before + 1].allowAdd);
  EXPECT_FALSE(heard[before + 1].allowRemove);
}

TEST_F(RoleTileTest, TheBannedMarkFollowsTheDeckAndHoverShowsTheHighlight) {
  SetDeck({}, {Role::JAILOR});
  RoleCardListItem* jailor = Tile(Role::JAILOR);
  ASSERT_NE(jailor, nullptr);
  // Displays the tile again with the ban already in place, so the mark must come from the deck as
  // it stands and not from a later change.
  jailor->SetData(Role::JAILOR);
  EXPECT_TRUE(Shown(jailor->bannedImageGO)) << "from its first display";
  EXPECT_EQ(jailor->roleName->text(), localization->GetLocalizedString("GUI_ROLENAME_" + std::to_string(static_cast<int>(Role::JAILOR))));
  // From here on SetData is not called again: the mark has to go off and come back on with the
  // deck alone.
  SetDeck({}, {});
  EXPECT_FALSE(Shown(jailor->bannedImageGO));
  SetDeck({}, {Role::JAILOR});
  EXPECT_TRUE(Shown(jailor->bannedImageGO));
  EXPECT_FALSE(Shown(Tile(Role::SHERIFF)->bannedImageGO));

  EXPECT_FALSE(Shown(jailor->highlight));
  platform::PointerEventData pointer(nullptr);
  // The handlers are called directly, so no pointer has to be moved over the canvas.
  jailor->OnPointerEnter(pointer);
  EXPECT_TRUE(Shown(jailor->highlight));
  jailor->OnPointerExit(pointer);
  EXPECT_FALSE(Shown(jailor->highlight));
}

TEST_F(RoleTileTest, ARoleWithoutCatalogueRecordShowsTheNameOfNone) {
  RoleCardListItem* tile = Tile(Role::SHERIFF);
  ASSERT_NE(tile, nullptr);
  // The tile keeps the role it was given, Spy, and only its label falls back to the name with
  // number 0. The test holds on to the pointer because the tile no longer answers to Sheriff.
  tile->SetData(Role::SPY);
  EXPECT_EQ(tile->role, Role::SPY);
  EXPECT_EQ(tile->roleName->text(), localization->GetLocalizedString("GUI_ROLENAME_0"));
}

}  // namespace
