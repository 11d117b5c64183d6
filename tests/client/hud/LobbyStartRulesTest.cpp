// The lobby-start rules without a scene: the start button and its marker, the reasons text, the
// host notice line, the host announcements over a run of lobby states, and the countdown's
// sounds and line.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/game/LobbyStartRules.h"
#include "foundation/text/Replace.h"

namespace {

using namespace LobbyStartRules;
using R = GameStartBlockedReason;

// Each key reads as "<key>", so a test sees which key was used and where it was substituted.
std::string Key(std::string_view key) {
  // Three keys return text with placeholders, so a test sees the filled value as well as the key.
  // The text for reason 4 holds %num% twice, so a fill that stopped after the first match would
  // fail.
  if (key == "GUI_GAME_HOST_IS") return "host is %name%";
  if (key == "GUI_GAME_START_REASON_4") return "need %num% players, %num% at least";
  if (key == "GUI_GAME_STARTING_IN") return "starting in {NUM_SECS}s";
  return "<" + std::string(key) + ">";
}

// The three results depend on different inputs. Being host decides only whether the button shows.
// Clicks need an empty reason list and no countdown, and the marker follows the reason list alone.
// So a player who is not host, in a startable lobby, gets a hidden button that is still
// interactable: {false, true, false}.
TEST(LobbyStartRulesTest, TheStartButtonIsTheHostsAndTakesClicksOnlyWhenNothingBlocksIt) {
  const struct {
    const char* name;
    bool host;
    std::vector<R> reasons;
    bool starting;
    StartControls expected;
  } rows[] = {
      {"host, startable", true, {}, false, {true, true, false}},
      {"host, blocked", true, {R::NOT_ENOUGH_PLAYERS}, false, {true, false, true}},
      {"host, countdown running", true, {}, true, {true, false, false}},
      {"host, blocked during the countdown", true, {R::LOBBY_IS_CLOSING}, true, {true, false, true}},
      {"not host, startable", false, {}, false, {false, true, false}},
      {"not host, countdown", false, {}, true, {false, false, false}},
      {"not host, blocked: the marker still shows", false, {R::PLAYERS_NOT_READY}, false, {false, false, true}},
  };
  // The row's name is streamed into each check, so a failure says which case broke while the
  // remaining rows still run.
  for (const auto& r : rows) {
    const StartControls c = StartButton(r.host, r.reasons, r.starting);
    EXPECT_EQ(c.startButtonShown, r.expected.startButtonShown) << r.name;
    EXPECT_EQ(c.startButtonInteractable, r.expected.startButtonInteractable) << r.name;
    EXPECT_EQ(c.blockedMarkerShown, r.expected.blockedMarkerShown) << r.name;
  }
}

TEST(LobbyStartRulesTest, SavedDecksAreForTheHostOfANonClassicLobby) {
  // The first call is the only combination that passes. Each call below changes one input from it
  // (host, then game type, then phase), so a failure points at one condition.
  EXPECT_TRUE(CanShowSaveLoadDeck(GamePhase::LOBBY, GameType::Custom, true));
  EXPECT_FALSE(CanShowSaveLoadDeck(GamePhase::LOBBY, GameType::Custom, false));
  EXPECT_FALSE(CanShowSaveLoadDeck(GamePhase::LOBBY, GameType::Classic, true));
  EXPECT_FALSE(CanShowSaveLoadDeck(GamePhase::PLAY, GameType::Custom, true));
}

TEST(LobbyStartRulesTest, ReasonsAreBulletedLinesInListOrderWithTheMinimumFilledIn) {
  // With no reasons the result is an empty string, without a stray bullet or newline.
  EXPECT_EQ(NonStartableReason({}, 7, Key), "");
  // Lines are joined by a newline between them, with none after the last. The 7 goes only into the
  // text that has a %num% placeholder. In the expected strings the space after the last hex escape
  // also ends that escape, because C++ would read a following hex digit as part of it.
  EXPECT_EQ(NonStartableReason({R::PLAYERS_NOT_READY, R::NOT_ENOUGH_PLAYERS, R::LOBBY_IS_CLOSING}, 7, Key),
            "\xE2\x80\xA2 <GUI_GAME_START_REASON_1>\n"
            "\xE2\x80\xA2 need 7 players, 7 at least\n"
            "\xE2\x80\xA2 <GUI_GAME_START_REASON_10>");
  EXPECT_EQ(NonStartableReason({R::TEAMS_NOT_EVEN}, 7, Key), "\xE2\x80\xA2 <GUI_GAME_START_REASON_8>");
}

TEST(LobbyStartRulesTest, TheHostNoticeLineInEachCase) {
  // Echoes the position it is given, so "P4" for host seat 4 shows that the notice passes the seat
  // number on without adding one.
  const auto name = [](int32_t position) { return "P" + std::to_string(position); };
  // No value means the line keeps what it shows, while an empty string clears it. The two
  // countdown rows depend on the difference: a custom game expects "", a classic one expects no
  // value.
  const std::optional<std::string> unchanged;
  const struct {
    const char* name;
    // The initialisers run: phase, game type, countdown running, local player is host, host seat,
    // own seat. In the first row the host flag is true but seats 4 and 2 differ, and in a classic
    // lobby the seats win, giving "host is P4". A custom lobby with the same values goes by the
    // flag.
    HostNoticeState state;
    std::optional<std::string> expected;
  } rows[] = {
      {"host of a classic lobby whose host seat is another", {GamePhase::LOBBY, GameType::Classic, false, true, 4, 2}, "host is P4"},
      {"host of a classic lobby at the host seat", {GamePhase::LOBBY, GameType::Classic, false, true, 2, 2}, "<GUI_GAME_YOU_ARE_HOST>"},
      {"host of a custom lobby, whatever the host seat", {GamePhase::LOBBY, GameType::Custom, false, true, 4, 2}, "<GUI_GAME_YOU_ARE_HOST>"},
      {"not host in a classic lobby", {GamePhase::LOBBY, GameType::Classic, false, false, 4, 2}, "<GUI_GAME_MORE_VOTES_TO_START>"},
      {"not host in a custom lobby", {GamePhase::LOBBY, GameType::Custom, false, false, 4, 2}, "<GUI_GAME_WAITING_FOR_HOST> host is P4"},
      {"not host in a party lobby", {GamePhase::LOBBY, GameType::Party, false, false, 0, 2}, "<GUI_GAME_WAITING_FOR_HOST> host is P0"},
      {"before the first phase", {GamePhase::NONE, GameType::Custom, false, true, 2, 2}, "<GUI_GAME_YOU_ARE_HOST>"},
      {"countdown of a custom game empties it", {GamePhase::LOBBY, GameType::Custom, true, true, 2, 2}, ""},
      {"countdown of a classic game keeps it", {GamePhase::LOBBY, GameType::Classic, true, false, 2, 2}, unchanged},
      {"outside the lobby nothing changes", {GamePhase::PLAY, GameType::Custom, false, true, 2, 2}, unchanged},
  };
  for (const auto& r : rows) EXPECT_EQ(HostNotice(r.state, Key, name), r.expected) << r.name;
}

// The steps form one sequence, not independent cases: each relies on the host remembered from the
// steps before it, so reordering or removing one changes what later steps should expect.
TEST(LobbyStartRulesTest, EachHostIsAnnouncedOnceInCustomAndPartyLobbies) {
  HostAnnouncementState custom;
  custom.customOrPartyLobby = true;
  custom.chatInitialized = true;
  custom.lobbyPhase = true;
  custom.myPosition = 0;
  // Copies the ready custom lobby and applies one change, so a step spells out only what differs
  // and no change leaks into the next step.
  const auto with = [&](auto change) {
    HostAnnouncementState s = custom;
    change(s);
    return s;
  };
  const std::optional<std::string> none;
  const struct {
    const char* name;
    HostAnnouncementState state;
    std::optional<std::string> expected;
  } steps[] = {
      {"classic or ranked lobby: never", with([](auto& s) { s.customOrPartyLobby = false, s.hostPosition = 3; }), none},
      {"chat not ready yet", with([](auto& s) { s.chatInitialized = false, s.hostPosition = 3; }), none},
      {"outside the lobby", with([](auto& s) { s.lobbyPhase = false, s.hostPosition = 3; }), none},
      {"the first ready moment names the host", with([](auto& s) { s.hostPosition = 3; }), "host is [[@4]]"},
      {"the same host again", with([](auto& s) { s.hostPosition = 3; }), none},
      {"a new host while starting waits", with([](auto& s) { s.hostPosition = 7, s.isStarting = true; }), none},
      {"after the countdown it is announced", with([](auto& s) { s.hostPosition = 7; }), "host is [[@8]]"},
      {"no host is never announced", with([](auto& s) { s.hostPosition = -1; }), none},
      {"nor a seat past the last", with([](auto& s) { s.hostPosition = 15; }), none},
      {"the local player's promotion", with([](auto& s) { s.hostPosition = 0; }), "<GUI_GAME_YOU_ARE_HOST>"},
      {"and once only", with([](auto& s) { s.hostPosition = 0; }), none},
  };
  // Carries the last announced host from step to step, starting at -1 for none. A call that is
  // held back must leave it alone: host 3 is refused three times and still announced at the fourth
  // step, and host 7 is announced once the countdown is over. Seats count from 0 and the text from
  // 1, so 3 reads as [[@4]].
  int32_t last = -1;
  for (const auto& step : steps) EXPECT_EQ(HostAnnouncement(step.state, last, Key), step.expected) << step.name;
}

TEST(LobbyStartRulesTest, CountdownSoundsAndLine) {
  // 10 and 0 tick, 9 and 1 tock, which covers both ends of the countdown and the step next to
  // each.
  EXPECT_EQ(CountdownSound(10), kTickSound);
  EXPECT_EQ(CountdownSound(9), kTockSound);
  EXPECT_EQ(CountdownSound(1), kTockSound);
  EXPECT_EQ(CountdownSound(0), kTickSound);
  EXPECT_EQ(StartingInText(12, Key), "starting in 12s");
}

// The lobby's texts fill their placeholders with the text kit's ReplaceAll.
TEST(LobbyStartRulesTest, ReplaceAllDoesNotSearchItsOwnReplacement) {
  // The replacement contains the search text, so a search that restarted inside what it had just
  // inserted would never finish. Going on after the insertion, each of the two matches is replaced
  // exactly once.
  EXPECT_EQ(ReplaceAll("%n% and %n%", "%n%", "%n%%n%"), "%n%%n% and %n%%n%");
  // An empty search text matches at every position without moving forward, so it has to be handled
  // as "nothing to replace".
  EXPECT_EQ(ReplaceAll("abc", "", "x"), "abc");
}

}  // namespace
