// The interface hub's click bookkeeping and overlay list, the HUD broadcast services, and the
// interactables' bed and teleporter rules.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/game/CastService.h"
#include "client/game/GameInterfaceService.h"
#include "client/game/HudMessageService.h"
#include "client/game/InteractablesService.h"
#include "client/shell/HomeLocalizationService.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"
#include "platform/core/GameObject.h"
#include "tests/support/CapturingLogger.h"
#include "tests/support/EngineScope.h"
#include "tests/support/TestEnv.h"

namespace {

// Exercises small services that pass interface events on to subscribers, and the rules that decide
// who lies in a bed and which teleporters are offered. The hub stores the last click and hands
// each new one on together with its predecessor, and it tracks overlays and block elements by
// pointer. The HUD services only broadcast, so a listener has to subscribe beforehand. The bed
// tests use a small character component that remembers what it is interacting with.
TEST(GameInterfaceServiceTest, ClicksCarryThePreviousClickAndAreToldEvenWhenRepeated) {
  GameInterfaceService hub;
  std::vector<PlayerClickData> players;
  std::vector<RoleClickData> roles;
  std::vector<KeywordClickData> keywords;
  // Declared after the hub and the vectors, so it is destroyed before them and no callback
  // outlives what it captures.
  platform::SubscriptionSet subscriptions;
  subscriptions += hub.OnPlayerClicked.OnChanged.Subscribe([&](const PlayerClickData& d) { players.push_back(d); });
  subscriptions += hub.OnRoleClicked.OnChanged.Subscribe([&](const RoleClickData& d) { roles.push_back(d); });
  subscriptions += hub.OnKeywordClicked.OnChanged.Subscribe([&](const KeywordClickData& d) { keywords.push_back(d); });

  // Before any click the stored values are valid records.
  EXPECT_EQ(hub.OnPlayerClicked.Data().prevPosition, -1);
  EXPECT_TRUE(hub.OnRoleClicked.Data().allowAdd);
  EXPECT_EQ(hub.OnKeywordClicked.Data().id, -1);
  EXPECT_EQ(hub.OnDockMenuClicked.Data().button, PointerButton::Right);

  PlayerClickData click;
  click.discussionPlayerState.position = 4;
  hub.BroadcastPlayerClicked(click);
  // The same object is sent again with a new seat. The hub fills in the previous position itself,
  // so the second record carries 4 from the first click.
  click.discussionPlayerState.position = 9;
  hub.BroadcastPlayerClicked(click);
  ASSERT_EQ(players.size(), 2u);
  EXPECT_EQ(players[0].prevPosition, 0);  // the initial empty player's position
  EXPECT_EQ(players[1].prevPosition, 4);

  RoleClickData role;
  role.role = static_cast<Role>(5);
  hub.BroadcastRoleClicked(role);
  // An identical second click must still raise, now with the role itself as its predecessor.
  hub.BroadcastRoleClicked(role);
  ASSERT_EQ(roles.size(), 2u);
  EXPECT_EQ(roles[0].prevRole, Role::NONE);
  EXPECT_EQ(roles[1].prevRole, role.role);

  KeywordClickData keyword;
  keyword.id = 12;
  hub.BroadcastKeywordClicked(keyword);
  ASSERT_EQ(keywords.size(), 1u);
  // The predecessor is the id stored before any click, which is -1.
  EXPECT_EQ(keywords[0].prevId, -1);
}

TEST(GameInterfaceServiceTest, OverlaysAndBlockElementsAreListedAsTheyComeAndGo) {
  GameInterfaceService hub;
  // Bare addresses that serve only as identities. The hub may store and compare them but must
  // never read through them.
  auto* a = reinterpret_cast<BaseCinematicOverlayController*>(0x10);
  auto* b = reinterpret_cast<BaseCinematicOverlayController*>(0x20);
  int added = 0;
  int removed = 0;
  platform::SubscriptionSet subscriptions;
  subscriptions += hub.OnFullScreenOverlayAdded.Subscribe([&](BaseCinematicOverlayController*) { ++added; });
  subscriptions += hub.OnFullScreenOverlayRemoved.Subscribe([&](BaseCinematicOverlayController*) { ++removed; });

  hub.FullScreenUIAdded(a);
  // The same overlay may be listed twice, and each call raises the added event.
  hub.FullScreenUIAdded(a);
  hub.FullScreenUIAdded(b);
  EXPECT_TRUE(hub.HasFullScreenUI());
  hub.FullScreenUIRemoved(a);  // every entry of it
  EXPECT_EQ(hub.fullscreenUIs(), (std::vector<BaseCinematicOverlayController*>{b}));
  hub.FullScreenUIRemoved(a);  // not listed: still raised
  EXPECT_EQ(removed, 2);
  // Empties the list without raising the removed event, so the count below stays at the 2 from the
  // single removals.
  hub.FullScreenUIRemoveAll();
  EXPECT_FALSE(hub.HasFullScreenUI());
  EXPECT_EQ(added, 3);
  EXPECT_EQ(removed, 2);

  struct Left : IBlockElement {
    BlockElementLocation blockLocation() const override { return BlockElementLocation::Left; }
  } element;
  int broadcasts = 0;
  subscriptions += hub.BlockElements.OnChanged.Subscribe([&](const std::vector<IBlockElement*>&) { ++broadcasts; });
  hub.AddBlockElement(&element);
  // Duplicates are accepted here as well, giving two entries for one element.
  hub.AddBlockElement(&element);
  EXPECT_EQ(hub.BlockElements.Data().size(), 2u);
  hub.RemoveBlockElement(&element);
  hub.RemoveBlockElement(&element);
  hub.RemoveBlockElement(&element);  // not listed: still re-raised
  EXPECT_TRUE(hub.BlockElements.Data().empty());
  // Every call raises, whether or not it changes the list: two adds and three removals make 5.
  EXPECT_EQ(broadcasts, 5);

  EXPECT_EQ(hub.CreateNameTag(), nullptr);
  EXPECT_EQ(hub.CreateInteractablePopup(), nullptr);
  EXPECT_EQ(hub.rightSideUIs.size(), 11u);
  EXPECT_EQ(InterfaceTriggerName(InterfaceTrigger::TOGGLE_F_AND_N), "TOGGLE_F_AND_N");
}

TEST(HudServicesTest, MessagesAndTimersReachTheListenersAsAsked) {
  testsupport::CapturingLogger logger;
  HudMessageService messages;
  HudTimerService timers;
  messages.Init(logger);
  timers.Init(logger);
  EXPECT_TRUE(logger.Has(testsupport::Level::Info, "Initializing HudTimerService..."));

  // Messages are not kept for later listeners, so the list filled after subscribing holds only the
  // second one.
  messages.ShowMessage("nobody listens", 2, false, false, HudMessageType::Info);  // lost, and harmless
  std::vector<HudMessage> shown;
  std::vector<HudTimer> set;
  int hidden = 0;
  platform::SubscriptionSet subscriptions;
  subscriptions += messages.OnHudMessageSent.Subscribe([&](const HudMessage& m) { shown.push_back(m); });
  subscriptions += timers.OnHudTimerSet.Subscribe([&](const HudTimer& t) { set.push_back(t); });
  subscriptions += timers.OnHudTimerHide.Subscribe([&] { ++hidden; });

  messages.ShowMessage("GUI_RECONNECT_MESSAGE_0", 8, true, true, HudMessageType::Warning, "Icons/Wifi");
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].Text, "GUI_RECONNECT_MESSAGE_0");
  EXPECT_EQ(shown[0].Duration, 8);
  EXPECT_TRUE(shown[0].Interrupt);
  EXPECT_TRUE(shown[0].RetainUntilNextMessage);
  EXPECT_EQ(shown[0].MessageType, HudMessageType::Warning);
  EXPECT_EQ(shown[0].MessageSprite, "Icons/Wifi");

  timers.SetTimer(HudTimerType::SeeingDoubleSpell, 30);
  timers.HideTimer();
  ASSERT_EQ(set.size(), 1u);
  // No string table holds the label: the label is empty, never the key itself.
  EXPECT_EQ(set[0].TimerTypeText, "");
  // The key is the prefix GUI_TIMER_ followed by the type's name in capitals, without separators
  // between its words.
  EXPECT_EQ(HudTimer::LabelKey(HudTimerType::SeeingDoubleSpell), "GUI_TIMER_SEEINGDOUBLESPELL");
  EXPECT_EQ(set[0].Duration, 30);
  EXPECT_EQ(hidden, 1);
}

