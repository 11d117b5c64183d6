/*
 * Lists the stored role decks as rows and lets the host load, save, delete, import or export them.
 * The interface trigger opens the panel, ValidateListContents rebuilds the rows from storage, and
 * a clicked row reports to the panel, which keeps it as SelectedDeck for the buttons to act on.
 * Row i stands for stored entry i, and saving over or deleting an entry relies on that match.
 * CurrentDeck is a row of its own that mirrors the live lobby through CurrentEntry. Loading and
 * importing both go through LoadDataOverCurrentDeck, which checks a deck before sending it to the
 * simulation.
 */
#include "client/roles/RoleDeckSavePanel.h"

#include <algorithm>

#include "client/game/GameObservations.h"
#include "client/game/GameSimulation.h"
#include "client/game/RichText.h"
#include "client/roles/RoleDeckCopyPasteButton.h"
#include "client/roles/RoleDeckJson.h"
#include "client/roles/RoleDeckSaveUtils.h"
#include "client/roles/RolesGame.h"
#include "client/ui/DialogController.h"
#include "client/ui/seams/LobbyRoleSeams.h"
#include "foundation/text/Replace.h"
#include "platform/core/PlatformLog.h"
#include "rules/decks/HostOptions.h"

namespace {

void Log(const std::string& line) { platform::PlatformLog(platform::LogLevel::Info, line); }
void Warn(const std::string& line) { platform::PlatformLog(platform::LogLevel::Warning, line); }

std::vector<int32_t> ToInts(const std::vector<Role>& roles) {
  std::vector<int32_t> values;
  for (Role role : roles) values.push_back(static_cast<int32_t>(role));
  return values;
}

}  // namespace

// ---- one row ----------------------------------------------------------------------------------

void RoleDeckSaveItem::Awake() {
  // Only the copies made by InitializeHostOptions are switched on; the template itself stays
  // hidden.
  if (hostOptionIconTemplate) hostOptionIconTemplate->gameObject()->SetActive(false);
  if (button) click_ = button->onClick.Subscribe([this] { Select(); });
}

// Called by both SetData and SetAsEmptySlot, so the icons exist whichever comes first. The flag
// keeps a row that is refilled from making a second set of icons.
void RoleDeckSaveItem::EnsureInitialized() {
  if (isInitialized) return;
  isInitialized = true;
  InitializeHostOptions();
}

void RoleDeckSaveItem::InitializeHostOptions() {
  if (!hostOptionIconTemplate) return;
  platform::Transform* parent = hostOptionIconTemplate->gameObject()->transform()->parent();
  if (!parent) return;
  const auto& choices = HostOptions::choices();
  for (size_t i = 0; i < choices.size(); ++i) {
    HostOptionIcon* icon = CreateFromTemplate(*hostOptionIconTemplate, *parent);
    if (!icon) continue;
    icon->gameObject()->SetActive(true);
    icon->gameObject()->SetName("Option " + std::to_string(i) + " " + ToString(choices[i].type));
    hostOptionIcons.push_back(icon);
  }
}

// For the option icons and the counts the parent object is switched, which takes the whole group
// along with anything else under it.
void RoleDeckSaveItem::ShowParts(bool shown) {
  if (hostOptionIconTemplate) SetActive(hostOptionIconTemplate->gameObject()->transform()->parent()->gameObject(), shown);
  if (townieCountText) SetActive(townieCountText->gameObject()->transform()->parent()->gameObject(), shown);
  if (lobbyIconImage) SetActive(lobbyIconImage->gameObject(), shown);
}

// Clearing Data is what marks the row as empty for the panel's HasData checks.
void RoleDeckSaveItem::SetAsEmptySlot() {
  EnsureInitialized();
  Data.reset();
  ShowParts(false);
  if (descriptionText) descriptionText->SetText(l10n("GUI_EMPTY_SAVE_SLOT"));
}

