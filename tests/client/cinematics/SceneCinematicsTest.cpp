// The night, trial and reveal scenes started through the service from the shipped templates:
// effects spawned in turn up to the cut-off, the attacked scene's sound by role, the conjurer's
// defended victim, the doomsayer with fewer guesses, the scenes that end with their phase and
// the proposal's one answer.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "client/cinematics/CinematicCast.h"
#include "client/cinematics/CinematicSounds.h"
#include "client/cinematics/CinematicStage.h"
#include "client/cinematics/KillCinematicPlayers.h"
#include "client/cinematics/TribunalCinematicPlayer.h"
#include "client/cinematics/TrialCinematicPlayers.h"
#include "client/cinematics/VisitCinematicPlayer.h"
#include "client/ui/AnimatorControllerBuilder.h"
#include "platform/core/Transform.h"
#include "platform/ui/Animator.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/text/RichTextParser.h"
#include "foundation/text/Replace.h"
#include "protocol/game/ActionMessages.h"
#include "rules/observations/PlayerObservations.h"
#include "rules/records/Tuning.h"
#include "nlohmann/json.hpp"
#include "tests/client/cinematics/CinematicsFixture.h"

namespace cinematicstest {
namespace {

using platform::GameObject;

// Every sound the scenes ask for lands in `played` instead of being heard, and visits take their
// effects from three small templates with fixed delays. The sound and answer hooks are static and
// outlive a test, so the destructor must undo what the constructor or a test body puts there.
class SceneCinematicsTest : public CinematicsFixture {
 protected:
  SceneCinematicsTest() {
    // One string per request, for example "effect X" or "music X (stops music)", so a test
    // compares the channel, the path and the stop flag in one go. Stopping the music on its own is
    // recorded as "stop music", in the same list, which also keeps the order of the two.
    CinematicSounds::Play() = [this](std::string_view sound, CinematicSounds::Channel channel, bool stopAll) {
      played.push_back(std::string(channel == CinematicSounds::Channel::Music ? "music " : "effect ") + std::string(sound) +
                       (stopAll ? " (stops music)" : ""));
    };
    CinematicSounds::StopAllMusic() = [this] { played.push_back("stop music"); };
    // Effects of known delays: the first on the visited player, the second on the visitor.
    platform::Templates::Register("Tests/EffectOnTarget", [](GameObject& root) {
      auto* e = root.AddComponent<CinematicVisitEffectPlayer>();
      e->delay = 2;
      e->effectTarget = CinematicEffectTarget::Target;
    });
    platform::Templates::Register("Tests/EffectOnActor", [](GameObject& root) {
      auto* e = root.AddComponent<CinematicVisitEffectPlayer>();
      e->delay = 3;
      e->effectTarget = CinematicEffectTarget::Actor;
      e->playAnimationOnStart = "Knock";
    });
    platform::Templates::Register("Tests/LateEffect", [](GameObject& root) {
      // Nine seconds after the two effects before it would be 2 + 3 + 9 = 14 s, past the end of a
      // visit, so this one must never appear.
      root.AddComponent<CinematicVisitEffectPlayer>()->delay = 9;
    });
    // A copy of the shipped manifest is changed, so the other scenes still find their shipped
    // templates. The effect list is replaced as a whole: an effect that is not among the three
    // below, such as ClericBubble, has no template.
    CinematicManifestFlatpacked manifest = *CinematicManifestFlatpacked::FromCatalog(ShippedManifest());
    manifest.VisitEffectPlayers = {{CinematicVisitEffect::SHERIFF_SUSPICIOUS, "Tests/EffectOnTarget"},
                                   {CinematicVisitEffect::Visit1, "Tests/EffectOnActor"},
                                   {CinematicVisitEffect::Visit2, "Tests/LateEffect"}};
    Cinematics().SetManifest(std::move(manifest));
    // Seat 3 is the local player. The proposal test relies on it: a proposal to seat 3 is ours to
    // answer, one to seat 5 is not.
    Sim().myPosition = 3;
  }
  ~SceneCinematicsTest() override {
    CinematicSounds::Play() = nullptr;
    CinematicSounds::StopAllMusic() = nullptr;
    ProposalCinematicPlayer::SendAnswer() = saveSend;
  }
  static nlohmann::json ShippedManifest() {
    // A file that cannot be opened reads as empty, and the parser throws on empty input, so a
    // wrong content root stops the test in the fixture's constructor.
    std::ifstream file(testsupport::ShippedContentRoot() / "CinematicManifestFlatpacked.json");
    return nlohmann::json::parse(file);
  }
  // Starts a scene through the service and returns its player as the expected type, or null when
  // nothing started or the type differs. EXPECT does not stop the test, so callers check again
  // with ASSERT before they use the pointer. The pointer is raw: once the scene has ended it must
  // not be followed.
  template <typename P>
  P* Start(std::shared_ptr<ICinematicData> data) {
    auto* player = dynamic_cast<P*>(Cinematics().StartCinematic(std::move(data)));
    EXPECT_NE(player, nullptr);
    return player;
  }
  // Seconds until `done` holds, stepping frames of 1/60 s (at most `limit` seconds).
  template <typename Done>
  double SecondsUntil(Done done, double limit = 20) {
    // The condition is tested before each step, so one that already holds gives 0 and the answer
    // is exact to about a frame. A condition that never holds gives roughly `limit`, which then
    // shows up as a failed time comparison in the caller instead of a hang.
    double t = 0;
    while (!done() && t < limit) {
      env.engine.StepFrames(1);
      t += 1.0 / 60.0;
    }
    return t;
  }
  bool Playing() const { return Cinematics().IsCinematicPlaying(); }

