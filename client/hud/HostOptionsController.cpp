/*
 * Shows the host options as rows and lets the host step through their values. A click on an arrow
 * only asks the simulation for the new value; the row's text changes when the simulation reports
 * changed options and the panel fills the row again through SetData.
 */
#include "client/hud/HostOptionsController.h"
#include "client/game/GameSimulation.h"
#include "client/hud/HudGame.h"

#include <string>

const HostOptions* HostOptionsListItem::options() { return HudGame().Game().GetCurrentHostOptions(); }

void HostOptionsListItem::Start() {
  // Host status can change during the lobby, so the arrows are checked on every capability change
  // as well as once at the start.
  if (GameSimulation* sim = HudGame().Game().GetCurrentGameSim())
    Listen(sim->capability.OnChanged, [this](const Capability&) { ValidateButtons(); });
  ValidateButtons();
  if (left) KeepSubscription(left->onClick.Subscribe([this] { Step(false); }));
  if (right) KeepSubscription(right->onClick.Subscribe([this] { Step(true); }));
}

void HostOptionsListItem::Step(bool forward) {
  // No host test here: only the host sees the arrows, and the server decides.
  GameSimulation* sim = HudGame().Game().GetCurrentGameSim();
  const HostOptions* current = options();
  if (!sim || !current) return;
  sim->SetHostOption(optionType, forward ? current->Next(optionType) : current->Prev(optionType));
}

void HostOptionsListItem::ValidateButtons() {
  const bool host = HudGame().Game().AmIHost();
  if (left) left->gameObject()->SetActive(host);
  if (right) right->gameObject()->SetActive(host);
}

// The title needs only the type, while the description needs the current options. Without them the
// body keeps its old text until the next refill.
void HostOptionsListItem::SetData(HostOptions::Type type) {
  optionType = type;
  if (headerText) headerText->SetText(l10n(HostOptions::GetTitle(type)));
  if (const HostOptions* current = options(); current && bodyText) bodyText->SetText(l10n(current->GetDescription(type)));
}

void HostOptionsPanel::Start() {
  // The template is switched off so that it does not show up as a row of its own.
  if (listItemTemplate && listItemTemplate->gameObject()->activeSelf()) listItemTemplate->gameObject()->SetActive(false);
  if (HostControlsPanel) HostControlsPanel->SetActive(true);
  if (GameSimulation* sim = HudGame().Game().GetCurrentGameSim())
    Listen(sim->hostOptions.OnChanged, [this](const auto&) { HandleOnHostOptionsChanged(); });
  ValidateListItems();
}

void HostOptionsPanel::ValidateListItems() {
  const HostOptions* current = HostOptionsListItem::options();
  if (!current || !listItemTemplate || !layoutGroup) return;
  // Rows are only ever added: with one selection and no rows the first pass makes one, and later
  // passes make none.
  while (listItems.size() < current->selections.size()) {
    HostOptionsListItem* row = CreateFromTemplate(*listItemTemplate, *layoutGroup->gameObject()->transform());
    // Without this return a failed copy would loop forever, as the list would not grow.
    if (!row) return;
    // The copy comes from a template that was switched off, so it is switched on explicitly.
    row->gameObject()->SetActive(true);
    listItems.emplace_back(row);
    row->gameObject()->SetName("Host Option " + std::to_string(listItems.size()));
  }
  // One option type today; the rows are made once and the first is refilled on every change.
  if (HostOptionsListItem* first = listItems.empty() ? nullptr : listItems.front().Get())
    first->SetData(HostOptions::Type::SHOW_NAMES);
}

void HostOptionsPanel::HandleOnMinimizeClick() {
  PlayClickSound();
  if (HostControlsPanel) HostControlsPanel->SetActive(false);
}

void HostOptionsPanel::HandleOnMaximizeClick() {
  PlayClickSound();
  if (HostControlsPanel) HostControlsPanel->SetActive(true);
}
