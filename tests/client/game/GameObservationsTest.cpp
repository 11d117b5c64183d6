// The observation store: merges by kind, seat and guid, the status rules (STARTED, UPDATED,
// STOPPED), events raised once per merge, the resynchronisation reset, the position change,
// and seats from the server that lie outside the player list.

#include "client/game/GameObservations.h"

#include <gtest/gtest.h>

#include "protocol/game/EventMessages.h"
#include "tests/client/game/GameModelFixture.h"

namespace gamemodel {
namespace {

// Tests feed observations into the store, directly or through the Feed helpers, and then read back
// the store, the simulation, the log and the counted world calls. A Counter counts raises from the
// point where it is declared, so its place in a test decides which events it covers.
class GameObservationsTest : public GameModelFixture {};

TEST_F(GameObservationsTest, SingletonKindsMergeIntoTheirStoredObservationWhateverTheStatus) {
  struct Case {
    ObservationStatus status;
  };
  // The store is not reset between the passes, so STARTED fills the daytime entry and UPDATED and
  // STOPPED merge over a filled one. STOPPED must not clear it. The counters are new in each pass,
  // so each status has to raise both events exactly once.
  for (Case c : {Case{ObservationStatus::STARTED}, Case{ObservationStatus::UPDATED}, Case{ObservationStatus::STOPPED}}) {
    Counter changed(store().daytime.OnChanged);
    Counter dataChanged(store().daytime.OnDataChanged);
    auto incoming = Make<DaytimeObservation>(c.status, [](DaytimeState& d) {
      d.daytimeType = DaytimeType::NIGHT;
      d.daynightNumber = 3;
    });
    incoming->serverTimestamp = platform::DateTime::FromDate(2026, 2, 3);
    store().HandleObservation(incoming);
    // This compares the record pointers, not their fields. After the merge the store and the
    // incoming observation share one record, so a later write through either would show in both.
    EXPECT_EQ(store().daytime.Data, incoming->Data) << "the record itself is taken over";
    EXPECT_EQ(store().daytime.observationStatus, c.status);
    EXPECT_EQ(store().daytime.serverTimestamp, incoming->serverTimestamp);
    EXPECT_EQ(changed.count, 1);
    EXPECT_EQ(dataChanged.count, 1);
  }
}

TEST_F(GameObservationsTest, TheMessageSetsStatusTimeStampAndReliabilityByDelivery) {
  auto observation = std::make_shared<AvatarObservation>();
  observation->Data->guid = 7;
  observation->Data->playerPosition = 2;
  ObservationMessage message(ObservationStatus::STARTED, observation);
  message.Timestamp = platform::DateTime::FromDate(2026, 5, 5);

  // One message is delivered twice and only the delivery method differs. The unreliable delivery
  // has to come first: after the reliable one guid 7 would already be stored, and the null check
  // could no longer show that unreliable avatars create nothing.
  store().HandleObservation(message, platform::net::DeliveryMethod::Sequenced);
  EXPECT_FALSE(observation->isReliable);
  EXPECT_EQ(observation->serverTimestamp, message.Timestamp);
  EXPECT_EQ(store().GetAvatarByGuid(7), nullptr) << "an unreliable avatar never creates one";

  store().HandleObservation(message, platform::net::DeliveryMethod::ReliableOrdered);
  EXPECT_TRUE(observation->isReliable);
  ASSERT_NE(store().GetAvatarByGuid(7), nullptr);
  EXPECT_EQ(store().GetAvatarByPosition(2)->guid, 7);
}

TEST_F(GameObservationsTest, AnUnknownTypeIsWarnedAndChangesNothing) {
  // A local kind whose type() names an observation type the store does not handle. OwnInfo only
  // fills the template's record parameter; the test expects the type to decide the outcome, not
  // the record.
  class PlayerLocation final : public Observation<OwnInfo> {
   public:
    ObservationType type() const override { return ObservationType::PLAYER_LOCATION; }
  };
  store().HandleObservation(std::make_shared<PlayerLocation>());
  EXPECT_TRUE(Logged(Level::Warning, "HandleObservation failed to handle PLAYER_LOCATION"));
  // A default-built message goes through the other overload and must also end in a warning. The
  // log is not cleared in between, so the expected total of 2 is one warning from each call.
  store().HandleObservation(ObservationMessage{}, platform::net::DeliveryMethod::ReliableOrdered);
  EXPECT_EQ(logger.Count(Level::Warning), 2u);
}

TEST_F(GameObservationsTest, PerSeatKindsMergeBySeatAndDropSeatsOutsideTheList) {
  struct Case {
    int32_t position;
    bool stored;
  };
  // The list holds 15 seats, so 0 and 14 are its two ends and 15 is the first seat past it. The
  // value -1 covers the lower side, where a check against the size alone could let a signed index
  // through.
  for (Case c : {Case{0, true}, Case{14, true}, Case{15, false}, Case{255, false}, Case{-1, false}}) {
    logger.Clear();
    Counter voted(sim->onSomeoneVoted);
    Feed<PlayerVotingObservation>(ObservationStatus::UPDATED, [&](PlayerVotingState& d) {
      d.playerPosition = c.position;
      d.targetPosition = 4;
    });
    Feed<PlayerEffectsObservation>(ObservationStatus::UPDATED, [&](PlayerEffects& d) {
      d.playerPosition = c.position;
      d.effects = {EffectType::HEXED};
    });
    Feed<PlayerCustomizationSelectionsObservation>(ObservationStatus::UPDATED, [&](PlayerCustomizationSelections& d) {
      d.playerPosition = c.position;
      d.skinId = 42;
    });
    // The vote event belongs to the merge: a seat that is dropped raises nothing. Discussion slots
    // behave differently, since their events are raised even for a seat outside the list.
    EXPECT_EQ(voted.count, c.stored ? 1 : 0) << c.position;
    if (c.stored) {
      EXPECT_EQ(store().playerVotingObservations[c.position].Data->targetPosition, 4);
      EXPECT_EQ(store().playerEffects[c.position].Data->effects.size(), 1u);
      EXPECT_EQ(store().GetCustomizations(c.position)->skinId, 42);
    } else {
      const std::string p = std::to_string(c.position);
      EXPECT_TRUE(Logged(Level::Warning, "HandlePlayerVotingObservation Failed to find observation at pos: " + p));
      EXPECT_TRUE(Logged(Level::Warning, "HandlePlayerEffectsObservation Failed to find observation at pos: " + p));
      // The expected text ends with a space after the seat number, unlike the two warnings above
      // it.
      EXPECT_TRUE(Logged(Level::Warning, "HandlePlayerCustomizationSelectionObservation Failed to find player id " + p + " "));
      EXPECT_EQ(store().GetCustomizations(c.position), nullptr);
    }
  }
  // The getters check the range themselves and answer null on both sides of the list, so a caller
  // may pass a seat straight from the server but has to test the result.
  EXPECT_EQ(store().GetDiscussionPlayer(15), nullptr);
  EXPECT_EQ(store().GetCustomizations(-1), nullptr);
}

TEST_F(GameObservationsTest, MenuChoicesMergeByKindAndUnknownKindsAreWarned) {
  Feed<MenuChoiceObservation>(ObservationStatus::UPDATED, [](MenuChoiceState& d) {
    d.choiceType = MenuChoiceType::NightAbility;
    d.choices = {3, 5};
  });
  // Vote was never fed and still has an entry, so the map is filled with the known kinds
  // beforehand and a merge looks its kind up instead of adding it. None has no entry, which is why
  // feeding it below gives a warning.
  EXPECT_EQ(store().menuChoiceObservations.at(MenuChoiceType::NightAbility)->Data->choices, (std::vector<int32_t>{3, 5}));
  EXPECT_TRUE(store().menuChoiceObservations.at(MenuChoiceType::Vote)->Data->choices.empty());
  Feed<MenuChoiceObservation>(ObservationStatus::UPDATED, [](MenuChoiceState& d) { d.choiceType = MenuChoiceType::None; });
  EXPECT_TRUE(Logged(Level::Warning, "HandleMenuChoicObservation Failed to find observation of type None"));
}

TEST_F(GameObservationsTest, DiscussionPlayersCountValidSlotsAndFollowTheOwnSeat) {
  // The own seat has to be known before the slots arrive, so that slot 4 is recognised as the
  // player's own and reaches myDiscussionPlayer while slot 5 does not.
  FeedOwnInfo(4);
  Counter updated(store().OnDiscussionPlayerUpdated);
  Counter valid(sim->validPlayerCount.OnChanged);
  FeedSlot(4, "Ann");
  FeedSlot(5, "Bo");
  // The repeated slot separates the value from the events: two distinct valid seats keep the count
  // at 2, while three handled slots raise each event three times.
  FeedSlot(5, "Bo");
  EXPECT_EQ(sim->validPlayerCount.Data(), 2);
  EXPECT_EQ(valid.count, 3) << "raised on every slot, also when unchanged";
  EXPECT_EQ(updated.count, 3);
  EXPECT_EQ(store().myDiscussionPlayer.Data->gameName, "Ann");

  // A seat outside the list is not merged, but the rest of the handling runs.
  FeedSlot(15, "Out");
  EXPECT_EQ(valid.count, 4);
  EXPECT_EQ(updated.count, 4);
}

TEST_F(GameObservationsTest, OwnInfoOutsideTheListIsStoredButNeverIndexes) {
  // Seat 1 gets a name first, so the checks below can tell whether a bad own position wrongly
  // picked up a stored slot.
  FeedSlot(1, "One");
  for (int32_t position : {255, -1, 15}) {
    logger.Clear();
    FeedOwnInfo(position);
    EXPECT_EQ(sim->myPosition, position) << "stored as received";
    EXPECT_NE(store().myDiscussionPlayer.Data->gameName, "One");
    EXPECT_TRUE(Logged(Level::Warning, "Own position " + std::to_string(position) +
                                           " is outside the player list; own slot not updated"));
  }
  // No new slot record is sent here. A valid own position is enough to bring the slot stored
  // earlier into myDiscussionPlayer.
  FeedOwnInfo(1);
  EXPECT_EQ(store().myDiscussionPlayer.Data->gameName, "One");
}

TEST_F(GameObservationsTest, APositionChangeIsQuietAndReannouncesEverySlotWhenItEnds) {
  FeedOwnInfo(1);
  auto avatar = [&](int32_t guid, int32_t position) {
    Feed<AvatarObservation>(ObservationStatus::STARTED, [&](AvatarState& d) {
      d.guid = guid;
      d.playerPosition = position;
    });
  };
  // An avatar is stored before the change begins, so the empty map afterwards shows that starting
  // the change clears it.
  avatar(10, 1);
  // The second argument marks the position change as running. It lasts until own info arrives
  // without the mark, as in the later FeedOwnInfo(3).
  FeedOwnInfo(1, true);
  EXPECT_TRUE(store().doingShuffle);
  EXPECT_TRUE(store().avatarByGuid.empty());

  Counter slotChanged(store().discussionPlayers[3].OnChanged);
  Counter updated(store().OnDiscussionPlayerUpdated);
  Counter valid(sim->validPlayerCount.OnChanged);
  FeedSlot(3, "Cy");
  EXPECT_EQ(slotChanged.count, 0) << "merged quietly";
  EXPECT_EQ(store().discussionPlayers[3].Data->gameName, "Cy");
  EXPECT_EQ(updated.count, 0);
  // The valid player count is the exception to the quiet merge: it is raised during the change as
  // well.
  EXPECT_EQ(valid.count, 1);

  avatar(11, 3);
  // Guid 12 arrives at the seat guid 11 already holds. Outside a position change that would delete
  // guid 11; here both stay, because seats can overlap for a while until all the new positions are
  // in.
  avatar(12, 3);
  EXPECT_EQ(cast.worldCalls.deleteByGuid, 0) << "no deletes while positions change";
  EXPECT_NE(store().GetAvatarByGuid(11), nullptr);
  // The avatars fed above may already have caused reliable updates, so the count is noted here and
  // compared later. Ending the change must add none.
  const int updatesBefore = cast.worldCalls.updateReliable;

  Counter shuffled(sim->OnPlayersShuffled);
  // Ending the change makes up for the silence: seat 3 raises the change it held back, and the
  // update event is raised once for each of the 15 seats, filled or not. The own seat moves from 1
  // to 3, so the own slot becomes "Cy".
  FeedOwnInfo(3);
  EXPECT_FALSE(store().doingShuffle);
  EXPECT_EQ(slotChanged.count, 1);
  EXPECT_EQ(updated.count, 15);
  EXPECT_EQ(shuffled.count, 1);
  EXPECT_EQ(cast.worldCalls.shuffled, 1);
  EXPECT_EQ(cast.worldCalls.lastShufflePosition, 3);
  EXPECT_EQ(cast.worldCalls.updateReliable, updatesBefore);
  EXPECT_EQ(store().myDiscussionPlayer.Data->gameName, "Cy");
}

TEST_F(GameObservationsTest, AvatarsReplaceOtherGuidsAtTheirSeatAndStopsRemoveTheSeat) {
  auto avatar = [&](ObservationStatus status, int32_t guid, int32_t position, int32_t zone = 0) {
    Feed<AvatarObservation>(status, [&](AvatarState& d) {
      d.guid = guid;
      d.playerPosition = position;
      d.zoneId = zone;
    });
  };
  Counter zone(store().OnUiAvatarChangedZone);
  avatar(ObservationStatus::STARTED, 1, 5, 2);
  EXPECT_EQ(zone.count, 1);
  avatar(ObservationStatus::UPDATED, 1, 5, 2);
  EXPECT_EQ(zone.count, 1) << "same zone, no event";
  // Guid 2 takes seat 5 from guid 1. The old guid leaves the guid map and is deleted from the
  // world once, and the zone event is raised because the seat goes from zone 2 to zone 3.
  avatar(ObservationStatus::STARTED, 2, 5, 3);
  EXPECT_EQ(zone.count, 2);
  EXPECT_EQ(store().GetAvatarByGuid(1), nullptr);
  EXPECT_EQ(cast.worldCalls.deleteByGuid, 1);
  EXPECT_EQ(cast.worldCalls.lastDeletedGuid, 1);
  EXPECT_EQ(store().GetAvatarByPosition(5)->guid, 2);
  EXPECT_TRUE(cast.worldCalls.lastShouldTeleport);

  // A stopped avatar removes the seat's entry even when it holds another guid.
  avatar(ObservationStatus::STOPPED, 9, 5);
  EXPECT_EQ(store().GetAvatarByPosition(5), nullptr);
  // The stop named guid 9 but cleared seat 5, where guid 2 stood. Guid 2 is still found by guid,
  // so the two maps can disagree after a stop, and code that needs both must check both.
  EXPECT_NE(store().GetAvatarByGuid(2), nullptr);

  // Ghosts keep maps of their own.
  Feed<GhostAvatarObservation>(ObservationStatus::STARTED, [](AvatarState& d) {
    d.guid = 30;
    d.playerPosition = 6;
  });
  // The second argument selects the ghost maps. The same guid is unknown among the living avatars,
  // so a lookup with the wrong flag finds nothing.
  EXPECT_NE(store().GetAvatarByGuid(30, true), nullptr);
  EXPECT_EQ(store().GetAvatarByGuid(30, false), nullptr);
  EXPECT_EQ(store().GetGhostAvatarByPosition(6)->guid, 30);

  // An avatar seat outside the list never indexes the zone list.
  avatar(ObservationStatus::STARTED, 40, 255, 1);
  EXPECT_TRUE(Logged(Level::Warning, "Failed to get avatar position 255 zone"));
}

TEST_F(GameObservationsTest, UnreliableAvatarsOnlyMoveKnownOnes) {
  Feed<AvatarObservation>(ObservationStatus::STARTED, [](AvatarState& d) {
    d.guid = 1;
    d.playerPosition = 2;
    d.zoneId = 4;
  });
  // The update differs from the stored avatar in zone, movement and location, to show which fields
  // an unreliable update may write. Movement and location are taken over, while the zone stays 4
  // and does not become 9.
  auto move = Make<AvatarObservation>(ObservationStatus::UPDATED, [](AvatarState& d) {
    d.guid = 1;
    d.playerPosition = 2;
    d.zoneId = 9;
    d.moving = true;
    d.location.x = 3.5f;
  });
  // The flag is set by hand because this overload receives no delivery method from which it could
  // be derived.
  move->isReliable = false;
  store().HandleObservation(move);
  EXPECT_TRUE(store().GetAvatarByGuid(1)->moving);
  EXPECT_FLOAT_EQ(store().GetAvatarByGuid(1)->location.x, 3.5f);
  EXPECT_EQ(store().GetAvatarByGuid(1)->zoneId, 4) << "the zone is copied only in the lobby";
  EXPECT_EQ(cast.worldCalls.movedUnreliably, 1);
}

TEST_F(GameObservationsTest, InteractablesAndBetsKeepTheFirstObservationOfAGuid) {
  auto first = Make<InteractableObservation>(ObservationStatus::STARTED, [](InteractableState& d) { d.guid = 5; });
  store().HandleObservation(first);
  auto second = Make<InteractableObservation>(ObservationStatus::UPDATED, [](InteractableState& d) {
    d.guid = 5;
    d.state = 3;
  });
  // The counter listens on the first observation object, because that object stays in the map and
  // raises the event. The second one only supplies its data, so a subscriber to the first keeps
  // receiving changes for guid 5.
  Counter stored(first->OnChanged);
  store().HandleObservation(second);
  EXPECT_EQ(store().interactableObservations.at(5), first);
  EXPECT_EQ(first->Data->state, 3);
  EXPECT_EQ(stored.count, 1);
  store().HandleObservation(Make<InteractableObservation>(ObservationStatus::STOPPED, [](InteractableState& d) { d.guid = 5; }));
  EXPECT_TRUE(store().interactableObservations.empty());

  // A stopped bet for a guid never stored raises its event and may set the splattable bet.
  FeedOwnInfo(2);
  Counter bets(store().OnBetInfoObservation);
  Counter splattable(store().splattableBet.OnChanged);
  // The owner seat equals the own seat set just above, which makes this the local player's bet.
  // Guid 8 was never stored, so the stop has nothing to remove, yet both events are still
  // expected.
  store().HandleObservation(Make<BetInfoObservation>(ObservationStatus::STOPPED, [](BetInfo& d) {
    d.guid = 8;
    d.ownerPosition = 2;
  }));
  EXPECT_TRUE(store().betObservationsByGuid.empty());
  EXPECT_EQ(bets.count, 1);
  EXPECT_EQ(splattable.count, 1);
}

TEST_F(GameObservationsTest, GameInfoStartedResetsAfterThePhaseHandlingAndUpdatedDoesNot) {
  Feed<DeadBodyObservation>(ObservationStatus::STARTED, [](DeadBodyState& d) { d.playerPosition = 3; });
  Feed<AvatarObservation>(ObservationStatus::STARTED, [](AvatarState& d) {
    d.guid = 1;
    d.playerPosition = 3;
  });
  Feed<GhostAvatarObservation>(ObservationStatus::STARTED, [](AvatarState& d) {
    d.guid = 2;
    d.playerPosition = 4;
  });
  Feed<InteractableObservation>(ObservationStatus::STARTED, [](InteractableState& d) { d.guid = 9; });
  Feed<BetInfoObservation>(ObservationStatus::STARTED, [](BetInfo& d) { d.guid = 10; });
  // The silhouette is the control for the reset: it is fed like the other kinds but must still be
  // there at the end.
  Feed<SilhouetteAvatarObservation>(ObservationStatus::STARTED, [](SilhouetteAvatarState& d) { d.guid = 11; });

  FeedGameInfo(ObservationStatus::UPDATED, GamePhase::PLAY, PlayPhase::DISCUSSION);
  EXPECT_EQ(store().deadBodyObservations.size(), 1u);

  // The subscriber notes how many avatars exist while the game info event is being raised. The
  // value 1 proves the reset runs after the phase handling; with the reset first it would read 0.
  size_t avatarsSeenByPhaseHandling = 0;
  auto subscription = store().gameInfo.OnDataChanged.Subscribe(
      [&](const std::shared_ptr<GameInfo>&) { avatarsSeenByPhaseHandling = store().avatarByGuid.size(); });
  FeedGameInfo(ObservationStatus::STARTED, GamePhase::PLAY, PlayPhase::DISCUSSION);
  EXPECT_EQ(avatarsSeenByPhaseHandling, 1u);
  EXPECT_TRUE(store().deadBodyObservations.empty());
  EXPECT_TRUE(store().avatarByGuid.empty());
  EXPECT_TRUE(store().avatarByPosition.empty());
  EXPECT_TRUE(store().ghostAvatarByGuid.empty());
  EXPECT_TRUE(store().stopOnResetAvatarObservations.empty());
  EXPECT_TRUE(store().interactableObservations.empty());
  EXPECT_TRUE(store().betObservationsByGuid.empty());
  EXPECT_EQ(store().silhouettesByGuid.size(), 1u) << "silhouettes are not part of the reset";
}

TEST_F(GameObservationsTest, OwnIdentityRaisesOnlyWhenItChanges) {
  // The server sends the identity again at phase changes; the role card must not replay for it.
  FeedOwnInfo(2);
  Counter identity(sim->myIdentity.OnChanged);
  const auto feed = [&](Role role) {
    Feed<PlayerIdentityObservation>(ObservationStatus::STARTED, [role](PlayerIdentityData& d) {
      d.position = 2;
      d.role = role;
      d.faction = FactionType::COVEN;
    });
  };
  feed(static_cast<Role>(3));
  EXPECT_EQ(identity.count, 1);
  feed(static_cast<Role>(3));
  EXPECT_EQ(identity.count, 1);
  // Only the role differs from the stored identity, with seat and faction the same, and that alone
  // has to raise the event.
  feed(static_cast<Role>(4));
  EXPECT_EQ(identity.count, 2);
  EXPECT_EQ(sim->myIdentity.Data()->role, static_cast<Role>(4));
}

TEST_F(GameObservationsTest, IdentityAndMapTriggersWriteTheSimulation) {
  FeedOwnInfo(2);
  Counter known(sim->knownRolesAndFactions.OnChanged);
  Feed<PlayerIdentityObservation>(ObservationStatus::STARTED, [](PlayerIdentityData& d) {
    d.position = 2;
    d.role = Role::UNKNOWN;
  });
  EXPECT_EQ(known.count, 0);
  EXPECT_EQ(sim->myIdentity.Data()->role, Role::UNKNOWN) << "own identity is set whatever the role";
  Feed<PlayerIdentityObservation>(ObservationStatus::STARTED, [](PlayerIdentityData& d) {
    d.position = 6;
    d.role = static_cast<Role>(3);
    d.faction = FactionType::ZERA;
  });
  EXPECT_EQ(known.count, 1);
  EXPECT_EQ(sim->knownRolesAndFactions.Data().at(6).second, FactionType::ZERA);
  Feed<PlayerIdentityObservation>(ObservationStatus::STOPPED, [](PlayerIdentityData& d) { d.position = 6; });
  EXPECT_TRUE(sim->knownRolesAndFactions.Data().empty());
  Feed<PlayerIdentityObservation>(ObservationStatus::STARTED, [](PlayerIdentityData& d) {
    d.position = 255;
    d.role = static_cast<Role>(3);
  });
  EXPECT_TRUE(sim->knownRolesAndFactions.Data().empty());
  // The two raises are the added seat 6 and its removal. The identity for seat 255 neither adds an
  // entry nor raises the event.
  EXPECT_EQ(known.count, 2);

  Counter triggers(sim->mapTriggers.OnChanged);
  auto trigger = [&](ObservationStatus status) {
    Feed<MapTriggerObservation>(status, [](MapTriggerData& d) { d.triggerType = MapTriggerType::DRAWBRIDGE_DOWN; });
  };
  // Traced through the set: STARTED adds the trigger and raises, UPDATED finds it present, the
  // first STOPPED removes it and raises, and the second STOPPED finds nothing. That makes 2 raises
  // from 4 records.
  trigger(ObservationStatus::STARTED);
  trigger(ObservationStatus::UPDATED);
  trigger(ObservationStatus::STOPPED);
  trigger(ObservationStatus::STOPPED);
  EXPECT_EQ(triggers.count, 2) << "raised only when the set changed";
}

}  // namespace
}  // namespace gamemodel
