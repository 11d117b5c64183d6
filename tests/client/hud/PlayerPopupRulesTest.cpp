#include "client/hud/PlayerPopupRules.h"

#include <gtest/gtest.h>

#include "rules/records/KillReasons.h"

namespace {

using namespace PlayerPopupRules;

// The brackets mark where a key begins and ends, so a joined text shows exactly which keys went
// into it.
std::string Key(std::string_view key) { return "<" + std::string(key) + ">"; }

// The starting point of the element cases: another player in seat 3, alive and connected, with the
// host in seat 0 and a living viewer. Flags not set here keep their defaults, so each case shows
// only what it changes.
PopupState Base(GamePhase phase) {
  PopupState s;
  s.phase = phase;
  s.player.position = 3;
  s.player.valid = true;
  s.player.connected = true;
  s.player.alive = true;
  s.player.gameName = "Ann";
  s.player.accountName = "ann1";
  s.hostPosition = 0;
  s.amIAlive = true;
  return s;
}

struct ElementCase {
  const char* name;
  PopupState state;
  PopupElements expected;
};

// Starts from the default elements and switches on those listed. The comparison covers the whole
// struct, so an element left out of the list is expected to be off.
PopupElements With(std::initializer_list<bool PopupElements::*> on) {
  PopupElements e;
  for (auto member : on) {
    e.*member = true;
  }
  return e;
}

using E = PopupElements;

// Each block takes a fresh Base, so unlike a running game nothing carries over from one case to
// the next.
TEST(PlayerPopupRulesTest, ElementsFollowPhaseLobbyHostAliveConnectedMutedRecordWillNoteAndElder) {
  std::vector<ElementCase> cases;
  {
    PopupState s = Base(GamePhase::LOBBY);
    cases.push_back({"lobby, other player, not host", s,
                     With({&E::insertMention, &E::ignorePanel, &E::ignoreButton, &E::report, &E::addFriend})});
  }
  {
    PopupState s = Base(GamePhase::LOBBY);
    s.amIHost = true;
    // Promote and kick need both flags: being host and a hosted or party lobby. The next case sets
    // only the first and loses them.
    s.hostedOrPartyLobby = true;
    cases.push_back({"hosted lobby, I am host", s,
                     With({&E::insertMention, &E::promoteHost, &E::kick, &E::ignorePanel, &E::ignoreButton, &E::report,
                           &E::addFriend})});
  }
  {
    PopupState s = Base(GamePhase::LOBBY);
    s.amIHost = true;  // a classic lobby has no host actions
    cases.push_back({"classic lobby, host capability", s,
                     With({&E::insertMention, &E::ignorePanel, &E::ignoreButton, &E::report, &E::addFriend})});
  }
  {
    PopupState s = Base(GamePhase::LOBBY);
    s.amIHost = true;
    s.hostedOrPartyLobby = true;
    // A disconnected player cannot be promoted, kicked or ignored, even by the host, but can still
    // be reported and added as a friend.
    s.player.connected = false;
    cases.push_back({"hosted lobby, disconnected player", s,
                     With({&E::disconnected, &E::insertMention, &E::report, &E::addFriend})});
  }
  {
    PopupState s = Base(GamePhase::LOBBY);
    s.hostedOrPartyLobby = true;
    // Base puts the player in seat 3, so this makes the shown player the host. That brings the
    // host mark and the separator.
    s.hostPosition = 3;
    cases.push_back({"hosted lobby, the seat is host", s,
                     With({&E::hostMark, &E::insertMention, &E::separator, &E::ignorePanel, &E::ignoreButton,
                           &E::report, &E::addFriend})});
  }
  {
    PopupState s = Base(GamePhase::LOBBY);
    s.isMe = true;
    // Being host changes nothing here: one's own popup in the lobby offers the mention alone.
    s.amIHost = true;
    s.hostedOrPartyLobby = true;
    cases.push_back({"lobby, my own popup", s, With({&E::insertMention})});
  }
  {
    PopupState s = Base(GamePhase::LOBBY);
    // Muting swaps the button inside the ignore panel and leaves the panel itself on.
    s.muted = true;
    s.isFriend = true;
    s.suppressInsertMention = true;
    cases.push_back({"lobby, muted friend, mention suppressed", s,
                     With({&E::ignorePanel, &E::unignoreButton, &E::report})});
  }
  {
    PopupState s = Base(GamePhase::LOBBY);
    // A pending request hides add friend just as an existing friendship does.
    s.friendRequestPending = true;
    cases.push_back({"lobby, request pending", s,
                     With({&E::insertMention, &E::ignorePanel, &E::ignoreButton, &E::report})});
  }
  {
    PopupState s = Base(GamePhase::PICK_NAMES);
    // The seat number now shows, as the lobby is over, and add friend is gone because the player
    // is alive.
    s.player.connected = false;
    cases.push_back({"picking names, living disconnected player", s,
                     With({&E::position, &E::disconnected, &E::insertMention, &E::report})});
  }
  {
    PopupState s = Base(GamePhase::ROLE_REVEAL);
    // The mark is missing in this phase, yet the ignore panel still follows the connection and
    // stays hidden.
    s.player.connected = false;
    cases.push_back({"role reveal shows no disconnected mark", s, With({&E::position, &E::insertMention, &E::report})});
  }
  {
    PopupState s = Base(GamePhase::PLAY);
    cases.push_back({"play, living player", s,
                     With({&E::position, &E::insertMention, &E::whisper, &E::ignorePanel, &E::ignoreButton,
                           &E::report})});
  }
  {
    PopupState s = Base(GamePhase::PLAY);
    // A dead viewer cannot whisper to a living player. The role shows because it is known and not
    // because the viewer is dead.
    s.amIAlive = false;
    s.hasKnownRole = true;
    cases.push_back({"play, I am dead, role known", s,
                     With({&E::position, &E::insertMention, &E::role, &E::ignorePanel, &E::ignoreButton,
                           &E::report})});
  }
  {
    PopupState s = Base(GamePhase::PLAY);
    s.player.alive = false;
    // The record adds the cause of death, while the will and the note each depend on their own
    // flag.
    s.hasKillRecord = true;
    s.hasLastWill = true;
    s.hasDeathNote = true;
    cases.push_back({"play, dead with record, will and note", s,
                     With({&E::position, &E::deathInfo, &E::insertMention, &E::killedBy, &E::separator, &E::lastWill,
                           &E::deathNote, &E::ignorePanel, &E::ignoreButton, &E::report, &E::addFriend})});
  }
  {
    PopupState s = Base(GamePhase::PLAY);
    s.player.alive = false;
    // Without a record the death line still appears, with its unknown text, but there is no cause
    // to show.
    s.player.connected = false;
    cases.push_back({"play, dead without record, left", s,
                     With({&E::position, &E::disconnected, &E::deathInfo, &E::insertMention, &E::separator,
                           &E::report, &E::addFriend})});
  }
  {
    PopupState s = Base(GamePhase::PLAY);
    s.newPlayerClassic = true;
    // The elder tell needs this flag and the mode together; the next case drops the mode and loses
    // the panel.
    s.amIElder = true;
    cases.push_back({"play, elder in the new players' classic", s,
                     With({&E::position, &E::insertMention, &E::whisper, &E::elderTell, &E::ignorePanel,
                           &E::ignoreButton, &E::report})});
  }
  {
    PopupState s = Base(GamePhase::PLAY);
    s.amIElder = true;  // elder tells belong to one mode only
    cases.push_back({"play, elder elsewhere", s,
                     With({&E::position, &E::insertMention, &E::whisper, &E::ignorePanel, &E::ignoreButton,
                           &E::report})});
  }
  {
    PopupState s = Base(GamePhase::PLAY);
    // One's own role shows although hasKnownRole is not set, and whisper and elder tell are
    // withheld even from an elder in the right mode.
    s.isMe = true;
    s.newPlayerClassic = true;
    s.amIElder = true;
    cases.push_back({"play, my own popup", s, With({&E::position, &E::insertMention, &E::role})});
  }
  for (const auto& c : cases) {
    EXPECT_EQ(Elements(c.state), c.expected) << c.name;
  }
}

TEST(PlayerPopupRulesTest, NameAndSeatNumber) {
  DiscussionPlayerState p;
  p.accountName = "acc";
  EXPECT_EQ(PopupName(GamePhase::LOBBY, p), "acc");
  // Outside the lobby a missing game name gives an empty text and does not fall back to the
  // account name.
  EXPECT_EQ(PopupName(GamePhase::PLAY, p), "");
  p.gameName = "Game";
  EXPECT_EQ(PopupName(GamePhase::LOBBY, p), "Game");
  // Seats count from zero, so index 2 is the third seat.
  EXPECT_EQ(PositionText(2), "3.");
}

TEST(PlayerPopupRulesTest, DeathInfoAndCauses) {
  // Keys ending in _X get a text with the %x% placeholder, which shows that the day number is
  // filled in; the others come back bare.
  auto localize = [](std::string_view key) {
    return key.ends_with("_X") ? Key(key) + " day %x%" : Key(key);
  };
  // A dead player without a record is a normal case, so null gives the unknown text.
  EXPECT_EQ(DeathInfoText(nullptr, localize), "<GUI_GAME_DIED_UNKNOWN>");
  KillRecord r;
  r.dayNumber = 2;
  r.isDay = true;
  r.killedByReasons = {KilledByReason::LEAVING_ZERA};
  EXPECT_EQ(DeathInfoText(&r, localize), "<GUI_GAME_LEFT_ZERA_DAY_X> day 2");
  r.isDay = false;
  EXPECT_EQ(DeathInfoText(&r, localize), "<GUI_GAME_LEFT_ZERA_NIGHT_X> day 2");
  // Any two reasons other than leaving will do. They turn the text from left to died, while isDay
  // goes on choosing between day and night.
  r.killedByReasons = {static_cast<KilledByReason>(3), static_cast<KilledByReason>(5)};
  EXPECT_EQ(DeathInfoText(&r, localize), "<GUI_GAME_DIED_NIGHT_X> day 2");
  r.isDay = true;
  EXPECT_EQ(DeathInfoText(&r, localize), "<GUI_GAME_DIED_DAY_X> day 2");
  // The number of each reason becomes part of its key, and the causes are joined by commas in the
  // record's order.
  EXPECT_EQ(KilledByText(r, localize),
            "<GUI_PLAYER_POPUP_CAUSE> <GUI_GAME_KILLED_BY_REASON_ROLE_3>, <GUI_GAME_KILLED_BY_REASON_ROLE_5>");
  // An empty list still gives a cause line, ending in the unknown text.
  r.killedByReasons.clear();
  EXPECT_EQ(KilledByText(r, localize), "<GUI_PLAYER_POPUP_CAUSE> <GUI_CHAT_LOG_UNKNOWN>");
}

TEST(PlayerPopupRulesTest, FindKillRecordTakesTheFirstOfTheSeat) {
  auto a = std::make_shared<KillRecord>();
  a->playerId = 4;
  a->dayNumber = 1;
  auto b = std::make_shared<KillRecord>();
  b->playerId = 4;
  b->dayNumber = 2;
  // The null entry comes first, so the search has to step over it to find anything. Both records
  // are for seat 4, and the day numbers tell which one was returned.
  std::vector<std::shared_ptr<KillRecord>> records{nullptr, a, b};
  ASSERT_NE(FindKillRecord(records, 4), nullptr);
  EXPECT_EQ(FindKillRecord(records, 4)->dayNumber, 1);
  EXPECT_EQ(FindKillRecord(records, 5), nullptr);
  // -1 stands for no seat and must match no record.
  EXPECT_EQ(FindKillRecord(records, -1), nullptr);
}

// Shutting the popup takes two things at once: the click is on the same seat as the last one, and
// a popup is open. With only one of them the click opens a popup.
TEST(PlayerPopupRulesTest, ClickOpensReplacesOrToggles) {
  struct Case {
    const char* name;
    PointerButton button;
    bool isMention;
    bool hasTemplate;
    int32_t position;
    // The seat of the click before, or -1 if there was none.
    int32_t prevPosition;
    bool popupOpen;
    ClickOutcome expected;
  };
  const Case cases[] = {
      {"left click opens", PointerButton::Left, false, true, 2, -1, false, ClickOutcome::Open},
      {"right click opens", PointerButton::Right, false, true, 2, -1, false, ClickOutcome::Open},
      {"middle click ignored", PointerButton::Middle, false, true, 2, -1, false, ClickOutcome::Ignore},
      {"mention click ignored", PointerButton::Left, true, true, 2, -1, false, ClickOutcome::Ignore},
      {"no template", PointerButton::Left, false, false, 2, -1, false, ClickOutcome::Ignore},
      {"same player, popup open: toggles shut", PointerButton::Left, false, true, 2, 2, true, ClickOutcome::CloseOnly},
      {"same player, popup closed: reopens", PointerButton::Left, false, true, 2, 2, false, ClickOutcome::Open},
      {"other player replaces", PointerButton::Left, false, true, 3, 2, true, ClickOutcome::Open},
  };
  for (const auto& c : cases) {
    PlayerClickData click;
    click.discussionPlayerState.position = c.position;
    click.prevPosition = c.prevPosition;
    click.button = c.button;
    click.isMention = c.isMention;
    EXPECT_EQ(OnPlayerClicked(click, c.hasTemplate, c.popupOpen), c.expected) << c.name;
  }
}

// Right shift makes a mention with either button, left shift only with the left one. Right click
// with left shift therefore still opens the popup, though isShift is set. Control is reported but
// never makes a mention.
TEST(PlayerPopupRulesTest, RowClickTakesItsMentionFlagFromButtonAndShiftKeys) {
  struct Case {
    const char* name;
    PointerButton button;
    // The four flags are left shift, right shift, left control and right control, in that order.
    ModifierKeys keys;
    bool isMention;
    bool isShift;
    bool isControl;
  };
  const Case cases[] = {
      {"plain left", PointerButton::Left, {}, false, false, false},
      {"left with left shift", PointerButton::Left, {true, false, false, false}, true, true, false},
      {"right with left shift opens the popup", PointerButton::Right, {true, false, false, false}, false, true, false},
      {"right with right shift", PointerButton::Right, {false, true, false, false}, true, true, false},
      {"left with right shift", PointerButton::Left, {false, true, false, false}, true, true, false},
      {"right with right control", PointerButton::Right, {false, false, false, true}, false, false, true},
      {"left with left control", PointerButton::Left, {false, false, true, false}, false, false, true},
  };
  DiscussionPlayerState ann;
  ann.position = 6;
  ann.gameName = "Ann";
  for (const auto& c : cases) {
    const auto click = RowClick(ann, c.button, c.keys);
    ASSERT_TRUE(click.has_value()) << c.name;
    EXPECT_EQ(click->isMention, c.isMention) << c.name;
    EXPECT_EQ(click->isShift, c.isShift) << c.name;
    EXPECT_EQ(click->isControl, c.isControl) << c.name;
    EXPECT_EQ(click->button, c.button) << c.name;
    EXPECT_EQ(click->discussionPlayerState, ann) << c.name;
    // A row does not know the click before, so it leaves the field at none.
    EXPECT_EQ(click->prevPosition, -1) << c.name;
    EXPECT_FALSE(click->suppressInsertMention) << c.name;
  }
  // The middle button gives no click at all, whatever keys are held.
  EXPECT_FALSE(RowClick(ann, PointerButton::Middle, {true, true, true, true}).has_value());
}

// The first check that applies decides, in the order blank account, friend, pending, self. "Me"
// with both flags set is the viewer's own account and pending too, but comes out as AlreadyFriend.
TEST(PlayerPopupRulesTest, AddFriendChecksInOrder) {
  struct Case {
    const char* account;
    bool isFriend;
    bool pending;
    AddFriendOutcome expected;
  };
  const Case cases[] = {
      {"", true, true, AddFriendOutcome::NoAccount},
      {"   ", false, false, AddFriendOutcome::NoAccount},
      {"Me", true, true, AddFriendOutcome::AlreadyFriend},
      {"Me", false, true, AddFriendOutcome::RequestPending},
      {" ME ", false, false, AddFriendOutcome::IsSelf},
      {"other", false, false, AddFriendOutcome::Ask},
  };
  for (const auto& c : cases) {
    // The viewer's account is "me", so " ME " counts as self only if spaces and letter case are
    // ignored.
    EXPECT_EQ(CheckAddFriend(c.account, c.isFriend, c.pending, "me"), c.expected) << c.account;
  }
  EXPECT_EQ(FriendRequestName("ann1", "Ann"), "Ann");
  // The names differ only in case, so the account's spelling is used.
  EXPECT_EQ(FriendRequestName("ann", "ANN"), "ann");
  EXPECT_EQ(FriendRequestName("ann", ""), "ann");
  // A game name is escaped before it goes into the question, so its tags show as text.
  EXPECT_EQ(FriendRequestName("x", "<b>y"), "&lt;b&gt;y");
}

TEST(PlayerPopupRulesTest, IgnoreAndHostActionAccount) {
  // The argument says whether the player is muted now, so the action is the opposite of the
  // present state.
  EXPECT_EQ(IgnoreAction(false), HostActionType::ChatMute);
  EXPECT_EQ(IgnoreAction(true), HostActionType::ChatUnmute);
  DiscussionPlayerState p;
  // An empty account is replaced by this fixed text, so a host action does not go out with an
  // empty name.
  EXPECT_EQ(HostActionAccount(p), "@@@InvalidAccountName@@@");
  p.accountName = "acc";
  EXPECT_EQ(HostActionAccount(p), "acc");
}

TEST(PlayerPopupRulesTest, NoticeNamesAreEscapedOrMentioned) {
  DiscussionPlayerState p;
  p.position = 4;
  p.accountName = "acc";
  // A mention carries the seat counted from one, so position 4 becomes 5, and the name is not
  // used.
  EXPECT_EQ(NoticeText("%name% ignored", p, true), "[[@5]] ignored");
  EXPECT_EQ(NoticeText("%name% ignored", p, false), "<b>acc</b> ignored");
  p.gameName = "<color=red>Eve</color>";
  // The tags inside the name are escaped, while the bold tags put around it stay real.
  EXPECT_EQ(NoticeText("%name%", p, false), "<b>&lt;color=red&gt;Eve&lt;/color&gt;</b>");
}

// White space alone is no will, and an empty note is no death note, so neither gets a button that
// leads to an empty page.
TEST(PlayerPopupRulesTest, WillAndDeathNoteFlagsNeedText) {
  const std::map<int32_t, std::string> wills = {{1, "  \n "}, {2, " my will "}};
  EXPECT_FALSE(HasLastWill(wills, 1));  // white space only
  EXPECT_TRUE(HasLastWill(wills, 2));
  // Seat 3 has no entry in the map, which is an answer of no and not an error.
  EXPECT_FALSE(HasLastWill(wills, 3));

  auto Reveal = [](uint8_t seat, WhoDiedAndHowSubphase subphase, std::string note) {
    return std::make_shared<WhoDiedAndHowPhaseMessage>(subphase, seat, 0.0f, 0, std::move(note));
  };
  // Seat 4 first has a text from another subphase, which must be skipped and not taken as its
  // answer. Seat 5 has an empty note before a filled one, to show that the search stops at the
  // first.
  const std::vector<std::shared_ptr<WhoDiedAndHowPhaseMessage>> messages = {
      nullptr,
      Reveal(4, static_cast<WhoDiedAndHowSubphase>(1), "not a note"),
      Reveal(4, WhoDiedAndHowSubphase::DeathNote, "gotcha"),
      Reveal(5, WhoDiedAndHowSubphase::DeathNote, ""),
      Reveal(5, WhoDiedAndHowSubphase::DeathNote, "late"),
  };
  EXPECT_TRUE(HasDeathNote(messages, 4));
  EXPECT_FALSE(HasDeathNote(messages, 5));  // the first reveal of the seat decides
  EXPECT_FALSE(HasDeathNote(messages, 6));
}

// The pivot is the click's share of the screen: x 200 of 800 gives 0.25 and y 900 of 1000 gives
// 0.9. The y is then moved by 120 towards the middle, so 900 becomes 780 and 100 becomes 220.
TEST(PlayerPopupRulesTest, PlacementGrowsAwayFromTheNearestEdges) {
  struct Case {
    float x, y;
    float pivotX, pivotY, placedY;
  };
  const Case cases[] = {
      {200, 900, 0.25f, 0.9f, 780},  // upper half: nudged down
      {600, 100, 0.75f, 0.1f, 220},  // lower half: nudged up
      {400, 500, 0.5f, 0.5f, 620},   // the middle itself counts as the lower half
  };
  for (const Case& c : cases) {
    const auto place = PlaceAt(c.x, c.y, 800, 1000, 120);
    ASSERT_TRUE(place.has_value());
    EXPECT_FLOAT_EQ(place->pivotX, c.pivotX);
    EXPECT_FLOAT_EQ(place->pivotY, c.pivotY);
    EXPECT_FLOAT_EQ(place->y, c.placedY);
  }
  // A width of zero would mean dividing by zero, so there is no placement at all.
  EXPECT_FALSE(PlaceAt(1, 1, 0, 1000, 120).has_value());
}

}  // namespace