// A character reduced to a seat and the guid it is using, with -1 for none. Being a component, it
// can be destroyed with its game object.
class Sleeper : public platform::Component, public IHxmCharacterSeam {
 public:
  int32_t seat = 0;
  int32_t interactingWith = -1;
  int32_t position() const override { return seat; }
  bool IsInteractingWith(int32_t guid) const override { return interactingWith == guid; }
  void StopInteractingWith(int32_t guid) override {
    // Ignores a request about another object, so clearing one bed can't pull a character out of a
    // different one.
    if (interactingWith == guid) interactingWith = -1;
  }
};

TEST(HudServicesTest, ATimerLabelIsItsTextAndAMissingTextIsLoggedByItsKey) {
  // Starts from an empty string table, so that the one entry loaded next is the only label that
  // can be found.
  Service::ResetForTests();
  ASSERT_TRUE(Service::Home().LocalizationService().LoadStringTableText(
      R"(<StringTable><Entry key="GUI_TIMER_VOTING">Voting</Entry></StringTable>)"));
  struct Case {
    HudTimerType type;
    const char* label;
    const char* warning;  // empty: none
  };
  const Case cases[] = {
      {HudTimerType::Voting, "Voting", ""},
      {HudTimerType::HexSpell, "", "No text for the timer label GUI_TIMER_HEXSPELL; the label is left empty."},
  };
  for (const Case& c : cases) {
    // A new capture for each case keeps the warning of one label out of the next one's list.
    testsupport::PlatformLogCapture logs;
    const HudTimer timer(c.type, 10);
    EXPECT_EQ(timer.TimerTypeText, c.label) << HudTimer::LabelKey(c.type);
    std::vector<std::string> warnings;
    for (const auto& line : logs.lines)
      if (line.level == platform::LogLevel::Warning) warnings.push_back(line.text);
    // An empty expected text means no warning at all; otherwise exactly one is allowed. Its text
    // names the key, which is the only trace of a label left empty.
    EXPECT_EQ(warnings, *c.warning ? std::vector<std::string>{c.warning} : std::vector<std::string>{});
  }
  // The home services are shared by the process, and a loaded label would change the results of
  // tests that expect none.
  Service::ResetForTests();
}

