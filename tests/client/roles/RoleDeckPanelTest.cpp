// The lobby's deck view: the order of the rows with their separators and stripes, the counters,
// every entry of a full deck on screen, the host's plus and minus buttons by owner and game,
// what each click sends, the start button's reason, the join sound, the view's bands and
// captions, and the panel stepping aside for another right-side panel.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "client/game/GameModelWrites.h"
#include "client/game/GameServices.h"
#include "client/roles/RoleDeckPanelController.h"
#include "client/roles/RoleDeckPanelRules.h"
#include "client/ui/LocalizedLabels.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "rules/decks/RoleDeckResolver.h"
#include "tests/client/roles/RolesTestSupport.h"
#include "tests/support/Bytes.h"
#include "tests/support/GameServerLoopback.h"

namespace {

using Kind = RoleDeckPanelRules::Row::Kind;
using RoleDeckPanelRules::Row;

// Builds a deck without running the deck rules, so the layout can be tried on decks that could not
// be put together entry by entry, such as one with NONE or a modifier card among its roles.
RoleDeckBuilder Deck(std::vector<Role> roles, std::vector<Role> bans = {}, std::vector<Role> cards = {}) {
  RoleDeckBuilder deck;
  deck.roles = std::move(roles);
  deck.bannedRoles = std::move(bans);
  deck.modifierCards = std::move(cards);
  return deck;
}

// Short forms for the expected rows; the values are kind, role, ban and stripe. Ban leaves out the
// stripe argument because banned rows are never expected with one.
Row E(Role role, bool stripe = false) { return {Kind::Entry, role, false, stripe}; }
Row Ban(Role role) { return {Kind::Entry, role, true, false}; }
const Row kSep{Kind::Separator};
// The banned separator carries the ban flag itself, which is why code looking for a banned entry
// must also rule out separators.
const Row kBanSep{Kind::BannedSeparator, Role::NONE, true, false};

// Modifier cards come first, then the alignments, then the bans, with a separator between groups
// that have rows. Cards and bans keep the deck's order, while roles are sorted by name with the
// buckets behind them.
TEST(RoleDeckPanelRules, RowsCountersAndStripes) {
  struct Case {
    const char* name;
    RoleDeckBuilder deck;
    std::vector<Row> rows;
    int32_t zera, coven, neutral, any;
  };
  // Stripes follow the row number with separators counted in. In the third case the rows are 0
  // ZERA_SUPPORT, 1 RANDOM_ZERA, 2 separator, 3 COVEN_KILLING, 4 COVEN_UTILITY and 5 RANDOM_COVEN,
  // and the odd entries 1, 3 and 5 are striped. So the first entry after a separator may have a
  // stripe, but the very first row does not.
  const std::vector<Case> cases = {
      {"empty", Deck({}), {}, 0, 0, 0, 0},
      {"a card, two town roles by name and a town bucket",
       Deck({Role::SHERIFF, Role::ZERA_SUPPORT, Role::INVESTIGATOR}, {}, {Role::VIP}),
       {E(Role::VIP), kSep, E(Role::INVESTIGATOR), E(Role::SHERIFF, true), E(Role::ZERA_SUPPORT)},
       3, 0, 0, 0},
      {"the random bucket of an alignment after its other buckets whatever the names",
       Deck({Role::RANDOM_ZERA, Role::ZERA_SUPPORT, Role::RANDOM_COVEN, Role::COVEN_UTILITY, Role::COVEN_KILLING}),
       {E(Role::ZERA_SUPPORT), E(Role::RANDOM_ZERA, true), kSep, E(Role::COVEN_KILLING, true), E(Role::COVEN_UTILITY),
        E(Role::RANDOM_COVEN, true)},
       2, 3, 0, 0},
      {"a separator between alignments; the first entry gets no stripe", Deck({Role::WITCH, Role::SHERIFF}),
       {E(Role::SHERIFF), kSep, E(Role::WITCH)}, 1, 1, 0, 0},
      {"vampires, cursed souls and any buckets, each their own group; only buckets count as any",
       Deck({Role::ANY, Role::CURSED_SOUL, Role::VAMPIRE, Role::JESTER}),
       {E(Role::JESTER), kSep, E(Role::VAMPIRE), kSep, E(Role::CURSED_SOUL), kSep, E(Role::ANY)}, 0, 0, 1, 1},
      {"bans under their own separator", Deck({}, {Role::SPY, Role::MAYOR, Role::TRACKER}),
       {kBanSep, Ban(Role::SPY), Ban(Role::MAYOR), Ban(Role::TRACKER)}, 0, 0, 0, 0},
      {"entries of no group are left out", Deck({Role::NONE, Role::VIP, Role::SHERIFF}), {E(Role::SHERIFF)}, 1, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const RoleDeckPanelRules::Layout layout = RoleDeckPanelRules::LayOut(c.deck);
    EXPECT_EQ(layout.rows, c.rows);
    // Putting the four counters into one vector makes a failure print all of them side by side.
    EXPECT_EQ(std::vector<int32_t>({layout.zera, layout.coven, layout.neutral, layout.any}),
              std::vector<int32_t>({c.zera, c.coven, c.neutral, c.any}));
  }
}

TEST(RoleDeckPanelRules, StartButtonAndSize) {
  // Has a text for reason 4 alone, the one with a %num% to fill in; all other keys come back
  // unchanged, so the expected text shows which key was asked for.
  const auto localize = [](std::string_view key) {
    return key == "GUI_GAME_START_REASON_4" ? std::string("At least %num% players.") : std::string(key);
  };
  using R = GameStartBlockedReason;
  const auto Mode = [](GameType type, int32_t minPlayers, std::vector<R> reasons) {
    GameMode mode;
    mode.gameType = type;
    mode.minPlayers = minPlayers;
    mode.blockedReasons = std::move(reasons);
    return mode;
  };
  struct Case {
    const char* name;
    GameMode mode;
    bool hosted, host;
    // The values in order: button shown, button pressable, reason icon shown, reason text, waiting
    // text shown.
    RoleDeckPanelRules::StartState state;
  };
  // Of several reasons the first one is shown. NOT_ENOUGH_PLAYERS has number 4, and its %num%
  // becomes the mode's minimum of 7; INVALID_BANS behind it is not mentioned until it comes first.
  // In the ranked case the button stays pressable but is not shown, so both values have to be
  // looked at.
  const std::vector<Case> cases = {
      {"the host, nothing in the way", Mode(GameType::Custom, 4, {}), true, true, {true, true, false, "", false}},
      {"a guest of a hosted lobby waits", Mode(GameType::Custom, 4, {}), true, false, {false, false, false, "", true}},
      {"a classic lobby: anyone may press", Mode(GameType::Classic, 4, {}), false, false, {true, true, false, "", false}},
      {"too few players: the first reason with the minimum", Mode(GameType::Custom, 7, {R::NOT_ENOUGH_PLAYERS, R::INVALID_BANS}),
       true, true, {true, false, true, "At least 7 players.", false}},
      {"another reason by its number", Mode(GameType::Custom, 7, {R::INVALID_BANS}), true, true,
       {true, false, true, "GUI_GAME_START_REASON_6", false}},
      {"ranked shows neither button nor wait text", Mode(GameType::Ranked, 4, {}), false, false, {false, true, false, "", false}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(RoleDeckPanelRules::StartButton(c.mode, c.hosted, c.host, localize), c.state) << c.name;

  // Up to fifteen rows the size stays at the given top and a match of 0.5. Each further row adds
  // 40 to the top and 0.04 to the match: 16 rows give 10 + 40 = 50 and 0.54, and 25 rows give 0 +
  // 400 and 0.9.
  EXPECT_EQ(RoleDeckPanelRules::SizeFor(15, 10), (RoleDeckPanelRules::Size{10, 0.5f}));
  EXPECT_EQ(RoleDeckPanelRules::SizeFor(16, 10), (RoleDeckPanelRules::Size{50, 0.54f}));
  EXPECT_EQ(RoleDeckPanelRules::SizeFor(25, 0), (RoleDeckPanelRules::Size{400, 0.9f}));
}

// Starts each test as the host of a custom lobby, the one role that may edit the deck, and records
// the role clicks the panel hands on. Tests about guests or other games enter another lobby
// themselves.
class RoleDeckPanelTest : public rolestest::RolesFixture {
 public:
  RoleDeckPanelTest() {
    EnterLobby(GameType::Custom, 0, 0, true);
    clicks_ = GameServices::Instance().Interface().OnRoleClicked.OnChanged.Subscribe(
        [this](const RoleClickData& click) { roleClicks.push_back(click); });
  }
  // Creates the controller on first use and reuses it afterwards, so repeated calls reach the same
  // panel. It returns null when any part is missing, which is why each test asserts on the result
  // before using it.
  RoleDeckPanelController* Panel() {
    if (!controller) controller = Make<RoleDeckController>(HudCanvas::LobbyRoleDeckElementsCanvas);
    if (!controller) return nullptr;
    Frame();  // the panel starts once its controller showed it
    return controller->RoleDeckPanel ? controller->RoleDeckPanel->GetComponent<RoleDeckPanelController>() : nullptr;
  }
  // Stores a fresh copy of the deck, so the model never shares the test's own object and later
  // changes to that object have no effect on the panel.
  void SetDeck(const RoleDeckBuilder& deck) { GameModelWrites::Of(sim()->roleDeckBuilder).Set(std::make_shared<RoleDeckBuilder>(deck)); }
  // A missing part counts as not shown, so an expectation on it fails with a message instead of
  // crashing the test run.
  static bool Shown(const platform::Component* c) { return c && c->gameObject()->activeSelf(); }
  static bool Shown(const platform::GameObject* o) { return o && o->activeSelf(); }
  // The rows on screen: "--" a separator, "==" the banned separator, else the entry's name with
  // "+" and "-" for the buttons shown and "~" for a stripe.
  static std::vector<std::string> Rows(const RoleDeckPanelController& panel) {
    std::vector<std::string> rows;
    for (const auto& ref : panel.roleDeckListItems) {
      const RoleDeckListItem* row = ref.Get();
      // The panel keeps a fixed stock of rows and switches off those it does not need, so inactive
      // ones are skipped here.
      if (!row || !row->gameObject()->activeSelf()) continue;
      // The separators are checked first, because a row object that now serves as a separator
      // still has a role field, which must not be printed as an entry.
      if (Shown(row->separatorGO.Get())) {
        rows.push_back("--");
      } else if (Shown(row->separatorBannedGO.Get())) {
        rows.push_back("==");
      } else {
        // The parts come in a fixed order, so a striped entry with just a minus reads "LOOKOUT -
        // ~" and a banned one "SPY ban -".
        rows.push_back(ToString(row->role) + (row->isBan ? " ban" : "") + (Shown(row->addRole.Get()) ? " +" : "") +
                       (Shown(row->removeRole.Get()) ? " -" : "") + (Shown(row->background.Get()) ? " ~" : ""));
      }
    }
    return rows;
  }
  // Finds the first active entry row for a role. Inactive rows are passed over since they may
  // still hold a role from an earlier deck, and the ban flag tells a banned role's row from a deck
  // entry's.
  RoleDeckListItem* RowOf(RoleDeckPanelController& panel, Role role, bool ban = false) {
    for (const auto& ref : panel.roleDeckListItems)
      if (ref && ref->gameObject()->activeSelf() && ref->role == role && ref->isBan == ban && !ref->IsSeparator())
        return ref.Get();
    return nullptr;
  }
  // A sent deck edit as hex without its send time.
  std::vector<std::string> SentFrames(MessageType type) const {
    std::vector<std::string> frames;
    // Filters by message type and keeps the sending order. The send time differs from run to run,
    // so frames could not be compared with it inside.
    for (const auto& sent : gameMessages.sent)
      if (sent.type == type) frames.push_back(testsupport::FrameWithoutTicks(sent.bytes));
    return frames;
  }
  // The expected frame of one deck edit. The type byte is 0 for adding and 1 for removing, and the
  // last body byte says whether the edit concerns the ban list.
  static std::string DeckEdit(Role role, int type, bool ban) {
    const ByteArray body{static_cast<uint8_t>(role), static_cast<uint8_t>(type), static_cast<uint8_t>(ban)};
    return "30 00 12 00 00 00 " + testsupport::ToHex(body) + " 00";
  }

  RoleDeckController* controller = nullptr;
  std::vector<RoleClickData> roleClicks;

 private:
  // Declared after roleClicks, so it is destroyed first and the handler's list outlives the
  // subscription.
  platform::Subscription clicks_;
};

TEST_F(RoleDeckPanelTest, EveryEntryOfAFullDeckShowsInOrderWithItsCounters) {
  // The fullest deck the rules allow: nine modifier cards, fifteen entries of six groups and
  // three bans, built entry by entry through the deck rules.
  RoleDeckResolver rules;
  // Each entry is checked against the deck as built so far and then added. This proves that a host
  // could really reach this deck, and names the entry at fault if a rule changes.
  RoleDeckBuilder deck;
  for (Role card : {Role::VIP, Role::ZERA_TRAITOR, Role::GHOST_ZERA, Role::NO_ZERA_HANGED, Role::SLOW_MODE,
                    Role::ANONYMOUS_VOTES, Role::KILLER_ROLES_HIDDEN, Role::ROLES_ON_DEATH_HIDDEN, Role::ONE_TRIAL_PER_DAY}) {
    ASSERT_TRUE(rules.CanAddModifier(deck, card).isValid) << ToString(card);
    deck.modifierCards.push_back(card);
  }
  // The order here is not the order on screen: ANY is added first and shown near the end, and the
  // two vampires are added apart but shown together.
  for (Role role : {Role::ANY, Role::SHERIFF, Role::RANDOM_ZERA, Role::VAMPIRE, Role::WITCH, Role::JESTER, Role::CURSED_SOUL,
                    Role::ZERA_SUPPORT, Role::RANDOM_COVEN, Role::NEUTRAL_KILLING, Role::INVESTIGATOR, Role::VAMPIRE,
                    Role::COVEN_KILLING, Role::LOOKOUT, Role::ANY}) {
    ASSERT_TRUE(rules.CanAddRole(deck, role).isValid) << ToString(role);
    deck.roles.push_back(role);
  }
  for (Role ban : {Role::MAYOR, Role::SPY, Role::TRACKER}) {
    ASSERT_TRUE(rules.CanBanRole(deck, ban).isValid) << ToString(ban);
    deck.bannedRoles.push_back(ban);
  }
  // Deliberately different from the fifteen entries, so that the player and role counters cannot
  // be mistaken for each other.
  GameModelWrites::Of(sim()->validPlayerCount).Set(9);
  RoleDeckPanelController* panel = Panel();
  ASSERT_NE(panel, nullptr);
  // The stock of rows exists before any deck is set; a deck only switches rows on and off.
  EXPECT_EQ(panel->roleDeckListItems.size(), RoleDeckPanelController::MAX_ITEMS);
  SetDeck(deck);

  // Row numbers explain the stripes below. The nine cards take rows 0 to 8 without stripes and the
  // separator row 9, so INVESTIGATOR is row 10 and plain, and LOOKOUT is row 11 and striped. The
  // first VAMPIRE falls on row 23 and is therefore striped although it opens its group.
  std::vector<std::string> expected;
  for (Role card : deck.modifierCards) expected.push_back(ToString(card) + " -");
  // A full deck takes no further copy: no plus anywhere.
  expected.insert(expected.end(), {"--", "INVESTIGATOR -", "LOOKOUT - ~", "SHERIFF -", "ZERA_SUPPORT - ~", "RANDOM_ZERA -",
                                   "--", "WITCH -", "COVEN_KILLING - ~", "RANDOM_COVEN -", "--", "JESTER -",
                                   "NEUTRAL_KILLING - ~", "--", "VAMPIRE - ~", "VAMPIRE -", "--", "CURSED_SOUL -", "--",
                                   "ANY -", "ANY - ~", "==", "MAYOR ban -", "SPY ban -", "TRACKER ban -"});
  EXPECT_EQ(Rows(*panel), expected);
  // Nine cards, fifteen roles and three bans make 27 entries; six plain separators and the banned
  // one bring it to 34.
  EXPECT_EQ(panel->ActiveRowCount(), 34);
  EXPECT_GE(panel->roleDeckListItems.size(), 34u);
  // Rows are named by their index from zero, so the last one in use is number 33.
  EXPECT_EQ(panel->roleDeckListItems[33]->gameObject()->name(), "Deck Item 33");
  // Counters and labels follow the whole deck.
  EXPECT_EQ(panel->zeraCountText->text(), "5");
  EXPECT_EQ(panel->covenCountText->text(), "3");
  EXPECT_EQ(panel->neutralCountText->text(), "2");
  EXPECT_EQ(panel->anyCountText->text(), "2");
  EXPECT_TRUE(Shown(panel->anyCountText.Get()));
  // The total counts all the entries, while the four counters add up to 5 + 3 + 2 + 2 = 12. The
  // other three are the two vampires and the cursed soul, which have no counter of their own.
  EXPECT_EQ(panel->rolesCountText->text(), "15");
  EXPECT_EQ(panel->playersCountText->text(), "9");
  EXPECT_FALSE(Shown(panel->lobbyInstructionsGO.Get()));
  // The list grew past fifteen rows: its top moved down and the scaler followed (to its most).
  auto* view = panel->deckView->GetComponent<platform::RectTransform>();
  // The offset grows negative as the top moves down, hence the minus sign. The 34 rows are 19 more
  // than fifteen, at 40 each.
  EXPECT_FLOAT_EQ(-view->offsetMax().y, panel->startTop + 19 * 40);
  // By the same rule the match would be 0.5 + 19 * 0.04 = 1.26, so it is capped at 1.
  EXPECT_FLOAT_EQ(panel->scaler->matchWidthOrHeight(), 1.0f);

  // A smaller deck afterwards hides the rows it no longer needs.
  SetDeck(Deck({Role::SHERIFF}));
  // The plus is back: the deck has room again and the rules allow more than one Sheriff.
  EXPECT_EQ(Rows(*panel), std::vector<std::string>{"SHERIFF + -"});
  // The text is brought up to date even though the counter is hidden at zero, so no old number can
  // show when it reappears.
  EXPECT_EQ(panel->anyCountText->text(), "0");
  EXPECT_FALSE(Shown(panel->anyCountText.Get()));
  EXPECT_FLOAT_EQ(panel->scaler->matchWidthOrHeight(), 0.5f);
  // The top is worked out from startTop each time and not from the current position; otherwise it
  // would drift with each change of deck.
  EXPECT_FLOAT_EQ(-view->offsetMax().y, panel->startTop);
  EXPECT_TRUE(gameMessages.sent.empty()) << "showing the deck sends nothing";
}

// Collects the rectangles of the list, the buttons, the waiting line and each counter with its
// caption, then checks them all against the panel and against one another.
TEST_F(RoleDeckPanelTest, EveryPartOfTheViewHasABandOfItsOwnInsideThePanelAndEachCounterItsCaption) {
  RoleDeckPanelController* panel = Panel();
  ASSERT_NE(panel, nullptr);
  // Two-digit players and an ANY entry give the counters something to show, including the one that
  // is hidden at zero.
  GameModelWrites::Of(sim()->validPlayerCount).Set(15);
  SetDeck(Deck({Role::SHERIFF, Role::ANY}));
  // Screen rects from the world corners (lower left, ..., upper right).
  struct Box {
    std::string name;
    float x0, y0, x1, y1;
  };
  const auto box = [](const std::string& name, const platform::GameObject* object) {
    // Corner 0 is the lower left and corner 2 the upper right; for a rectangle that is not rotated
    // these two describe it fully.
    const auto corners = object->GetComponent<platform::RectTransform>()->GetWorldCorners();
    return Box{name, corners[0].x, corners[0].y, corners[2].x, corners[2].y};
  };
  // The caption is looked up as a child of its number, so it moves and hides together with it.
  const auto caption = [](const platform::TextLabel* number) {
    const platform::Transform* child = number->transform()->Find("Caption");
    return child ? child->gameObject() : nullptr;
  };
  std::vector<Box> parts{box("deck list", panel->deckView.Get()), box("start button", panel->startButton->gameObject()),
                         box("waiting line", panel->waitingText->gameObject()),
                         box("copy and paste", panel->gameObject()->transform()->Find("CopyPaste")->gameObject())};
  const struct {
    const char* name;
    platform::TextLabel* number;
    const char* key;
  } counters[] = {{"players", panel->playersCountText.Get(), "GUI_ROLE_DECK_PLAYERS"},
                  {"roles", panel->rolesCountText.Get(), "GUI_ROLE_DECK_ROLES"},
                  {"town", panel->zeraCountText.Get(), "GUI_ROLE_DECK_TOWN"},
                  {"coven", panel->covenCountText.Get(), "GUI_ROLE_DECK_COVEN"},
                  {"neutral", panel->neutralCountText.Get(), "GUI_ROLE_DECK_NEUTRAL"},
                  {"any", panel->anyCountText.Get(), "GUI_ROLE_DECK_ANY"}};
  for (const auto& counter : counters) {
    platform::GameObject* label = caption(counter.number);
    ASSERT_NE(label, nullptr) << counter.name;
    const auto* localized = label->GetComponent<NativeLocalizedTextController>();
    // Stops here if the caption has no localised text, since the next line reads its key.
    ASSERT_NE(localized, nullptr) << counter.name;
    EXPECT_EQ(localized->LocalizationKey, counter.key);
    parts.push_back(box(std::string(counter.name) + " count", counter.number->gameObject()));
    parts.push_back(box(std::string(counter.name) + " caption", label));
  }
  const Box whole = box("panel", panel->gameObject());
  // Sixteen parts, four fixed ones and two for each of the six counters, make 120 pairs. Starting
  // the inner loop at i + 1 visits each pair once and never compares a part with itself.
  for (size_t i = 0; i < parts.size(); ++i) {
    const Box& a = parts[i];
    EXPECT_TRUE(a.x0 >= whole.x0 && a.x1 <= whole.x1 && a.y0 >= whole.y0 && a.y1 <= whole.y1) << a.name << " leaves the panel";
    for (size_t j = i + 1; j < parts.size(); ++j) {
      const Box& b = parts[j];
      // The comparisons are strict, so parts that merely touch do not count as covering: bands
      // from 0 to 10 and from 10 to 20 pass, because 10 < 10 is false.
      EXPECT_FALSE(a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1) << a.name << " covers " << b.name;
    }
  }
}

// The edit buttons need both conditions, being the host and a custom game; the second and third
// cases each take one of them away.
TEST_F(RoleDeckPanelTest, ButtonsAndInstructionsByOwnerAndGame) {
  struct Case {
    const char* name;
    GameType type;
    bool host;
    std::vector<std::string> rows;
    bool instructions;
  };
  const std::vector<Case> cases = {
      {"the host of a custom game", GameType::Custom, true, {"JAILOR -", "--", "WITCH -", "==", "SPY ban -"}, false},
      {"a guest", GameType::Custom, false, {"JAILOR", "--", "WITCH", "==", "SPY ban"}, false},
      {"the host of another game", GameType::AllAny, true, {"JAILOR", "--", "WITCH", "==", "SPY ban"}, false},
  };
  RoleDeckPanelController* panel = Panel();
  ASSERT_NE(panel, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The same panel goes through all three lobbies, so it must also take buttons away that an
    // earlier case had shown.
    EnterLobby(c.type, 0, c.host ? 0 : 1, c.host);
    SetDeck(Deck({}));
    // The instructions are for the one player who can fill the deck, and just while it is empty.
    EXPECT_EQ(Shown(panel->lobbyInstructionsGO.Get()), c.host && c.type == GameType::Custom);
    // Unique roles in the deck: another copy would not pass the deck rules, so no plus.
    SetDeck(Deck({Role::WITCH, Role::JAILOR}, {Role::SPY}));
    // JAILOR is listed before WITCH although the deck has them the other way round. The ban row
    // has a minus for the host and no plus.
    EXPECT_EQ(Rows(*panel), c.rows);
    EXPECT_FALSE(Shown(panel->lobbyInstructionsGO.Get()));
  }
  // A bannable deck left empty but for a ban still hides the instructions.
  EnterLobby(GameType::Custom, 0, 0, true);
  SetDeck(Deck({}, {Role::SPY}));
  EXPECT_FALSE(Shown(panel->lobbyInstructionsGO.Get()));
}

// Copies a deck, tries to paste something unreadable, then pastes the copied text back.
TEST_F(RoleDeckPanelTest, TheCopyAndPasteButtonsMoveTheDeckThroughTheClipboard) {
  RoleDeckPanelController* panel = Panel();
  ASSERT_NE(panel, nullptr);
  SetDeck(Deck({Role::SHERIFF}, {Role::SPY}));
  // Looks the buttons up by object name anywhere below the panel, and gives null if there is none,
  // which the assertion after it catches.
  auto button = [&](const char* name) -> platform::Button* {
    std::vector<platform::Button*> buttons;
    panel->gameObject()->GetComponentsInChildren<platform::Button>(buttons, true);
    for (platform::Button* b : buttons)
      if (b->gameObject()->name() == name) return b;
    return nullptr;
  };
  ASSERT_TRUE(button("CopyButton") && button("PasteButton"));
  button("CopyButton")->Click();
  const std::string copied = clipboard.contents;
  // The closing bracket right behind the number matters: it shows that the Sheriff is the sole
  // entry and that the banned Spy was not written among the roles.
  EXPECT_NE(copied.find("\"Roles\":[" + std::to_string(static_cast<int>(Role::SHERIFF)) + "]"), std::string::npos) << copied;

  // Clears what was sent so far, so that the refused paste is judged alone.
  gameMessages.Clear();
  clipboard.contents = "not a deck";
  button("PasteButton")->Click();
  EXPECT_TRUE(gameMessages.sent.empty()) << "a refused paste sends nothing";
  // The copied text was kept in a variable because the clipboard was overwritten above.
  clipboard.contents = copied;
  button("PasteButton")->Click();
  EXPECT_EQ(SentFrames(MessageType::SEND_FULL_ROLE_DECK).size(), 1u);
}

// A click takes one of two ways: an edit sent to the server, or a role click handed to whoever
// listens. The first half follows the edits, the second half the role clicks.
TEST_F(RoleDeckPanelTest, TheHostsClicksSendTheEditsAndOtherClicksAreRoleClicks) {
  RoleDeckPanelController* panel = Panel();
  ASSERT_NE(panel, nullptr);
  SetDeck(Deck({Role::SHERIFF}, {Role::SPY}));
  RoleDeckListItem* sheriff = RowOf(*panel, Role::SHERIFF);
  RoleDeckListItem* spy = RowOf(*panel, Role::SPY, true);
  // The row pointers are used until the end of the test, so both must exist before the first
  // click.
  ASSERT_TRUE(sheriff && spy);
  sounds.Clear();

  sheriff->addRole->Click();
  sheriff->removeRole->Click();
  spy->removeRole->Click();
  // Control with the left button is a shortcut for the minus, so it must send the same frame as
  // the remove button.
  RoleClickRouting::Keys control;
  control.leftControl = true;
  sheriff->OnClickRoleButton(PointerButton::Left, control);
  sheriff->OnClickRoleButton(PointerButton::Middle, {});
  // Five clicks, four frames, in the order of the clicks; the middle button has none. The expected
  // text goes through Hex and ToHex so that both sides are spelled the same way.
  EXPECT_EQ(SentFrames(MessageType::UPDATE_ROLE_DECK),
            (std::vector<std::string>{testsupport::ToHex(testsupport::Hex(DeckEdit(Role::SHERIFF, 0, false))),
                                      testsupport::ToHex(testsupport::Hex(DeckEdit(Role::SHERIFF, 1, false))),
                                      testsupport::ToHex(testsupport::Hex(DeckEdit(Role::SPY, 1, true))),
                                      testsupport::ToHex(testsupport::Hex(DeckEdit(Role::SHERIFF, 1, false)))}));
  EXPECT_TRUE(roleClicks.empty()) << "control and left removes without a role click; the middle button does nothing";
  // One click sound for each edit, and none for the middle button.
  EXPECT_EQ(sounds.Played(), std::vector<std::string>(4, "Audio/UI/ClickSound.wav"));
  // The panel does not change the deck on its own. It sends the edit and shows the result once the
  // deck in the model changes.
  EXPECT_EQ(*sim()->roleDeckBuilder.Data(), Deck({Role::SHERIFF}, {Role::SPY})) << "the deck waits for the server";

  gameMessages.Clear();
  // Right shift sets two flags at once, shift and mention, whereas a click without keys sets
  // neither.
  RoleClickRouting::Keys rightShift;
  rightShift.rightShift = true;
  sheriff->OnClickRoleButton(PointerButton::Right, rightShift);
  spy->OnClickRoleButton(PointerButton::Left, {});
  ASSERT_EQ(roleClicks.size(), 2u);
  EXPECT_EQ(roleClicks[0].role, Role::SHERIFF);
  EXPECT_EQ(roleClicks[0].button, PointerButton::Right);
  EXPECT_TRUE(roleClicks[0].isShift && roleClicks[0].isMention);
  EXPECT_TRUE(roleClicks[0].allowAdd && roleClicks[0].allowRemove);
  EXPECT_FALSE(roleClicks[0].isBan);
  EXPECT_EQ(roleClicks[1].role, Role::SPY);
  // A banned row offers removal but no adding, matching its single minus button.
  EXPECT_FALSE(roleClicks[1].allowAdd);
  EXPECT_TRUE(roleClicks[1].allowRemove && roleClicks[1].isBan);
  EXPECT_FALSE(roleClicks[1].isMention);
  EXPECT_TRUE(gameMessages.sent.empty());

  // A guest's click is a role click, whatever the keys.
  EnterLobby(GameType::Custom, 0, 1, false);
  roleClicks.clear();
  // The same keys and button that removed the Sheriff for the host. For a guest they are just
  // reported with the click, both permissions are off and nothing is sent.
  sheriff->OnClickRoleButton(PointerButton::Left, control);
  ASSERT_EQ(roleClicks.size(), 1u);
  EXPECT_TRUE(roleClicks[0].isControl);
  EXPECT_FALSE(roleClicks[0].allowAdd || roleClicks[0].allowRemove);
  EXPECT_TRUE(gameMessages.sent.empty());
}

// A lobby without a host deals its roles at the start: until then its deck is empty and the
// panel's box says so instead of showing an empty list under zero counts; a hosted lobby's
// empty deck is the host's to fill.
TEST_F(RoleDeckPanelTest, AnEmptyDeckOfALobbyWithoutAHostIsNotShown) {
  // Visibility depends on two things together, the kind of lobby and whether the deck has entries,
  // so the cases change both on one panel.
  RoleDeckPanelController* panel = Panel();
  ASSERT_NE(panel, nullptr);
  SetDeck(Deck({}));
  struct Case {
    GameType type;
    bool withRoles;
    bool shown;
  } cases[] = {{GameType::Classic, false, false}, {GameType::Classic, true, true}, {GameType::Custom, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(ToString(c.type) + (c.withRoles ? " with roles" : " empty"));
    SetDeck(c.withRoles ? Deck({Role::SHERIFF, Role::ANY}) : Deck({}));
    store().gameMode.Data->gameType = c.type;
    // Writing a field of the game mode tells nobody; the panel looks again when the broadcast goes
    // out.
    store().gameMode.Broadcast();
    EXPECT_EQ(Shown(panel->deckView.Get()), c.shown);
    EXPECT_EQ(Shown(panel->rolesCountText.Get()), c.shown);
    EXPECT_TRUE(Shown(panel->startButton.Get())) << "the start stays with the buttons";
    // The box says when the roles come instead.
    EXPECT_EQ(Shown(panel->dealtAtStartText.Get()), !c.shown);
    // The text is checked just where it is shown, since elsewhere it has no meaning for the
    // player.
    if (!c.shown) {
      EXPECT_EQ(panel->dealtAtStartText->text(), "GUI_ROLE_DECK_DEALT_AT_START");
    }
  }
}

TEST_F(RoleDeckPanelTest, StartButtonReasonJoinSoundAndTheTutorial) {
  RoleDeckPanelController* panel = Panel();
  ASSERT_NE(panel, nullptr);
  localization->Set("GUI_GAME_START_REASON_4", "At least %num% players are needed.");
  // The minimum of 7 has to appear in place of %num% in the tooltip below.
  store().gameMode.Data->minPlayers = 7;
  store().gameMode.Data->blockedReasons = {GameStartBlockedReason::NOT_ENOUGH_PLAYERS};
  store().gameMode.Broadcast();
  EXPECT_TRUE(Shown(panel->splatIcon.Get()));
  // The reason already had its number filled in, so it goes into the field for finished text and
  // not in as a key.
  EXPECT_EQ(panel->splatTooltipTrigger->NonLocalizedString, "At least 7 players are needed.");
  EXPECT_FALSE(panel->startButton->interactable());
  EXPECT_EQ(panel->waitingText->text(), "GUI_WAITING_ON_HOST");
  // A lobby without a host names no vote to start that the player never cast.
  store().gameMode.Data->gameType = GameType::Classic;
  // The waiting text is emptied for a classic lobby and must return once the game is custom again,
  // so it is set anew on each broadcast.
  store().gameMode.Broadcast();
  EXPECT_EQ(panel->waitingText->text(), "");
  store().gameMode.Data->gameType = GameType::Custom;
  store().gameMode.Broadcast();
  EXPECT_EQ(panel->waitingText->text(), "GUI_WAITING_ON_HOST");

  store().gameMode.Data->blockedReasons.clear();
  store().gameMode.Broadcast();
  EXPECT_FALSE(Shown(panel->splatIcon.Get()));
  EXPECT_TRUE(panel->startButton->interactable());
  sounds.Clear();
  panel->startButton->Click();
  EXPECT_EQ(SentFrames(MessageType::SET_GAME_PHASE), std::vector<std::string>{"0E 00 10 00 00 00 04 00"});
  // Pressing the button switches it off at once, so a second press cannot ask for the start again.
  EXPECT_FALSE(panel->startButton->interactable());

  sounds.Clear();
  // Three writes but two sounds: a write alone is not enough, and the last one repeats the 4
  // without anyone having joined.
  GameModelWrites::Of(sim()->validPlayerCount).ForceSet(3);
  GameModelWrites::Of(sim()->validPlayerCount).ForceSet(4);
  GameModelWrites::Of(sim()->validPlayerCount).ForceSet(4);
  EXPECT_EQ(sounds.Played(), std::vector<std::string>(2, "Audio/Sfx/Join.wav"));
  EXPECT_EQ(panel->playersCountText->text(), "4");

  store().gameMode.Data->gameType = GameType::Tutorial;
  store().gameMode.Broadcast();
  // The tutorial hides the panel through its canvas. Being transparent would not stop clicks by
  // itself, so interaction must be off as well.
  EXPECT_EQ(panel->canvas->alpha(), 0.0f);
  EXPECT_FALSE(panel->canvas->interactable());
}

struct OtherRightPanel final : IBlockElement {
  BlockElementLocation blockLocation() const override { return BlockElementLocation::Right; }
};
struct OtherLeftPanel final : IBlockElement {
  BlockElementLocation blockLocation() const override { return BlockElementLocation::Left; }
};

TEST_F(RoleDeckPanelTest, ThePanelGivesWayToAnotherRightSidePanel) {
  ASSERT_NE(Panel(), nullptr);
  GameInterfaceService& hub = GameServices::Instance().Interface();
  EXPECT_TRUE(controller->isShown);
  EXPECT_TRUE(Shown(controller->RoleDeckPanel.Get()));
  // Both live on the stack while the hub keeps pointers to them, so each has to be removed again
  // before the test ends.
  OtherLeftPanel left;
  OtherRightPanel right;
  hub.AddBlockElement(&left);
  // A panel on the left does not compete for the space, so the deck stays.
  EXPECT_TRUE(controller->isShown);
  hub.AddBlockElement(&right);
  EXPECT_FALSE(controller->isShown);
  EXPECT_FALSE(Shown(controller->RoleDeckPanel.Get()));
  // The deck returns by itself once the right side is free, although the left panel is still
  // listed.
  hub.RemoveBlockElement(&right);
  EXPECT_TRUE(controller->isShown);
  EXPECT_TRUE(Shown(controller->RoleDeckPanel.Get()));
  hub.RemoveBlockElement(&left);
  // The deck holds the right side itself while shown, and leaves it when the lobby ends.
  const auto& listed = hub.BlockElements.Data();
  // The list holds base pointers, so the controller is cast before comparing. A count of exactly
  // one shows that hiding and coming back did not list it twice.
  EXPECT_EQ(std::count(listed.begin(), listed.end(), static_cast<IBlockElement*>(controller)), 1);
  SetGamePhase(GamePhase::PICK_NAMES);
  EXPECT_FALSE(controller->isShown);
  EXPECT_TRUE(hub.BlockElements.Data().empty());
}

}  // namespace
