/*
 * Shows the local player's character, the win or loss title and the Zire Points won, counted up
 * into the total. The balance is noted when play begins, the results set didWin, and ShowCinematic
 * works out the award and starts Roll, which animates the texts. Leaving the results phase takes
 * the overlay down. CurrencyEarnedRecorder separately turns balance updates into amounts and hands
 * them to the current game.
 */
#include "client/cinematics/overlays/EndgameWrapupOverlayController.h"

#include <algorithm>
#include <cmath>

#include "client/game/GameInterfaceService.h"
#include "client/game/GameServices.h"
#include "client/game/GameSimulation.h"
#include "client/game/Gamewise.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"
#include "client/shell/account/HomeUserService.h"
#include "client/shell/catalogs/CatalogSupport.h"
#include "client/world/cast/CharacterModel.h"
#include "foundation/extensions/WaitConditions.h"
#include "foundation/text/Replace.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Animator.h"
#include "rules/records/Timers.h"
#include "rules/records/Tuning.h"

namespace {

// Null until the home services exist, so callers check it; CurrentZeraPoints then counts 0.
HomeUserService* User() { return Service::Exists() ? &Service::Home().UserService() : nullptr; }

int32_t CurrentZeraPoints() {
  HomeUserService* user = User();
  return user ? user->UserInfo().ZeraPoints : 0;
}

}  // namespace

void EndgameWrapupOverlayController::Start() {
  SetActive(Overlay.Get(), false);
  RemoveAllChildren(PlayerSpot.Get());
  AddOverlayCamera(OverlayCamera.Get());
  StartRoutine(Subscribe());
}

// The handlers capture this, which is why OnDestroy clears the subscriptions. Without a current
// game only the two overlay events are followed.
platform::Routine EndgameWrapupOverlayController::Subscribe() {
  co_await WaitForServiceInitialization{};
  GameInterfaceService& ui = GameServices::Instance().Interface();
  subscriptions_ += ui.OnFullScreenOverlayAdded.Subscribe([this](BaseCinematicOverlayController* o) { HandleFullScreenUIAdded(o); });
  subscriptions_ += ui.OnFullScreenOverlayRemoved.Subscribe([this](BaseCinematicOverlayController* o) { HandleFullScreenUIRemoved(o); });
  GameSimulation* sim = Gamewise::GetCurrentGameSim();
  if (!sim || !sim->observations) co_return;
  subscriptions_ += sim->observations->gameInfo.OnDataChanged.Subscribe([this](const std::shared_ptr<GameInfo>& info) {
    if (info) HandleOnGameInfoChanged(*info);
  });
  subscriptions_ += sim->gameResults.OnChanged.Subscribe([this](const std::shared_ptr<GameResults>& results) {
    if (results) HandleGameResults(*results);
  });
}

void EndgameWrapupOverlayController::Update() {
  // A one-shot switch: it replays the overlay with the outcome, award and skin already stored,
  // since it bypasses the calculations in ShowCinematic.
  if (!testMe) return;
  testMe = false;
  Remove();
  ShowCinematic_Internal();
}

void EndgameWrapupOverlayController::OnDestroy() {
  subscriptions_.Clear();
  RemoveOverlayCamera(OverlayCamera.Get());
}

void EndgameWrapupOverlayController::HandleOnGameInfoChanged(const GameInfo& info) {
  // Repeated news of the same phase stops here; otherwise each one during play would move
  // startingTp and shrink the award.
  if (info.gamePhase == gamePhase) return;
  // The routine stays recorded after it has run out: the wrap-up shows until the results end.
  if (gamePhase == GamePhase::RESULTS && (updateRoutine || IsShowing())) Remove();
  // Stored only after the check above, which needs the phase being left.
  gamePhase = info.gamePhase;
  if (gamePhase == GamePhase::PLAY) {
    startingTp = CurrentZeraPoints();
    counted_ = false;
  }
  if (gamePhase == GamePhase::LOBBY) counted_ = false;
}

void EndgameWrapupOverlayController::HandleGameResults(const GameResults& results) {
  HomeUserService* user = User();
  // Cleared up front, so empty results or a player without a seat do not leave the previous game's
  // win standing.
  if (user) user->LatestGameWon = false;
  if (results.entries.empty()) return;
  const int32_t me = Gamewise::GetMyPosition();
  // The negative test comes first because the cast would turn -1 into a huge index.
  if (me < 0 || static_cast<size_t>(me) >= results.entries.size()) {
    didWin = false;
    return;
  }
  didWin = results.entries[static_cast<size_t>(me)].won;
  // didWin is already set at this point, so the title does not depend on an account.
  if (!user) return;
  // A game counts once, however often its results arrive (a resent record, a rejoin).
  if (!counted_) ++user->GamesPlayedThisSession;
  counted_ = true;
  user->LatestGameWon = didWin;
}

