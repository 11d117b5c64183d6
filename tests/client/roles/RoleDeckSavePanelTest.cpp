// The saved-deck panel in a custom lobby without a server: who may open it, the rows for none,
// four and five saved decks, saving into the empty slot, deleting after the dialog, loading and
// importing (the deck checks first), exporting, and a damaged slot that never breaks the list.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/game/GameInterfaceService.h"
#include "client/game/GameModelWrites.h"
#include "client/game/GameServices.h"
#include "client/roles/RoleDeckSavePanel.h"
#include "client/roles/RoleDeckSaveUtils.h"
#include "client/ui/DialogController.h"
#include "foundation/settings/Storage.h"
#include "tests/client/roles/RolesTestSupport.h"
#include "tests/support/TestEnv.h"

namespace {

using Utils::Storage;

// Runs the saved-deck panel inside a simulated lobby, with a store file of its own and captured
// outgoing messages in place of a server. The fixture opens the store and enters the lobby before
// it makes the panel, since the panel reads both. A test seeds decks with Store, shows the panel
// with Open, selects a row and calls the click handlers directly. What happened is then read from
// the rows, the store, the sent messages, the dialog and the clipboard. Store writes past the
// panel, so a test that stores decks while the panel is open has to call ValidateListContents
// itself.
RoleDeckSaveEntry Deck(std::string name) {
  RoleDeckSaveEntry entry;
  entry.Description = std::move(name);
  entry.Icon = 1;
  entry.HostOptions = {1};
  entry.RoleList = {static_cast<int32_t>(Role::SHERIFF), static_cast<int32_t>(Role::RANDOM_ZERA)};
  entry.RoleBans = {static_cast<int32_t>(Role::JAILOR)};
  return entry;
}

struct RoleDeckSavePanelTest : rolestest::RolesFixture {
  RoleDeckSavePanelTest() {
    Storage::OpenAt(dir.Path() / "prefs.sqlite3");
    RegisterDialogTemplates();
    EnterLobby(GameType::Custom, 0, 0, true);
    store().lobby.Data->description = "Lobby <b>deck</b>";
    auto deck = std::make_shared<RoleDeckBuilder>();
    // This deck shares no role with the ones Deck builds, so a test can tell the lobby's current
    // deck from a saved one by its role list alone.
    deck->roles = {Role::INVESTIGATOR};
    deck->modifierCards = {Role::VIP};
    GameModelWrites::Of(sim()->roleDeckBuilder).Set(deck);
    panel = Make<RoleDeckSavePanel>(HudCanvas::LobbyRoleDeckElementsCanvas);
  }
  // The body runs before the members are destroyed, so the store is closed before dir, which holds
  // its file, goes away.
  ~RoleDeckSavePanelTest() override { Storage::Close(); }

  // Each test raises the trigger while the panel is hidden, then runs a frame before looking at
  // it.
  void Open() {
    GameServices::Instance().Interface().OnTrigger.Raise(InterfaceTrigger::TOGGLE_SAVE_LOAD_ROLEDECK);
    Frame();
  }
  void Store(size_t count) {
    std::vector<RoleDeckSaveEntry> decks;
    // The names carry the position, so row 1 is "Deck 1" and a removed or moved deck can be
    // spotted by its name.
    for (size_t i = 0; i < count; ++i) decks.push_back(Deck("Deck " + std::to_string(i)));
    RoleDeckSaveUtils::WriteRoleDeckSaveEntriesToStorage(decks);
  }
  size_t Saved() const {
    size_t n = 0;
    // Null rows are passed over, and the empty slot has no data, so only rows with a saved deck
    // count.
    for (const auto& row : panel->saveSlotItems) n += row && row->HasData() ? 1 : 0;
    return n;
  }
  bool HasEmptySlot() const {
    // Only the last row is looked at, which also fixes the rule that the empty slot comes after
    // the saved decks.
    return !panel->saveSlotItems.empty() && !panel->saveSlotItems.back()->HasData();
  }
  // The types keep their sending order, so comparing the whole vector checks order and number as
  // well as content.
  std::vector<MessageType> Sent() const {
    std::vector<MessageType> types;
    for (const auto& sent : gameMessages.sent) types.push_back(sent.type);
    return types;
  }
  static DialogController* OpenDialog() { return platform::Object::FindObjectOfType<DialogController>(); }

