/*
 * Fills the end-game canvas from the simulation's results record and shows it by game phase. Start
 * hides the row template and subscribes to the game info and the results, then applies a results
 * record that is already there. Phase changes switch visibility only, while results set the banner
 * text, raise the banner event and rebuild the roster, so the two may arrive in either order. The
 * subscriptions sit in one set that OnDestroy clears.
 */
#include "client/hud/HudEndGame.h"

#include <string>

#include "client/game/GameSimulation.h"
#include "client/hud/HudGame.h"
#include "client/shell/ClientRoleExtensions.h"
#include "client/shell/TextKeys.h"
#include "foundation/extensions/ClientExtensions.h"
#include "platform/core/GameObject.h"
#include "platform/core/PlatformLog.h"
#include "platform/core/Templates.h"
#include "rules/KnownValues.h"

void HudEndGame::Start() {
  // Hidden before the early return below, so the bare template row does not show even when there
  // is no simulation.
  SetActive(rowTemplate.Get(), false);
  GameSimulation* sim = HudGame().Game().GetCurrentGameSim();
  if (!sim || !sim->observations) {
    platform::PlatformLog(platform::LogLevel::Warning, "HudEndGame: no game simulation; the results stay empty.");
    return;
  }
  subs_ += sim->observations->gameInfo.OnDataChanged.Subscribe([this](const std::shared_ptr<GameInfo>& info) {
    if (info) HandleGameInfoChanged(*info);
  });
  subs_ += sim->gameResults.OnChanged.Subscribe([this](const std::shared_ptr<GameResults>& results) {
    if (results) HandleGameResults(*results);
  });
  // The canvas is made when the results phase begins, often after the record came.
  if (const auto& results = sim->gameResults.Data()) HandleGameResults(*results);
}

// The handlers capture `this`, so the subscriptions must not outlive the object.
void HudEndGame::OnDestroy() { subs_.Clear(); }

// Runs from a subscription and not from a frame update, so it can switch the object back on after
// it was made inactive.
void HudEndGame::HandleGameInfoChanged(const GameInfo& info) {
  const bool results = info.gamePhase == GamePhase::RESULTS;
  if (gameObject()) gameObject()->SetActive(results);
  SetActive(roster.Get(), results);
}

void HudEndGame::HandleGameResults(const GameResults& results) {
  if (results.entries.empty()) return;
  // A faction this client does not know picks no text of its own: the banner names nobody.
  const FactionType winner = rules_values::KnownOr(results.winningFaction, FactionType::NONE, "GameResults.winningFaction");
  const std::string banner = results.winType == WinType::DRAW
                                 ? l10n("GUI_SOMEONE_HAS_WON_DRAW")
                                 : l10n(TextKeys::Numbered(TextKeys::kFactionWins, static_cast<int32_t>(winner)));
  if (winText) winText->SetText(banner);
  // Raised before the roster is rebuilt: a handler that looks at `rows` here still finds the
  // previous ones.
  OnBannerShown().Raise(banner);
  FillRoster(results);
}

// Rebuilds from nothing, so a second results record replaces the rows instead of doubling them.
// The template is not in `rows` and survives the clearing.
void HudEndGame::FillRoster(const GameResults& results) {
  for (const auto& row : rows)
    if (row) platform::Object::Destroy(row->gameObject());
  rows.clear();
  if (!rowTemplate) return;
  const GameSimulation* sim = HudGame().Game().GetCurrentGameSim();
  // The entries come in seat order: an entry's index is its seat.
  for (size_t seat = 0; seat < results.entries.size(); ++seat) {
    const GameResults::PlayerEntry& entry = results.entries[seat];
    platform::GameObject* made =
        platform::Templates::InstantiateCopy(*rowTemplate->gameObject(), rowTemplate->transform()->parent());
    auto* row = made ? made->GetComponent<HudEndGameRosterRow>() : nullptr;
    // A seat without a usable copy is skipped, so an index into `rows` is not always a seat
    // number.
    if (!row) continue;
    made->SetActive(true);
    // Positions count from zero and the label from one: seat 0 asks for the name of position 0 and
    // reads "1. " and the name.
    const auto position = static_cast<int32_t>(seat);
    const std::string name = sim ? sim->GetDisplayName(position) : std::string();
    if (row->nameText) row->nameText->SetText(std::to_string(position + 1) + ". " + name);
    if (row->roleText)
      row->roleText->SetText(ClientRoleExtensions::ToColorizedDisplayString(
          rules_values::KnownOr(entry.role, Role::UNKNOWN, "GameResults.role"),
          rules_values::KnownOr(entry.factionType, FactionType::NONE, "GameResults.factionType")));
    if (row->wonText) row->wonText->SetText(entry.won ? l10n("GUI_END_GAME_WON") : std::string());
    rows.push_back(row);
  }
}

// One event shared by every instance. It outlives each canvas, so subscribers must drop their own
// subscriptions.
platform::Event<const std::string&>& HudEndGame::OnBannerShown() {
  static platform::Event<const std::string&> event;
  return event;
}

void HudEndGame::HandleOnContinueClick() {
  PlaySound(kClickSound);
  if (returnHome)
    returnHome();
  else
    HudGame().LeaveGame();
}