  std::vector<std::string> played;
  // Read when the fixture is built, before a test body can put its own hook in place, so the
  // destructor has the earlier one to give back.
  std::function<bool(GameMessage&)> saveSend = ProposalCinematicPlayer::SendAnswer();
};

TEST_F(SceneCinematicsTest, AVisitsEffectsSpawnInTurnAfterTheirDelaysAndTheSceneEndsAtItsLengthWithThem) {
  auto data = std::make_shared<VisitCinematicData>();
  data->visitorRole = Role::SHERIFF;
  // Expected course: the first effect at 2 s, the bubble skipped, the next at 2 + 3 = 5 s, the
  // last one cut off by the end of the scene.
  data->effects = {CinematicVisitEffect::SHERIFF_SUSPICIOUS, CinematicVisitEffect::ClericBubble,
                   CinematicVisitEffect::Visit1, CinematicVisitEffect::Visit2};
  auto* visit = Start<VisitCinematicPlayer>(data);
  ASSERT_NE(visit, nullptr);
  // The Ref turns false when its object is destroyed, which a raw pointer cannot show, so the end
  // of the scene can be checked through it.
  platform::Ref<VisitCinematicPlayer> alive = visit;
  const double first = SecondsUntil([&] { return visit->playerInstances.size() == 1; });
  EXPECT_NEAR(first, 2.0, 0.05) << "the first after its own delay";
  EXPECT_EQ(visit->playerInstances[0]->transform()->parent(), visit->characterWrapper->transform()) << "on the visited";
  // The bubble has no template here: it is dropped and the next one fetched a frame later.
  const double second = SecondsUntil([&] { return visit->playerInstances.size() == 2; });
  // The tolerance is wider than for the first effect because the dropped bubble costs an extra
  // frame in between.
  EXPECT_NEAR(second, 3.0, 0.1) << "the second counted from the first";
  EXPECT_EQ(visit->playerInstances[1]->transform()->parent(), visit->silhouetteWrapper->transform()) << "on the visitor";
  EXPECT_EQ(data->effects.size(), 4u) << "the record keeps its own list";
  // Copied while the scene still stands: the player and its list go away with it, and the Refs are
  // needed afterwards to see that the effects went too.
  std::vector<platform::Ref<GameObject>> spawned(visit->playerInstances.begin(), visit->playerInstances.end());
  // The third would appear at 5 + 9 s: the scene ends at 10 s first.
  const double end = SecondsUntil([&] { return !Playing(); });
  // Each measurement starts where the one before stopped, so their sum is the time since the scene
  // started.
  EXPECT_NEAR(first + second + end, Tuning::VISIT_TIME, 0.1);
  env.engine.StepFrames(1);
  EXPECT_FALSE(alive);
  for (auto& effect : spawned) EXPECT_FALSE(effect) << "spawned effects go with the scene";
}

TEST_F(SceneCinematicsTest, TheAttackedSceneStopsTheMusicForTheSoundOfTheAttackersRoleOnly) {
  struct Case {
    Role attacker;
    std::vector<std::string> sounds;
  };
  const Case cases[] = {
      {Role::WEREWOLF, {"stop music", "effect Audio/Sfx/CinematicSFX/AttackCinematic_Werewolf.wav"}},
      {Role::COVENLEADER, {"stop music", "effect Audio/Sfx/CinematicSFX/AttackCinematic_Coven.wav"}},
      {Role::SHERIFF, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(platform::EnumToString(c.attacker));
    // `played` belongs to the fixture and carries over between the cases, so without this the
    // second case would also see the sounds of the first.
    played.clear();
    auto data = std::make_shared<AttackedCinematicData>();
    data->attackerRole = c.attacker;
    // The player sits on a bare object and is initialised by hand, without the service or a
    // template. The sound and the duration are both settled in Init, so no frame has to run.
    GameObject& object = GameObject::Create("Attacked");
    auto* attacked = object.AddComponent<AttackedCinematicPlayer>();
    attacked->Init(data);
    // The whole list is compared, order included: the music stops before the effect starts. For
    // the sheriff the list must be empty, so the music is not stopped either.
    EXPECT_EQ(played, c.sounds);
    EXPECT_FLOAT_EQ(attacked->totalDuration, Tuning::YOU_GOT_ATTACKED_TIME);
    GameObject::Destroy(&object);
  }
}

TEST_F(SceneCinematicsTest, TheConjurersDefendedVictimGetsTheDefendedLineAndAShieldInsteadOfTheHex) {
  LoadShippedTexts();
  for (bool didKill : {true, false}) {
    SCOPED_TRACE(didKill);
    auto data = std::make_shared<ConjurerKillCinematicData>();
    data->otherPosition = 4;
    data->didKill = didKill;
    auto* conjurer = Start<ConjurerKillCinematicPlayer>(data);
    ASSERT_NE(conjurer, nullptr);
    const std::string name = GameServices::Instance().Cast().GetPlayerName(4, false);
    std::string expected = Text(didKill ? "CINE_CONJURER_BIG_TEXT" : "CINE_CONJURER_BIG_TEXT_DEFENDED");
    // The 6 is the length of "%name%". A text without the placeholder would make `find` return
    // npos and `replace` throw, so the case fails instead of comparing an unfilled line.
    expected.replace(expected.find("%name%"), 6, name);
    EXPECT_EQ(conjurer->bigText->shownText, expected);
    AnimationWrapper* victim = conjurer->otherCharacterWrapper.Get();
    // The victim gets an animator that starts out running, so that the alert switching the flag
    // off can be seen. It also knows the HexBomb trigger, which belongs to the case where the
    // victim is killed.
    victim->animator = AnimatorControllerBuilder("Victim").Bool("isRunning", true).Trigger("HexBomb").State("Idle").AddTo(*victim->gameObject());
    // Counted after the animator is in place and right before the alert, so the difference holds
    // nothing but what the alert adds.
    const int children = victim->transform()->childCount();
    // Called by hand instead of waiting for its moment in the scene. No frame has run since the
    // start, so the length measured at the end of the loop is still the full one.
    conjurer->CharacterAlert();
    EXPECT_FALSE(victim->animator->GetBool("isRunning"));
    EXPECT_EQ(victim->transform()->childCount() - children, didKill ? 0 : 1) << "the shield";
    EXPECT_EQ(played.back(), "music Audio/Sfx/CinematicSFX/ConjurerCinematic.wav (stops music)");
    EXPECT_NEAR(SecondsUntil([&] { return !Playing(); }), Tuning::CONJURER_KILL_TIME, 0.05);
  }
}

// The big texts name a player by the name they chose: markup in it is drawn as text, so a
// name cannot resize, recolour or hide the line it is put in.
TEST_F(SceneCinematicsTest, APlayersChosenNameGoesIntoTheBigTextsAsText) {
  LoadShippedTexts();
  auto seat = std::make_shared<DiscussionPlayerObservation>();
  seat->observationStatus = ObservationStatus::UPDATED;
  seat->Data->position = 4;
  seat->Data->valid = true;
  seat->Data->gameName = "<size=300>Mal</size>";
  Store().HandleObservation(seat);
  // The cast hands the name out with its markup intact. Making it harmless is therefore up to the
  // code that puts it into a text, which is what the checks below look at.
  ASSERT_EQ(GameServices::Instance().Cast().GetPlayerName(4, false), "<size=300>Mal</size>");
  // Next to the same line with a plain name, the markup name adds no format of its own.
  const auto drawnAsText = [](const std::string& named, const std::string& plain) {
    // Two conditions are needed. An equal number of formats shows that the name's tag was not
    // obeyed, but stripping the tag would pass that as well; finding "size=300" in the visible
    // text shows that it is still there to be read.
    const platform::ParsedText parsed = platform::RichTextParser::Parse(named);
    const platform::ParsedText reference = platform::RichTextParser::Parse(plain);
    return parsed.formats.size() == reference.formats.size() && parsed.parsedText.find("size=300") != std::string::npos;
  };
  // The hangman, knighted, conjurer (both lines), deputy, tribunal and executioner-leaves texts.
  for (const char* key : {"GUI_GAME_HANGMAN_HAS_COME", "CINE_KNIGHTED_BIG_TEXT", "CINE_CONJURER_BIG_TEXT", "CINE_CONJURER_BIG_TEXT_DEFENDED",
                          "CINE_ROLE_DEPUTY_SHOOTS", "CINE_TRIBUNAL", "CINE_MAYOR_REVEAL", "CINE_EXE_LEAVES_BIG_TEXT"}) {
    SCOPED_TRACE(key);
    const std::string text = Text(key);
    ASSERT_NE(text.find("%name%"), std::string::npos);
    const std::string named = CinematicCast::Named(text, 4);
    EXPECT_TRUE(drawnAsText(named, ReplaceAll(text, "%name%", "Mal"))) << named;
  }
  // And on a running cinematic's text player.
  auto data = std::make_shared<ConjurerKillCinematicData>();
  data->otherPosition = 4;
  data->didKill = true;
  auto* conjurer = Start<ConjurerKillCinematicPlayer>(data);
  ASSERT_NE(conjurer, nullptr);
  EXPECT_TRUE(drawnAsText(conjurer->bigText->shownText, ReplaceAll(Text("CINE_CONJURER_BIG_TEXT"), "%name%", "Mal")))
      << conjurer->bigText->shownText;
}

TEST_F(SceneCinematicsTest, TheDoomsayerShowsOnlyTheGuessesItsRecordHoldsAndKeepsThePictureOfAnUnknownRole) {
  struct Case {
    const char* name;
    std::array<int32_t, 3> targets;
    std::array<Role, 3> roles;
    std::array<bool, 3> figures, pictures;
  };
  // Figure and picture are expected separately. A seat of -1 leaves its figure hidden, a role of
  // NONE its picture, so the one-guess case shows the first place and hides the other two.
  const Case cases[] = {
      {"three guesses", {1, 2, 4}, {Role::SHERIFF, Role::MAYOR, Role::CONJURER}, {true, true, true}, {true, true, true}},
      {"one guess", {1, -1, -1}, {Role::SHERIFF, Role::NONE, Role::NONE}, {true, false, false}, {true, false, false}},
      {"two guesses", {1, 2, -1}, {Role::SHERIFF, Role::MAYOR, Role::NONE}, {true, true, false}, {true, true, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto data = std::make_shared<DoomsayerLeavesCinematicData>();
    data->targets = c.targets;
    data->roles = c.roles;
    // Built straight from the template instead of through the service, because the role table has
    // to be put in before Init looks the pictures up.
    GameObject* root = platform::Templates::Instantiate("Cinematics/DoomsayerLeavesCinematic");
    auto* doomsayer = root->GetComponent<DoomsayerLeavesCinematicPlayer>();
    auto table = std::make_shared<UIRoleData>();
    // The mayor has no row: its picture stays as the template made it.
    for (Role role : {Role::SHERIFF, Role::CONJURER}) {
      UIRoleDataInstance row;
      row.role = role;
      row.roleIcon = "Roles/" + platform::EnumToString(role);
      table->roleDataList.push_back(row);
    }
    doomsayer->roleData = table;
    // Kept for comparing identity, not for reading through: after Init the mayor's picture must be
    // this very sprite object.
    const auto* before = doomsayer->otherCharacterRoles[1]->sprite().get();
    doomsayer->Init(data);
    for (size_t k = 0; k < 3; ++k) {
      EXPECT_EQ(doomsayer->otherCharacterWrappers[k]->gameObject()->activeSelf(), c.figures[k]) << k;
      EXPECT_EQ(doomsayer->otherCharacterRoles[k]->gameObject()->activeSelf(), c.pictures[k]) << k;
    }
    const auto& first = doomsayer->otherCharacterRoles[0]->sprite();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name(), "Roles/SHERIFF");
    if (c.roles[1] == Role::MAYOR) {
      EXPECT_EQ(doomsayer->otherCharacterRoles[1]->sprite().get(), before);
    }
    GameObject::Destroy(root);
    // Lets the destroyed scene go before the next case builds its own.
    env.engine.StepFrames(1);
  }
}

TEST_F(SceneCinematicsTest, TheTribunalAndTheMayorRevealEndInTheFrameTheirPhaseEnds) {
  struct Case {
    const char* name;
    std::shared_ptr<ICinematicData> data;
    PlayPhase during;
  };
  auto tribunal = std::make_shared<MarshalTribunalCinematicData>();
  auto mayor = std::make_shared<MayorRevealCinematicData>();
  const Case cases[] = {{"tribunal", tribunal, PlayPhase::VOTING}, {"mayor reveal", mayor, PlayPhase::MAYOR_REVEAL}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The phase is set before the start, since these scenes end as soon as the game is no longer
    // in the phase they belong to.
    Show(GamePhase::PLAY, c.during);
    auto* player = dynamic_cast<CinematicPlayer*>(Cinematics().StartCinematic(c.data));
    ASSERT_NE(player, nullptr);
    size_t finished = 0;
    // The subscription is held in a local for the length of the case. The count is checked two
    // frames after the end, so a scene that reported its finish twice would be caught.
    auto counted = player->OnFinished.Subscribe([&] { ++finished; });
    // Two seconds inside its own phase must not end the scene; otherwise the check after the phase
    // change would prove nothing.
    env.engine.RunFor(2.0);
    EXPECT_TRUE(Playing());
    Show(GamePhase::PLAY, PlayPhase::DAY);
    env.engine.StepFrames(1);
    EXPECT_FALSE(Playing()) << "ended in the first frame after the phase";
    env.engine.StepFrames(2);
    EXPECT_EQ(finished, 1u);
  }
  // In the lobby (the developer preview) the phase does not end it, only its countdown.
  Show(GamePhase::LOBBY);
  Cinematics().StartCinematic(tribunal);
  // The countdown is compared with the mayor reveal's tuning value although the tribunal's data is
  // played here.
  EXPECT_NEAR(SecondsUntil([&] { return !Playing(); }), Tuning::MAYOR_REVEAL_TIME, 0.05);
}

TEST_F(SceneCinematicsTest, TheOneProposedToSendsOneAnswerAndEveryoneElseSendsNone) {
  std::vector<ProposalMessage> sent;
  // The hook keeps a copy of each proposal answer and passes over other messages. It refers to the
  // local list, which is one more reason why the destructor puts the earlier hook back.
  ProposalCinematicPlayer::SendAnswer() = [&](GameMessage& message) {
    if (auto* proposal = dynamic_cast<ProposalMessage*>(&message)) sent.push_back(*proposal);
    return true;
  };
  struct Case {
    int32_t other;
    bool choose;
  };
  for (const Case& c : {Case{3, true}, Case{5, false}}) {
    SCOPED_TRACE(c.other);
    sent.clear();
    auto data = std::make_shared<ProposeCinematicData>();
    data->admirerPosition = 1;
    data->otherPosition = c.other;
    auto* proposal = Start<ProposalCinematicPlayer>(data);
    ASSERT_NE(proposal, nullptr);
    EXPECT_EQ(proposal->animator->GetBool("IGetToChoose"), c.choose);
    EXPECT_EQ(proposal->animator->GetInteger("State"), static_cast<int>(ProposalStatus::Intro));
    // The server moves the status on through the simulation.
    Sim().HandleProposalMessage(ProposalMessage(1, static_cast<uint8_t>(c.other), ProposalStatus::Waiting));
    EXPECT_EQ(proposal->proposalStatus, ProposalStatus::Waiting);
    EXPECT_FLOAT_EQ(proposal->timerTime, Tuning::PROPOSAL_TIME_CHOOSE);
    // Both buttons are pressed, yes first. For seat 3 the yes is sent and the no is swallowed, so
    // one Accepted message remains; for seat 5 neither press sends anything, though the animator
    // is told in both cases that a choice was made.
    proposal->OnClickYes();
    proposal->OnClickNo();
    EXPECT_TRUE(proposal->animator->GetBool("IChoseAlready"));
    ASSERT_EQ(sent.size(), c.choose ? 1u : 0u);
    if (c.choose) {
      EXPECT_EQ(sent[0].admirerPosition, 1);
      EXPECT_EQ(sent[0].otherPosition, 3);
      EXPECT_EQ(sent[0].status, ProposalStatus::Accepted);
    }
    // No frame has been stepped since the start, so this is the scene's whole length, and moving
    // the status to Waiting must not have stretched it.
    EXPECT_NEAR(SecondsUntil([&] { return !Playing(); }), Tuning::PROPOSAL_TIME_TOTAL, 0.05);
  }
}

// What a figure of a staged scene is told, and when: each trigger it gets and each change of
// its walking flag, at the scene's time, through an animator that enters a state of the
// trigger's name.
struct FigureLog {
  std::vector<std::pair<std::string, double>> triggers;
  // Opens with the entry (false, 0) and grows when the flag changes: a figure that walks once and
  // stops ends with three entries, one that never walks keeps one.
  std::vector<std::pair<bool, double>> walking;
  platform::Subscription entered;
};

// Swaps the wrapper's animator for a recording one, so what the scene tells the figure ends up in
// `log`. The log and `now` are captured by reference and must outlive the scene, which is why the
// caller declares them outside its frame loop.
void Record(AnimationWrapper& wrapper, FigureLog& log, const double& now) {
  auto controller = std::make_shared<platform::AnimatorController>();
  controller->name = "Recorder";
  controller->states = {{"Idle"}};
  controller->parameters.push_back({"isRunning", platform::AnimatorControllerParameterType::Bool, 0});
  for (const char* trigger : {"Kill", "Dead", "Victory"}) {
    controller->parameters.push_back({trigger, platform::AnimatorControllerParameterType::Trigger, 0});
    controller->states.emplace_back(trigger);
    // Idle is state 0, so the states added here are Kill 1, Dead 2 and Victory 3. Each is entered
    // from any state when the trigger of the same name is set.
    const int to = static_cast<int>(controller->states.size()) - 1;
    controller->transitions.push_back(
        {platform::AnimatorTransition::AnyState, to, {{platform::AnimatorConditionMode::If, trigger, 0}}, true});
  }
  // The recorder lives on a child object of its own, so the animator the figure already has stays
  // as it is and only the wrapper's pointer changes.
  GameObject& holder = GameObject::Create("Recorder", *wrapper.transform());
  auto* animator = holder.AddComponent<platform::Animator>();
  animator->SetRuntimeAnimatorController(controller);
  wrapper.animator = animator;
  log.entered = animator->onStateEnter.Subscribe([&log, &now, animator](const std::string& state) {
    // `now` is read while a frame is being stepped, before the caller adds that frame, so a
    // trigger's time is the one at the start of its frame.
    if (state != "Idle") log.triggers.emplace_back(state, now);
  });
  // The walking flag has no state: it is read back after every frame.
  log.walking.emplace_back(false, 0);
}

// The killer comes to the victim (when the scene has it walk), strikes ("Kill") and the victim
// falls ("Dead") a moment later, each once, at the scene's own times and well inside its length.
TEST_F(SceneCinematicsTest, AKillSceneStrikesWithTheKillerAndFellsTheVictimAtItsTimes) {
  struct Case {
    const char* name;
    std::function<CinematicPlayer*()> start;
    std::function<AnimationWrapper*(CinematicPlayer&)> killer, victim;
    double kill, dead, length;
    bool walksIn;
  };
  // The attacker at the door walks in, strikes at 3.0 s and the victim falls at 3.4 s. The deputy
  // shoots from his place at 2.5 s and the other falls at 2.7 s.
  const Case cases[] = {
      {"attack at the door",
       [this] {
         auto data = std::make_shared<AttackCinematicData>();
         data->attackedPosition = 4;
         data->attackerRole = Role::SERIALKILLER;
         return Start<AttackCinematicPlayer>(data);
       },
       [](CinematicPlayer& p) { return dynamic_cast<AttackCinematicPlayer&>(p).silhouetteWrapper.Get(); },
       [](CinematicPlayer& p) { return dynamic_cast<AttackCinematicPlayer&>(p).characterWrapper.Get(); }, 3.0, 3.4, Tuning::ATTACK_TIME, true},
      {"the deputy's shot",
       [this] {
         auto data = std::make_shared<DeputyKillCinematicData>();
         data->deputyPosition = 2;
         data->otherPosition = 4;
         return Start<DeputyKillCinematicPlayer>(data);
       },
       [](CinematicPlayer& p) { return dynamic_cast<DeputyKillCinematicPlayer&>(p).deputyPlayerCharacterWrapper.Get(); },
       [](CinematicPlayer& p) { return dynamic_cast<DeputyKillCinematicPlayer&>(p).otherCharacterWrapper.Get(); }, 2.5, 2.7, Tuning::DEPUTY_KILL_TIME, false},
  };
  constexpr double kFrame = 1.0 / 60.0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CinematicPlayer* player = c.start();
    ASSERT_NE(player, nullptr);
    AnimationWrapper* killer = c.killer(*player);
    AnimationWrapper* victim = c.victim(*player);
    ASSERT_TRUE(killer && victim);
    double now = 0;
    FigureLog killerLog, victimLog;
    // Recorders go in after the scene has started but before its first frame, so no trigger given
    // during the frames is missed.
    Record(*killer, killerLog, now);
    Record(*victim, victimLog, now);
    auto* killerFrame = dynamic_cast<platform::RectTransform*>(killer->transform());
    ASSERT_NE(killerFrame, nullptr);
    const auto* victimFrame = dynamic_cast<const platform::RectTransform*>(victim->transform());
    ASSERT_NE(victimFrame, nullptr);
    platform::Vector2 killerAtStrike{}, victimAtStrike{};
    const platform::Ref<CinematicPlayer> alive(player);
    while (alive && now < 20) {
      env.engine.StepFrames(1);
      now += kFrame;
      // The scene can end inside the step above, taking its figures with it, so the loop has to
      // leave before it reads the killer again.
      if (!alive) break;
      const bool running = killer->animator->GetBool("isRunning");
      if (running != killerLog.walking.back().first) killerLog.walking.emplace_back(running, now);
      // Both places are taken in the frame of the first strike. A zero vector means not taken yet,
      // and later frames then leave the values alone.
      if (killerLog.triggers.size() == 1 && killerAtStrike == platform::Vector2{}) {
        killerAtStrike = killerFrame->anchoredPosition();
        victimAtStrike = victimFrame->anchoredPosition();
      }
    }
    // These two must stop the test on failure, because the checks below index the first entry. The
    // two-frame tolerance there covers the frame by which the recorded times lag.
    ASSERT_EQ(killerLog.triggers.size(), 1u) << "the killer strikes once";
    ASSERT_EQ(victimLog.triggers.size(), 1u) << "the victim falls once";
    EXPECT_EQ(killerLog.triggers[0].first, "Kill");
    EXPECT_EQ(victimLog.triggers[0].first, "Dead");
    EXPECT_NEAR(killerLog.triggers[0].second, c.kill, 2 * kFrame);
    EXPECT_NEAR(victimLog.triggers[0].second, c.dead, 2 * kFrame);
    EXPECT_LT(victimLog.triggers[0].second, c.length - 1) << "well inside the scene";
    if (c.walksIn) {
      // It walked, stopped before it struck, and struck standing beside the victim.
      ASSERT_EQ(killerLog.walking.size(), 3u);
      EXPECT_TRUE(killerLog.walking[1].first);
      EXPECT_FALSE(killerLog.walking[2].first);
      // A stop is stamped after its frame and a strike before its own, so stopping in the very
      // frame of the strike would fail here: the killer has to stand still earlier.
      EXPECT_LT(killerLog.walking[2].second, killerLog.triggers[0].second);
      // Together the two limits want the figures between 100 and 260 units apart sideways, on
      // either side of the victim.
      EXPECT_LT(std::abs(killerAtStrike.x - victimAtStrike.x), 260.0f) << "beside the victim";
      EXPECT_GT(std::abs(killerAtStrike.x - victimAtStrike.x), 100.0f) << "not inside the victim";
    } else {
      EXPECT_EQ(killerLog.walking.size(), 1u) << "it shoots from where it stands";
    }
  }
}

}  // namespace
}  // namespace cinematicstest
