// The notepad, the last will and the death note of the client the program builds have mention
// menus of their own: in a scripted game, typing the start of a player's name after "@" in the
// general note, a player's note, the will or the death note opens that box's menu with the
// player, and picking writes the mention into the box.

#include <gtest/gtest.h>

#include "apps/client/ClientApp.h"
#include "client/game/GameInterfaceService.h"
#include "client/game/GameServices.h"
#include "client/game/NetworkService.h"
#include "client/hud/DeathNoteController.h"
#include "client/hud/LastWillController.h"
#include "client/hud/NotepadPanel.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"
#include "client/shell/account/HomeUserService.h"
#include "client/ui/GameCanvasTable.h"
#include "client/ui/MentionPanel.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "protocol/game/Messages.h"
#include "tests/e2e/InProcessFixture.h"
#include "testserver/ScriptedGame.h"

namespace {

class NotepadMentionGameTest : public e2e::InProcessFixture {
 protected:
  // Types "see @Wan" into the field, picks the first candidate of the menu beside it and checks
  // that the field then holds the mention.
  void ExpectTheMenuWritesAMention(FWK_InputField& field) {
    MentionPanel* menu = field.transform()->parent()->gameObject()->GetComponentInChildren<MentionPanel>(true);
    ASSERT_NE(menu, nullptr);
    field.ActivateInputField();
    app->RunFrame();
    field.TypeText("see @Wan");
    ASSERT_TRUE(Pump([&] { return menu->isOpen(); }, 5000)) << field.text();
    ASSERT_FALSE(menu->currentItems().empty());
    const std::string encoded = menu->currentItems().front()->mentionInfo->encodedText;
    menu->ExpandHighlightedMention();
    app->RunFrame();
    EXPECT_FALSE(menu->isOpen());
    EXPECT_EQ(menu->fieldSeam().mentionsProvider().EncodeText(field.text()), "see " + encoded) << field.text();
    field.DeactivateInputField();
    app->RunFrame();
  }

  void PlayToTheFirstDay() {
    testserver::ScriptedGameOptions options;
    options.bots = 3;
    options.seed = 7;
    options.SetAllPhaseSeconds(2);
    ASSERT_NO_FATAL_FAILURE(StartServersAndClient(options));
    ASSERT_NO_FATAL_FAILURE(JoinLobby(GameType::Classic));
    const int32_t me = scripted->HumanSeat();
    ASSERT_TRUE(Pump([&] { return scripted->Phase() == GamePhase::PICK_NAMES; })) << Dump();
    PlayerNameMessage name(static_cast<uint8_t>(me), "Wanderer");
    ASSERT_TRUE(GameServices::Instance().Network().Send(name));
    ASSERT_TRUE(Pump([&] { return scripted->CurrentPlayPhase() == PlayPhase::FIRST_DISCUSSION; })) << Dump();
  }
};

TEST_F(NotepadMentionGameTest, TheWillAndTheDeathNoteOpenTheirMenusAsTheNotepadDoes) {
  ASSERT_NO_FATAL_FAILURE(PlayToTheFirstDay());
  struct Case {
    const char* what;
    HudCanvas canvas;
    StateProperty<bool>& open;
  };
  GameInterfaceService& ui = GameServices::Instance().Interface();
  const Case cases[] = {{"last will", HudCanvas::LastWillElementsCanvas, ui.IsLastWillOpen},
                        {"death note", HudCanvas::DeathNoteElementsCanvas, ui.IsDeathNoteOpen}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    platform::GameObject* root = platform::Templates::Instantiate(HudCanvasKey(c.canvas, true));
    ASSERT_NE(root, nullptr);
    c.open.Set(true);
    for (int i = 0; i < 3; ++i) app->RunFrame();
    NoteEditorPanel* editor = root->GetComponentInChildren<NoteEditorPanel>(true);
    ASSERT_NE(editor, nullptr);
    ASSERT_NE(editor->inputField.Get(), nullptr);
    EXPECT_EQ(editor->inputField->mentionPanel, editor->mentionsPanel);
    ASSERT_NO_FATAL_FAILURE(ExpectTheMenuWritesAMention(*editor->inputField));
    // Closing the editor closes a menu left open.
    editor->inputField->ActivateInputField();
    editor->inputField->TypeText(" @Wan");
    MentionPanel* menu = root->GetComponentInChildren<MentionPanel>(true);
    ASSERT_TRUE(Pump([&] { return menu->isOpen(); }, 5000));
    c.open.Set(false);
    app->RunFrame();
    EXPECT_FALSE(menu->isOpen());
    platform::Object::Destroy(root);
    app->RunFrame();
  }
}

TEST_F(NotepadMentionGameTest, TypingAPlayersNameAfterTheTriggerOpensTheNotesMenu) {
  ASSERT_NO_FATAL_FAILURE(PlayToTheFirstDay());

  platform::GameObject* root = platform::Templates::Instantiate(HudCanvasKey(HudCanvas::NotepadElementsCanvas, true));
  ASSERT_NE(root, nullptr);
  GameServices::Instance().Interface().IsNotesOpen.Set(true);
  for (int i = 0; i < 3; ++i) app->RunFrame();
  NotepadPanel* notepad = root->GetComponentInChildren<NotepadPanel>(true);
  ASSERT_NE(notepad, nullptr);
  notepad->HandleClickTogglePlayerNotes();
  app->RunFrame();
  ASSERT_FALSE(notepad->_playersListItems.empty());

  struct Case {
    const char* what;
    FWK_InputField* field;
  };
  const Case cases[] = {{"general note", notepad->inputField.Get()},
                        {"player note", notepad->_playersListItems.front()->inputField.Get()}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_NE(c.field, nullptr);
    ASSERT_NO_FATAL_FAILURE(ExpectTheMenuWritesAMention(*c.field));
  }
  platform::Object::Destroy(root);
}

}  // namespace
