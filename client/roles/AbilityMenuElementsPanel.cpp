/*
 * Shows and hides the ability menu and fills its Twitch vote feed. Interface triggers and phase
 * changes are passed to AbilityMenuRules, and the step that comes back ends in Show or Hide. Those
 * two switch the canvas and also write IsGamePlayerListOpen, the flag shared through the game
 * interface, so visibility should be changed through them. Vote updates take a separate path: they
 * refresh the feed's visibility first, then the portrait, name and particle bursts.
 */
#include "client/roles/AbilityMenuElementsPanel.h"

#include <algorithm>

#include "client/game/CastService.h"
#include "client/game/GameInterfaceService.h"
#include "client/game/GameObservations.h"
#include "client/game/GameSimulation.h"
#include "client/game/RichText.h"
#include "client/roles/RolesGame.h"
#include "client/shell/HomeApplicationService.h"
#include "client/shell/TwitchService.h"
#include "foundation/extensions/EngineExtensions.h"
#include "foundation/settings/UserSettings.h"
#include "platform/core/PlatformLog.h"

void AbilityMenuElementsPanel::Start() {
  GameInterfaceService& hub = RolesGame().Interface();
  subscriptions_ += hub.OnTrigger.Subscribe([this](InterfaceTrigger trigger) { HandleInterfaceTrigger(trigger); });
  // May be null; the panel then opens without following the game information or the trial.
  GameSimulation* sim = RolesGame().Game().GetCurrentGameSim();
  if (sim)
    subscriptions_ += sim->observations->gameInfo.OnDataChanged.Subscribe(
        [this](const std::shared_ptr<GameInfo>& info) { HandleOnGameInfoChanged(*info); });
  if (TwitchService* link = Link()) {
    TwitchService& twitch = *link;
    subscriptions_ += twitch.HangVoteStats.OnChanged.Subscribe([this](const TwitchHangVoteStats& s) { HandleHangVoteStatsChanged(s); });
    subscriptions_ +=
        twitch.JudgementVoteStats.OnChanged.Subscribe([this](const TwitchJudgementVoteStats& s) { HandleJudgementVoteStatsChanged(s); });
  }
  if (sim) subscriptions_ += sim->trialData.OnChanged.Subscribe([this](const auto&) { HandleTrialDataChanged(); });
  ValidateTwitchFeed();
  // Opens the panel whatever the shared flag held before, and sets that flag to true.
  Show();
}

void AbilityMenuElementsPanel::Show() {
  // The maximize object is the counterpart of the panel: off while the panel shows, on while it is
  // hidden.
  if (maximizeGO) maximizeGO->SetActive(false);
  if (panelCanvas) CanvasGroupExtensions::EnableRenderingAndInteraction(*panelCanvas);
  RolesGame().Interface().IsGamePlayerListOpen.Set(true);
}

void AbilityMenuElementsPanel::Hide() {
  if (maximizeGO) maximizeGO->SetActive(true);
  if (panelCanvas) CanvasGroupExtensions::DisableRenderingAndInteraction(*panelCanvas);
  RolesGame().Interface().IsGamePlayerListOpen.Set(false);
}

void AbilityMenuElementsPanel::Toggle() {
  // Goes by the shared flag and not by the canvas; ValidateVisibility is what brings the two
  // together.
  if (RolesGame().Interface().IsGamePlayerListOpen.Data())
    Hide();
  else
    Show();
}

// Reads the canvas itself, so without one the panel counts as hidden even after Show.
bool AbilityMenuElementsPanel::IsShowing() const { return panelCanvas && panelCanvas->interactable(); }

void AbilityMenuElementsPanel::ValidateVisibility() {
  StateProperty<bool>& open = RolesGame().Interface().IsGamePlayerListOpen;
  // The canvas wins: the flag is corrected to match it, and the panel itself does not move.
  // Setting only on a difference spares the flag's listeners a needless write.
  if (open.Data() != IsShowing()) open.Set(IsShowing());
}

void AbilityMenuElementsPanel::ValidateTwitchFeed() {
  const TwitchService* link = Link();
  // One feed object serves both votes, so either is enough to show it; without a Twitch service it
  // is switched off.
  const bool wanted = link && (link->ShouldShowHangTwitchElements() || link->ShouldShowJudgementTwitchFeed());
  if (_twitchFeed) _twitchFeed->SetActive(wanted);
}

TwitchService* AbilityMenuElementsPanel::Link() const {
  // A service set on the panel takes precedence over the game's own. The result can be null, so
  // callers check it.
  if (twitch) return twitch;
  return RolesGame().Twitch();
}

// Returns its argument, so handlers use it both to fade the portrait and to stop when there are no
// votes.
bool AbilityMenuElementsPanel::ShowPortrait(bool anyVote) {
  platform::Image* portrait = _hangVotePortrait.Get();
  if (!anyVote) {
    if (portrait) {
      platform::Color faded = portrait->color();
      faded.a = 0;
      portrait->SetColor(faded);
    }
    return false;
  }
  // Only a fully faded portrait is reset to white; any other tint is left alone.
  if (portrait && portrait->color().a == 0) portrait->SetColor(platform::Color::White());
  return true;
}

