// The random-role list: a bucket's candidates (the ANY bucket without the roles no game deals
// from it), which clicks open, replace and close it, the banned rows greyed out as the deck
// changes, and the popup following the anchor of the panel that is open.

#include "client/game/GameModelWrites.h"
#include "client/roles/RandomRoleList.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "rules/roles/RoleExtensions.h"
#include "tests/client/roles/RolesTestSupport.h"

namespace {

using RandomRoleRules::Route;
using rolestest::ClickOn;

// Candidates filters the ANY bucket only; the other buckets come back whole.
TEST(RandomRoleRulesTest, TheAnyBucketNeverListsWhatNoGameDealsFromIt) {
  const auto any = RandomRoleRules::Candidates(Role::ANY);
  // Without this an empty list would satisfy both loops below and the test would prove nothing.
  EXPECT_FALSE(any.empty());
  for (Role role : RandomRoleRules::DisallowedFromAnyBucket())
    EXPECT_EQ(std::count(any.begin(), any.end(), role), 0) << RoleName(role);
  for (Role role : any) EXPECT_FALSE(RoleExtensions::IsModifierCard(role)) << RoleName(role);

  // The vectors are compared element by element, so the order of the bucket has to survive as well
  // as its contents.
  for (Role bucket : {Role::ZERA_INVESTIGATIVE, Role::RANDOM_COVEN, Role::NEUTRAL_KILLING}) {
    SCOPED_TRACE(RoleName(bucket));
    EXPECT_EQ(RandomRoleRules::Candidates(bucket), RoleExtensions::GetRoleBucket(bucket).roles);
  }
  // A role that is no bucket yields a list holding just itself.
  EXPECT_EQ(RandomRoleRules::Candidates(Role::TAVERNKEEPER), std::vector<Role>{Role::TAVERNKEEPER});
}

// OnRoleClick decides from its arguments alone. The first flag of Route closes the open list and
// the second opens one, so {true, true} is a replacement and {} leaves everything as it is.
TEST(RandomRoleRulesTest, ClicksOpenReplaceAndClose) {
  const Role bucket = Role::ZERA_INVESTIGATIVE;
  const std::vector<Role> rows = RandomRoleRules::Candidates(bucket);
  // The table below takes rows.front(), which is undefined on an empty vector, so the test has to
  // stop here.
  ASSERT_FALSE(rows.empty());
  // The same click as the first case apart from this flag, so the flag alone must turn an opening
  // click into an ignored one.
  RoleClickData mention = ClickOn(bucket);
  mention.isMention = true;
  // Paired with the plain right click on the same role, which closes the list; only the shift
  // makes this one ignored.
  RoleClickData shiftedRight = ClickOn(Role::HEXMASTER, PointerButton::Right);
  shiftedRight.isShift = true;
  struct Case {
    const char* name;
    RoleClickData click;
    std::optional<Role> open;
    bool hasTemplate;
    Route expected;
  };
  const std::vector<Case> cases = {
      {"a bucket opens its list", ClickOn(bucket), std::nullopt, true, {false, true}},
      {"another bucket replaces it", ClickOn(Role::ANY), bucket, true, {true, true}},
      {"the same bucket closes it", ClickOn(bucket), bucket, true, {true, false}},
      {"a right click on a bucket is the role menu's", ClickOn(bucket, PointerButton::Right), std::nullopt, true, {}},
      {"without a template nothing opens", ClickOn(bucket), std::nullopt, false, {}},
      {"a candidate keeps the list open", ClickOn(rows.front()), bucket, true, {}},
      {"another role closes it", ClickOn(Role::HEXMASTER), bucket, true, {true, false}},
      {"a plain right click on another role closes it too", ClickOn(Role::HEXMASTER, PointerButton::Right), bucket, true,
       {true, false}},
      {"a shifted right click is ignored", shiftedRight, bucket, true, {}},
      {"a mention is ignored", mention, std::nullopt, true, {}},
      {"a middle click is ignored", ClickOn(bucket, PointerButton::Middle), std::nullopt, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Candidates are passed only while a list is open, as no list means no rows to match. They are
    // those of bucket, the only list any case has open.
    EXPECT_EQ(RandomRoleRules::OnRoleClick(c.click, c.open, c.open ? rows : std::vector<Role>{}, c.hasTemplate), c.expected);
  }
}

struct RandomRoleListTest : rolestest::RoleFixture {
  // The chat log anchor has to be handed to popups before a test opens the chat log, since the
  // popup is expected to move under exactly this transform.
  RandomRoleListTest() {
    chatLogAnchor = platform::GameObject::Create("ChatLogAnchor").AddComponent<platform::RectTransform>();
    popups->ChatLogRoleListPopupAnchor = chatLogAnchor;
    container = OnCanvas<RoleListPopupElementsPanel>(HudCanvas::RoleListPopupElementsCanvas);
    Frame();
  }

  // Null while no list is open. Ask again after each click, because closing or replacing the list
  // makes an earlier pointer stale.
  RoleListPopupController* Open() const { return container->roleListPopupControllerInstance(); }
  // Call this only with a list open, as Open() is dereferenced unchecked. A row of another type
  // would appear as a null entry, so the count still matches the list.
  std::vector<RandomRoleListItemController*> Rows() const {
    std::vector<RandomRoleListItemController*> rows;
    for (const auto& row : Open()->randomRoleListController->roleListController->ListItems())
      rows.push_back(dynamic_cast<RandomRoleListItemController*>(row.Get()));
    return rows;
  }
  // Replaces the whole deck and does not add to it: banning candidates[1] after candidates[0]
  // leaves only the second one banned.
  void Ban(std::vector<Role> roles) {
    auto deck = std::make_shared<RoleDeckBuilder>();
    deck->bannedRoles = std::move(roles);
    GameModelWrites::Of(sim()->roleDeckBuilder).Set(deck);
  }

  platform::RectTransform* chatLogAnchor = nullptr;
  RoleListPopupElementsPanel* container = nullptr;
};

TEST_F(RandomRoleListTest, ABucketListsItsCandidatesWithTheBannedOnesGreyedOut) {
  ASSERT_NE(container, nullptr);
  EXPECT_EQ(popups->roleListPopupElementsPanel, container);
  const Role bucket = Role::ZERA_INVESTIGATIVE;
  const std::vector<Role> candidates = RandomRoleRules::Candidates(bucket);
  // Rows 0 and 1 are banned in turn, so two candidates are the least this test can work with.
  ASSERT_GE(candidates.size(), 2u);
  // Banned before the list opens, to show that new rows read the current deck and do not wait for
  // its next change.
  Ban({candidates[0]});
  RoleClick(bucket);
  Frame();
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(container->GetRoleListBucket(), bucket);
  EXPECT_TRUE(popups->IsRoleListPopupOpen);
  EXPECT_EQ(Open()->transform()->parent(), popups->DefaultRoleListPopupAnchor.Get()) << "no panel offers an anchor";
  EXPECT_EQ(Open()->randomRoleListController->Roles(), candidates);
  auto rows = Rows();
  ASSERT_EQ(rows.size(), candidates.size());
  EXPECT_TRUE(rows[0]->Banned());
  // Searching backwards from position 0 can match only at the start, so this checks that the label
  // begins with the grey colour tag.
  EXPECT_EQ(rows[0]->RoleNameLabel->text().rfind("<color=#8C8C8C>", 0), 0u);
  EXPECT_FALSE(rows[1]->Banned());

  // The rows fetched earlier are kept and no frame runs, so the open list must update its existing
  // rows as soon as the deck is set.
  Ban({candidates[1]});
  EXPECT_FALSE(rows[0]->Banned()) << "unbanning restores the row at once";
  EXPECT_TRUE(rows[1]->Banned());

  // A candidate's click goes out as a role click; with a shift held it is a mention.
  std::vector<RoleClickData> clicks;
  // The callback writes to clicks by reference, which is why clicks is declared first and outlives
  // the subscription handle.
  auto listening = GameServices::Instance().Interface().OnRoleClicked.OnChanged.Subscribe(
      [&](const RoleClickData& click) { clicks.push_back(click); });
  rows[1]->OnRoleButtonClick(PointerButton::Left, {true, false, false, false});
  // A plain right click on a candidate must send nothing, so the count below stays at the one
  // click from the left button.
  rows[1]->OnRoleButtonClick(PointerButton::Right, {});
  ASSERT_EQ(clicks.size(), 1u);
  EXPECT_EQ(clicks[0].role, candidates[1]);
  EXPECT_TRUE(clicks[0].isMention);
  EXPECT_EQ(clicks[0].popupOwner, nullptr);
  Frame();
  EXPECT_NE(Open(), nullptr) << "a candidate keeps the list open";
}

TEST_F(RandomRoleListTest, TheListFollowsTheOpenPanelAndClosesOnOtherClicks) {
  ASSERT_NE(container, nullptr);
  GameInterfaceService& hub = GameServices::Instance().Interface();
  RoleClick(Role::ZERA_INVESTIGATIVE);
  Frame();
  ASSERT_NE(Open(), nullptr);
  hub.IsChatLogOpen.Set(true);
  // The open popup is moved to the new anchor in place; it is not closed and opened again.
  popups->UpdateRoleListPopupAnchor();
  EXPECT_EQ(Open()->transform()->parent(), chatLogAnchor);

  RoleClick(Role::ANY);
  Frame();
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(container->GetRoleListBucket(), Role::ANY) << "another bucket replaces the list";
  // Counting the controllers after a frame shows that the replaced popup is really gone and not
  // just no longer referenced by the container.
  EXPECT_EQ(platform::Object::FindObjectsOfType<RoleListPopupController>().size(), 1u);

  RoleClick(Role::ANY);
  Frame();
  EXPECT_EQ(Open(), nullptr) << "the same bucket closes it";
  EXPECT_FALSE(popups->IsRoleListPopupOpen);

  RoleClick(Role::ZERA_INVESTIGATIVE);
  // No frame runs between the two clicks, so this one must already find the list that the first
  // has just opened.
  RoleClick(Role::HEXMASTER);
  Frame();
  EXPECT_EQ(Open(), nullptr) << "a role that is not a candidate closes it";

  RoleClick(Role::ZERA_INVESTIGATIVE);
  // Any player click closes the list, even one with default data, and Open() is null at once
  // without a frame.
  hub.BroadcastPlayerClicked(PlayerClickData{});
  EXPECT_EQ(Open(), nullptr);
  RoleClick(Role::ZERA_INVESTIGATIVE);
  SetGamePhase(GamePhase::PICK_NAMES);
  EXPECT_EQ(Open(), nullptr);
  // A phase change must reset the bucket too. If it stayed set, the next click on that bucket
  // could be taken for a closing one.
  EXPECT_EQ(container->GetRoleListBucket(), Role::NONE);
}

}  // namespace
