// The friends panel's rules: the friend rows' order and groups, the add-friend checks in their
// order, status lines, the message send checks, the invite button and cool-down on a manual
// clock, a notification's request line and the unread badge.

#include "client/home/friends/FriendsRules.h"

#include <gtest/gtest.h>

using namespace FriendsRules;

namespace {

// Runs SortAndGroup and turns its result into plain names, so an expected list can show order and
// divider together. rows.order holds indices into friends, not the friends themselves. A "--" goes
// in before the row whose index equals dividerAfter, so that value is the index of the first row
// below the divider.
std::vector<std::string> RowNames(const std::vector<std::pair<std::string, FriendStatus>>& named,
                                  std::optional<size_t>* divider = nullptr) {
  std::vector<Friend> friends;
  for (const auto& [name, status] : named) {
    Friend f;
    f.friendName = name;
    f.friendStatus = status;
    friends.push_back(f);
  }
  const FriendRows rows = SortAndGroup(friends);
  std::vector<std::string> names;
  for (size_t i = 0; i < rows.order.size(); ++i) {
    if (rows.dividerAfter && *rows.dividerAfter == i) names.push_back("--");
    names.push_back(friends[rows.order[i]].friendName);
  }
  // Copied even when it is empty, so whatever the caller had in its variable is overwritten.
  if (divider) *divider = rows.dividerAfter;
  return names;
}

TEST(FriendsRulesTest, FriendsAreSortedWithoutRegardToCaseAndGroupedOnlineLobbyGameThenOffline) {
  using S = FriendStatus;
  // The groups come before the names: Amy sorts first by name but stands third, because a friend
  // in a game follows one in a lobby. Three friends are not offline, so dividerAfter is 3 and "--"
  // lands before carl.
  EXPECT_EQ(RowNames({{"bob", S::ONLINE}, {"Amy", S::ACTIVE_GAME}, {"carl", S::OFFLINE}, {"dave", S::IN_LOBBY}}),
            (std::vector<std::string>{"bob", "dave", "Amy", "--", "carl"}));
  // ACTIVE, AWAY_FROM_KEYBOARD and ONLINE form one group, sorted together as adam, Eve, zed. The
  // lobby group starts again at al. Nobody is offline here, so no "--" appears.
  EXPECT_EQ(RowNames({{"zed", S::AWAY_FROM_KEYBOARD}, {"Eve", S::ACTIVE}, {"adam", S::ONLINE}, {"Bea", S::IN_LOBBY},
                      {"al", S::IN_LOBBY}}),
            (std::vector<std::string>{"adam", "Eve", "zed", "al", "Bea"}));
  // Starts with a value, so the test would notice if "no divider" were not written back.
  std::optional<size_t> divider = 5;
  EXPECT_EQ(RowNames({{"x", S::OFFLINE}, {"W", S::OFFLINE}}, &divider), (std::vector<std::string>{"W", "x"}));
  EXPECT_FALSE(divider) << "only offline friends: no divider";
  EXPECT_EQ(RowNames({{"x", S::ONLINE}}, &divider), std::vector<std::string>{"x"});
  EXPECT_FALSE(divider) << "only online friends: no divider";
  EXPECT_TRUE(RowNames({}).empty());
}

TEST(FriendsRulesTest, TheAddFriendChecksRunInTheirOrder) {
  struct Case {
    AddFriendInput input;
    AddFriendCheck expected;
  };
  // The rows satisfy several conditions at once to pin down which one wins. The second row is
  // already a friend, has a pending request and is the player's own name, and the friend check
  // answers. The third is pending and equals the own name apart from case, and Pending answers. "
  // mE " matches "Me" only after trimming and ignoring case.
  const Case cases[] = {
      {{"   ", true, true, "Me"}, AddFriendCheck::Empty},
      {{"Bob", true, true, "Bob"}, AddFriendCheck::AlreadyFriend},
      {{"Bob", false, true, "bob"}, AddFriendCheck::Pending},
      {{" mE ", false, false, "Me"}, AddFriendCheck::Self},
      {{" Bob ", false, false, "Me"}, AddFriendCheck::Send},
  };
  // The quotes around the typed text make blanks visible in a failure message.
  for (const Case& c : cases) EXPECT_EQ(CheckAddFriend(c.input), c.expected) << '"' << c.input.typed << '"';
  EXPECT_EQ(Trim(" \tBob \n"), "Bob");
}

TEST(FriendsRulesTest, StatusLinesNameTheirKeyAndTheGameStatusesTheirCode) {
  EXPECT_EQ(StatusKey(FriendStatus::ACTIVE), "GUI_FRIEND_STATUS_LOOKUP_ON_HOMEPAGE");
  EXPECT_EQ(StatusKey(FriendStatus::IN_LOBBY), "GUI_FRIEND_STATUS_LOOKUP_INLOBBY");
  // A value without a status line gives no key at all, which a caller has to tell apart from a
  // key.
  EXPECT_EQ(StatusKey(static_cast<FriendStatus>(0)), std::nullopt);
  EXPECT_TRUE(ShowsGameCode(FriendStatus::ACTIVE_GAME));
  EXPECT_FALSE(ShowsGameCode(FriendStatus::AWAY_FROM_KEYBOARD));
}

TEST(FriendsRulesTest, MessagesWithLinksOrTagsAreBlockedAndOfflineFriendsGetNone) {
  struct Case {
    const char* text;
    bool offline;
    SendCheck expected;
  };
  // The tag row has offline set as well, so it shows that the content check comes before the
  // offline check. A lone "<" as in "a < b" is not a tag and goes through. Text made only of
  // blanks counts as empty.
  for (const Case& c : {Case{"", false, SendCheck::Empty}, Case{"  ", false, SendCheck::Empty},
                        Case{"see www.example.com", false, SendCheck::Blocked}, Case{"<b>hi</b>", true, SendCheck::Blocked},
                        Case{"hello", true, SendCheck::Offline}, Case{"a < b", false, SendCheck::Send},
                        Case{"hello", false, SendCheck::Send}}) {
    EXPECT_EQ(CheckSend(c.text, c.offline), c.expected) << c.text;
  }
  // This is the one combination that enables the button. Each of the next three lines changes a
  // single argument, so all three conditions are needed.
  EXPECT_TRUE(SubmitInteractable("x", true, false));
  EXPECT_FALSE(SubmitInteractable("", true, false));
  EXPECT_FALSE(SubmitInteractable("x", false, false));
  EXPECT_FALSE(SubmitInteractable("x", true, true));
}

TEST(FriendsRulesTest, TheInviteButtonHidesForTenSecondsAfterAnInviteAndAnotherPartnerEndsTheWait) {
  InviteCooldown cooldown;
  InviteButtonInput input{true, false, false, true, false};
  EXPECT_TRUE(InviteButtonShown(input));
  cooldown.Start();
  // The input is a plain snapshot: the cool-down's state reaches the button rule only when it is
  // copied in, so it has to be copied again after each change.
  input.coolingDown = cooldown.Running();
  EXPECT_FALSE(InviteButtonShown(input));
  bool ended = false;
  float elapsed = 0;
  // The bound of 20 seconds ends the loop even if Tick never reports the end. With steps of 0.5
  // the expected end is after 20 ticks, and the tolerance below allows one frame more or less.
  while (!ended && elapsed < 20) {
    ended = cooldown.Tick(0.5f);
    elapsed += 0.5f;
  }
  EXPECT_TRUE(ended);
  EXPECT_NEAR(elapsed, 10.0f, 0.5f);
  EXPECT_FALSE(cooldown.Running());
  cooldown.Start();
  cooldown.Reset();
  EXPECT_FALSE(cooldown.Running()) << "choosing another partner ends the cool-down";
  // No wait is running at this point, since Reset has just ended it, so the true from Tick comes
  // from OnOpened alone.
  cooldown.OnOpened();
  EXPECT_TRUE(cooldown.Tick(0.016f)) << "opening refreshes the button on the next frame";

  // Each row changes one flag of the shown input {true, false, false, true, false}: the first, the
  // second, the fourth and the fifth in turn.
  for (const InviteButtonInput& hidden : {InviteButtonInput{false, false, false, true, false}, InviteButtonInput{true, true, false, true, false},
                                          InviteButtonInput{true, false, false, false, false}, InviteButtonInput{true, false, false, true, true}})
    EXPECT_FALSE(InviteButtonShown(hidden));
}

TEST(FriendsRulesTest, RequestLinesAndBadges) {
  EXPECT_EQ(RequestLineFor(NotificationType::FriendRequest, false)->key, "GUI_FRIEND_FRIEND_REQUEST");
  EXPECT_TRUE(RequestLineFor(NotificationType::GameInvite, false)->withCode);
  // With the second argument set, the invite gets another text and also loses its code, so the
  // line does not give the game away.
  EXPECT_EQ(RequestLineFor(NotificationType::GameInvite, true)->key, "GUI_GAME_INVITE_HIDDEN");
  EXPECT_FALSE(RequestLineFor(NotificationType::GameInvite, true)->withCode);
  EXPECT_FALSE(RequestLineFor(NotificationType::NotSet, false));

  struct Case {
    bool onNotification, onMessage;
    int count;
    bool unread;
    std::optional<bool> shown;
  };
  // A notification badge counts when count is above 0, a message badge when unread is set, and
  // either is enough if both apply. So {true, false, 0, true} is hidden, because unread says
  // nothing about notifications, and {false, true, 2, false} is hidden because the count says
  // nothing about messages. With neither flag set the answer is nullopt, which is different from
  // "hide".
  for (const Case& c : {Case{true, true, 0, true, true}, Case{true, true, 0, false, false}, Case{true, false, 0, true, false},
                        Case{true, false, 2, false, true}, Case{false, true, 2, false, false}, Case{false, true, 0, true, true},
                        Case{false, false, 5, true, std::nullopt}}) {
    EXPECT_EQ(BadgeShown(c.onNotification, c.onMessage, c.count, c.unread), c.shown)
        << c.onNotification << c.onMessage << c.count << c.unread;
  }
}

}  // namespace
