// The HUD canvas manager: its rules as a table over game states, then the manager on a live
// game making and destroying exactly the canvases the rules name, the layout swap, the
// developer canvas and every canvas template.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "client/game/GameModelWrites.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"
#include "client/shell/input/InputService.h"
#include "client/chat/KeywordPanels.h"
#include "client/hud/LastWillController.h"
#include "client/ui/MentionsProvider.h"
#include "client/ui/Tooltips.h"
#include "tests/client/hud/HudTestSupport.h"

namespace {

using C = HudCanvas;
using hudtest::HudFixture;

// Tests which HUD canvases exist in which game state. HudCanvasesFor and CanParticipateInTrial are
// checked as plain tables over states built by Game and With. The live tests then put a state in
// the store and simulation, start the manager, change the state and compare what exists with what
// the rules give for it, mostly through Sync. TakeMade and TakeDestroyed hand over the canvases
// counted since their last call, so a test calls them once to clear the count and again to
// measure. The last fixture builds each canvas template in both layouts without a manager.
HudCanvasState Game(GamePhase phase, PlayPhase play = PlayPhase::NONE, GameType type = GameType::Classic) {
  HudCanvasState s;
  s.hasGame = true;
  s.gamePhase = phase;
  s.playPhase = play;
  s.gameType = type;
  s.alive = true;
  return s;
}

// Takes the state by value and returns the changed copy, so the shared ranked and voting states
// below stay as they were for the rows that reuse them.
HudCanvasState With(HudCanvasState s, const std::function<void(HudCanvasState&)>& change) {
  change(s);
  return s;
}

// A row names only the canvases its state is meant to decide. A canvas in neither list goes
// unchecked, so a new rule needs its canvas added to the rows it affects, in present and in
// absent.
TEST(HudCanvasRulesTest, EachStateKeepsExactlyTheCanvasesItsRulesName) {
  struct Row {
    const char* name;
    HudCanvasState state;
    std::vector<C> present;
    std::vector<C> absent;
  };
  // The base for two rows that differ only in lobbyShuttingDown. With it false the chat, player
  // list and customization are held back; with it true they appear, while the role deck stays out
  // of both.
  const HudCanvasState ranked = Game(GamePhase::LOBBY, PlayPhase::NONE, GameType::Ranked);
  // A juror who may vote now. Three rows below each change one field of this state (the trial
  // phase, onTrial or canParticipateInTrial), and each change alone removes the judgment canvas
  // while the trial canvas stays, so all the conditions must hold together.
  const HudCanvasState voting = With(Game(GamePhase::PLAY, PlayPhase::TRIAL), [](auto& s) {
    s.trialPhase = TrialPhase::VOTING;
    s.canParticipateInTrial = true;
  });
  const std::vector<Row> rows = {
      {"no game: only the start canvases",
       HudCanvasState{},
       {C::PersistentElementsCanvas, C::DebugElementsCanvas, C::TooltipCanvas, C::AchievementsElementsCanvas,
        C::TopBarFeedbackElementsCanvas, C::AfkDetectorElementsCanvas},
       {C::DockElementsCanvas, C::PooledChatElementsCanvas, C::LobbyTimerElementsCanvas, C::PlayerPopupElementsCanvas,
        C::FriendsAndNotificationsElementsCanvas, C::DevElementsCanvas}},
      {"classic lobby",
       Game(GamePhase::LOBBY),
       {C::LobbyRoleDeckBuilderElementsCanvas, C::LobbyRoleDeckElementsCanvas, C::LobbyClassicElementsCanvas,
        C::LobbyTimerElementsCanvas, C::LobbyCustomizationElementsCanvas, C::LobbyHouseIndicatorElementsCanvas,
        C::LobbyHouseOwnerElementsCanvas, C::LobbyPreviousGameViewElementsCanvas, C::PlayerListElementsCanvas,
        C::DockElementsCanvas, C::PooledChatElementsCanvas, C::FriendsAndNotificationsElementsCanvas,
        C::ReportPlayerPopupElementsCanvas},
       {C::LobbyInfoElementsCanvas, C::PartyLobbyElementsCanvas, C::DockMenuPopupElementsCanvas,
        C::TimerElementsCanvas, C::ChatElementsCanvas, C::GhostPlayElementsCanvas}},
      {"first ranked lobby",
       ranked,
       {C::LobbyTimerElementsCanvas, C::LobbyClassicElementsCanvas},
       {C::LobbyRoleDeckBuilderElementsCanvas, C::LobbyRoleDeckElementsCanvas, C::LobbyCustomizationElementsCanvas,
        C::LobbyPreviousGameViewElementsCanvas, C::PlayerListElementsCanvas, C::PooledChatElementsCanvas}},
      {"ranked lobby shutting down",
       With(ranked, [](auto& s) { s.lobbyShuttingDown = true; }),
       {C::LobbyRoleDeckBuilderElementsCanvas, C::LobbyCustomizationElementsCanvas,
        C::LobbyPreviousGameViewElementsCanvas, C::PlayerListElementsCanvas, C::PooledChatElementsCanvas},
       {C::LobbyRoleDeckElementsCanvas}},
      {"party lobby",
       Game(GamePhase::LOBBY, PlayPhase::NONE, GameType::Party),
       {C::LobbyClassicElementsCanvas, C::PartyLobbyElementsCanvas},
       {C::LobbyRoleDeckElementsCanvas, C::LobbyInfoElementsCanvas}},
      {"hosted lobby",
       Game(GamePhase::LOBBY, PlayPhase::NONE, GameType::Custom),
       {C::LobbyInfoElementsCanvas, C::LobbyRoleDeckElementsCanvas},
       {C::LobbyClassicElementsCanvas}},
      {"tutorial lobby", Game(GamePhase::LOBBY, PlayPhase::NONE, GameType::Tutorial), {},
       {C::LobbyInfoElementsCanvas, C::LobbyClassicElementsCanvas}},
      {"quick play lobby", Game(GamePhase::LOBBY, PlayPhase::NONE, GameType::QuickPlay), {},
       {C::LobbyInfoElementsCanvas, C::LobbyClassicElementsCanvas}},
      {"picking names",
       Game(GamePhase::PICK_NAMES),
       {C::PickNamesCanvas, C::TimerElementsCanvas, C::PooledChatElementsCanvas, C::KeywordTooltipElementsCanvas},
       {C::PlayerListElementsCanvas, C::DockElementsCanvas, C::LobbyHouseIndicatorElementsCanvas,
        C::FriendsAndNotificationsElementsCanvas}},
      {"play, alive, day",
       Game(GamePhase::PLAY, PlayPhase::DISCUSSION),
       {C::AbilityMenuCanvas, C::RoleCardElementsCanvas, C::RoleListAndGraveyardElementsCanvas,
        C::HeaderElementsCanvas, C::LastWillElementsCanvas, C::DeathNoteElementsCanvas, C::NotepadElementsCanvas,
        C::JailorElementsCanvas, C::YouDiedElementsCanvas, C::PirateDuelElementsCanvas,
        C::DockMenuPopupElementsCanvas, C::SocialitePartyFXElementsCanvas, C::DockElementsCanvas,
        C::TimerElementsCanvas, C::LobbyHouseIndicatorElementsCanvas},
       {C::FriendsAndNotificationsElementsCanvas, C::GhostPlayElementsCanvas, C::TrialElementsCanvas,
        C::WhoDiedAndHowPhaseCanvas, C::LobbyHouseOwnerElementsCanvas, C::PickNamesCanvas}},
      {"play, dead",
       With(Game(GamePhase::PLAY, PlayPhase::NIGHT), [](auto& s) { s.alive = false; }),
       {C::FriendsAndNotificationsElementsCanvas, C::GhostPlayElementsCanvas},
       {}},
      {"who died", Game(GamePhase::PLAY, PlayPhase::WHO_DIED_AND_HOW), {C::WhoDiedAndHowPhaseCanvas}, {}},
      {"who died after the trial", Game(GamePhase::PLAY, PlayPhase::POST_TRIAL_WHO_DIED_AND_HOW),
       {C::WhoDiedAndHowPhaseCanvas}, {}},
      {"trial, voting, may vote", voting, {C::TrialElementsCanvas, C::JudgmentElementsCanvas}, {}},
      {"trial, defence", With(voting, [](auto& s) { s.trialPhase = TrialPhase::DEFENSE; }),
       {C::TrialElementsCanvas}, {C::JudgmentElementsCanvas}},
      {"trial, voting, on trial", With(voting, [](auto& s) { s.onTrial = true; }), {C::TrialElementsCanvas},
       {C::JudgmentElementsCanvas}},
      {"trial, voting, may not vote", With(voting, [](auto& s) { s.canParticipateInTrial = false; }),
       {C::TrialElementsCanvas}, {C::JudgmentElementsCanvas}},
      {"results",
       Game(GamePhase::RESULTS),
       {C::EndGameBannerElementsCanvas, C::PooledChatElementsCanvas},
       {C::DockElementsCanvas, C::PlayerPopupElementsCanvas, C::HeaderElementsCanvas, C::TimerElementsCanvas}},
      {"the home scene loaded", With(Game(GamePhase::LOBBY), [](auto& s) { s.homeSceneLoaded = true; }), {},
       {C::AfkDetectorElementsCanvas}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Each row runs in both layouts. The key of the opposite layout must be missing as well, since
    // a set holding both would put the same canvas on screen twice.
    for (bool phone : {true, false}) {
      const std::set<std::string> keys = HudCanvasesFor(row.state, phone);
      for (C canvas : row.present) {
        EXPECT_TRUE(keys.count(HudCanvasKey(canvas, phone))) << HudCanvasKey(canvas, phone) << " missing";
        EXPECT_FALSE(keys.count(HudCanvasKey(canvas, !phone))) << "only one layout";
      }
      for (C canvas : row.absent) EXPECT_FALSE(keys.count(HudCanvasKey(canvas, phone))) << HudCanvasKey(canvas, phone);
    }
  }
}

// The capability is needed in every case, and a dead player needs the ghost card on top of it.
// Player 2 with TRIAL may judge defendant 5, but player 5 with the same capability may not,
// because the two positions match.
TEST(HudCanvasRulesTest, WhoMayCastAJudgmentVote) {
  const struct {
    const char* name;
    bool alive, ghostCard;
    int32_t me, defendant;
    Capability capability;
    bool may;
  } rows[] = {
      {"alive with the trial capability", true, false, 2, 5, Capability::TRIAL, true},
      {"alive without it", true, false, 2, 5, Capability::NONE, false},
      {"the defendant", true, false, 5, 5, Capability::TRIAL, false},
      {"dead without the ghost card", false, false, 2, 5, Capability::TRIAL, false},
      {"dead with the ghost card", false, true, 2, 5, Capability::TRIAL, true},
      {"dead with the ghost card, no capability", false, true, 2, 5, Capability::NONE, false},
  };
  for (const auto& r : rows)
    EXPECT_EQ(CanParticipateInTrial(r.alive, r.ghostCard, r.me, r.defendant, r.capability), r.may) << r.name;
}

struct GameCanvasManagerTest : HudFixture {
  // Compares whole sets of keys, so a canvas left over fails as surely as one missing. Canvases
  // built ahead and still asleep are not part of ExistingCanvases, which lets this hold while the
  // lobby prepares the next phase.
  void Sync() { EXPECT_EQ(manager->ExistingCanvases(), HudCanvasesFor(HudCanvasState::Current(), phone)); }
  // The flag is changed in place inside the stored player, so the broadcast is what tells the
  // listeners. Without it the manager would go on with its old canvases until something else made
  // it run.
  void SetAlive(bool alive) {
    store().myDiscussionPlayer.Data->alive = alive;
    store().myDiscussionPlayer.Broadcast();
  }
  // Each call stores a new TrialData, so a second call with the same phase and defendant still
  // makes the manager run again. The ghost card step below depends on that.
  void SetTrial(TrialPhase phase, int32_t defendant) {
    auto trial = std::make_shared<TrialData>();
    trial->trialPhase = phase;
    trial->defendantPosition = defendant;
    GameModelWrites::Of(sim()->trialData).Set(trial);
  }
};

TEST_F(GameCanvasManagerTest, WithoutAGameOnlyTheStartCanvasesExist) {
  StartManager();
  EXPECT_NE(manager->SettingsElementsCanvasInstance(), nullptr);
  for (C canvas : {C::PersistentElementsCanvas, C::AchievementsElementsCanvas, C::TopBarFeedbackElementsCanvas,
                   C::TooltipCanvas, C::DebugElementsCanvas, C::AfkDetectorElementsCanvas})
    EXPECT_NE(manager->Instance(canvas, true), nullptr) << HudCanvasInfo(canvas).name;
  // Exactly the six canvases listed above. The settings canvas exists too but is reached through
  // its own accessor and is not in this count.
  EXPECT_EQ(manager->ExistingCanvases().size(), 6u);
}

// The steps build on each other: the trial data and the player's death stay in the store for the
// steps after them. A step moved elsewhere in the list would therefore test a different state.
TEST_F(GameCanvasManagerTest, TheCanvasesFollowTheGameThroughEveryPhaseAndRepeatedRunsChangeNothing) {
  StartGame();
  // Position 2 with the trial capability, against defendant 5 in the voting step, makes this
  // player a juror, so the judgment canvas really comes and goes during the run.
  sim()->myPosition = 2;
  GameModelWrites::Of(sim()->capability).Set(Capability::TRIAL);
  SetAlive(true);
  StartManager();
  const struct {
    const char* step;
    std::function<void()> change;
  } steps[] = {
      {"lobby", [&] { SetGamePhase(GamePhase::LOBBY); }},
      {"names", [&] { SetGamePhase(GamePhase::PICK_NAMES); }},
      {"day", [&] { SetGamePhase(GamePhase::PLAY, PlayPhase::DISCUSSION); }},
      {"trial", [&] { SetGamePhase(GamePhase::PLAY, PlayPhase::TRIAL); }},
      {"voting starts", [&] { SetTrial(TrialPhase::VOTING, 5); }},
      {"voting ends", [&] { SetTrial(TrialPhase::RESULTS, 5); }},
      {"who died", [&] { SetGamePhase(GamePhase::PLAY, PlayPhase::POST_TRIAL_WHO_DIED_AND_HOW); }},
      {"I die", [&] { SetAlive(false); }},
      {"night", [&] { SetGamePhase(GamePhase::PLAY, PlayPhase::NIGHT); }},
      {"results", [&] { SetGamePhase(GamePhase::RESULTS); }},
      {"back to a lobby", [&] { SetGamePhase(GamePhase::LOBBY); }},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.step);
    s.change();
    Frame();
    Sync();
    // Drops the counts the step itself caused, so the zeros expected below speak only of the two
    // repeated runs.
    TakeMade(), TakeDestroyed();
    // With the state unchanged, running the rules again must neither make nor destroy a canvas. A
    // rebuild here would throw away what the player has open or is typing each time game
    // information arrives.
    manager->HandleOnGameInfoChanged();
    manager->HandleOnGameInfoChanged();
    EXPECT_EQ(TakeMade(), 0u);
    EXPECT_EQ(TakeDestroyed(), 0u);
  }
}

// No frame passes between a change and its check, so the manager has to react inside the broadcast
// itself. The play phase stays TRIAL throughout, which leaves the player's and the trial's own
// changes as the only causes.
TEST_F(GameCanvasManagerTest, DeathAndTheTrialActWithoutAPhaseChange) {
  StartGame();
  sim()->myPosition = 2;
  GameModelWrites::Of(sim()->capability).Set(Capability::TRIAL);
  SetAlive(true);
  SetGamePhase(GamePhase::PLAY, PlayPhase::TRIAL);
  StartManager();
  EXPECT_EQ(manager->Instance(C::GhostPlayElementsCanvas, true), nullptr);
  SetAlive(false);
  EXPECT_NE(manager->Instance(C::GhostPlayElementsCanvas, true), nullptr);
  EXPECT_NE(manager->Instance(C::FriendsAndNotificationsElementsCanvas, true), nullptr);

  SetTrial(TrialPhase::VOTING, 5);
  EXPECT_EQ(manager->Instance(C::JudgmentElementsCanvas, true), nullptr) << "dead, no ghost card";
  // Adding the card to the deck announces nothing by itself here, so the trial is set again to
  // make the manager look at it. The player is still dead, and now the vote is allowed.
  sim()->roleDeckBuilder.Data()->modifierCards.push_back(Role::GHOST_ZERA);
  SetTrial(TrialPhase::VOTING, 5);
  EXPECT_NE(manager->Instance(C::JudgmentElementsCanvas, true), nullptr);
  // Position 2 is the player's own, so the judgment canvas goes although the ghost card and the
  // capability are still there.
  SetTrial(TrialPhase::VOTING, 2);
  EXPECT_EQ(manager->Instance(C::JudgmentElementsCanvas, true), nullptr) << "the defendant never votes";
}

// What a juror sees while judging: the town's phases hide the player list, the role card and the
// dock only for the death announcements; through the whole trial, its judgment too, they stay
// (the player list carries the viewers' judgment feed through the trial).
TEST_F(GameCanvasManagerTest, ThePlayerListRoleCardAndDockShowThroughTheTrialAndHideForTheDeaths) {
  StartGame();
  sim()->myPosition = 2;
  GameModelWrites::Of(sim()->capability).Set(Capability::TRIAL);
  SetAlive(true);
  SetGamePhase(GamePhase::PLAY, PlayPhase::DISCUSSION);
  StartManager();
  // The first step changes nothing and checks the state the manager started in. The last one
  // checks that the canvases come back after the death announcements.
  const struct {
    const char* step;
    std::function<void()> change;
    bool shown;
  } steps[] = {
      {"day", [] {}, true},
      {"trial", [&] { SetGamePhase(GamePhase::PLAY, PlayPhase::TRIAL); }, true},
      {"judgment", [&] {
         // Makes sure the judgment canvas is really open in this step. Otherwise the other
         // canvases staying visible would prove nothing about a juror's view.
         SetTrial(TrialPhase::VOTING, 5);
         EXPECT_NE(manager->Instance(C::JudgmentElementsCanvas, true), nullptr);
       }, true},
      {"verdict", [&] { SetTrial(TrialPhase::RESULTS, 5); }, true},
      {"who died", [&] { SetGamePhase(GamePhase::PLAY, PlayPhase::POST_TRIAL_WHO_DIED_AND_HOW); }, false},
      {"night", [&] { SetGamePhase(GamePhase::PLAY, PlayPhase::NIGHT); }, true},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.step);
    s.change();
    Frame();
    for (C canvas : {C::AbilityMenuCanvas, C::RoleCardElementsCanvas, C::DockElementsCanvas}) {
      GameCanvas* instance = manager->Instance(canvas, true);
      // The canvas must exist in the hidden step too: it is hidden through its group's alpha and
      // not destroyed, so its contents survive the announcements.
      ASSERT_NE(instance, nullptr) << HudCanvasInfo(canvas).name;
      // Shown means an alpha of exactly 1 after one frame. In the hidden step every other value
      // passes, so a fade that has only begun counts as hidden.
      EXPECT_EQ(instance->canvasGroup->alpha() == 1, s.shown) << HudCanvasInfo(canvas).name;
    }
  }
}

