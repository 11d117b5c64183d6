// The notepad of the client the program builds has mention menus of its own: in a scripted
// game, typing the start of a player's name after "@" in the general note or a player's note
// opens that note's menu with the player, and picking writes the mention into the note.

#include <gtest/gtest.h>

#include "client/game/GameServices.h"
#include "client/game/NetworkService.h"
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

namespace {

class NotepadMentionGameTest : public e2e::InProcessFixture {};

TEST_F(NotepadMentionGameTest, TypingAPlayersNameAfterTheTriggerOpensTheNotesMenu) {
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
    MentionPanel* menu = c.field->transform()->parent()->gameObject()->GetComponentInChildren<MentionPanel>(true);
    ASSERT_NE(menu, nullptr);
    c.field->ActivateInputField();
    app->RunFrame();
    c.field->TypeText("see @Wan");
    ASSERT_TRUE(Pump([&] { return menu->isOpen(); }, 5000)) << c.field->text();
    ASSERT_FALSE(menu->currentItems().empty());
    const std::string encoded = menu->currentItems().front()->mentionInfo->encodedText;
    menu->ExpandHighlightedMention();
    app->RunFrame();
    EXPECT_FALSE(menu->isOpen());
    EXPECT_EQ(menu->fieldSeam().mentionsProvider().EncodeText(c.field->text()), "see " + encoded) << c.field->text();
    c.field->DeactivateInputField();
    app->RunFrame();
  }
  platform::Object::Destroy(root);
}

}  // namespace