TEST(InteractablesServiceTest, ABedKeepsOnlyTheOccupantTheServerNames) {
  testsupport::EngineScope engine;
  CastService cast;
  std::vector<Sleeper*> sleepers;
  for (int32_t seat : {3, 7, 9}) {
    auto* sleeper = platform::GameObject::Create("Character " + std::to_string(seat)).AddComponent<Sleeper>();
    sleeper->seat = seat;
    // Seats 3 and 7 both use bed 42, while seat 9 uses 555 and must be left alone.
    sleeper->interactingWith = seat == 9 ? 555 : 42;  // 9 is in another bed
    cast.AddSpawnedCharacter(*sleeper);
    sleepers.push_back(sleeper);
  }
  InteractableObservation bed;
  bed.observationStatus = ObservationStatus::STARTED;
  bed.Data->guid = 42;
  bed.Data->interactableType = InteractableType::Bed;
  // The state is a bit mask of seats: 8 for seat 3 plus 128 for seat 7 gives 136. With two bits
  // set the lower seat counts as the occupant, so seat 7 is sent away although its bit is set.
  bed.Data->state = (1 << 3) | (1 << 7);
  EXPECT_EQ(InteractablesService::BedOccupant(bed), 3);
  InteractablesService::HandleBedObservation(bed, cast);
  EXPECT_EQ(sleepers[0]->interactingWith, 42);
  EXPECT_EQ(sleepers[1]->interactingWith, -1);
  EXPECT_EQ(sleepers[2]->interactingWith, 555);

  // A bed no longer active sends everyone in it away; a destroyed character is skipped.
  platform::Object::DestroyImmediate(sleepers[2]->gameObject());
  // The state bits are unchanged; the STOPPED status alone makes the occupant -1, which sends seat
  // 3 away too.
  bed.observationStatus = ObservationStatus::STOPPED;
  EXPECT_EQ(InteractablesService::BedOccupant(bed), -1);
  InteractablesService::HandleBedObservation(bed, cast);
  EXPECT_EQ(sleepers[0]->interactingWith, -1);
  // Three characters were added, and the destroyed one is no longer returned.
  EXPECT_EQ(cast.GetSpawnedCharacters().size(), 2u);

  // A new game forgets the last game's characters.
  cast.Start();
  EXPECT_TRUE(cast.GetSpawnedCharacters().empty());
}

TEST(InteractablesServiceTest, TeleportersCanLeaveOutTheAskingOne) {
  InteractableObservation g, h, bed;
  g.Data->guid = 1;
  g.Data->interactableType = InteractableType::Teleporter;
  h.Data->guid = 2;
  h.Data->interactableType = InteractableType::Teleporter;
  bed.Data->guid = 3;
  bed.Data->interactableType = InteractableType::Bed;
  // The bed sits between the teleporters to show that filtering goes by type and not by place in
  // the list.
  const std::vector<const InteractableObservation*> stored = {&g, &bed, &h};
  // With the flag set, the teleporter whose guid is 1 is left out and only guid 2 remains. With it
  // unset the guid has no effect and both are returned.
  const auto others = InteractablesService::GetTeleporterInteractables(stored, true, 1);
  ASSERT_EQ(others.size(), 1u);
  EXPECT_EQ(others[0].guid, 2);
  EXPECT_EQ(InteractablesService::GetTeleporterInteractables(stored, false, 1).size(), 2u);
}

}  // namespace
