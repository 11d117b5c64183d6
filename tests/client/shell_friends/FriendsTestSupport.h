/*
 * Lets the tests play the server: each Feed helper builds the JSON of one frame type and passes it
 * through the connection, so the service handles it as it would real traffic. The constructor logs
 * in before friends.Init and then empties the socket, so a test starts with no sent frames. Record
 * turns the service's events into text lines that TakeEvents hands over and clears, which lets a
 * test compare the events of one step exactly. Events raised before Record are not kept.
 */
#pragma once
// The friends service on a home connection with a recording socket, beside an account service
// logged in as "Me" (account 42): tests feed server frames through the connection's dispatcher
// and read the frames the service sent.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "client/shell/friends/FriendsService.h"
#include "tests/client/shell_account/AccountTestSupport.h"

namespace friendstest {

using namespace accounttest;

// The code is part of the body even when it is empty. The loopback tests build the server's
// messages with this function too.
inline nlohmann::json FriendJson(const std::string& name, FriendMessageType type, FriendStatus status = FriendStatus::ONLINE,
                                 const std::string& message = "", const std::string& code = "") {
  return {{"AccountName", name}, {"Type", static_cast<int>(type)}, {"Message", message}, {"Code", code},
          {"Status", static_cast<int>(status)}};
}

class FriendsFixture : public AccountFixture {
 protected:
  FriendsFixture() {
    LogIn("Me", 42);
    friends.Init(network, &friendsLog);
    socket->sent.clear();
  }

  void LogIn(const std::string& name, int accountId) {
    // Frame type 9 is the login answer. Calling this again in a test stands for a reconnect, a
    // rename or a change of account, depending on the name and id passed.
    Feed(9, nlohmann::json{{"AccountName", name}, {"AccountID", accountId}, {"UUID", "uuid-x"}}.dump());
  }
  void FeedFriend(const std::string& name, FriendMessageType type, FriendStatus status = FriendStatus::ONLINE,
                  const std::string& message = "", const std::string& code = "") {
    Feed(29, FriendJson(name, type, status, message, code).dump());
  }
  void FeedFriendList(const std::vector<std::string>& names, const std::vector<int>& statuses) {
    // The two lists are paired by position, and nothing here makes their lengths agree, so a test
    // can feed a mismatch on purpose.
    Feed(28, nlohmann::json{{"AccountNames", names}, {"Status", statuses}}.dump());
  }
  void FeedLoginNotifications(const std::vector<std::string>& names, const std::vector<int>& types) {
    Feed(30, nlohmann::json{{"AccountNames", names}, {"Types", types}}.dump());
  }

  // Every event of the service, as one line each, in order.
  void Record() {
    // Calling Record twice without subs.Clear() in between subscribes twice and doubles each line.
    subs += friends.OnRequestRefreshFandNSplat.Subscribe([this] { events.push_back("refresh"); });
    subs += friends.OnNotificationsCountChanged.Subscribe([this](int n) { events.push_back("count " + std::to_string(n)); });
    subs += friends.OnNotificationsUpdated.Subscribe([this](NotificationType t) { events.push_back("notifications " + ToString(t)); });
    subs += friends.OnNotificationMessageReceived.Subscribe(
        [this](const Notification& n) { events.push_back("notification " + ToString(n.type) + " " + n.text + " " + n.code); });
    subs += friends.OnFriendsUpdated.Subscribe([this] { events.push_back("friends"); });
    subs += friends.OnFriendUpdated.Subscribe([this](const Friend& f) { events.push_back("friend " + f.friendName); });
    subs += friends.OnFriendMessagesUpdated.Subscribe([this] { events.push_back("messages"); });
    subs += friends.OnFriendMessageReceived.Subscribe(
        [this](const FriendMessageContents& m) { events.push_back("message " + m.from + ": " + m.message); });
    subs += friends.OnJoinFriendGame.Subscribe([this] { events.push_back("join"); });
    subs += friends.OnAddFriendSucceeded.Subscribe([this](const auto& p) { events.push_back("add succeeded " + p.AccountName); });
    subs += friends.OnAddFriendFailed.Subscribe([this](const auto& p) { events.push_back("add failed " + p.AccountName); });
    subs += friends.OnRemoveFriendFailed.Subscribe([this] { events.push_back("remove failed"); });
    subs += friends.OnFriendRequestAccepted.Subscribe([this](const std::string& n) { events.push_back("accepted " + n); });
  }
  // The exchange leaves an empty list behind, so the next call returns only what was raised since
  // this one.
  std::vector<std::string> TakeEvents() { return std::exchange(events, {}); }

  testsupport::CapturingLogger friendsLog;
  FriendsService friends{service};
  std::vector<std::string> events;
  // Declared last, so it is destroyed first, ahead of the event list its handlers write to and the
  // service they are subscribed to.
  platform::SubscriptionSet subs;
};

}  // namespace friendstest
