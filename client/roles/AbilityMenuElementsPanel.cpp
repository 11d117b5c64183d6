#include "client/roles/AbilityMenuElementsPanel.h"

#include <algorithm>

#include "client/game/GameObservations.h"
#include "client/game/GameServices.h"
#include "client/game/GameSimulation.h"
#include "client/game/Gamewise.h"
#include "client/shell/HomeApplicationService.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"
#include "client/shell/account/HomeUserService.h"
#include "foundation/extensions/EngineExtensions.h"
#include "foundation/settings/UserSettings.h"

void AbilityMenuElementsPanel::Start() {
  GameInterfaceService& hub = GameServices::Instance().Interface();
  subscriptions_ += hub.OnTrigger.Subscribe([this](InterfaceTrigger trigger) { HandleInterfaceTrigger(trigger); });
  if (GameSimulation* sim = Gamewise::GetCurrentGameSim())
    subscriptions_ += sim->observations->gameInfo.OnDataChanged.Subscribe(
        [this](const std::shared_ptr<GameInfo>& info) { HandleOnGameInfoChanged(*info); });
  ValidateTwitchFeed();
  Show();
}

void AbilityMenuElementsPanel::Show() {
  if (maximizeGO) maximizeGO->SetActive(false);
  if (panelCanvas) CanvasGroupExtensions::EnableRenderingAndInteraction(*panelCanvas);
  GameServices::Instance().Interface().IsGamePlayerListOpen.Set(true);
}

void AbilityMenuElementsPanel::Hide() {
  if (maximizeGO) maximizeGO->SetActive(true);
  if (panelCanvas) CanvasGroupExtensions::DisableRenderingAndInteraction(*panelCanvas);
  GameServices::Instance().Interface().IsGamePlayerListOpen.Set(false);
}

void AbilityMenuElementsPanel::Toggle() {
  if (GameServices::Instance().Interface().IsGamePlayerListOpen.Data())
    Hide();
  else
    Show();
}

bool AbilityMenuElementsPanel::IsShowing() const { return panelCanvas && panelCanvas->interactable(); }

void AbilityMenuElementsPanel::ValidateVisibility() {
  StateProperty<bool>& open = GameServices::Instance().Interface().IsGamePlayerListOpen;
  if (open.Data() != IsShowing()) open.Set(IsShowing());
}

void AbilityMenuElementsPanel::ValidateTwitchFeed() {
  // The feed shows the viewers' tallies, which only a streamer link reports.
  if (_twitchFeed) _twitchFeed->SetActive(false);
}

void AbilityMenuElementsPanel::Apply(AbilityMenuRules::Step step) {
  if (step == AbilityMenuRules::Step::Show) Show();
  if (step == AbilityMenuRules::Step::Hide) Hide();
}

void AbilityMenuElementsPanel::HandleInterfaceTrigger(InterfaceTrigger trigger) {
  const bool mobile = !Service::Exists() || Service::Home().ApplicationService().IsMobilePlatform();
  const auto& rightSide = GameServices::Instance().Interface().rightSideUIs;
  const bool isRightSide = std::find(rightSide.begin(), rightSide.end(), trigger) != rightSide.end();
  Apply(AbilityMenuRules::OnTrigger(trigger, mobile, IsShowing(), isRightSide));
}

void AbilityMenuElementsPanel::HandleOnGameInfoChanged(const GameInfo& info) {
  if (info.gamePhase == GamePhase::PLAY) {
    const UserSettings* settings = Service::Exists() ? Service::Home().UserService().Settings() : nullptr;
    AbilityMenuRules::Memory memory{m_isShowingBefore, m_didWDAH};
    const AbilityMenuRules::PhaseOutcome outcome =
        AbilityMenuRules::OnPlayPhase(info.playPhase, IsShowing(), settings && settings->KeepUIOpen, memory);
    m_isShowingBefore = memory.isShowingBefore;
    m_didWDAH = memory.didWDAH;
    Apply(outcome.step);
    if (outcome.validate) ValidateVisibility();
  }
  ValidateTwitchFeed();
}