void RoleDeckSaveItem::SetData(const RoleDeckSaveEntry& entry) {
  EnsureInitialized();
  Data = entry;
  ShowParts(true);
  // A saved or imported name is the host's own text: it shows as plain characters.
  if (descriptionText)
    descriptionText->SetText(entry.Description.empty() ? l10n("GUI_UNNAMED_GAME") : RichText::EscapeMarkup(entry.Description));
  UpdateCountText();
  if (lobbyIconImage) {
    // The sprite is set even when it stays null. A stored icon number outside the table therefore
    // blanks the image instead of leaving the icon of the deck the row showed before.
    std::shared_ptr<platform::Sprite> sprite;
    if (lobbyIcons && entry.Icon >= 0 && static_cast<size_t>(entry.Icon) < lobbyIcons->sprites.size())
      sprite = lobbyIcons->sprites[static_cast<size_t>(entry.Icon)];
    lobbyIconImage->SetSprite(sprite);
  }
  UpdateHostOptions();
}

void RoleDeckSaveItem::UpdateCountText() {
  for (platform::TextLabel* label : {townieCountText.Get(), traitorCountText.Get(), anyCountText.Get()})
    if (label) label->SetText("0");
}

// Pairs icon i with selection i. An entry with 3 selections on a row of 5 icons shows the first
// three and hides the other two, and without the icon table they are all hidden.
void RoleDeckSaveItem::UpdateHostOptions() {
  for (size_t i = 0; i < hostOptionIcons.size(); ++i) {
    HostOptionIcon* icon = hostOptionIcons[i];
    const bool shown = Data && i < Data->HostOptions.size() && lobbyIcons;
    icon->gameObject()->SetActive(shown);
    if (shown) icon->SetData(*lobbyIcons, static_cast<int32_t>(i), Data->HostOptions[i]);
  }
}

// Besides clicks, the panel calls this on CurrentDeck when it opens and after a save, so both ways
// of selecting run through OnChildSelected.
void RoleDeckSaveItem::Select() {
  if (parentPanel) parentPanel->OnChildSelected(*this);
}

// ---- the panel --------------------------------------------------------------------------------

bool RoleDeckSavePanel::CanShowMainPanel() { return CanShowRoleDeckSavePanel(); }

void RoleDeckSavePanel::Start() {
  Log("RoleDeckSavePanel start");
  SetActive(SaveSlotTemplate ? SaveSlotTemplate->gameObject() : nullptr, false);
  SetActive(MainPanel.Get(), false);
  subscriptions_ += RolesGame().Interface().OnTrigger.Subscribe(
      [this](InterfaceTrigger trigger) { HandleGameInterfaceTriggers(trigger); });
  // Changes of game info or capability can only close the panel. Changes of the deck, the host
  // options or the lobby refresh the rows, since CurrentDeck shows all three.
  if (GameSimulation* sim = RolesGame().Game().GetCurrentGameSim()) {
    subscriptions_ += sim->observations->gameInfo.OnDataChanged.Subscribe([this](const auto&) { ValidateMainPanelVisible(); });
    subscriptions_ += sim->capability.OnChanged.Subscribe([this](const auto&) { ValidateMainPanelVisible(); });
    subscriptions_ += sim->roleDeckBuilder.OnChanged.Subscribe([this](const auto&) { ValidateListContents(); });
    subscriptions_ += sim->hostOptions.OnChanged.Subscribe([this](const auto&) { ValidateListContents(); });
    subscriptions_ += sim->observations->lobby.OnDataChanged.Subscribe([this](const auto&) { ValidateListContents(); });
  }
  // Each button is paired with its handler so that one null check in the loop covers a panel built
  // without some of them.
  const std::pair<platform::Button*, void (RoleDeckSavePanel::*)()> buttons[] = {
      {GoBackButton.Get(), &RoleDeckSavePanel::OnClickGoBack}, {LoadButton.Get(), &RoleDeckSavePanel::OnClickLoad},
      {SaveButton.Get(), &RoleDeckSavePanel::OnClickSave},     {ImportButton.Get(), &RoleDeckSavePanel::OnClickImport},
      {ExportButton.Get(), &RoleDeckSavePanel::OnClickExport}, {DeleteButton.Get(), &RoleDeckSavePanel::OnClickDelete}};
  for (const auto& entry : buttons) {
    // Named apart: clang 14 cannot capture a structured binding.
    void (RoleDeckSavePanel::*handler)() = entry.second;
    if (entry.first) subscriptions_ += entry.first->onClick.Subscribe([this, handler] { (this->*handler)(); });
  }
}