void AbilityMenuElementsPanel::HandleHangVoteStatsChanged(const TwitchHangVoteStats& stats) {
  ValidateTwitchFeed();
  if (!ShowPortrait(!stats.SortedEntries.empty())) return;
  // front() needs a non-empty list, which the return above guarantees.
  const int32_t leader = stats.SortedEntries.front()->PlayerPositon;
  GameSimulation* sim = RolesGame().Game().GetCurrentGameSim();
  // Escaped so that angle brackets in a name show as text instead of acting as mark-up.
  if (_hangVotePlayerName) _hangVotePlayerName->SetText(RichText::EscapeMarkup(RolesGame().Cast().GetPlayerName(leader, false)));
  const std::string headshot = sim ? sim->GetPlayerHeadshot(leader) : std::string();
  // Also taken when there is no simulation. The earlier portrait stays, and the log counts seats
  // from 1, so position 4 appears as player 5.
  if (headshot.empty())
    platform::PlatformLog(platform::LogLevel::Warning, "No headshot for player " + std::to_string(leader + 1) + " in " +
                                                           RolesGame().Cast().GetCharacterName(leader));
  else if (_hangVotePortrait)
    _hangVotePortrait->SetSprite(platform::Sprite::Create(headshot, {96, 96}));
  // The seat just voted for sends up its own face.
  const int32_t recent = stats.RecentlyVotedPosition;
  // The pool is indexed by seat position. A negative position or one beyond the pool sends up
  // nothing, and the check must precede the cast to an unsigned index.
  if (recent < 0 || recent >= static_cast<int32_t>(_particlesPool.size())) return;
  if (VoteParticleBurst* burst = _particlesPool[static_cast<size_t>(recent)].Get()) {
    const std::string face = sim ? sim->GetPlayerHeadshot(recent) : std::string();
    // Without a headshot the burst still goes off, with the sprite it already had.
    if (!face.empty()) burst->sprite = platform::Sprite::Create(face, {96, 96});
    burst->Emit(1);
  }
}

void AbilityMenuElementsPanel::HandleJudgementVoteStatsChanged(const TwitchJudgementVoteStats& stats) {
  using Vote = TwitchJudgementVoteStats::Vote;
  ValidateTwitchFeed();
  if (!ShowPortrait(!stats.TwitchUniqueJudgementVotes.empty())) return;
  // The burst follows the latest vote while the portrait and name follow the leading one: a new
  // guilty vote while innocent leads emits the guilty particles under the innocent portrait.
  VoteParticleBurst* burst = stats.RecentJudgementVote == Vote::INNOCENT ? _innocentHeadshotParticleSystem.Get()
                             : stats.RecentJudgementVote == Vote::GUILTY ? _guiltyHeadshotParticleSystem.Get()
                             : stats.RecentJudgementVote == Vote::ABSTAIN ? _abstainHeadshotParticleSystem.Get()
                                                                          : nullptr;
  if (burst) burst->Emit(1);
  const auto show = [this](const std::shared_ptr<platform::Sprite>& sprite, const char* name) {
    if (_hangVotePortrait) _hangVotePortrait->SetSprite(sprite);
    if (_hangVotePlayerName) _hangVotePlayerName->SetText(name);
  };
  if (stats.TopJudgementVote == Vote::ABSTAIN) show(_abstainHeadshotSprite, "Abstain");
  if (stats.TopJudgementVote == Vote::GUILTY) show(_guiltyHeadshotSprite, "Guilty");
  if (stats.TopJudgementVote == Vote::INNOCENT) show(_innocentHeadshotSprite, "Innocent");
}

void AbilityMenuElementsPanel::Apply(AbilityMenuRules::Step step) {
  // A step that is neither Show nor Hide leaves the panel as it is.
  if (step == AbilityMenuRules::Step::Show) Show();
  if (step == AbilityMenuRules::Step::Hide) Hide();
}

void AbilityMenuElementsPanel::HandleInterfaceTrigger(InterfaceTrigger trigger) {
  const HomeApplicationService* application = RolesGame().Application();
  // Without an application service the panel behaves as on a mobile platform.
  const bool mobile = !application || application->IsMobilePlatform();
  const auto& rightSide = RolesGame().Interface().rightSideUIs;
  const bool isRightSide = std::find(rightSide.begin(), rightSide.end(), trigger) != rightSide.end();
  Apply(AbilityMenuRules::OnTrigger(trigger, mobile, IsShowing(), isRightSide));
}

void AbilityMenuElementsPanel::HandleOnGameInfoChanged(const GameInfo& info) {
  if (info.gamePhase == GamePhase::PLAY) {
    const UserSettings* settings = RolesGame().Settings();
    // Carries both remembered flags into the rule and back out; they are stored again before the
    // step is applied. Missing settings count as KeepUIOpen being off.
    AbilityMenuRules::Memory memory{m_isShowingBefore, m_didWDAH};
    const AbilityMenuRules::PhaseOutcome outcome =
        AbilityMenuRules::OnPlayPhase(info.playPhase, IsShowing(), settings && settings->KeepUIOpen, memory);
    m_isShowingBefore = memory.isShowingBefore;
    m_didWDAH = memory.didWDAH;
    Apply(outcome.step);
    // Runs after the step, so the flag is compared with the canvas as Show or Hide has left it.
    if (outcome.validate) ValidateVisibility();
  }
  // Outside the phase check, so the feed is re-evaluated on updates of other phases too.
  ValidateTwitchFeed();
}