// The lobby's waiting frames build the canvases the names and the first day will make, one a
// frame and asleep; the day's start wakes them in place of new ones, so they are the canvases
// the rules name and a woken canvas holds what a fresh one does.
TEST_F(GameCanvasManagerTest, TheLobbyBuildsTheDaysCanvasesAheadAndTheDayWakesThem) {
  StartGame();
  sim()->myPosition = 2;
  SetAlive(true);
  SetGamePhase(GamePhase::LOBBY);
  StartManager();
  const std::set<std::string> inTheLobby = manager->ExistingCanvases();
  TakeMade();
  // Starts from the live state and changes only the phases, so the game type, the player's life
  // and everything else the rules read match what the manager itself will see.
  HudCanvasState day = HudCanvasState::Current();
  day.gamePhase = GamePhase::PLAY;
  day.playPhase = PlayPhase::FIRST_DISCUSSION;
  HudCanvasState names = HudCanvasState::Current();
  names.gamePhase = GamePhase::PICK_NAMES;
  std::set<std::string> ahead = HudCanvasesFor(day, phone);
  // The union of what the first day and the name picking need, with a canvas wanted by both
  // counted once. The loop below takes out those the lobby already has, which leaves the ones to
  // be built ahead.
  ahead.merge(HudCanvasesFor(names, phone));
  for (const std::string& key : inTheLobby) ahead.erase(key);

  size_t frames = 0;
  // The frame limit keeps a manager that stops building from hanging the test. With 10 canvases to
  // build it gives up after 20 frames, and the count check below then fails.
  while (manager->PreparedCount() < ahead.size() && frames < 2 * ahead.size()) {
    const size_t before = manager->PreparedCount();
    Frame();
    ++frames;
    // Building is spread out to keep the lobby's frames short: from 3 prepared a frame may reach 4
    // but not 5. A frame that builds none is allowed.
    EXPECT_LE(manager->PreparedCount(), before + 1) << "more than one canvas built in a frame";
  }
  EXPECT_EQ(manager->PreparedCount(), ahead.size());
  EXPECT_EQ(TakeMade(), 0u) << "a canvas built ahead counts as made";
  Sync();
  EXPECT_FALSE(manager->PrepareNext()) << "nothing is left to build";
  // Asleep: no panel of a canvas built ahead has woken.
  platform::Transform* holder = manager->transform()->Find("PreparedCanvases");
  ASSERT_NE(holder, nullptr);
  // Keeps the pointers of the sleeping canvases, which are compared with the woken ones further
  // down. The true argument asks for inactive objects as well; these are all inactive, so the list
  // would be empty without it.
  std::vector<GameCanvas*> built;
  holder->gameObject()->GetComponentsInChildren(built, true);
  EXPECT_EQ(built.size(), ahead.size());
  std::vector<platform::Component*> sleeping;
  holder->gameObject()->GetComponentsInChildren(sleeping, true);
  for (platform::Component* c : sleeping) {
    EXPECT_FALSE(c->gameObject()->activeInHierarchy()) << c->gameObject()->name();
    EXPECT_FALSE(c->isActiveAndEnabled()) << c->gameObject()->name() << " " << c->GetTypeName();
  }

  // Goes straight from the lobby to the first day, so only the day's share of the prepared
  // canvases is looked for below, not those that the name picking alone needs.
  SetGamePhase(GamePhase::PLAY, PlayPhase::FIRST_DISCUSSION);
  Sync();
  // Every canvas the day made is one built ahead.
  for (const std::string& key : HudCanvasesFor(day, phone)) {
    // Canvases the lobby already showed were made in the ordinary way and simply carry over, so
    // they are not among the built ones.
    if (inTheLobby.contains(key)) continue;
    SCOPED_TRACE(key);
    GameCanvas* woken = nullptr;
    // Keys lead back to a canvas only by trying each table entry. If none matches, woken stays
    // null, which is never in built, so the check below fails instead of passing unnoticed.
    for (const HudCanvasEntry& entry : kHudCanvases)
      if (HudCanvasKey(entry.canvas, phone) == key) woken = manager->Instance(entry.canvas, phone);
    // Compares addresses, not keys: a new canvas made under the same key would satisfy Sync but
    // fail here.
    EXPECT_NE(std::find(built.begin(), built.end(), woken), built.end());
  }
  Frame();
  // A woken canvas has the objects and components of a fresh one, all awake under the manager.
  for (C canvas : {C::AbilityMenuCanvas, C::RoleCardElementsCanvas, C::NotepadElementsCanvas, C::LastWillElementsCanvas}) {
    SCOPED_TRACE(HudCanvasInfo(canvas).name);
    GameCanvas* woken = manager->Instance(canvas, phone);
    ASSERT_NE(woken, nullptr);
    // Waking moves the canvas out of the holder and under the manager, where canvases made
    // directly also live.
    EXPECT_EQ(woken->transform()->parent(), manager->transform());
    EXPECT_TRUE(woken->gameObject()->activeInHierarchy());
    // Built straight from the template and not through the manager, so it serves as a clean
    // pattern and leaves the manager's own canvases alone.
    platform::GameObject* fresh = platform::Templates::Instantiate(HudCanvasKey(canvas, phone));
    ASSERT_NE(fresh, nullptr);
    // Lists every component as object name and type, in the order they are found, inactive ones
    // included. Comparing the lists catches a part that is missing, doubled or out of order, but
    // not a difference in the values a component holds.
    const auto shape = [](const platform::GameObject& root) {
      std::vector<platform::Component*> all;
      root.GetComponentsInChildren(all, true);
      std::vector<std::string> names;
      for (platform::Component* c : all) names.push_back(c->gameObject()->name() + ":" + c->GetTypeName());
      return names;
    };
    EXPECT_EQ(shape(*woken->gameObject()), shape(*fresh));
    platform::Object::Destroy(fresh);
  }
}

