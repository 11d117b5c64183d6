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

namespace AbilityMenuRules {

PhaseOutcome OnPlayPhase(PlayPhase phase, bool shown, bool keepUIOpen, Memory& memory) {
  PhaseOutcome outcome;
  switch (phase) {
    case PlayPhase::WHO_DIED_AND_HOW:
      memory.isShowingBefore = shown;
      memory.didWDAH = true;
      if (!keepUIOpen) outcome.step = Step::Hide;
      outcome.validate = true;
      break;
    case PlayPhase::DAY_KILL:
      // A day kill remembers the list but leaves it open.
      memory.isShowingBefore = shown;
      memory.didWDAH = true;
      break;
    case PlayPhase::DISCUSSION:
    case PlayPhase::NIGHT_START:
    case PlayPhase::PRE_DISCUSSION:
      if (!memory.didWDAH) break;
      if (memory.isShowingBefore && !shown) outcome.step = Step::Show;
      memory.didWDAH = false;
      outcome.validate = true;
      break;
    case PlayPhase::VOTING:
      if (!shown) outcome.step = Step::Show;
      outcome.validate = true;
      break;
    default:
      break;
  }
  return outcome;
}

Step OnTrigger(InterfaceTrigger trigger, bool mobile, bool shown, bool rightSide) {
  if (!mobile) return trigger == InterfaceTrigger::TOGGLE_GAME_PLAYER_LIST ? (shown ? Step::Hide : Step::Show) : Step::None;
  if (!rightSide) return Step::None;
  if (trigger == InterfaceTrigger::TOGGLE_GAME_PLAYER_LIST) return shown ? Step::Hide : Step::Show;
  // The right side of a phone holds one panel at a time.
  return shown ? Step::Hide : Step::None;
}

}  // namespace AbilityMenuRules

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
