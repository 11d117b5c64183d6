// The lobby's role grids: the order of the tiles, the tabs made per game type, the reveal of
// one tile per frame, the role picker's grid shape per tab and its trigger, and the host option
// row stepping back.

#include "client/game/GameModelWrites.h"
#include "client/roles/RoleOptionsPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/hud/GameOptionsController.h"
#include "client/ui/TemplateParts.h"
#include "platform/core/EnumNames.h"
#include "rules/roles/RoleExtensions.h"
#include "tests/client/roles/RoleGridTestSupport.h"

namespace {

std::string NameKey(Role role) { return "GUI_ROLENAME_" + std::to_string(static_cast<int>(role)); }

// The tests compare only roles, so expected orders can be written as plain role lists without icon
// paths or texts.
std::vector<Role> RolesOf(const std::vector<RoleInfo>& infos) {
  std::vector<Role> roles;
  for (const RoleInfo& info : infos) roles.push_back(info.role);
  return roles;
}

// A tile whose reference is empty turns into Role::NONE, so a lost tile fails the comparison at
// its place instead of crashing the test.
std::vector<Role> RolesOf(const std::vector<platform::Ref<RoleCardListItem>>& tiles) {
  std::vector<Role> roles;
  for (const auto& tile : tiles) roles.push_back(tile ? tile->role : Role::NONE);
  return roles;
}

// Adds one for each tile that exists and has its own active flag set; an empty reference stops at
// the && before it is dereferenced and adds nothing.
size_t ShownTiles(const detail::RoleGridBase& grid) {
  size_t n = 0;
  for (const auto& tile : grid.roleCardListItems) n += tile && tile->gameObject()->activeSelf();
  return n;
}

// Forty roles the catalogue knows, in number order.
std::vector<Role> FortyRoles() {
  std::vector<Role> roles;
  // Zero is skipped, and buckets are left out because they stand for a group and not for one role.
  // The loop ends at forty roles or at number 255, so with too few known roles the list is shorter
  // and the tests that expect 40 tiles fail.
  for (int n = 1; n < 256 && roles.size() < 40; ++n)
    if (platform::IsKnownEnumNumber<Role>(n) && !RoleExtensions::IsBucket(static_cast<Role>(n)))
      roles.push_back(static_cast<Role>(n));
  return roles;
}

struct RoleGridTest : rolegridtest::LobbyFixture {};

TEST_F(RoleGridTest, NamesSortTheGridAndBucketsComeLast) {
  // The names are chosen so that the rules disagree: by name alone Coven Killing would lead the
  // whole grid, and Zire Random would end it. Only a sort that holds buckets back gives the orders
  // expected below.
  localization->Set({{NameKey(Role::SHERIFF), "Sheriff"},
                     {NameKey(Role::JAILOR), "Jailor"},
                     {NameKey(Role::HEXMASTER), "Hex Master"},
                     {NameKey(Role::RANDOM_ZERA), "Zire Random"},
                     {NameKey(Role::COVEN_KILLING), "Coven Killing"}});
  // The catalogue order matches none of the sorted results, so a sort that does nothing cannot
  // pass.
  const std::vector<RoleInfo> catalogue = {{Role::RANDOM_ZERA, "", ""},
                                           {Role::SHERIFF, "", ""},
                                           {Role::COVEN_KILLING, "", ""},
                                           {Role::JAILOR, "", ""},
                                           {Role::HEXMASTER, "", ""}};
  using RoleGridRules::Entries;
  // With the last argument false the two buckets are ordered by name as well, so Coven Killing
  // comes before Zire Random. With true, in the next check, they change places.
  EXPECT_EQ(RolesOf(Entries(catalogue, RoleGridRules::EveryRole, SortType::ALPHA, false)),
            (std::vector<Role>{Role::HEXMASTER, Role::JAILOR, Role::SHERIFF, Role::COVEN_KILLING, Role::RANDOM_ZERA}));
  EXPECT_EQ(RolesOf(Entries(catalogue, RoleGridRules::EveryRole, SortType::ALPHA, true)),
            (std::vector<Role>{Role::HEXMASTER, Role::JAILOR, Role::SHERIFF, Role::RANDOM_ZERA, Role::COVEN_KILLING}))
      << "the role picker orders buckets by number";
  // Any sort type but ALPHA would not be covered by the name rules; OTHER hands the catalogue back
  // in its own order, with buckets left between the roles.
  EXPECT_EQ(RolesOf(Entries(catalogue, RoleGridRules::EveryRole, SortType::OTHER, false)), RolesOf(catalogue));
  // The town filter drops RANDOM_ZERA too: buckets have a filter of their own, checked next.
  EXPECT_EQ(RolesOf(Entries(catalogue, RoleGridRules::Town, SortType::ALPHA, false)),
            (std::vector<Role>{Role::JAILOR, Role::SHERIFF}));
  EXPECT_EQ(RolesOf(Entries(catalogue, RoleGridRules::Bucket, SortType::ALPHA, true)),
            (std::vector<Role>{Role::RANDOM_ZERA, Role::COVEN_KILLING}));
}

// The same four roles must pass the general neutral filter and fail the picker's, so a change to
// one filter must not be carried over to the other.
TEST_F(RoleGridTest, NeutralsOfThePickerLeaveOutTheHorsemen) {
  for (Role horseman : {Role::WAR, Role::DEATH, Role::PESTILENCE, Role::FAMINE}) {
    const RoleInfo info{horseman, "", ""};
    EXPECT_TRUE(RoleGridRules::Neutral(info)) << RoleName(horseman);
    EXPECT_FALSE(RoleGridRules::NeutralWithoutHorsemen(info)) << RoleName(horseman);
  }
}

// The constructor cannot stop a test with a fatal assertion, so a picker that could not be made
// stays null and each test asserts on it first.
struct RolePickerTest : rolegridtest::LobbyFixture {
  RolePickerTest() {
    picker = OnCanvas<RoleSelectionPanel>(HudCanvas::LobbyRoleDeckBuilderElementsCanvas);
    Frames(10);
  }
  RoleSelectionPanel* picker = nullptr;
};

TEST_F(RolePickerTest, TabsAreMadeOncePerGameTypeAndShapeTheGrid) {
  ASSERT_NE(picker, nullptr);
  // Fatal, because the lines below index the tabs up to number 4.
  ASSERT_EQ(picker->tabInstances.size(), 5u);
  std::vector<std::string> labels;
  for (const auto& tab : picker->tabInstances)
    labels.push_back(tab->gameObject()->GetComponentInChildren<platform::TextLabel>(true)->text());
  // The fixture supplies only role names, so the tab labels show their localisation keys
  // unchanged.
  EXPECT_EQ(labels, (std::vector<std::string>{"GUI_ROLE_LIST_TOWNIES", "GUI_ROLE_LIST_COVEN", "GUI_ROLE_LIST_NEUTRALS",
                                              "GUI_ROLE_LIST_RANDOM", "GUI_ROLE_LIST_MODIFIERS"}));
  EXPECT_TRUE(picker->tabInstances.front()->selected());
  // The fixture's catalogue lists Sheriff before Jailor; the tiles come out by name, and the coven
  // role, the bucket and the modifier are filtered away.
  EXPECT_EQ(RolesOf(picker->roleCardListItems), (std::vector<Role>{Role::JAILOR, Role::SHERIFF})) << "the town first";
  EXPECT_FALSE(picker->IsShown()) << "hidden until the role deck trigger";

  // Kept only to compare addresses. After a rebuild the old button may be gone, so this pointer
  // must not be dereferenced.
  const FWK_Button* firstTab = picker->tabInstances.front().Get();
  EnterLobby(GameType::Custom, 0, 0, true);
  Frame();
  EXPECT_EQ(picker->tabInstances.front().Get(), firstTab) << "the same game type rebuilds nothing";
  EnterLobby(GameType::Ranked, 0, 0, true);
  Frame();
  ASSERT_EQ(picker->tabInstances.size(), 5u);
  EXPECT_NE(picker->tabInstances.front().Get(), firstTab) << "another game type rebuilds the tabs";

  sounds.Clear();
  // Tab 1 is the coven tab. The click must change the cell size, spacing and constraint count
  // together with the tiles, and it does so without waiting for a frame.
  picker->tabInstances[1]->onClick().Invoke();
  EXPECT_EQ(picker->gridLayoutGroup->cellSize, (platform::Vector2{100, 175}));
  EXPECT_EQ(picker->gridLayoutGroup->spacing, (platform::Vector2{75, 0}));
  EXPECT_EQ(picker->gridLayoutGroup->constraintCount, 5);
  EXPECT_EQ(RolesOf(picker->roleCardListItems), std::vector<Role>{Role::HEXMASTER});
  EXPECT_EQ(sounds.Played(), std::vector<std::string>{"Audio/UI/ClickSound.wav"});
  picker->tabInstances[4]->onClick().Invoke();
  EXPECT_EQ(RolesOf(picker->roleCardListItems), std::vector<Role>{Role::VIP});
  // Asks for the town's shape while the modifier tab is selected, so the shape depends on the
  // filter passed in and not on the current tab.
  EXPECT_EQ(picker->ShapeOf(RoleSelectionPanel::FilterType::Townies),
            (RoleSelectionPanel::GridShape{58, 175, 37, 0, 9}));
}

// The steps run on one picker, so each expected state builds on the step before and the order of
// the table matters.
TEST_F(RolePickerTest, TheRoleDeckTriggerTogglesThePicker) {
  ASSERT_NE(picker, nullptr);
  GameInterfaceService& hub = GameServices::Instance().Interface();
  struct Step {
    InterfaceTrigger trigger;
    bool shown;
  };
  // TOGGLE_PLAYER_LIST leaves the open picker alone. TOGGLE_CHAT closes it, and the second
  // TOGGLE_CHAT shows that this is a one-way close: a real toggle would open it again.
  const std::vector<Step> steps = {{InterfaceTrigger::TOGGLE_ROLE_DECK, true},  {InterfaceTrigger::TOGGLE_PLAYER_LIST, true},
                                   {InterfaceTrigger::TOGGLE_ROLE_DECK, false}, {InterfaceTrigger::TOGGLE_ROLE_DECK, true},
                                   {InterfaceTrigger::TOGGLE_CHAT, false},      {InterfaceTrigger::TOGGLE_CHAT, false}};
  for (const Step& step : steps) {
    hub.OnTrigger.Raise(step.trigger);
    EXPECT_EQ(picker->IsShown(), step.shown) << InterfaceTriggerName(step.trigger);
  }
  // The table ends with the picker closed, so it is opened first. Minimising works through the
  // same toggle, which would otherwise open the picker and not close it.
  hub.OnTrigger.Raise(InterfaceTrigger::TOGGLE_ROLE_DECK);
  picker->HandleOnMinimizeClick();
  EXPECT_FALSE(picker->IsShown()) << "minimising asks every listener to toggle the deck";
}

// Uses forty roles so that the reveal lasts long enough to be interrupted. If the options object
// is not made, grid stays null and the tests stop at their first assertion.
struct RoleOptionsGridTest : rolegridtest::LobbyFixture {
  RoleOptionsGridTest() : rolegridtest::LobbyFixture(FortyRoles()) {
    options = OnCanvas<GameOptions>(HudCanvas::LobbyRoleDeckElementsCanvas);
    Frame();
    if (options) {
      options->HandleOnMaximizeClick();
      grid = options->RoleOptionsPanel->GetComponent<RoleOptionsPanel>();
    }
  }
  GameOptions* options = nullptr;
  RoleOptionsPanel* grid = nullptr;
};

TEST_F(RoleOptionsGridTest, FortyTilesAreRevealedOnePerFrameAndATabRestartsTheReveal) {
  ASSERT_NE(grid, nullptr);
  ASSERT_EQ(grid->tabInstances.size(), 5u);
  EXPECT_EQ(grid->tabInstances[0]->gameObject()->GetComponentInChildren<platform::TextLabel>(true)->text(), "All");
  EXPECT_TRUE(grid->roleDeckSaveLoadButton->gameObject()->activeSelf());
  // Clicking the All tab starts the reveal from zero, whatever the frames run by the fixture have
  // already shown.
  grid->tabInstances[0]->onClick.Invoke();
  ASSERT_EQ(grid->roleCardListItems.size(), 40u);
  EXPECT_EQ(grid->roleCardListItems.back()->gameObject()->name(), "Role Deck Card 40");
  EXPECT_EQ(ShownTiles(*grid), 0u) << "populating hides every tile";
  Frame();
  EXPECT_EQ(ShownTiles(*grid), 1u);
  EXPECT_TRUE(grid->roleCardListItems.front()->gameObject()->activeSelf()) << "in grid order";
  // One tile is already visible, so 19 more frames give 20.
  Frames(19);
  EXPECT_EQ(ShownTiles(*grid), 20u);

  // The click comes with 20 of 40 tiles shown, so it checks that a reveal in progress is dropped
  // and not continued on the new tiles.
  grid->tabInstances[1]->onClick.Invoke();
  const size_t town = grid->roleCardListItems.size();
  // The bounds keep the check meaningful: fewer than 40 proves that the tab filtered, and more
  // than one makes the reveal take several frames.
  ASSERT_GT(town, 1u);
  ASSERT_LT(town, 40u);
  EXPECT_EQ(ShownTiles(*grid), 0u) << "a tab restarts the reveal with its own tiles";
  Frames(static_cast<int>(town));
  EXPECT_EQ(ShownTiles(*grid), town);
  EXPECT_FALSE(grid->IsRevealing());

  // Stops one frame short: after 39 frames the reveal is still running, and the frame that shows
  // tile 40 also ends it, with no extra idle frame.
  grid->tabInstances[0]->onClick.Invoke();
  Frames(39);
  EXPECT_EQ(ShownTiles(*grid), 39u);
  EXPECT_TRUE(grid->IsRevealing());
  Frame();
  EXPECT_EQ(ShownTiles(*grid), 40u);
  EXPECT_FALSE(grid->IsRevealing());
  EXPECT_GT(EngineLogCount("Set Data for role " + std::string(RoleName(FortyRoles().front()))), 0u);
}

TEST_F(RoleOptionsGridTest, ACapabilityChangeRepopulatesAnOpenGrid) {
  ASSERT_NE(grid, nullptr);
  // Forty frames reveal the forty tiles; the other five are slack.
  Frames(45);
  ASSERT_EQ(ShownTiles(*grid), 40u);
  // No frame runs before the next check, so the grid must hide its tiles and restart the reveal as
  // soon as the capability changes.
  GameModelWrites::Of(sim()->capability).Set(Capability::NONE);
  EXPECT_EQ(ShownTiles(*grid), 0u);
  EXPECT_TRUE(grid->IsRevealing());
  grid->HandleOnMinimizeClick();
  EXPECT_FALSE(grid->roleOptionsPanel->activeSelf());
  grid->HandleOnMaximizeClick();
  EXPECT_TRUE(grid->roleOptionsPanel->activeSelf());
  EXPECT_TRUE(grid->AvailableCardsView->activeSelf());
}

// Builds a row by hand from only the parts the test needs. The labels, the button and the option
// type are all assigned before the frame, so the row has them when it first runs.
struct HostOptionRowTest : rolegridtest::LobbyFixture {
  HostOptionRowTest() {
    platform::GameObject& object = platform::GameObject::Create("Row");
    row = object.AddComponent<RoleOptionsListItem>();
    row->headerText = TemplateParts::Label(object, "Header", {0, 0}, {100, 20});
    row->bodyText = TemplateParts::Label(object, "Body", {0, -20}, {100, 20});
    row->left = TemplateParts::Panel(object, "Left", {-60, 0}, {20, 20}, {1, 1, 1, 1}).AddComponent<platform::Button>();
    row->optionType = HostOptions::Type::SHOW_NAMES;
    Frame();
  }
  RoleOptionsListItem* row = nullptr;
};

TEST_F(HostOptionRowTest, OnlyTheHostStepsTheOptionBack) {
  EXPECT_TRUE(row->left->gameObject()->activeSelf());
  // Read before the click, because Prev depends on the current selection and would give a
  // different value once the option has stepped back.
  const uint8_t previous = sim()->hostOptions.Data()->Prev(HostOptions::Type::SHOW_NAMES);
  // Drops what was sent earlier, so the list below holds only the message caused by the click.
  gameMessages.Clear();
  row->left->onClick.Invoke();
  // The local selection changes at once, without an answer from a server, and exactly one message
  // goes out.
  EXPECT_EQ(sim()->hostOptions.Data()->GetOptionSelection(HostOptions::Type::SHOW_NAMES), previous);
  EXPECT_EQ(gameMessages.Types(), std::vector<MessageType>{MessageType::HOST_OPTIONS});
  row->SetData(HostOptions::Type::SHOW_NAMES);
  EXPECT_EQ(row->headerText->text(), "GUI_GAME_OPTIONS_DESC_0");
  EXPECT_EQ(row->bodyText->text(), sim()->hostOptions.Data()->GetDescription(HostOptions::Type::SHOW_NAMES));

  // Losing the host capability hides the arrow directly, again without a frame in between.
  GameModelWrites::Of(sim()->capability).Set(Capability::NONE);
  EXPECT_FALSE(row->left->gameObject()->activeSelf());
}

}  // namespace