// Joined, before the first game information: the frames until it comes build the lobby's
// canvases ahead, and the lobby wakes them.
TEST_F(GameCanvasManagerTest, TheFramesBeforeTheFirstGameInformationBuildTheLobbyAhead) {
  StartGame();
  // The phase and the type are written without a broadcast, which is enough because the manager
  // does not exist yet and reads them when it starts. The type is fixed to classic because the
  // lobby's set of canvases depends on it.
  store().gameInfo.Data->gamePhase = GamePhase::NONE;
  store().gameMode.Data->gameType = GameType::Classic;
  StartManager();
  TakeMade();
  HudCanvasState lobby = HudCanvasState::Current();
  ASSERT_EQ(lobby.gamePhase, GamePhase::NONE);
  lobby.gamePhase = GamePhase::LOBBY;
  std::set<std::string> ahead = HudCanvasesFor(lobby, phone);
  for (const std::string& key : manager->ExistingCanvases()) ahead.erase(key);
  // An empty set would let every check below pass without testing anything.
  ASSERT_FALSE(ahead.empty());
  // Exactly one frame for each canvas, so here every frame has to build one; an idle frame would
  // leave the count short.
  for (size_t i = 0; i < ahead.size(); ++i) Frame();
  EXPECT_EQ(manager->PreparedCount(), ahead.size());
  EXPECT_EQ(TakeMade(), 0u);
  std::vector<GameCanvas*> built;
  platform::Transform* holder = manager->transform()->Find("PreparedCanvases");
  ASSERT_NE(holder, nullptr);
  holder->gameObject()->GetComponentsInChildren(built, true);
  SetGamePhase(GamePhase::LOBBY);
  Sync();
  // Canvases count as made when they wake, not when they are built ahead, which is why the count
  // was 0 just above and is the full number now.
  EXPECT_EQ(TakeMade(), ahead.size()) << "every lobby canvas was made, woken from the built ones";
  for (const std::string& key : ahead) {
    for (const HudCanvasEntry& entry : kHudCanvases)
      if (HudCanvasKey(entry.canvas, phone) == key) {
        GameCanvas* woken = manager->Instance(entry.canvas, phone);
        ASSERT_NE(woken, nullptr) << key;
        EXPECT_EQ(woken->transform()->parent(), manager->transform()) << key;
        EXPECT_NE(std::find(built.begin(), built.end(), woken), built.end()) << key << " was built anew";
      }
  }
}

