/*
 * Fills the account panel once the services are initialized and then keeps it current through
 * subscriptions. Start launches a routine that waits, subscribes to the running simulation and the
 * user service, and draws the name, balance and headshot. Later events redraw the balance or the
 * headshot, while the account name is written just that once. OnDestroy drops the subscriptions,
 * because their handlers capture this panel.
 */
#include "client/hud/PlayerDetailsPanelController.h"

#include "client/game/GameSimulation.h"
#include "client/hud/HudGame.h"
#include "client/shell/account/HomeUserService.h"
#include "foundation/extensions/WaitConditions.h"
#include "foundation/text/Replace.h"
#include "platform/core/GameObject.h"

void PlayerDetailsPanelController::Start() { StartRoutine(StartWhenReady()); }

void PlayerDetailsPanelController::OnDestroy() { subs_.Clear(); }

platform::Routine PlayerDetailsPanelController::StartWhenReady() {
  co_await WaitForServiceInitialization{};
  // This check is made once per start: with no simulation at this point the two game subscriptions
  // are left out, and the account part below still runs.
  if (GameSimulation* sim = HudGame().Game().GetCurrentGameSim(); sim && sim->observations) {
    subs_ += sim->observations->myDiscussionPlayer.OnDataChanged.Subscribe(
        [this](const std::shared_ptr<DiscussionPlayerState>&) { HandlePlayerChanged(); });
    subs_ += sim->observations->gameInfo.OnDataChanged.Subscribe(
        [this](const std::shared_ptr<GameInfo>&) { OnGameInfoChanged(); });
  }
  HomeUserService& user = HudGame().User();
  if (platform::TextLabel* label = AccountNameDisplayLabel.Get()) label->SetText(user.UserInfo().AccountName);
  subs_ += user.OnCurrencyUpdated.Subscribe(
      [this](int32_t, Server::Shared::State::CurrencySource, Server::Shared::State::CurrencyType) {
        HandleCurrencyUpdated();
      });
  UpdateTPAmountLabel();
  SetHeadshot();
  if (AnimatorStateController* state = PlayerDetailsAnimatorStateController.Get()) state->SetState(0);
}

void PlayerDetailsPanelController::UpdateTPAmountLabel() {
  platform::TextLabel* label = TPAmountLabel.Get();
  if (label == nullptr) return;
  // With a balance of 250, "%x%" in the localized text becomes "250".
  label->SetText(ReplaceAll(l10n("GUI_TP_AMT"), "%x%", std::to_string(HudGame().User().UserInfo().ZeraPoints)));
}

void PlayerDetailsPanelController::SetHeadshot() {
  const GameView game = HudGame().Game();
  platform::Image* image = Headshot.Get();
  const GameSimulation* sim = game.GetCurrentGameSim();
  if (image == nullptr || sim == nullptr) return;
  const std::string key = sim->GetPlayerHeadshot(game.GetMyPosition());
  // An empty key leaves the sprite already on the image.
  if (!key.empty()) image->SetSprite(platform::Sprite::Create(key, {96, 96}));
}