// The trigger only opens the panel. Fired while the panel is already open, it refreshes the list
// and selects CurrentDeck again; closing is left to OnClickGoBack and ValidateMainPanelVisible.
void RoleDeckSavePanel::HandleGameInterfaceTriggers(InterfaceTrigger trigger) {
  if (trigger != InterfaceTrigger::TOGGLE_SAVE_LOAD_ROLEDECK) return;
  Log("RoleDeckSavePanel got toggle trigger");
  if (!CanShowMainPanel()) {
    Log("RoleDeckSavePanel cant show the panel :(");
    return;
  }
  Log("RoleDeckSavePanel Can show the panel, so let's go!");
  ValidateListContents();
  if (CurrentDeck) CurrentDeck->Select();
  SetActive(MainPanel.Get(), true);
}

void RoleDeckSavePanel::ValidateMainPanelVisible() {
  if (IsShown() && !CanShowMainPanel()) SetActive(MainPanel.Get(), false);
}

// Must run before the rows are counted or dereferenced, as ValidateListContents does both without
// checking each reference.
void RoleDeckSavePanel::CleanupNullSaveSlots() {
  std::erase_if(saveSlotItems, [](const platform::Ref<RoleDeckSaveItem>& item) { return !item; });
}

// Without a simulation the result is a blank entry. Options or a deck that have not arrived yet
// leave their lists empty, while the description and icon are still filled in.
RoleDeckSaveEntry RoleDeckSavePanel::CurrentEntry() {
  const GameView game = RolesGame().Game();
  RoleDeckSaveEntry entry;
  GameSimulation* sim = game.GetCurrentGameSim();
  if (!sim) return entry;
  const LobbyInfo& lobby = game.GetCurrentLobby();
  entry.Description = lobby.description;
  entry.Icon = lobby.icon;
  if (const auto& options = sim->hostOptions.Data())
    entry.HostOptions.assign(options->selections.begin(), options->selections.end());
  if (const auto& deck = sim->roleDeckBuilder.Data()) {
    entry.RoleList = ToInts(deck->roles);
    entry.RoleBans = ToInts(deck->bannedRoles);
  }
  return entry;
}

// Grows or shrinks the rows to the stored count, refills them in order, then adds one empty slot.
// With 2 decks stored and 3 rows (two decks and the empty slot), the empty row is destroyed and a
// new one made, so a selected empty slot loses its selection. After a third deck is stored, the
// old empty row is filled with it instead.
void RoleDeckSavePanel::ValidateListContents() {
  CleanupNullSaveSlots();
  const std::vector<RoleDeckSaveEntry> saved = RoleDeckSaveUtils::GetRoleDeckSaveEntriesFromStorage();
  platform::Transform* parent = SaveSlotTemplate ? SaveSlotTemplate->gameObject()->transform()->parent() : nullptr;
  const auto makeRow = [&]() -> RoleDeckSaveItem* {
    RoleDeckSaveItem* row = parent ? CreateFromTemplate(*SaveSlotTemplate, *parent) : nullptr;
    if (!row) return nullptr;
    row->gameObject()->SetActive(true);
    row->parentPanel = this;
    saveSlotItems.push_back(row);
    return row;
  };
  // makeRow sits in the condition so that the loop ends when no row can be made, for example
  // without a template.
  while (saveSlotItems.size() < saved.size() && makeRow()) {
  }
  while (saveSlotItems.size() > saved.size()) {
    RoleDeckSaveItem* last = saveSlotItems.back().Get();
    saveSlotItems.pop_back();
    // The selection is dropped before its row is destroyed, so the buttons never act on a removed
    // row.
    if (SelectedDeck.Get() == last) SelectedDeck = nullptr;
    last->gameObject()->SetActive(false);
    platform::Object::Destroy(last->gameObject());
  }
  for (size_t i = 0; i < saveSlotItems.size() && i < saved.size(); ++i) saveSlotItems[i]->SetData(saved[i]);
  // When storage is full there is no empty slot, and every row is a stored deck.
  if (saveSlotItems.size() < static_cast<size_t>(RoleDeckSaveUtils::MaxSaveEntries))
    if (RoleDeckSaveItem* empty = makeRow()) {
      empty->gameObject()->SetName("Empty Save Slot");
      empty->SetAsEmptySlot();
    }
  // The buttons come last because the steps above can change both the selection and whether the
  // selected row holds a deck.
  if (CurrentDeck) CurrentDeck->SetData(CurrentEntry());
  ValidateButtonsEnabled();
}

