/*
 * Shows a role deck as a column of row objects that are created once and then refilled. SetData
 * copies the deck, builds the row pool if it is still empty, and has GameBrowserRules::DeckRows
 * decide what goes in which row. PopulateDeckItems then fills the pool from the front and hides
 * the rest. ClearItems destroys the pool, so the next SetData builds it again.
 */
#include "client/home/browser/GameBrowserRoleDeck.h"

#include "client/shell/ClientRoleExtensions.h"
#include "platform/core/GameObject.h"
#include "platform/core/PlatformLog.h"
#include "platform/core/Templates.h"

// ---- one row

void GameBrowserRoleDeckListItem::Reset() {
  SetActive(background, false);
  role = Role::NONE;
  isBan = false;
  SetActive(roleName, false);
  SetActive(roleImage, false);
  SetActive(separatorGO, false);
  SetActive(separatorBannedGO, false);
}

// The Reset comes first because rows are reused: one that was a separator for the previous deck
// would otherwise keep its line under the new role name.
void GameBrowserRoleDeckListItem::SetData(Role shown, bool banned) {
  Reset();
  role = shown;
  isBan = banned;
  if (roleName) roleName->SetText(ClientRoleExtensions::ToColorizedDisplayString(shown));
  SetActive(roleName, true);
  SetActive(roleImage, true);
  // The placeholder art has no icons yet: a banned role is told apart by its tint.
  if (roleImage) roleImage->SetColor(banned ? platform::Color{0.6f, 0.2f, 0.2f, 1} : platform::Color{1, 1, 1, 1});
  gameObject()->SetActive(true);
}

void GameBrowserRoleDeckListItem::EnableSeparator(bool enable, bool banned) {
  Reset();
  if (banned) {
    SetActive(separatorBannedGO, enable);
    isBan = true;
  } else {
    SetActive(separatorGO, enable);
  }
  gameObject()->SetActive(true);
}

// Read from the separators' own active state, not from a stored flag, so Reset and SetData end it
// simply by switching both objects off.
bool GameBrowserRoleDeckListItem::IsSeparator() const {
  return (separatorGO && separatorGO->activeSelf()) || (separatorBannedGO && separatorBannedGO->activeSelf());
}

// ---- the deck

void GameBrowserRoleDeck::Awake() {
  if (roleDeckListItems.empty()) PopuplateListItems();
}

void GameBrowserRoleDeck::PopuplateListItems() {
  // Without a content parent the pool stays empty, so the next SetData tries again.
  if (!listContent) return;
  for (size_t i = 0; i < MAX_ITEMS; ++i) {
    auto* row = platform::Templates::Instantiate<GameBrowserRoleDeckListItem>(deckListItemTemplate, listContent.Get());
    if (!row) return;
    row->gameObject()->SetName("Deck Item " + std::to_string(i));
    row->gameObject()->SetActive(false);
    roleDeckListItems.emplace_back(row);
  }
}

void GameBrowserRoleDeck::SetData(const RoleDeckBuilder& deck) {
  roleDeckBuilder = deck;
  if (roleDeckListItems.empty()) PopuplateListItems();
  PopulateDeckItems();
}

void GameBrowserRoleDeck::ClearItems() {
  for (auto& row : roleDeckListItems)
    if (row) platform::Object::Destroy(row->gameObject());
  roleDeckListItems.clear();
  roleDeckBuilder.reset();
}

void GameBrowserRoleDeck::PopulateDeckItems() {
  std::string overflow;
  const std::vector<GameBrowserRules::DeckRow> rows =
      roleDeckBuilder ? GameBrowserRules::DeckRows(*roleDeckBuilder, &overflow) : std::vector<GameBrowserRules::DeckRow>{};
  if (!overflow.empty()) platform::PlatformLog(platform::LogLevel::Info, overflow);
  size_t itemIndex = 0;
  for (const GameBrowserRules::DeckRow& row : rows) {
    if (itemIndex >= roleDeckListItems.size()) break;
    // The index advances before the null check: a row object that is gone uses up its place, and
    // the deck row meant for it is not shown.
    GameBrowserRoleDeckListItem* item = roleDeckListItems[itemIndex++].Get();
    if (!item) continue;
    if (row.kind == GameBrowserRules::DeckRow::Kind::Role) {
      item->SetData(row.role, row.isBan);
      // Must follow SetData, whose Reset switches the background off.
      if (row.stripe) item->ShowBackground();
    } else {
      item->EnableSeparator(true, row.kind == GameBrowserRules::DeckRow::Kind::BanSeparator);
    }
  }
  // Continues where the filling stopped: with 30 pooled rows and a deck of 12, rows 12 to 29 are
  // hidden and emptied.
  for (; itemIndex < roleDeckListItems.size(); ++itemIndex) {
    if (GameBrowserRoleDeckListItem* item = roleDeckListItems[itemIndex].Get()) {
      item->gameObject()->SetActive(false);
      item->Reset();
    }
  }
}
