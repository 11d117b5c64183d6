// A scripted 15-player game in the headless client: in every phase where the
// game lets the local player act, what it acts through is on screen. While the vote is open the
// player list offers the seats the server lists; at night it offers the night's targets; while
// the town judges a living juror who is not on trial has the Guilty and Innocent buttons. The
// expectation comes from the game's state (phase, life, the server's lists, the defendant),
// not from the canvas manager's own rule, so a rule that never holds in a real game fails here.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "client/game/GameObservations.h"
#include "client/game/GameSimulation.h"
#include "client/game/Gamewise.h"
#include "client/roles/HxmAbilityPanel.h"
#include "client/roles/TrialPanels.h"
#include "tests/e2e/InProcessFixture.h"
#include "testserver/ScriptedGame.h"

namespace {

class ActionCanvasGameTest : public e2e::InProcessFixture {
 protected:
  // The seats the server's list of `type` offers now.
  static std::vector<int32_t> Offered(MenuChoiceType type) {
    GameSimulation* sim = Gamewise::GetCurrentGameSim();
    if (!sim || !sim->observations) return {};
    const auto found = sim->observations->menuChoiceObservations.find(type);
    if (found == sim->observations->menuChoiceObservations.end() || !found->second || !found->second->Data) return {};
    return found->second->Data->choices;
  }
  // Whether the player list is up with a first button on the row of each offered seat.
  static bool ListOffers(const std::vector<int32_t>& seats) {
    auto* list = platform::Object::FindObjectOfType<HxmAbilityPanel>(false);
    if (!list || !list->isActiveAndEnabled()) return false;
    // The list's filter may fold rows away; the row's button is what the seat is offered by.
    for (int32_t seat : seats) {
      HxmAbilityPanelListItem* row = list->RowAt(seat);
      if (!row || !row->choice1Button || !row->choice1Button->gameObject()->activeSelf()) return false;
    }
    return true;
  }
  // What the player should act through now, by the game's state: empty when nothing.
  static std::string Wanted() {
    if (!Gamewise::IsGamePhasePlay() || !Gamewise::AmIAlive()) return {};
    const TrialData* trial = Gamewise::GetCurrentTrialData();
    switch (Gamewise::GetCurrentPlayPhase()) {
      case PlayPhase::VOTING:
        return Offered(MenuChoiceType::Vote).empty() ? "" : "vote";
      case PlayPhase::NIGHT:
        return Offered(MenuChoiceType::NightAbility).empty() ? "" : "night target";
      case PlayPhase::TRIAL:
        return trial && trial->trialPhase == TrialPhase::VOTING && trial->defendantPosition != Gamewise::GetMyPosition()
                   ? "judgment"
                   : "";
      default:
        return {};
    }
  }
  static bool Shown(const std::string& action) {
    if (action == "vote") return ListOffers(Offered(MenuChoiceType::Vote));
    if (action == "night target") return ListOffers(Offered(MenuChoiceType::NightAbility));
    if (action == "judgment") return platform::Object::FindObjectOfType<HudJudgmentPanelController>(false) != nullptr;
    return true;
  }
};

TEST_F(ActionCanvasGameTest, EveryPhaseThatLetsThePlayerActShowsWhatTheyActThrough) {
  testserver::ScriptedGameOptions options = FullGameOptions(1.5);
  options.votingDays = 2;
  ASSERT_NO_FATAL_FAILURE(JoinScriptedGame(options));

  std::set<std::string> checked;
  std::vector<std::string> missing;
  std::string lastLook;
  int framesIn = 0;
  ASSERT_TRUE(Pump([&] {
    const std::string action = Wanted();
    const TrialData* trial = Gamewise::GetCurrentTrialData();
    const std::string look = action + " day " + std::to_string(scripted->DayNumber()) +
                             (trial ? " " + std::to_string(static_cast<int>(trial->trialPhase)) : "");
    if (look != lastLook) lastLook = look, framesIn = 0;
    // Looked at once a phase has shown for a few frames, the canvases having followed it.
    if (!action.empty() && ++framesIn == 8) {
      checked.insert(action);
      if (!Shown(action)) missing.push_back(look);
    }
    return scripted->GamesFinished() == 1;
  }, 120000)) << Dump();
  for (const std::string& m : missing) ADD_FAILURE() << "the player may act (" << m << ") but nothing to act through is shown";
  for (const char* action : {"vote", "night target", "judgment"})
    EXPECT_TRUE(checked.contains(action)) << "the game never let the player act: " << action;
}

}  // namespace