TEST_F(GameCanvasManagerTest, TheLobbyShuttingDownEndsTheFirstRankedLobby) {
  StartGame();
  store().gameMode.Data->gameType = GameType::Ranked;
  SetGamePhase(GamePhase::LOBBY);
  StartManager();
  EXPECT_EQ(manager->Instance(C::PooledChatElementsCanvas, true), nullptr);
  EXPECT_EQ(manager->Instance(C::PlayerListElementsCanvas, true), nullptr);
  // Nothing but this flag changes: the phase is still the lobby and the type still ranked. The
  // broadcast of the lobby data alone must bring the chat and the player list.
  store().lobby.Data->isShuttingDown = true;
  store().lobby.Broadcast();
  EXPECT_NE(manager->Instance(C::PooledChatElementsCanvas, true), nullptr);
  EXPECT_NE(manager->Instance(C::PlayerListElementsCanvas, true), nullptr);
  Sync();
}

TEST_F(GameCanvasManagerTest, AGameTypeChangeAloneWaitsForTheNextRun) {
  StartGame();
  SetGamePhase(GamePhase::LOBBY);
  StartManager();
  ASSERT_NE(manager->Instance(C::LobbyRoleDeckElementsCanvas, true), nullptr);
  store().gameMode.Data->gameType = GameType::Party;
  // The manager does not act on the game mode's own broadcast, so the role deck canvas of the old
  // type is still there right after it.
  store().gameMode.Broadcast();
  EXPECT_NE(manager->Instance(C::LobbyRoleDeckElementsCanvas, true), nullptr);
  // Any run of the rules picks up the new type. The lobby's broadcast causes one here, and the
  // role deck gives way to the party canvas.
  store().lobby.Broadcast();
  EXPECT_EQ(manager->Instance(C::LobbyRoleDeckElementsCanvas, true), nullptr);
  EXPECT_NE(manager->Instance(C::PartyLobbyElementsCanvas, true), nullptr);
}