void EndgameWrapupOverlayController::ShowCinematic() {
  PlaySound("Audio/Sfx/ZeraPointAward.wav");
  // With 1200 points at the start of play and 1350 now the award is 150. A balance that fell shows
  // 0, not a negative award.
  tPAwardAmount = std::max(0, CurrentZeraPoints() - startingTp);
  characterSkinId = Gamewise::GetSkinIdByPosition(Gamewise::GetMyPosition());
  totalDuration = Tuning::WRAPUP_TIME;
  ShowCinematic_Internal();
}

void EndgameWrapupOverlayController::ShowCinematic_Internal() {
  RemoveAllChildren(PlayerSpot.Get());
  SetActive(Overlay.Get(), true);
  if (ZingerText) ZingerText->SetText(l10n(didWin ? "GUI_YOU_WON" : "GUI_YOU_LOST"));
  CreatePlayer();
  updateRoutine = StartRoutine(Roll());
}

void EndgameWrapupOverlayController::CreatePlayer() {
  yourCharacter = CreateModel(characterSkinId, PlayerSpot ? PlayerSpot->transform() : nullptr, "CinematicCharacterModel");
}

void EndgameWrapupOverlayController::CleanupOldScreen() { RemoveAllChildren(PlayerSpot.Get()); }

void EndgameWrapupOverlayController::WriteTotal(int32_t counted) {
  if (TpTotalText) TpTotalText->SetText(ReplaceAll(l10n("GUI_TP_AMT"), "%x%", std::to_string(startingTp + counted)));
}

// The total timer starts first and spans the delay, the roll-up and the hold at the end. The
// rollup timer serves twice, for the delay and then for the count.
platform::Routine EndgameWrapupOverlayController::Roll() {
  const Timer total(totalDuration);
  Timer rollup(showRollupInTime);
  SetActive(TpAwardItems.Get(), tPAwardAmount > 0);
  WriteTotal(0);
  if (TpAwardText) TpAwardText->SetText("+" + std::to_string(tPAwardAmount));
  float elapsed = 0;
  co_await platform::EndOfFrame{};
  if (CharacterModel* model = yourCharacter.Get())
    if (auto* animator = model->GetComponentInChildren<platform::Animator>(true)) animator->SetTrigger("Victory");
  while (rollup.GetSecondsRemaining() > 0) co_await platform::EndOfFrame{};
  rollup.SetSeconds(totalRollupTime);
  while (rollup.GetSecondsRemaining() > 0) {
    elapsed += static_cast<float>(platform::Time::deltaTime());
    // The loop ends by the timer while the share grows by frame times, so the two can drift: the
    // share is capped at 1, and a roll-up time of 0 avoids the division.
    const float share = totalRollupTime > 0 ? std::min(1.0f, elapsed / totalRollupTime) : 1.0f;
    // Rounding down keeps the two texts adding up: an award of 150 at share 0.25 counts 37 and
    // leaves +113.
    const auto counted = static_cast<int32_t>(std::floor(static_cast<float>(tPAwardAmount) * share));
    const int32_t left = tPAwardAmount - counted;
    if (TpAwardText) TpAwardText->SetText(left > 0 ? "+" + std::to_string(left) : std::string());
    WriteTotal(counted);
    co_await platform::EndOfFrame{};
  }
  // The last pass may stop short of the full share, so the final texts are written outright.
  if (TpAwardText) TpAwardText->SetText({});
  WriteTotal(tPAwardAmount);
  while (total.GetSecondsRemaining() > 0) co_await platform::EndOfFrame{};
}

void EndgameWrapupOverlayController::Remove() {
  // The routine stops before the overlay is cleared, so it writes no more texts; with nothing
  // running, Remove still clears and hides.
  if (updateRoutine) StopRoutine(updateRoutine);
  updateRoutine.Reset();
  RemoveAllChildren(PlayerSpot.Get());
  SetActive(Overlay.Get(), false);
}

void EndgameWrapupOverlayController::HandleFullScreenUIAdded(BaseCinematicOverlayController* other) {
  // The overlay's own registration raises the same event and must not clear its own character.
  if (!IsShowing() || other == this) return;
  // Only the figure goes: Roll keeps running and the overlay object stays active.
  RemoveAllChildren(PlayerSpot.Get());
  RemoveFullscreenUI();
}

void CurrencyEarnedRecorder::Start() {
  HomeUserService* user = User();
  if (!user) return;
  zeraPoints_ = user->UserInfo().ZeraPoints;
  ghostPoints_ = user->UserInfo().GhostPoints;
  using Server::Shared::State::CurrencySource;
  using Server::Shared::State::CurrencyType;
  // Updates carry the new balance, not the change, so the amount is the difference from the last
  // one seen: 500 to 620 records 120, and spending records a negative amount.
  subscription_ = user->OnCurrencyUpdated.Subscribe([this](int32_t balance, CurrencySource source, CurrencyType type) {
    int32_t& before = type == CurrencyType::GhostPoints ? ghostPoints_ : zeraPoints_;
    const int32_t amount = balance - before;
    // Stored even without a current game, so a change between games is not added to the next
    // game's first entry.
    before = balance;
    if (GameSimulation* sim = Gamewise::GetCurrentGameSim()) sim->AddCurrencyEarned({amount, source, type});
  });
}