// The selection is the row, not the deck in it. After the first of three decks is deleted, the
// first row stays selected and now holds what was the second deck.
void RoleDeckSavePanel::OnChildSelected(RoleDeckSaveItem& item) {
  SelectedDeck = &item;
  ValidateButtonsEnabled();
}

// A stored deck enables Load and Delete but not Save. An empty slot, or no selection, enables Save
// alone. CurrentDeck, once filled, enables none of the three.
void RoleDeckSavePanel::ValidateButtonsEnabled() {
  RoleDeckSaveItem* selected = SelectedDeck.Get();
  const bool savedDeck = selected && selected->HasData() && selected != CurrentDeck.Get();
  if (LoadButton) LoadButton->SetInteractable(savedDeck);
  if (DeleteButton) DeleteButton->SetInteractable(savedDeck);
  if (SaveButton) SaveButton->SetInteractable(!selected || !selected->HasData());
}

// The result also serves as an index into the stored entries, because row i is filled from entry
// i. The empty slot, or a selected row outside the list, gives -1.
int32_t RoleDeckSavePanel::FindSelectedIdx() const {
  for (size_t i = 0; i < saveSlotItems.size(); ++i)
    if (saveSlotItems[i] && saveSlotItems[i].Get() == SelectedDeck.Get() && saveSlotItems[i]->HasData())
      return static_cast<int32_t>(i);
  return -1;
}

void RoleDeckSavePanel::Dialog(std::string_view title, std::string_view body, IconType icon) {
  PrepareRoleDeckDialogs(*gameObject());
  if (DialogController* dialog = ShowDialog(title.empty() ? std::string() : l10n(title), l10n(body), icon, Preset::OK))
    dialog->AutoClose();
}

// Returns true only once everything has been sent. A missing simulation fails silently, while a
// refused deck logs the reason and shows the dialog itself, so callers need no error message of
// their own.
bool RoleDeckSavePanel::LoadDataOverCurrentDeck(const RoleDeckSaveEntry& entry) {
  const GameView game = RolesGame().Game();
  GameSimulation* sim = game.GetCurrentGameSim();
  if (!sim) return false;
  // Saved decks come from the store and imported ones from the clipboard: both pass the deck
  // checks before anything is sent. The lobby's modifier cards stay as they are, since a saved
  // deck keeps none.
  const std::shared_ptr<RoleDeckBuilder> current = sim->roleDeckBuilder.Data();
  // The lobby's own cards go through the check with the entry's roles and bans, because the three
  // are sent together as one full deck.
  const std::vector<int32_t> cards = current ? ToInts(current->modifierCards) : std::vector<int32_t>{};
  std::string why;
  const auto deck = RoleDeckJsonChecks::Check(entry.RoleList, entry.RoleBans, cards, &why);
  if (!deck) {
    Warn("Refused to load role deck: " + why);
    Dialog("GUI_INVALID_ROLDECK_JSON_TITLE", "GUI_INVALID_ROLDECK_JSON_BODY", IconType::ERROR);
    return false;
  }
  sim->SendFullRoleDeck(deck->roles, deck->bans, deck->modifierCards);
  // An entry does not record whether a lobby is public, so the current setting is sent back along
  // with the new icon and description.
  sim->SetLobbyInfo(game.GetCurrentLobby().isPublic, entry.Icon,
                    RoleDeckJsonChecks::CleanDescription(entry.Description));
  // Starts from default selections, so an entry with fewer selections than there are option types
  // leaves the rest at their defaults, not at the lobby's present values. Surplus selections are
  // ignored.
  HostOptions options;
  for (size_t i = 0; i < options.selections.size() && i < entry.HostOptions.size(); ++i)
    options.selections[i] = entry.HostOptions[i];
  sim->SetAllHostOptions(options);
  return true;
}

void RoleDeckSavePanel::OnClickGoBack() {
  Log("OnClickGoBack");
  SetActive(MainPanel.Get(), false);
}

