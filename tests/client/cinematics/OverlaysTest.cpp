/*
 * Checks two ways the client presents a death: the account written line by line on a tombstone,
 * and the flash when the role card turns to dead. The first half raises phase messages for seat 3;
 * their lines pass through a timed queue, and a subscription copies each one into a list as it is
 * written. The wording depends on the kill record and the player's name, so a test sets those
 * before it sends the message. The second half broadcasts role card statuses and watches the scrim
 * and blood objects switch on and off.
 */
#include <gtest/gtest.h>

#include "client/cinematics/overlays/WhoDiedAndHowPanel.h"
#include "client/cinematics/overlays/YouDiedElementsController.h"
#include "client/game/GameModelWrites.h"
#include "client/ui/CanvasPanelRegistry.h"
#include "protocol/game/EventMessages.h"
#include "rules/observations/PlayerObservations.h"
#include "tests/client/cinematics/CinematicsFixture.h"

namespace cinematicstest {
namespace {

class WhoDiedAndHowTest : public CinematicsFixture {
 protected:
  WhoDiedAndHowTest() {
    LoadShippedTexts();
    AddCinematicPanels();
    auto& canvas = platform::GameObject::Create("WhoDiedAndHowPhaseCanvas");
    BuildCanvasPanels(HudCanvas::WhoDiedAndHowPhaseCanvas, canvas, false);
    panel = canvas.GetComponentInChildren<WhoDiedAndHowPanel>(true);
    // Whatever seat the panel asks for, it gets the fixture's one player, so a test renames the
    // victim by changing player.gameName.
    GameServices::Instance().Cast().discussionPlayer = [this](int32_t) { return &player; };
    player.valid = true;
    player.gameName = "Ann";
    lineSubscription = WhoDiedAndHowTombstonePanel::OnLineAdded().Subscribe([this](const std::string& l) { written.push_back(l); });
    env.engine.StepFrames(1);
  }
  // The lambda holds this fixture's address while the services are reached through a shared
  // instance, so it must be cleared before the player it points to is gone.
  ~WhoDiedAndHowTest() override { GameServices::Instance().Cast().discussionPlayer = nullptr; }

  // The 3 is the seat that Killed records, which is how an account finds its kill record. Wills
  // and notes travel in extra, and phaseTime is the length in seconds from which their closing
  // time is counted.
  void Send(WhoDiedAndHowSubphase subphase, float phaseTime = 10, std::string extra = {}) {
    WhoDiedAndHowPhaseMessage message(subphase, 3, phaseTime, 0, std::move(extra));
    Sim().whoDiedAndHow.Raise(message);
  }
  // Adds to the list and replaces nothing, so a test that wants another record for seat 3 clears
  // the list first.
  void Killed(Role role, std::vector<KilledByReason> reasons, FactionType faction = FactionType::ZERA) {
    auto record = std::make_shared<KillRecord>();
    record->playerId = 3;
    record->playerRole = role;
    record->playerFaction = faction;
    record->killedByReasons = std::move(reasons);
    GameModelWrites::Of(Sim().killRecords).Add(record);
  }