TEST_F(GameCanvasManagerTest, ALayoutChangeSwapsEachRuleCanvasForItsPair) {
  StartGame();
  SetGamePhase(GamePhase::PLAY, PlayPhase::DAY);
  StartManager();
  const std::set<std::string> phoneSet = manager->ExistingCanvases();
  // Changes the layout that the rules are asked for while the game state stays the same. The swap
  // happens in the run that follows, not by setting the flag.
  phone = false;
  manager->HandleOnGameInfoChanged();
  Frame();
  for (const HudCanvasEntry& entry : kHudCanvases) {
    SCOPED_TRACE(entry.name);
    // Canvases with a start or developer rule are outside the swap. They must stay just as they
    // were under their phone key, even though the layout has changed.
    const bool ruled = entry.rule != HudCanvasRule::Start && entry.rule != HudCanvasRule::DevToggle;
    const bool wasThere = phoneSet.count(HudCanvasKey(entry.canvas, true)) > 0;
    if (!ruled) {
      EXPECT_EQ(manager->Instance(entry.canvas, true) != nullptr, wasThere) << "start canvases keep their layout";
      continue;
    }
    EXPECT_EQ(manager->Instance(entry.canvas, true), nullptr);
    // The other layout gets a canvas exactly where the phone layout had one. One that was absent
    // before must not appear because of the swap.
    EXPECT_EQ(manager->Instance(entry.canvas, false) != nullptr, wasThere);
  }
  // The screen mode alone re-runs the dock only.
  phone = true;
  manager->SetScreenMode(ScreenMode::Mobile);
  EXPECT_NE(manager->Instance(C::DockElementsCanvas, true), nullptr);
  EXPECT_EQ(manager->Instance(C::DockElementsCanvas, false), nullptr);
  // The header still has its other layout although phone is true again, which shows that the mode
  // change touched the dock and did not run all the rules.
  EXPECT_NE(manager->Instance(C::HeaderElementsCanvas, false), nullptr);
}

