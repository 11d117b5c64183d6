#pragma once
// The end of a game as the account keeps it: the Zire Points held when play began, whether the
// local player won, the result recorded on the home user service (once per game, however often
// the results arrive), and a wrap-up overlay with the player's character, won or lost and a
// count-up of the Zire Points earned, shown from the editor switch. Also the recorder that turns
// the account's currency updates during a game into the game's list of awards.

#include <memory>
#include <string>
#include <vector>

#include "client/cinematics/overlays/BaseCinematicOverlayController.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/ui/TextLabel.h"
#include "rules/observations/GameObservations.h"
#include "rules/records/DeathRecords.h"
#include "rules/records/GamePhases.h"

class CharacterModel;

class EndgameWrapupOverlayController final : public BaseCinematicOverlayController {
 public:
  platform::Ref<platform::GameObject> PlayerSpot;
  platform::Ref<platform::Camera> OverlayCamera;
  platform::Ref<platform::GameObject> Overlay;
  platform::Ref<platform::GameObject> TpAwardItems;
  platform::Ref<platform::TextLabel> TpAwardText, TpTotalText, ZingerText;
  float totalDuration = 5;
  float totalRollupTime = 1;
  float showRollupInTime = 0.5f;
  bool didWin = false;
  int32_t startingTp = 1024;
  int32_t tPAwardAmount = 10;
  int32_t characterSkinId = 1;
  bool testMe = false;
  GamePhase gamePhase = GamePhase::NONE;
  platform::RoutineHandle updateRoutine;
  platform::Ref<CharacterModel> yourCharacter;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void HandleOnGameInfoChanged(const GameInfo& info);
  void HandleGameResults(const GameResults& results);
  void ShowCinematic();
  void ShowCinematic_Internal();
  void CreatePlayer();
  void CleanupOldScreen();
  void Remove();
  void HandleFullScreenUIAdded(BaseCinematicOverlayController* other);
  void HandleFullScreenUIRemoved(BaseCinematicOverlayController*) {}
  bool IsShowing() const { return Overlay && Overlay->activeSelf(); }

 private:
  platform::Routine Subscribe();
  platform::Routine Roll();
  void WriteTotal(int32_t counted);
  platform::SubscriptionSet subscriptions_;
  // This game's results were counted on the home user service; a new game clears it.
  bool counted_ = false;
};

// Appends each Zire Points or Ghost Points update that arrives while a game scene lives to the
// game's awards, as the difference to the balance before it.
class CurrencyEarnedRecorder final : public platform::Component {
 public:
  void Start() override;
  void OnDestroy() override { subscription_.Reset(); }

 private:
  platform::Subscription subscription_;
  int32_t zeraPoints_ = 0, ghostPoints_ = 0;
};
