// Link clicks: every form of link id with the Shift, Control and mention modifiers, the host's
// add-to-deck in the custom-game lobby and its refusals, the buttons each handler answers, the
// label handler's own hit test, and the player click record's broadcast.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/game/GameModelWrites.h"
#include "client/game/GameServices.h"
#include "client/game/GameSimulation.h"
#include "client/game/KeywordService.h"
#include "client/ui/RichTextLinks.h"
#include "client/game/GameObservations.h"
#include "platform/ui/text/FontLibrary.h"
#include "tests/client/ui/UiTestSupport.h"
#include "tests/support/ShippedContent.h"

namespace {

using platform::input::KeyCode;

// Starts a game, seats players at positions 0 and 3 and registers a single keyword. The three
// click broadcasts are subscribed to, and each record is appended to a vector. Tests call the
// handlers on linkOpener, then read those vectors together with the recorded sounds and game
// messages.
struct RichTextLinksTest : uitest::UiFixture {
  RichTextLinksTest() {
    StartGame();
    for (int32_t position : {0, 3}) {
      auto state = std::make_shared<DiscussionPlayerState>();
      state->position = position;
      state->gameName = "Player" + std::to_string(position);
      store().discussionPlayers[static_cast<size_t>(position)].SetData(state);
    }
    // Id 7 is the one keyword known here, so "k7" opens it and "k8" finds nothing.
    GameServices::Instance().Keyword().keywordInfo = {{"Alpha", 7, "KEYWORD_ALPHA", "KEYWORD_ALPHA_TIP"}};
    GameInterfaceService& ui = GameServices::Instance().Interface();
    // The callbacks write into members through this. subs is declared after those vectors, so it
    // is destroyed before them.
    subs.push_back(ui.OnPlayerClicked.OnChanged.Subscribe([this](const PlayerClickData& d) { players.push_back(d); }));
    subs.push_back(ui.OnRoleClicked.OnChanged.Subscribe([this](const RoleClickData& d) { roles.push_back(d); }));
    subs.push_back(ui.OnKeywordClicked.OnChanged.Subscribe([this](const KeywordClickData& d) { keywords.push_back(d); }));
    linkOpener = platform::GameObject::Create("Links").AddComponent<LinkOpener>();
  }
  // Leaves the keys down after one frame has run, so the click that follows sees them held. A test
  // that needs them up again must call KeyUp and run another frame itself.
  void Hold(std::initializer_list<KeyCode> keys) {
    for (KeyCode key : keys) KeyDown(key);
    Frame();
  }
  // A deck add needs all of this together: a custom game, the START capability and the lobby
  // phase. The Ranked test below keeps the last two and changes the game type alone, which is
  // enough to turn the add back into an ordinary opening.
  void HostCustomLobby() {
    store().gameMode.Data->gameType = GameType::Custom;
    GameModelWrites::Of(sim()->capability).Set(Capability::START);
    SetGamePhase(GamePhase::LOBBY);
  }
  size_t Errors() const {
    size_t n = 0;
    // The comparison yields 0 or 1, so the sum is the number of error sounds since the last
    // sounds.Clear().
    for (const auto& key : sounds.Played()) n += key == "Audio/UI/Error.wav";
    return n;
  }
  // Counts over the whole message log, which these tests don't clear, so the result is cumulative:
  // a refused add shows as a count that stays the same.
  size_t DeckAdds() const {
    size_t n = 0;
    for (MessageType type : gameMessages.Types()) n += type == MessageType::UPDATE_ROLE_DECK;
    return n;
  }

