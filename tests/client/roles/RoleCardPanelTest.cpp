// The local player's card on its canvas in a game set up directly: it redraws from the
// identity and the role card observation (title, gauges, info buttons and frame, pips, the
// special-ability button, stamps), tells each change in one line, and its container opens by
// trigger and steps aside for the death announcements.

#include "client/game/GameModelWrites.h"
#include "client/roles/RoleCardPanel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/game/GameObservations.h"
#include "client/game/GameServices.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"
#include "tests/client/roles/RolesTestSupport.h"

namespace {

// Checks the role card by writing an identity and role card observations into the game state, then
// reading the widgets and the text lines the panel reports. The first fixture builds the card on
// its canvas with a one-entry display table for this role and replaces the platform, quality and
// keep-open hooks, so a test can steer them. Its tests cover redrawing, the special ability button
// and stamps, the power level counters, and the container's opening and closing. A second,
// separate fixture checks the image swapper, which picks a good or evil sprite from roles,
// identities, kill records and known factions.
constexpr Role kRole = Role::TAVERNKEEPER;

struct RoleCardPanelTest : rolestest::RoleFixture {
  RoleCardPanelTest() {
    sim()->myPosition = 2;
    elements = OnCanvas<RoleCardElementsPanel>(HudCanvas::RoleCardElementsCanvas);
    card = elements ? elements->card.Get() : nullptr;
    // A constructor cannot use the fatal ASSERT macros, so it stops here when the canvas gave no
    // panel or card, and each test asserts both pointers before touching them.
    if (!elements || !card) return;
    // Each text and icon in the table is a different literal, so a check on the drawn text also
    // tells which field it came from.
    auto table = std::make_shared<UIRoleData>();
    UIRoleDataInstance entry;
    entry.role = kRole;
    entry.roleDesc = "DESC";
    entry.abilityIcon = "ability";
    entry.abilityText = "ABILITY";
    entry.attributeIcon = "attribute";
    entry.attributeText = "ATTRIBUTE";
    table->roleDataList.push_back(entry);
    table->generalData.abilityIcon2 = "necronomicon";
    card->roleData = table;
    card->isMobilePlatform = elements->isMobilePlatform = [] { return false; };
    // This hook and keepUIOpen read the fixture's members at each call, so a test can change the
    // member halfway through without installing a new hook.
    card->qualityLevel = [this] { return quality; };
    elements->keepUIOpen = [this] { return keepUIOpen; };
    lines_ = RoleCardPanel::OnCardShown().Subscribe([this](const std::string& line) { lines.push_back(line); });
    // The frame runs after the table and hooks are in place, so whatever the panels do on it
    // already uses them.
    Frame();
  }

  void SetIdentity(Role role) {
    auto identity = std::make_shared<PlayerIdentityData>();
    identity->position = 2;
    identity->role = role;
    identity->faction = FactionType::ZERA;
    GameModelWrites::Of(sim()->myIdentity).Set(identity);
  }
  // Stores a fresh copy, so a test can go on editing its own RoleCardData without changing what
  // the store holds; this lets the panel compare old and new data. The status is set back to
  // UPDATED on each call, which also undoes an earlier STOPPED.
  void SetCard(const RoleCardData& data) {
    store().roleCardObservation.Data = std::make_shared<RoleCardData>(data);
    store().roleCardObservation.observationStatus = ObservationStatus::UPDATED;
    store().roleCardObservation.Broadcast();
  }
  // Attack 1 and defense 2 are fixed, which the gauges show as 0.33 and 0.66. A total of -1 stands
  // for unlimited uses.
  static RoleCardData Card(int32_t uses, int32_t left) {
    RoleCardData data;
    data.roleId = static_cast<int32_t>(kRole);
    data.normalAbilityTotal = uses;
    data.normalAbilityRemaining = left;
    data.attack = 1;
    data.defense = 2;
    return data;
  }
  // The kinds of the info buttons shown, in order, and the frame's sprite.
  std::string Layout() const {
    std::string out;
    // An inactive button gets a "?" after its number, so a button that exists but is hidden makes
    // the comparison with the expected layout fail.
    for (const auto& button : card->roleInfoButtons)
      out += std::to_string(static_cast<int>(button->kind)) + (button->gameObject()->activeSelf() ? "" : "?") + " ";
    return out + card->infoSlot->sprite()->name();
  }
  // A null object counts as not shown, so a false result does not prove that the object exists.
  bool Shown(platform::GameObject* object) const { return object && object->activeSelf(); }
  std::string Title() const { return card->roleNameText->text(); }

