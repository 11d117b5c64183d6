/*
 * Plays cinematics frame by frame and compares the events they raise with an exact expected order.
 * A test names the kinds that have a player, sets how long each lasts, starts one through the
 * service, steps the engine and then takes the events gathered so far. Taking empties the list, so
 * every comparison covers only what happened since the last one. Sequences, countdowns, previews
 * and timeline labels are all checked this way, with warnings counted separately from the log.
 */
#include <gtest/gtest.h>

#include "client/cinematics/CinematicSequencePlayer.h"
#include "platform/render/Timeline.h"
#include "rules/cinematics/CinematicEntries.h"
#include "tests/client/cinematics/CinematicsFixture.h"

namespace cinematicstest {
namespace {

class CinematicPlayerTest : public CinematicsFixture {
 protected:
  // Builds a record with one new entry per kind, in the order given. Only visits, attacks and
  // transforms are known here; another kind would be left out without notice, so a test that needs
  // one has to extend the list.
  static std::shared_ptr<SequenceCinematicData> Sequence(std::initializer_list<CinematicType> kinds) {
    auto sequence = std::make_shared<SequenceCinematicData>();
    for (CinematicType kind : kinds) {
      if (kind == CinematicType::Visit) sequence->cinematicEntries.push_back(std::make_unique<VisitCinematicEntry>());
      if (kind == CinematicType::Attack) sequence->cinematicEntries.push_back(std::make_unique<AttackCinematicEntry>());
      if (kind == CinematicType::Transform) sequence->cinematicEntries.push_back(std::make_unique<TransformCinematicEntry>());
    }
    return sequence;
  }
  CinematicSequencePlayer* StartSequence(std::shared_ptr<SequenceCinematicData> data) {
    // Gives null when nothing was started, or when the player started is not a sequence player.
    return dynamic_cast<CinematicSequencePlayer*>(Cinematics().StartCinematic(std::move(data)));
  }
  // Frames until the events hold `count` entries (at most `limit` frames); the frames taken.
  int FramesUntil(size_t count, int limit = 2000) {
    int frames = 0;
    // The count includes events not yet taken, so without a Take before it the loop can return at
    // once with 0 frames. The limit keeps a cinematic that never ends from hanging the test.
    // Frames are stepped whole, so more events than asked for may be there on return.
    while (events.size() < count && frames < limit) {
      env.engine.StepFrames(1);
      ++frames;
    }
    return frames;
  }
};

TEST_F(CinematicPlayerTest, ASequencePlaysItsChildrenInOrderEachStartingInTheFramePreviousOneEnded) {
  Serve({CinematicType::Visit, CinematicType::Attack});
  lengths[CinematicType::Visit] = 0.5f;
  lengths[CinematicType::Attack] = 0.5f;
  // The transform has no template: it is skipped with a warning, one frame later.
  auto data = Sequence({CinematicType::Visit, CinematicType::Transform, CinematicType::Attack, CinematicType::Visit});
  CinematicSequencePlayer* sequence = StartSequence(data);
  ASSERT_NE(sequence, nullptr);
  // Starting the sequence raises only its own start; the first child waits for the next frame.
  EXPECT_EQ(Take(), std::vector<std::string>{"start"});
  env.engine.StepFrames(1);
  EXPECT_EQ(Take(), std::vector<std::string>{"init Visit"});
  FramesUntil(1);
  EXPECT_EQ(Take(), std::vector<std::string>{"finished Visit"});
  env.engine.StepFrames(1);
  EXPECT_EQ(Warnings("Failed to find a player for type Transform"), 1u);
  // The skipped transform costs the one frame between the visit's end and the attack's beginning,
  // and raises no event of its own.
  EXPECT_EQ(Take(), std::vector<std::string>{"init Attack"});
  FramesUntil(1);
  // The next child starts in the same frame as the last one ends.
  EXPECT_EQ(Take(), (std::vector<std::string>{"finished Attack", "init Visit"}));
  EXPECT_EQ(Cinematics().GetCurrentCinematic(), sequence) << "children are never current";
  // Only three events are due, so waiting for a fourth runs to the frame limit and shows that
  // nothing more follows the end.
  FramesUntil(4);
  EXPECT_EQ(Take(), (std::vector<std::string>{"finished Visit", "will end", "end"}));
  // The record is shared with the caller, so the player must work through the entries without
  // removing them.
  EXPECT_EQ(data->cinematicEntries.size(), 4u) << "the record's own list stays";
}

TEST_F(CinematicPlayerTest, AnEmptySequenceEndsOnItsFirstFrameOnce) {
  Serve({});
  CinematicSequencePlayer* sequence = StartSequence(Sequence({}));
  ASSERT_NE(sequence, nullptr);
  int finished = 0;
  auto counted = sequence->OnFinished.Subscribe([&] { ++finished; });
  // The first frame is enough to end it; the other two would show a second ending.
  env.engine.StepFrames(3);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(Take(), (std::vector<std::string>{"start", "will end", "end"}));
}

TEST_F(CinematicPlayerTest, EndingASequenceEndsItsChildFirstAndStartsNoOtherWhileTheTintFollowsTheChild) {
  Serve({CinematicType::Visit, CinematicType::Attack});
  // Five seconds is far longer than the test runs, so the child can end only by the skip.
  lengths[CinematicType::Visit] = 5.0f;
  CinematicSequencePlayer* sequence = StartSequence(Sequence({CinematicType::Visit, CinematicType::Attack}));
  ASSERT_NE(sequence, nullptr);
  sequence->globalTintColor = {0.2f, 0.2f, 0.4f, 1};
  // With no child yet, the sequence gives its own tint. Once a child plays, its colour replaces
  // that: red goes from 0.2 to 1.
  EXPECT_FLOAT_EQ(sequence->GetGlobalTint().b, 0.4f);
  env.engine.StepFrames(1);
  ASSERT_NE(sequence->currentPlayer(), nullptr);
  sequence->currentPlayer()->globalTintColor = {1, 0, 0, 1};
  EXPECT_FLOAT_EQ(sequence->GetGlobalTint().r, 1.0f);
  Take();
  Cinematics().DebugSkipCurrentCinematic();
  // The child's end comes before the sequence's, and no "init Attack" appears between them,
  // although the attack was next in line.
  EXPECT_EQ(Take(), (std::vector<std::string>{"finished Visit", "will end", "end"}));
  env.engine.StepFrames(5);
  EXPECT_TRUE(Take().empty());
}

TEST_F(CinematicPlayerTest, CountdownsEndOnTheirFirstFrameWhenTooShortAndAPreviewHoldsThemItsFullLength) {
  Serve({CinematicType::Visit});
  lengths[CinematicType::Visit] = 0;
  Cinematics().StartCinematic(std::make_shared<VisitCinematicData>());
  // A length of 0 must still wait for a frame: init and start belong to the call, the ending to
  // the first step.
  env.engine.StepFrames(1);
  EXPECT_EQ(Take(), (std::vector<std::string>{"init Visit", "start", "finished Visit", "will end", "end"}));

  lengths[CinematicType::Visit] = 1.0f;
  auto* player = dynamic_cast<CinematicPlayer*>(Cinematics().StartCinematic(std::make_shared<VisitCinematicData>()));
  ASSERT_NE(player, nullptr);
  player->StartEmulation();
  // After 0.9 of its 1.0 seconds the preview still holds the player. The next 0.2 bring it to 1.1,
  // past the full length, and the preview lets go. Only then may the ending be raised.
  env.engine.RunFor(0.9);
  EXPECT_TRUE(player->isEmulationMode);
  Take();
  env.engine.RunFor(0.2);
  EXPECT_FALSE(player->isEmulationMode);
  FramesUntil(1);
  EXPECT_EQ(Take(), (std::vector<std::string>{"finished Visit", "will end", "end"}));
}

TEST_F(CinematicPlayerTest, TimelineLabelsReachThePlayerAndAnUnhandledOneLogsTheDefaultLine) {
  platform::Templates::Register("Tests/Labelled", [](platform::GameObject& root) {
    root.AddComponent<CountdownTestPlayer>();
    auto timeline = std::make_shared<platform::Timeline>();
    timeline->duration = 2;
    platform::TimelineMarker marker;
    marker.time = 0.5f;
    marker.name = "Knock";
    timeline->markers.push_back(marker);
    auto* director = root.AddComponent<platform::TimelineDirector>();
    director->SetTimeline(timeline);
    director->Play();
  });
  CinematicManifestFlatpacked manifest;
  manifest.CinematicPlayers.push_back({CinematicType::Visit, "Tests/Labelled"});
  manifest.CinematicPlayers.push_back({CinematicType::Attack, "Cinematics/AttackCinematic"});
  Cinematics().SetManifest(manifest);
  // The countdown of 3 seconds outlasts the label at 0.5, so the player is still there to receive
  // it during the one second that is run.
  lengths[CinematicType::Visit] = 3;
  Cinematics().StartCinematic(std::make_shared<VisitCinematicData>());
  env.engine.RunFor(1.0);
  EXPECT_EQ(Warnings("Tests/Labelled didn't handle RecieveLabelSignal for label Knock"), 1u);

  // The placeholder attack answers its own labels with their sounds.
  Cinematics().StartCinematic(std::make_shared<AttackCinematicData>());
  env.engine.RunFor(6.0);
  // Every log line is searched, so a single label left unanswered fails and the message shows
  // which one.
  for (const auto& line : logs.lines)
    EXPECT_EQ(line.text.find("Cinematics/AttackCinematic didn't handle"), std::string::npos) << line.text;
}

}  // namespace
}  // namespace cinematicstest