  LinkOpener* linkOpener = nullptr;
  std::vector<PlayerClickData> players;
  std::vector<RoleClickData> roles;
  std::vector<KeywordClickData> keywords;
  std::vector<platform::Subscription> subs;
};

TEST_F(RichTextLinksTest, EveryFormOfLinkIdOpensItsKindWithTheModifiersHeld) {
  struct Case {
    const char* id;
    std::initializer_list<KeyCode> held;
    PointerButton button;
    char kind;  // 'p' player, 'r' role, 'k' keyword
    int32_t value;
    bool shift, control, mention;
  };
  // A letter prefix picks the kind in either case, and a bare number is a player just as "a3" is.
  // A role id is cut to its low byte: 258 is 256 + 2, so "r258" opens role 2. In these rows right
  // Shift makes a mention with either button, while left Shift does so with the left button and
  // not with the right.
  const Case cases[] = {
      {"3", {}, PointerButton::Left, 'p', 3, false, false, false},
      {"a3", {}, PointerButton::Left, 'p', 3, false, false, false},
      {"A0", {KeyCode::LeftShift}, PointerButton::Left, 'p', 0, true, false, true},
      {"3", {KeyCode::LeftShift}, PointerButton::Right, 'p', 3, true, false, false},
      {"3", {KeyCode::RightShift}, PointerButton::Right, 'p', 3, true, false, true},
      {"r2", {KeyCode::LeftControl}, PointerButton::Left, 'r', 2, false, true, false},
      {"R241", {}, PointerButton::Left, 'r', 241, false, false, false},
      {"r258", {KeyCode::RightControl, KeyCode::RightShift}, PointerButton::Right, 'r', 2, true, true, true},
      {"k7", {KeyCode::RightShift}, PointerButton::Left, 'k', 7, true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    // The vectors live as long as the fixture, so each row empties them; otherwise the size checks
    // would count the broadcasts of earlier rows.
    players.clear(), roles.clear(), keywords.clear(), sounds.Clear();
    Hold(c.held);
    linkOpener->HandleOnLinkClicked(c.id, "text", 0, c.button);
    // Releases the keys and lets a frame pass, so the next row starts with no modifier held.
    for (KeyCode key : c.held) KeyUp(key);
    Frame();
    EXPECT_EQ(Clicks(), 1u);
    // The sum over all three kinds must be one, which also catches an id that is broadcast as two
    // kinds at once.
    EXPECT_EQ(players.size() + roles.size() + keywords.size(), 1u);
    // Generic because the three record types are unrelated here but share these four fields.
    auto check = [&](const auto& data) {
      EXPECT_EQ(data.button, c.button);
      EXPECT_EQ(data.isShift, c.shift);
      EXPECT_EQ(data.isControl, c.control);
      EXPECT_EQ(data.isMention, c.mention);
    };
    // The size test guards the [0] below, since the EXPECT above doesn't stop the test. A missing
    // or wrong broadcast ends in the ADD_FAILURE branch.
    if (c.kind == 'p' && players.size() == 1) {
      EXPECT_EQ(players[0].discussionPlayerState.position, c.value);
      EXPECT_FALSE(players[0].suppressInsertMention);
      check(players[0]);
    } else if (c.kind == 'r' && roles.size() == 1) {
      EXPECT_EQ(static_cast<int32_t>(roles[0].role), c.value);
      EXPECT_TRUE(roles[0].allowAdd);
      EXPECT_FALSE(roles[0].allowRemove);
      check(roles[0]);
    } else if (c.kind == 'k' && keywords.size() == 1) {
      EXPECT_EQ(keywords[0].id, 7);
      EXPECT_EQ(keywords[0].keywordKey, "KEYWORD_ALPHA");
      EXPECT_EQ(keywords[0].keywordTooltipKey, "KEYWORD_ALPHA_TIP");
      check(keywords[0]);
    } else {
      ADD_FAILURE() << "wrong kind of broadcast";
    }
  }
}

TEST_F(RichTextLinksTest, BrokenAndEmptyRolesAndUnknownTargetsBroadcastNothing) {
  struct Case {
    const char* id;
    size_t errors;
  };
  // "r0" and "r255" have the form of a role link and are answered with the error sound; the other
  // ids stay silent. "3x" shows that the whole id must be a number: the leading 3 would name a
  // seated player, yet nothing opens. Every row still counts one click, whatever becomes of the
  // link.
  for (const Case& c : {Case{"r0", 1}, Case{"r255", 1}, Case{"r", 0}, Case{"rx", 0}, Case{"k8", 0}, Case{"k", 0},
                        Case{"", 0}, Case{"15", 0}, Case{"-1", 0}, Case{"a", 0},
                        Case{"40000", 0}, Case{"3x", 0}}) {
    SCOPED_TRACE(c.id);
    sounds.Clear();
    linkOpener->HandleOnLinkClicked(c.id, "", 0, PointerButton::Left);
    EXPECT_EQ(Clicks(), 1u);
    EXPECT_EQ(Errors(), c.errors);
  }
  // Nothing is cleared inside the loop, so these three checks cover all twelve ids.
  EXPECT_TRUE(players.empty());
  EXPECT_TRUE(roles.empty());
  EXPECT_TRUE(keywords.empty());
}

TEST_F(RichTextLinksTest, TheHostAddsRolesToTheDeckWithControlInTheCustomLobbyButNotHiddenOrStoned) {
  HostCustomLobby();
  // Control stays held to the end of the test, so the right click further down carries it too.
  Hold({KeyCode::LeftControl});
  linkOpener->HandleOnLinkClicked("r2", "", 0, PointerButton::Left);
  EXPECT_EQ(DeckAdds(), 1u);
  for (const char* refused : {"r241", "r254"}) {
    linkOpener->HandleOnLinkClicked(refused, "", 0, PointerButton::Left);
    EXPECT_EQ(DeckAdds(), 1u) << refused;
  }
  // One error for each of the two refusals, and none for the accepted add.
  EXPECT_EQ(Errors(), 2u);
  // Only the left button adds; a right click opens the role as anywhere else.
  linkOpener->HandleOnLinkClicked("r2", "", 0, PointerButton::Right);
  EXPECT_EQ(DeckAdds(), 1u);
  // The list was never cleared, so a size of one also proves that neither the add nor the refusals
  // before it broadcast a role click.
  EXPECT_EQ(roles.size(), 1u);
  // The empty test comes first because the EXPECT before it lets the test run on, and roles[0]
  // must not be read from an empty vector.
  EXPECT_TRUE(roles.empty() || roles[0].isControl);
}

TEST_F(RichTextLinksTest, OutsideTheCustomLobbyControlOnAHiddenRoleOpensIt) {
  store().gameMode.Data->gameType = GameType::Ranked;
  SetGamePhase(GamePhase::LOBBY);
  GameModelWrites::Of(sim()->capability).Set(Capability::START);  // host, but not a custom game
  Hold({KeyCode::LeftControl});
  // The same id and keys are refused with an error in the custom lobby; here they neither add nor
  // complain, and the role simply opens.
  linkOpener->HandleOnLinkClicked("r241", "", 0, PointerButton::Left);
  EXPECT_EQ(DeckAdds(), 0u);
  EXPECT_EQ(Errors(), 0u);
  ASSERT_EQ(roles.size(), 1u);
  EXPECT_EQ(roles[0].role, Role::HIDDEN);
}

TEST_F(RichTextLinksTest, MiddleClicksOnLabelsAndLeftClicksInTheInputFieldDoNothing) {
  linkOpener->HandleOnLinkClicked("3", "", 0, PointerButton::Middle);
  linkOpener->HandleOnInputFieldLinkClicked("3", "", 0, PointerButton::Left);
  linkOpener->HandleOnInputFieldLinkClicked("3", "", 0, PointerButton::Middle);
  // Ignored buttons must not even count as a click. Labels ignore the middle button, and the input
  // field answers only the right one of the three.
  EXPECT_EQ(Clicks(), 0u);
  EXPECT_TRUE(players.empty());
  linkOpener->HandleOnInputFieldLinkClicked("3", "", 0, PointerButton::Right);
  ASSERT_EQ(players.size(), 1u);
  EXPECT_EQ(players[0].button, PointerButton::Right);
}

TEST_F(RichTextLinksTest, RepeatedClicksOnOnePlayerAllReachTheListenersWithThePreviousPosition) {
  linkOpener->HandleOnLinkClicked("0", "", 0, PointerButton::Left);
  linkOpener->HandleOnLinkClicked("3", "", 0, PointerButton::Left);
  linkOpener->HandleOnLinkClicked("a3", "", 0, PointerButton::Left);
  ASSERT_EQ(players.size(), 3u);
  EXPECT_EQ(players[1].prevPosition, 0);
  // The third click hits the player already clicked, so its previous position equals its own, 3.
  // The repeat still reaches the listeners and isn't dropped as an unchanged value.
  EXPECT_EQ(players[2].prevPosition, 3);
  EXPECT_EQ(players[2].discussionPlayerState, players[1].discussionPlayerState);
}

// A label of real glyphs: a click on the drawn link opens it, a click on the words beside it
// or on the space between them opens nothing.
TEST_F(RichTextLinksTest, AClickOnALabelsDrawnLinkOpensItAndTheWordsBesideItDoNot) {
  // The click points are computed from character boxes, so the label needs real font metrics
  // before it lays out its text.
  platform::FontLibrary::Global().RegisterBundledFonts(testsupport::ShippedContentRoot().string());
  platform::GameObject& canvas = platform::GameObject::Create("Canvas");
  canvas.AddComponent<platform::RectTransform>();
  canvas.AddComponent<platform::Canvas>();
  platform::GameObject& object = platform::GameObject::Create("Chat line", *canvas.transform());
  object.AddComponent<platform::RectTransform>()->SetSizeDelta({400, 40});
  auto* label = object.AddComponent<platform::TextLabel>();
  label->SetFontSize(24);
  label->SetText("Ask <link=\"3\">Player3</link> now");
  auto* handler = object.AddComponent<RtxProTextLinkHandler>();
  linkOpener->linkHandler = handler;
  // ids records what the handler itself raises, and players what the opener makes of it, so a
  // failure shows which of the two steps went wrong.
  std::vector<std::string> ids;
  subs.push_back(handler->onLinkClicked.Subscribe(
      [&ids](const std::string& id, const std::string&, int32_t, PointerButton) { ids.push_back(id); }));
  Frame();  // the opener starts and follows the handler

  const platform::TextInfo& info = label->textInfo();
  ASSERT_EQ(info.linkCount(), 1);
  // The screen point in the middle of character c's box.
  auto at = [&](int32_t c) {
    const platform::CharacterInfo& ch = info.characterInfo[static_cast<size_t>(c)];
    platform::Vector2 screen;
    EXPECT_TRUE(label->LocalPointToScreen({(ch.origin + ch.xAdvance) / 2, (ch.baseLine + ch.ascender) / 2}, nullptr, screen));
    return screen;
  };
  const int32_t firstLinked = info.linkInfo[0].linkTextfirstCharacterIndex;
  const struct {
    const char* what;
    platform::Vector2 point;
    bool opens;
  } cases[] = {
      {"the link's first letter", at(firstLinked), true},
      {"the link's last letter", at(firstLinked + info.linkInfo[0].linkTextLength - 1), true},
      {"the space before it", at(firstLinked - 1), false},
      {"the word before it", at(0), false},
      {"the word after it", at(info.characterCount() - 1), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ids.clear(), players.clear();
    Click(c.point);
    Frame();
    EXPECT_EQ(ids.size(), c.opens ? 1u : 0u);
    ASSERT_EQ(players.size(), c.opens ? 1u : 0u);
    if (c.opens) {
      EXPECT_EQ(ids[0], "3");
      EXPECT_EQ(players[0].discussionPlayerState.position, 3);
    }
  }
}

}  // namespace