void RoleDeckSavePanel::OnClickLoad() {
  Log("OnClickLoad");
  if (SelectedDeck && SelectedDeck->HasData()) LoadDataOverCurrentDeck(*SelectedDeck->Data);
}

// A selected row with a deck is overwritten in place; otherwise the live deck is appended if there
// is room. Storage is read afresh, so the row's index is checked against the list just read before
// it is used.
void RoleDeckSavePanel::OnClickSave() {
  Log("OnClickSave");
  std::vector<RoleDeckSaveEntry> saved = RoleDeckSaveUtils::GetRoleDeckSaveEntriesFromStorage();
  if (SelectedDeck && SelectedDeck->HasData()) {
    const int32_t index = FindSelectedIdx();
    if (index < 0 || static_cast<size_t>(index) >= saved.size()) {
      Warn("Failed to find the selected item to save over!");
      return;
    }
    saved[static_cast<size_t>(index)] = CurrentEntry();
  } else if (saved.size() < static_cast<size_t>(RoleDeckSaveUtils::MaxSaveEntries)) {
    saved.push_back(CurrentEntry());
  }
  RoleDeckSaveUtils::WriteRoleDeckSaveEntriesToStorage(saved);
  ValidateListContents();
  // Selecting CurrentDeck turns Save off. If nothing was selected, Save would otherwise stay
  // enabled and a second click would append the same deck again.
  if (CurrentDeck) CurrentDeck->Select();
}

void RoleDeckSavePanel::OnClickDelete() {
  Log("OnClickDelete");
  if (!SelectedDeck || !SelectedDeck->HasData()) return;
  std::vector<RoleDeckSaveEntry> saved = RoleDeckSaveUtils::GetRoleDeckSaveEntriesFromStorage();
  const int32_t index = FindSelectedIdx();
  if (index < 0 || static_cast<size_t>(index) >= saved.size()) {
    Warn("Failed to delete the selected item!");
    return;
  }
  // Storage keeps the name as it was typed, so it is escaped here as it is in the row.
  const std::string text = ReplaceAll(l10n("GUI_CONFIRM_DELETE_DECK"), "%deck%",
                                      RichText::EscapeMarkup(saved[static_cast<size_t>(index)].Description));
  PrepareRoleDeckDialogs(*gameObject());
  DialogController* dialog = ShowDialog(text, IconType::QUESTION, Preset::YES_NO);
  if (!dialog) return;
  // The answer arrives after this method has returned, so the list and index are captured by value
  // and stay matched to each other. Only id 3 deletes; any other answer leaves storage untouched.
  // The lambda is mutable because it erases from its own copy.
  deleteAnswer_ = dialog->AutoClose()->OnButtonActivated.Subscribe([this, saved, index](int32_t id) mutable {
    if (id != 3) return;
    saved.erase(saved.begin() + index);
    RoleDeckSaveUtils::WriteRoleDeckSaveEntriesToStorage(saved);
    ValidateListContents();
  });
}

// An imported deck goes straight to the lobby and is not stored; keeping it takes a separate save.
void RoleDeckSavePanel::OnClickImport() {
  Log("OnClickImport");
  const std::optional<RoleDeckSaveEntry> entry = RoleDeckSaveUtils::GetRoleDeckSaveEntryFromClipboardJson();
  if (!entry) {
    Dialog("GUI_INVALID_ROLDECK_JSON_TITLE", "GUI_INVALID_ROLDECK_JSON_BODY", IconType::ERROR);
    return;
  }
  // A refused deck has shown the invalid-deck dialog already.
  if (LoadDataOverCurrentDeck(*entry)) Dialog("GUI_LOADED_DECK_FROM_JSON_TITLE", "GUI_LOADED_DECK_FROM_JSON_BODY", IconType::INFORMATION);
}

// Needs only a row with data, so unlike Load and Delete it also works on CurrentDeck, which
// exports the lobby's deck without saving it first.
void RoleDeckSavePanel::OnClickExport() {
  Log("OnClickExport");
  if (!SelectedDeck || !SelectedDeck->HasData()) return;
  RoleDeckSaveUtils::CopyRoleDeckSaveEntryToClipboardJson(*SelectedDeck->Data);
  Dialog("GUI_EXPORT_ROLDECK_JSON_TITLE", "GUI_EXPORT_ROLDECK_JSON_BODY", IconType::NONE);
}