  WhoDiedAndHowPanel* panel = nullptr;
  DiscussionPlayerState player;
  std::vector<std::string> written;
  // Declared after written, so it is destroyed before the list its callback appends to.
  platform::Subscription lineSubscription;
};

TEST_F(WhoDiedAndHowTest, LinesAreWrittenOneAfterAnotherEachHoldingTheQueueForItsDelay) {
  ASSERT_NE(panel, nullptr);
  Killed(Role::SHERIFF, {KilledByReason::WEREWOLF_ATTACKED, KilledByReason::POISONED});
  Send(WhoDiedAndHowSubphase::WhoDied);
  env.engine.StepFrames(1);
  EXPECT_EQ(written, std::vector<std::string>{"Ann was found dead this morning."});
  // The opening line came one frame after the message. At about 1.9 s the second is still held
  // back, and at about 2.1 s it is out, so the opening holds the queue for roughly 2 s.
  env.engine.RunFor(1.9);
  EXPECT_EQ(written.size(), 1u);
  env.engine.RunFor(0.2);
  ASSERT_EQ(written.size(), 2u);
  EXPECT_EQ(written[1], Text("GUI_GAME_KILLED_BY_REASON_12"));
  env.engine.RunFor(2.1);
  ASSERT_EQ(written.size(), 3u);
  // The reasons keep the record's order: the first takes a KILLED_BY key and the next an
  // ALSO_KILLED_BY key.
  EXPECT_EQ(written[2], Text("GUI_GAME_ALSO_KILLED_BY_REASON_26"));
  // The role line, coloured for the faction.
  Send(WhoDiedAndHowSubphase::Role);
  env.engine.RunFor(2.1);
  ASSERT_EQ(written.size(), 4u);
  EXPECT_NE(written[3].find("Their role was "), std::string::npos) << written[3];
  EXPECT_NE(written[3].find("<color="), std::string::npos) << written[3];
  // Lines are joined by single newlines, with none after the last.
  EXPECT_EQ(panel->tombstonePanel->shownText,
            written[0] + "\n" + written[1] + "\n" + written[2] + "\n" + written[3]);

  // A new account clears the tombstone.
  Send(WhoDiedAndHowSubphase::WhoDied);
  env.engine.StepFrames(1);
  // written keeps the lines of the whole test, so the new opening is its fifth entry, index 4,
  // while the tombstone shows that line alone.
  EXPECT_EQ(panel->tombstonePanel->shownText, written[4]);
}

TEST_F(WhoDiedAndHowTest, OpeningAndRoleLinesByRecord) {
  struct Case {
    const char* what;
    bool hasRecord;
    Role role;
    std::vector<KilledByReason> reasons;
    // roleLine is the start of the expected line, and an empty one means that no role line may be
    // written. That holds without a record and also for a record without reasons, even though its
    // role is SHERIFF.
    std::string opening, second, roleLine;
  } cases[] = {
      {"no record", false, Role::NONE, {}, "Ann was found dead this morning.", Text("GUI_GAME_KILLED_BY_REASON_0"), ""},
      {"no reasons", true, Role::SHERIFF, {}, "Ann was found dead this morning.", Text("GUI_GAME_KILLED_BY_REASON_0"), ""},
      {"day kill", true, Role::STONED, {KilledByReason::HEX_BOMB}, "Ann has died.", Text("GUI_GAME_KILLED_BY_REASON_30"),
       Text("GUI_GAME_WHO_DIED_VICTIM_ROLE_STONED")},
      {"unknown", true, Role::UNKNOWN, {KilledByReason::COVEN_ATTACKED}, "Ann was found dead this morning.",
       Text("GUI_GAME_KILLED_BY_REASON_1"), Text("GUI_GAME_WHO_DIED_VICTIM_ROLE_UNKNOWN")},
      {"hidden", true, Role::HIDDEN, {KilledByReason::COVEN_ATTACKED}, "Ann was found dead this morning.",
       Text("GUI_GAME_KILLED_BY_REASON_1"), "Their role was hidden: "},
  };
  for (const Case& c : cases) {
    // Without this, the record of the previous case would still be there for the same seat.
    GameModelWrites::Of(Sim().killRecords).Set({});
    if (c.hasRecord) Killed(c.role, c.reasons);
    written.clear();
    Send(WhoDiedAndHowSubphase::WhoDied);
    // Sent straight after the account, so the role line has to wait its turn in the queue. Eight
    // seconds leave room for the three lines at about 2 s each.
    Send(WhoDiedAndHowSubphase::Role);
    env.engine.RunFor(8);
    ASSERT_GE(written.size(), 2u) << c.what;
    EXPECT_EQ(written[0], c.opening) << c.what;
    EXPECT_EQ(written[1], c.second) << c.what;
    if (c.roleLine.empty()) {
      EXPECT_EQ(written.size(), 2u) << c.what;
    } else {
      ASSERT_EQ(written.size(), 3u) << c.what;
      // rfind with position 0 can match at the start alone, so this is a prefix test and leaves
      // the coloured rest of the line open.
      EXPECT_EQ(written[2].rfind(c.roleLine, 0), 0u) << c.what << ": " << written[2];
    }
  }
}

// The name's own angle brackets are escaped, so a player cannot colour the account through the
// name.
TEST_F(WhoDiedAndHowTest, ANameWithMarkupIsWrittenAsText) {
  player.gameName = "<color=red>Bo</color>";
  Send(WhoDiedAndHowSubphase::WhoDied);
  env.engine.StepFrames(1);
  ASSERT_FALSE(written.empty());
  EXPECT_EQ(written[0], "&lt;color=red&gt;Bo&lt;/color&gt; was found dead this morning.");
}

TEST_F(WhoDiedAndHowTest, WillsAndNotesAreRedactedStoredAndClosedBeforeTheirSubphaseEnds) {
  Send(WhoDiedAndHowSubphase::LastWill, 10, "   ");
  env.engine.StepFrames(1);
  EXPECT_EQ(written.back(), Text("GUI_THERE_WAS_NO_WILL"));
  // count is used because operator[] would insert an empty will for seat 3 and so create what is
  // being ruled out.
  EXPECT_EQ(Sim().playerLastWills.count(3), 0u);

  Send(WhoDiedAndHowSubphase::LastWill, 10, "my <b>secret</b>");
  env.engine.RunFor(1.1);  // the line before holds the queue for its second
  EXPECT_EQ(written.back(), Text("GUI_THERE_WAS_A_WILL"));
  EXPECT_EQ(panel->lastWillPanel->readOnlyText->text(), "[REDACTED]");
  EXPECT_EQ(Sim().playerLastWills[3], "my <b>secret</b>") << "the raw will is kept";
  platform::CanvasGroup* will = panel->lastWillPanel->canvasGroup.Get();
  panel->OnLastWillReady();
  // Since the will was sent, 1.1 + 7.6 = 8.7 s have passed, and 9.1 s after the next run. The
  // closing point of 10 - 1 = 9 s lies between the two.
  env.engine.RunFor(7.6);
  EXPECT_GT(will->alpha(), 0.0f);
  env.engine.RunFor(0.4);
  EXPECT_EQ(will->alpha(), 0.0f) << "closed 1 s before the subphase's end";
  EXPECT_EQ(panel->currentState(), -1);
  EXPECT_TRUE(testsupport::HasLine(logs, "WhoDiedAndHowSubphase Timeout is over."));

  // A note of spaces is still a note; one left waiting when the subphase moves on stays open.
  Send(WhoDiedAndHowSubphase::DeathNote, 10, "  ");
  env.engine.RunFor(1.1);
  EXPECT_EQ(written.back(), Text("GUI_THERE_WAS_A_DEATHNOTE"));
  platform::CanvasGroup* note = panel->deathNotePanel->canvasGroup.Get();
  panel->OnDeathNoteReady();
  Send(WhoDiedAndHowSubphase::Next);
  // 1.1 + 9.0 = 10.1 s after the note was sent, its closing point at 9 s is past. The note stays
  // up because Next arrived first.
  env.engine.RunFor(9.0);
  EXPECT_GT(note->alpha(), 0.0f);
}

TEST_F(WhoDiedAndHowTest, TheTombstoneGrowsSmoothlyAndShrinksAtOnce) {
  WhoDiedAndHowTombstonePanel* stone = panel->tombstonePanel.Get();
  platform::RectTransform* rect = stone->tombstoneImage->rectTransform();
  env.engine.StepFrames(2);
  EXPECT_FLOAT_EQ(rect->sizeDelta().y, 460);
  stone->tombstoneHeightExtra = 900;
  env.engine.StepFrames(1);
  const float first = rect->sizeDelta().y;
  EXPECT_GT(first, 460);
  // One frame at 200 units a second is 200 / 60, about 3.33, so the first step ends at or below
  // 463.34, far from the height that 900 asks for.
  EXPECT_LT(first, 460 + 200.0f / 60 + 0.01f) << "never faster than its maximum speed";
  stone->tombstoneHeightExtra = 240;
  env.engine.StepFrames(1);
  EXPECT_FLOAT_EQ(rect->sizeDelta().y, 460);
}

class YouDiedTest : public CinematicsFixture {
 protected:
  YouDiedTest() {
    AddCinematicPanels();
    auto& canvas = platform::GameObject::Create("YouDiedElementsCanvas");
    BuildCanvasPanels(HudCanvas::YouDiedElementsCanvas, canvas, false);
    controller = canvas.GetComponentInChildren<YouDiedElementsController>(true);
    env.engine.StepFrames(1);
  }
  // Setting the field is a plain write; Broadcast is what hands it to the listeners. It goes out
  // even when the status has not changed, and the repeated DEAD below depends on that.
  void Card(DEAD_STATUS status) {
    Store().roleCardObservation.Data->deadStatus = status;
    Store().roleCardObservation.Broadcast();
  }
  bool Flashing() const { return controller->ScrimPanel->activeSelf(); }