  RoleCardElementsPanel* elements = nullptr;
  RoleCardPanel* card = nullptr;
  int32_t quality = 3;
  bool keepUIOpen = false;
  std::vector<std::string> lines;

 private:
  // Declared after lines, so it is destroyed first: the callback captures the fixture and appends
  // to that vector.
  platform::Subscription lines_;
};

TEST_F(RoleCardPanelTest, TheCardRedrawsFromTheIdentityAndTheRoleCard) {
  ASSERT_TRUE(elements && card);
  SetIdentity(kRole);
  SetCard(Card(3, 3));
  EXPECT_NE(Title().find("GUI_ROLENAME_" + std::to_string(static_cast<int>(kRole))), std::string::npos) << Title();
  EXPECT_FLOAT_EQ(card->attackIcon->fillAmount(), 0.33f);
  EXPECT_FLOAT_EQ(card->attackGlow->fillAmount(), 0.33f);
  EXPECT_FLOAT_EQ(card->defenseIcon->fillAmount(), 0.66f);
  EXPECT_FLOAT_EQ(card->defenseGlow->fillAmount(), 0.66f);
  // Kinds 0 and 2 are the ability and the attribute; two buttons take the frame sprite ending in
  // 2.
  EXPECT_EQ(Layout(), "0 2 RoleCard/InfoSlots2");
  ASSERT_NE(card->pips.Get(), nullptr);
  EXPECT_EQ(card->pips->pips.size(), 3u) << "the first ability's button is the one of three uses";

  // Hovering a button shows its text; the description comes back on roll-out only at the
  // lowest quality.
  card->roleInfoButtons[1]->PointerEnter();
  EXPECT_EQ(card->roleDescText->text(), "ATTRIBUTE");
  EXPECT_TRUE(Shown(card->roleDescGO.Get()));
  card->OnRollOut();
  EXPECT_FALSE(Shown(card->roleDescGO.Get()));
  // The hook reads this member on the next roll-out, so the same call that hid the description at
  // quality 3 now restores "DESC".
  quality = 0;
  card->OnRollOut();
  EXPECT_EQ(card->roleDescText->text(), "DESC");
  EXPECT_TRUE(Shown(card->roleDescGO.Get()));

  // A use spent empties the last pip; the Necronomicon adds its button after the attribute.
  SetCard(Card(3, 2));
  std::vector<int> states;
  for (const auto& pip : card->pips->pips)
    states.push_back(pip->gameObject()->GetComponent<platform::Animator>()->GetInteger("State"));
  // With 2 of 3 uses left the pips read 1, 1, 0: they are emptied from the end, and the state is
  // read from each pip's animator.
  EXPECT_EQ(states, (std::vector<int>{1, 1, 0}));
  RoleCardData necro = Card(-1, 0);
  necro.powerUp = POWER_UP_TYPE::NECRONOMICON;
  necro.modifier = ROLE_MODIFIER::TRAITOR;
  SetCard(necro);
  // Kind 3, the Necronomicon, is the third button, so the frame changes to the sprite for three
  // slots.
  EXPECT_EQ(Layout(), "0 2 3 RoleCard/InfoSlots3");
  EXPECT_EQ(card->pips.Get(), nullptr) << "the unlimited template has no pips";
  EXPECT_NE(Title().find("GUI_ROLENAME_202"), std::string::npos);

  const std::string name = "GUI_ROLENAME_" + std::to_string(static_cast<int>(kRole));
  // Three card updates give exactly three lines. The identity set before the first card, the
  // hovering and the roll-outs add none. The modifier's name follows the role in brackets, and a
  // total of -1 prints "unlimited" instead of a fraction.
  EXPECT_EQ(lines, (std::vector<std::string>{name + " attack 1 defense 2 uses 3/3", name + " attack 1 defense 2 uses 2/3",
                                             name + " (GUI_ROLENAME_202) attack 1 defense 2 uses unlimited"}));
}

TEST_F(RoleCardPanelTest, TheSpecialAbilityButtonFollowsOnlyItsOwnFieldsAndTheStampsTheDeath) {
  ASSERT_TRUE(elements && card);
  auto* special = dynamic_cast<StandInSpecialAbilityPanel*>(card->specialAbilityPanel);
  ASSERT_NE(special, nullptr);
  SetIdentity(kRole);
  RoleCardData data = Card(1, 1);
  SetCard(data);
  EXPECT_FALSE(card->SpecialAbilityShown());
  EXPECT_EQ(special->timesSet, 0);

  data.specialAbilityAvailable = true;
  data.specialAbilityTotal = 2;
  data.specialAbilityRemaining = 2;
  SetCard(data);
  EXPECT_TRUE(card->SpecialAbilityShown());
  EXPECT_EQ(special->timesSet, 1);
  EXPECT_EQ(special->role, kRole);
  // Sending identical data and then raising only the attack both leave the count at 1, since
  // neither touches a field the button follows.
  SetCard(data);
  data.attack = 3;
  SetCard(data);
  EXPECT_EQ(special->timesSet, 1) << "the same data, or a change of the gauges, leaves the button alone";
  data.specialAbilityRemaining = 1;
  SetCard(data);
  EXPECT_EQ(special->timesSet, 2);
  EXPECT_EQ(special->data.specialAbilityRemaining, 1);

  RoleCardPanelBackground* background = card->rolecardBG.Get();
  ASSERT_NE(background, nullptr);
  auto* scene = dynamic_cast<StandInRolecardBackground*>(background->rolecardBackgroundInstance);
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(scene->image->sprite()->name(), "Silhouette/" + std::string(RoleName(kRole)));
  EXPECT_EQ(background->currentFaction, FactionType::ZERA);
  EXPECT_FALSE(Shown(background->deadStamp.Get()));
  data.deadStatus = DEAD_STATUS::DEAD;
  SetCard(data);
  EXPECT_TRUE(Shown(background->deadStamp.Get()));
  EXPECT_FALSE(Shown(background->leftDeadStamp.Get()));
  // The death status does count as a change for the button: the earlier total of 2 becomes 3
  // although no special ability field moved.
  EXPECT_EQ(special->timesSet, 3);
  // The two stamps exclude each other, so moving from DEAD to LEFT_ZERA must also take the first
  // stamp off and not just add the second.
  data.deadStatus = DEAD_STATUS::LEFT_ZERA;
  SetCard(data);
  EXPECT_FALSE(Shown(background->deadStamp.Get()));
  EXPECT_TRUE(Shown(background->leftDeadStamp.Get()));
  ASSERT_FALSE(lines.empty());
  EXPECT_NE(lines.back().find("[left town]"), std::string::npos) << lines.back();

  data.specialAbilityAvailable = false;
  SetCard(data);
  EXPECT_FALSE(card->SpecialAbilityShown());
  store().roleCardObservation.observationStatus = ObservationStatus::STOPPED;
  data.specialAbilityAvailable = true;
  SetCard(data);
  // SetCard puts the status back to UPDATED, so STOPPED is set after it and broadcast directly.
  // The data still says the ability is available, which leaves the status as the only reason for
  // the button to be hidden.
  store().roleCardObservation.observationStatus = ObservationStatus::STOPPED;
  store().roleCardObservation.Broadcast();
  EXPECT_FALSE(card->SpecialAbilityShown()) << "a stopped card has no button";
}

TEST_F(RoleCardPanelTest, OnlyTheCurrentRolesPowerLevelCounterShowsAndOnlyWithAMaximum) {
  ASSERT_TRUE(elements && card);
  // Makes a counter under the card, wires its label by hand and registers it for the role. Its
  // object starts active, so a counter found inactive later was hidden by the panel.
  auto counter = [&](Role role) {
    platform::GameObject& object = platform::GameObject::Create("PowerLevel", *card->transform());
    auto* element = object.AddComponent<PowerLevelElement>();
    element->_abilityCounterText = object.AddComponent<platform::TextLabel>();
    card->powerLevelMap.push_back({role, element});
    return element;
  };
  PowerLevelElement* mine = counter(kRole);
  PowerLevelElement* other = counter(Role::HEXMASTER);
  SetIdentity(kRole);
  // No maximum is set here, so both counters must keep the active state they were created with,
  // even the one for another role.
  RoleCardData data = Card(0, 0);
  SetCard(data);
  EXPECT_TRUE(mine->gameObject()->activeSelf()) << "without a maximum nothing changes";
  EXPECT_TRUE(other->gameObject()->activeSelf());
  // A maximum of 3 turns the counters on: the current role's reads "1 / 3" and the Hexmaster's is
  // hidden.
  data.powerLevelMax = 3;
  data.powerLevelCurrent = 1;
  SetCard(data);
  EXPECT_TRUE(mine->gameObject()->activeSelf());
  EXPECT_EQ(mine->_abilityCounterText->text(), "1 / 3");
  EXPECT_FALSE(other->gameObject()->activeSelf());
  store().roleCardObservation.observationStatus = ObservationStatus::STOPPED;
  // The same data is broadcast again with only the status changed, so the maximum of 3 no longer
  // keeps the current role's counter visible.
  store().roleCardObservation.Broadcast();
  EXPECT_FALSE(mine->gameObject()->activeSelf()) << "a stopped card hides every counter";
}

TEST_F(RoleCardPanelTest, TheContainerTogglesByTriggerAndStepsAsideForTheAnnouncements) {
  ASSERT_TRUE(elements && card);
  GameInterfaceService& hub = GameServices::Instance().Interface();
  EXPECT_TRUE(elements->IsShowing()) << "a desktop card starts open";
  EXPECT_TRUE(hub.IsRoleCardOpen.Data());
  hub.OnTrigger.Raise(InterfaceTrigger::TOGGLE_ROLE_CARD);
  EXPECT_FALSE(elements->IsShowing());
  EXPECT_FLOAT_EQ(elements->panelCanvas->alpha(), 0);
  EXPECT_FALSE(hub.IsRoleCardOpen.Data());
  hub.OnTrigger.Raise(InterfaceTrigger::TOGGLE_CHAT);
  EXPECT_FALSE(elements->IsShowing()) << "other triggers do nothing on a desktop";
  // The card's own click toggles the same container as the trigger does, so it opens the card that
  // the trigger closed.
  card->ToggleRoleCardClick();
  EXPECT_TRUE(elements->IsShowing());
  EXPECT_TRUE(card->maximizeCardButtonGO->activeSelf());

  // A tip for another subject comes first, to show that the card reacts to its own tip and not to
  // each tutorial trigger.
  Service::Home().FTUE().RaiseOnTutorialTrigger(TutorialTip::Voting);
  EXPECT_FALSE(card->roleCardTutorialTip->activeSelf());
  Service::Home().FTUE().RaiseOnTutorialTrigger(TutorialTip::RoleCard);
  EXPECT_TRUE(card->roleCardTutorialTip->activeSelf());
  EXPECT_EQ(sounds.Played().back(), "Audio/UI/ClickSound.wav");

  // The container was open before the announcements and must be open again at the discussion, with
  // the hub's flag following it.
  SetGamePhase(GamePhase::PLAY, PlayPhase::WHO_DIED_AND_HOW);
  EXPECT_FALSE(elements->IsShowing());
  SetGamePhase(GamePhase::PLAY, PlayPhase::DISCUSSION);
  EXPECT_TRUE(elements->IsShowing());
  EXPECT_TRUE(hub.IsRoleCardOpen.Data());

  // Set before the phase change, because the container asks the hook when the announcements begin.
  keepUIOpen = true;
  SetGamePhase(GamePhase::PLAY, PlayPhase::WHO_DIED_AND_HOW);
  EXPECT_TRUE(elements->IsShowing()) << "kept open through the announcements";
}

TEST_F(RoleCardPanelTest, OnAPhoneOnlyTheRightSideTriggersCount) {
  ASSERT_TRUE(elements && card);
  elements->isMobilePlatform = [] { return true; };
  GameInterfaceService& hub = GameServices::Instance().Interface();
  // The container was opened as a desktop card during setup, so it is hidden first; the trigger
  // then has something to open.
  elements->Hide();
  hub.OnTrigger.Raise(InterfaceTrigger::TOGGLE_ROLE_CARD);
  EXPECT_TRUE(elements->IsShowing());
  for (InterfaceTrigger other : hub.rightSideUIs) {
    // The card's own trigger toggles it and was checked above. For each of the others the
    // container is shown again first, so that every trigger has to close it by itself.
    if (other == InterfaceTrigger::TOGGLE_ROLE_CARD) continue;
    elements->Show();
    hub.OnTrigger.Raise(other);
    EXPECT_FALSE(elements->IsShowing()) << platform::EnumToString(other);
  }
  SetGamePhase(GamePhase::PLAY, PlayPhase::WHO_DIED_AND_HOW);
  // The loop leaves the container hidden, so it is shown by hand before the phase is set again;
  // staying visible then means that the phase did not hide it.
  elements->Show();
  SetGamePhase(GamePhase::PLAY, PlayPhase::WHO_DIED_AND_HOW);
  EXPECT_TRUE(elements->IsShowing()) << "phones do not step aside for the announcements";
}

}  // namespace