TEST_F(GameCanvasManagerTest, TheDeveloperCanvasByUserLevelKeyAndGesture) {
  using platform::input::KeyCode;
  StartGame();
  StartManager();
  // The canvas being there is what counts as open, since toggling makes or destroys it.
  auto dev = [&] { return manager->Instance(C::DevElementsCanvas, true) != nullptr; };
  auto quad = [] { Service::Home().InputService().RaiseOnQuadDoubleTap(); };
  // The steps share one canvas, so each starts from what the last one left: the left shift opens
  // it, the right shift closes it and the gesture opens it again. Opening is refused at level 2
  // and granted at level 3, while the last step closes it at level 1.
  const struct {
    const char* step;
    int32_t level;
    std::function<void()> act;
    bool open;
  } steps[] = {
      {"level 2, shift and back-quote", 2, [&] { Tap(KeyCode::BackQuote, {KeyCode::LeftShift}); Frames(2); }, false},
      {"level 2, gesture", 2, quad, false},
      {"level 3, back-quote alone", 3, [&] { Tap(KeyCode::BackQuote); Frames(2); }, false},
      {"level 3, left shift and back-quote", 3, [&] { Tap(KeyCode::BackQuote, {KeyCode::LeftShift}); Frames(2); }, true},
      {"level 3, right shift closes", 3, [&] { Tap(KeyCode::BackQuote, {KeyCode::RightShift}); Frames(2); }, false},
      {"level 3, gesture opens", 3, quad, true},
      {"level 1, gesture still closes", 1, quad, false},
  };
  for (const auto& s : steps) {
    // The level is set before the act, because it is judged when the key or gesture arrives. The
    // key steps also run two frames for the press to be handled; the gesture is raised as an event
    // and needs none.
    GameModelWrites::Of(sim()->userLevel).Set(s.level);
    s.act();
    EXPECT_EQ(dev(), s.open) << s.step;
  }
}