  YouDiedElementsController* controller = nullptr;
};

// Going back to NONE matters: the day's DEAD was already taken in, so without the reset a later
// DEAD would not count as a change.
TEST_F(YouDiedTest, OnlyTheChangeToDeadAtNightFlashes) {
  ASSERT_NE(controller, nullptr);
  Show(GamePhase::PLAY, PlayPhase::DISCUSSION);
  Card(DEAD_STATUS::DEAD);
  EXPECT_FALSE(Flashing()) << "by day";
  Card(DEAD_STATUS::NONE);
  Show(GamePhase::PLAY, PlayPhase::NIGHT);
  Card(DEAD_STATUS::LEFT_ZERA);
  EXPECT_FALSE(Flashing()) << "leaving";
  Card(DEAD_STATUS::DEAD);
  EXPECT_TRUE(Flashing());
  EXPECT_TRUE(controller->BloodAnimGO->activeSelf());
  env.engine.RunFor(0.11);
  // Just after 0.1 s the scrim is near its full red at alpha 0.8; the tolerance of 0.02 allows for
  // the fade and frame rounding.
  EXPECT_NEAR(controller->scrimImage->color().a, 0.8f, 0.02f);
  EXPECT_FLOAT_EQ(controller->scrimImage->color().r, 1.0f);
  env.engine.RunFor(0.9);
  EXPECT_FALSE(Flashing());
  EXPECT_FLOAT_EQ(controller->scrimImage->color().a, 0.0f);
  // The same status again plays nothing.
  Card(DEAD_STATUS::DEAD);
  EXPECT_FALSE(Flashing());
  // The blood is looked at 0.11 + 0.9 + 9.1 = 10.11 s after the flash began, long after the scrim
  // has gone.
  env.engine.RunFor(9.1);
  EXPECT_FALSE(controller->BloodAnimGO->activeSelf());
}

}  // namespace
}  // namespace cinematicstest