  testsupport::TempDir dir;
  RoleDeckSavePanel* panel = nullptr;
};

TEST_F(RoleDeckSavePanelTest, OnlyTheHostOfANonClassicLobbyOpensItAndLosingTheHostCloses) {
  ASSERT_NE(panel, nullptr);
  GameModelWrites::Of(sim()->capability).Set(Capability::NONE);
  Open();
  EXPECT_FALSE(panel->IsShown());
  // The capability is given back first, so the next refusal can only come from the Classic lobby.
  GameModelWrites::Of(sim()->capability).Set(Capability::START);
  EnterLobby(GameType::Classic, 0, 0, true);
  Open();
  EXPECT_FALSE(panel->IsShown());
  EnterLobby(GameType::Custom, 0, 0, true);
  Open();
  EXPECT_TRUE(panel->IsShown());
  GameModelWrites::Of(sim()->capability).Set(Capability::NONE);
  // No frame runs after the capability is lost, so the panel has to hide as a direct result of
  // that change.
  EXPECT_FALSE(panel->IsShown());
}

TEST_F(RoleDeckSavePanelTest, RowsFollowTheSavedDecksWithAnEmptySlotBelowFive) {
  ASSERT_NE(panel, nullptr);
  Open();
  EXPECT_EQ(Saved(), 0u);
  ASSERT_TRUE(HasEmptySlot());
  // The current deck is selected: nothing to save over, no saved deck to load.
  EXPECT_FALSE(panel->SaveButton->interactable());
  EXPECT_FALSE(panel->LoadButton->interactable());
  // The lobby's name comes in escaped.
  EXPECT_EQ(panel->CurrentDeck->descriptionText->text(), "Lobby &lt;b&gt;deck&lt;/b&gt;");

  Store(4);
  // The panel was already open when the four decks were written, so its rows are rebuilt from the
  // store here.
  panel->ValidateListContents();
  EXPECT_EQ(Saved(), 4u);
  // With four decks the last row is the empty slot. Saving into it makes five, the limit, and so
  // no new empty slot follows.
  panel->saveSlotItems.back()->Select();
  EXPECT_TRUE(panel->SaveButton->interactable());
  panel->OnClickSave();
  EXPECT_EQ(Saved(), 5u);
  EXPECT_FALSE(HasEmptySlot());
  const std::vector<RoleDeckSaveEntry> stored = RoleDeckSaveUtils::GetRoleDeckSaveEntriesFromStorage();
  ASSERT_EQ(stored.size(), 5u);
  EXPECT_EQ(stored.back().Description, "Lobby <b>deck</b>");  // stored as it is, escaped only on screen
  // The lobby's VIP card is not in the saved role list; only the deck's roles go there.
  EXPECT_EQ(stored.back().RoleList, std::vector<int32_t>{static_cast<int32_t>(Role::INVESTIGATOR)});
  for (const auto& row : panel->saveSlotItems) {
    row->Select();
    EXPECT_FALSE(panel->SaveButton->interactable());
    EXPECT_TRUE(panel->LoadButton->interactable());
  }
}

TEST_F(RoleDeckSavePanelTest, DeletingAsksAndOnlyYesRemovesTheDeck) {
  ASSERT_NE(panel, nullptr);
  localization->Set("GUI_CONFIRM_DELETE_DECK", "Delete %deck%?");
  Store(3);
  Open();
  panel->saveSlotItems[1]->Select();
  panel->OnClickDelete();
  DialogController* dialog = OpenDialog();
  ASSERT_NE(dialog, nullptr);
  // The %deck% part of the text is replaced by the selected deck's description.
  EXPECT_EQ(dialog->details().message, "Delete Deck 1?");
  dialog->OnButtonActivated.Raise(DialogDetails::Button::NO);
  Frame();
  EXPECT_EQ(RoleDeckSaveUtils::GetRoleDeckSaveEntriesFromStorage().size(), 3u);

  // The row is selected again, so the second round does not depend on the selection outliving the
  // refused dialog.
  panel->saveSlotItems[1]->Select();
  panel->OnClickDelete();
  dialog = OpenDialog();
  ASSERT_NE(dialog, nullptr);
  dialog->OnButtonActivated.Raise(DialogDetails::Button::YES);
  Frame();
  // Three decks had the indices 0, 1 and 2. Without the middle one the rest are renumbered, so
  // "Deck 2" moves to slot 1 and no gap stays.
  EXPECT_EQ(Storage::GetString("QvrRoleDeck.Save.Indices"), R"({"l":[0,1]})");
  const auto left = RoleDeckSaveUtils::GetRoleDeckSaveEntriesFromStorage();
  ASSERT_EQ(left.size(), 2u);
  EXPECT_EQ(left[0].Description, "Deck 0");
  EXPECT_EQ(left[1].Description, "Deck 2");
  EXPECT_EQ(Saved(), 2u);
}

TEST_F(RoleDeckSavePanelTest, LoadingSendsTheDeckTheLobbyAndTheOptionsKeepingTheModifierCards) {
  ASSERT_NE(panel, nullptr);
  Store(1);
  Open();
  gameMessages.Clear();
  panel->saveSlotItems[0]->Select();
  panel->OnClickLoad();
  EXPECT_EQ(Sent(), (std::vector<MessageType>{MessageType::SEND_FULL_ROLE_DECK, MessageType::SET_LOBBY_IS_PUBLIC,
                                              MessageType::HOST_OPTIONS}));
  const ByteArray& full = gameMessages.sent[0].bytes;
  // After the first 14 bytes come counted lists: 2 roles (17, 100), 1 ban (9), 1 card (201), then
  // a zero. A saved deck has no cards, so 201 is the VIP card of the lobby's current deck.
  EXPECT_EQ(ByteArray(full.begin() + 14, full.end()), (ByteArray{2, 17, 100, 1, 9, 1, 201, 0}));
  EXPECT_EQ(sim()->hostOptions.Data()->selections[0], 1);
}

TEST_F(RoleDeckSavePanelTest, ImportChecksTheDeckAndExportWritesTheSelectedOne) {
  ASSERT_NE(panel, nullptr);
  Open();
  struct Case {
    std::string clipboardText;
    bool sends;
    const char* dialogTitle;
  };
  RoleDeckSaveEntry tooMany = Deck("Many");
  // One more than the fifteen roles a deck may hold.
  tooMany.RoleList.assign(16, static_cast<int32_t>(Role::RANDOM_ZERA));
  RoleDeckSaveEntry unknown = Deck("Unknown");
  unknown.RoleList = {99};
  const std::vector<Case> cases = {
      {JsonSerialization::Serialize(Deck("Imported")), true, "GUI_LOADED_DECK_FROM_JSON_TITLE"},
      {"not a deck", false, "GUI_INVALID_ROLDECK_JSON_TITLE"},
      {JsonSerialization::Serialize(tooMany), false, "GUI_INVALID_ROLDECK_JSON_TITLE"},
      {JsonSerialization::Serialize(unknown), false, "GUI_INVALID_ROLDECK_JSON_TITLE"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clipboardText);
    gameMessages.Clear();
    clipboard.contents = c.clipboardText;
    panel->OnClickImport();
    EXPECT_EQ(!Sent().empty(), c.sends);
    DialogController* dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    // A dialog without a title compares as empty text and fails the case instead of throwing.
    EXPECT_EQ(dialog->details().title.value_or(""), c.dialogTitle);
    // The dialog is answered and a frame runs, so the next case finds its own dialog.
    dialog->OnButtonActivated.Raise(DialogDetails::Button::OK);
    Frame();
  }
  EXPECT_TRUE(RoleDeckSaveUtils::GetRoleDeckSaveEntriesFromStorage().empty());  // importing saves nothing

  panel->CurrentDeck->Select();
  panel->OnClickExport();
  const std::optional<RoleDeckSaveEntry> exported = JsonSerialization::Deserialize<RoleDeckSaveEntry>(clipboard.contents);
  ASSERT_TRUE(exported);
  // The export holds the raw name with its markup, not the escaped text shown in the row.
  EXPECT_EQ(exported->Description, store().lobby.Data->description);
  EXPECT_EQ(exported->RoleList, std::vector<int32_t>{static_cast<int32_t>(Role::INVESTIGATOR)});
}

TEST_F(RoleDeckSavePanelTest, ADamagedSlotIsSkippedAndAnUnnamedDeckReadsAsSuch) {
  ASSERT_NE(panel, nullptr);
  localization->Set("GUI_UNNAMED_GAME", "Unnamed");
  Store(2);
  Storage::SetString("QvrRoledeck.Save.Slot.0", "{not json");
  RoleDeckSaveEntry unnamed = Deck("");
  // Only slot 1 is rewritten. The index from Store(2) still lists slot 0, whose text no longer
  // parses.
  RoleDeckSaveUtils::WriteRoleDeckSaveEntryToStorage(unnamed, 1);
  Open();
  ASSERT_EQ(Saved(), 1u);
  // The deck from slot 1 is in row 0, because a skipped slot leaves no gap in the list.
  EXPECT_EQ(panel->saveSlotItems[0]->descriptionText->text(), "Unnamed");
  EXPECT_TRUE(HasEmptySlot());
}

}  // namespace