TEST_F(GameCanvasManagerTest, DestroyingTheManagerEndsItsSubscriptions) {
  StartGame();
  SetGamePhase(GamePhase::LOBBY);
  StartManager();
  platform::Object::Destroy(manager->gameObject());
  Frame();
  // Clears the canvases counted while the manager was starting, so the zero below covers only what
  // happens after its end.
  TakeMade();
  // From here each source the manager listens to is stirred once: the game phase, the player, the
  // lobby and the gesture. A subscription that outlived the manager would call into a destroyed
  // object or make canvases nobody owns.
  SetGamePhase(GamePhase::PLAY, PlayPhase::DAY);
  SetAlive(false);
  store().lobby.Broadcast();
  Service::Home().InputService().RaiseOnQuadDoubleTap();
  EXPECT_EQ(TakeMade(), 0u);
}

struct HudTemplatesTest : HudFixture {};

TEST_F(HudTemplatesTest, EveryCanvasTemplateBuildsAGameCanvasWithItsFlags) {
  size_t built = 0;
  for (const HudCanvasEntry& entry : kHudCanvases)
    for (bool phone : {true, false}) {
      const std::string key = HudCanvasKey(entry.canvas, phone);
      SCOPED_TRACE(key);
      // Starts each template with an empty log, so an error found below belongs to this key and
      // not to an earlier one.
      engineLog.lines.clear();
      GameCanvas* canvas = platform::Templates::Instantiate<GameCanvas>(key);
      ASSERT_NE(canvas, nullptr);
      // Read before Init, so the value has to come from the template itself and match the table
      // entry.
      EXPECT_EQ(canvas->appearanceBehavior, entry.appearanceBehavior);
      // Called with null since there is no manager here. The canvas must still end up with its own
      // canvas and group.
      canvas->Init(nullptr);
      EXPECT_TRUE(canvas->canvas && canvas->canvasGroup);
      // The tooltip canvas carries the box every HUD trigger shows its text in.
      if (entry.canvas == HudCanvas::TooltipCanvas) {
        TooltipView* view = TooltipView::Instance();
        ASSERT_NE(view, nullptr);
        // TooltipView::Instance is shared by the whole program, so a box that is merely present
        // could be one left from the other layout. Being under this canvas proves that this
        // template brought it.
        EXPECT_TRUE(view->gameObject()->transform()->IsChildOf(*canvas->gameObject()->transform()));
      }
      // The keyword panels hold the popups they copy on a click; the will editor stores and
      // shows its text through the mention engine.
      if (entry.canvas == HudCanvas::KeywordMenuPopupElementsCanvas) {
        auto* panel = canvas->gameObject()->GetComponentInChildren<KeywordMenuPopupElementsPanel>();
        ASSERT_NE(panel, nullptr);
        // The popup is copied from this object on a click, so a template without it would build
        // cleanly and only fail once a player clicks a keyword.
        EXPECT_NE(panel->KeywordMenuPopupTemplate, nullptr);
      }
      if (entry.canvas == HudCanvas::KeywordTooltipElementsCanvas) {
        auto* panel = canvas->gameObject()->GetComponentInChildren<KeywordTooltipElementsPanel>();
        ASSERT_NE(panel, nullptr);
        EXPECT_NE(panel->KeywordTooltipTemplate, nullptr);
      }
      if (entry.canvas == HudCanvas::LastWillElementsCanvas) {
        auto* view = canvas->gameObject()->GetComponentInChildren<LastWillCommonElementsPanel>();
        ASSERT_NE(view, nullptr);
        // The view hands out its provider as a reference to a base type. The cast gives null for
        // any other kind, so this pins the concrete provider the will editor needs.
        EXPECT_NE(dynamic_cast<LWDNNP_MentionsProvider*>(&view->mentionsProvider()), nullptr);
        auto* editor = canvas->gameObject()->GetComponentInChildren<LastWillPanel>();
        ASSERT_NE(editor, nullptr);
        EXPECT_TRUE(editor->formatAndPasteToChat);  // "send to chat" reaches the chat's paste
      }
      // Lets the new panels live through a frame before the log is read, so errors from their
      // first frame are caught as well as those from building.
      Frame();
      for (const auto& line : engineLog.lines) EXPECT_NE(line.level, platform::LogLevel::Error) << line.text;
      // Each canvas is gone before the next is built, which keeps the two layouts and their shared
      // instances from mixing.
      platform::Object::Destroy(canvas->gameObject());
      Frame();
      ++built;
    }
  // Each canvas of the table is built once per layout, so a table of 40 would have to give 80. An
  // assert that fails earlier leaves the test before this line.
  EXPECT_EQ(built, 2 * kHudCanvasCount);
  // The settings canvas has a single key of its own and no table entry, so the loop never reaches
  // it and it is built here separately.
  EXPECT_NE(platform::Templates::Instantiate<GameCanvas>(kSettingsElementsCanvasKey), nullptr);
}

}  // namespace