namespace {

// Sets up one swapper with two named sprites, so a test can tell the chosen image by its name. The
// swapper is left following the local identity, which is its state until a test clears
// baseOnMyIdentity.
struct GoodEvilImageSwapperTest : rolestest::RoleFixture {
  GoodEvilImageSwapperTest() {
    platform::GameObject& object = platform::GameObject::Create("Swapper");
    object.AddComponent<platform::RectTransform>();
    swapper = object.AddComponent<GoodEvilImageSwapper>();
    swapper->targetImage = object.AddComponent<platform::Image>();
    swapper->goodSprite = platform::Sprite::Create("good", {1, 1});
    swapper->evilSprite = platform::Sprite::Create("evil", {1, 1});
    Frame();
  }
  std::string Shown() const {
    const auto& sprite = swapper->targetImage->sprite();
    // A swapper that has not picked an image yet reads "none", which matches neither sprite name.
    return sprite ? sprite->name() : "none";
  }
  static std::shared_ptr<KillRecord> Death(int32_t seat, Role role) {
    auto record = std::make_shared<KillRecord>();
    record->playerId = static_cast<uint8_t>(seat);
    record->playerRole = role;
    return record;
  }
  GoodEvilImageSwapper* swapper = nullptr;
};

TEST_F(GoodEvilImageSwapperTest, TheFactionPicksTheImageAndTheIdentityRulesWhileItIsFollowed) {
  auto identity = std::make_shared<PlayerIdentityData>();
  identity->role = Role::HEXMASTER;
  identity->faction = FactionType::COVEN;
  GameModelWrites::Of(sim()->myIdentity).Set(identity);
  EXPECT_EQ(Shown(), "evil") << "it follows the local identity";
  swapper->UpdateImage(Role::TAVERNKEEPER);
  EXPECT_EQ(Shown(), "good");
  // A Hexmaster's death would give the evil image if it counted, so staying on "good" shows that
  // the record was ignored. The overload taking a plain role, used just before, works even while
  // the identity is followed.
  swapper->UpdateImage(*Death(1, Role::HEXMASTER));
  EXPECT_EQ(Shown(), "good") << "kill records do not count while the identity is followed";

  swapper->baseOnMyIdentity = false;
  // Seat 1 is settled by its kill record, while seat 2 has a record with no role and ends on the
  // good image. Seat 3 has no record and falls back on its known Coven faction; seat 4 has neither
  // and also ends on the good image.
  GameModelWrites::Of(sim()->killRecords).Set({Death(1, Role::HEXMASTER), Death(2, Role::NONE)});
  KnownRolesAndFactions known;
  known[3] = {Role::POISONER, FactionType::COVEN};
  GameModelWrites::Of(sim()->knownRolesAndFactions).Set(known);
  struct Case {
    int32_t seat;
    std::string expected;
  };
  for (const Case& c : std::vector<Case>{{1, "evil"}, {2, "good"}, {3, "evil"}, {4, "good"}}) {
    SCOPED_TRACE(c.seat);
    // Without this, a lookup that left the image alone could pass on the result of the seat
    // before.
    swapper->UpdateImage(c.expected == "evil" ? Role::TAVERNKEEPER : Role::HEXMASTER);  // the other image first
    swapper->UpdateImage(c.seat);
    EXPECT_EQ(Shown(), c.expected);
  }
  // Seat 4 left the good image showing and this identity is a Coven one, so the image would turn
  // evil if the identity were still used.
  swapper->UpdateImage(*identity);
  EXPECT_EQ(Shown(), "good") << "an identity no longer counts once the swapper stops following it";
}

}  // namespace
