#pragma once
// The headless client's view of the home side: start-up progress, scene changes, the sign-in
// and the account's name and points, one line each. It only listens: every line comes from an
// event of the engine or of a service.
//
//   startup: Initializing User Service (3/13)      a start-up step begins
//   startup: complete | startup: failed: <why>     start-up ended
//   scene: <name>                                   the engine loaded a scene
//   login: <status> | registration: <status>       the home server's answers
//   login: completed                               the account state is in
//   account: <name>, <n> Zire Points               the account record changed
//   points: <n> Zire Points                        the Zire Points changed
//   home-connection: cannot reach <host:port>: <why>   a connect to the home server failed

#include <string>

#include "apps/client/PrintedLines.h"
#include "platform/core/Event.h"

class ApplicationController;
class HomeUserService;
namespace Home::Services {
class HomeNetworkService;
}
namespace platform {
class SceneManager;
}

namespace clientapp {

class HeadlessPrinter {
 public:
  explicit HeadlessPrinter(LineWriter write) : write_(std::move(write)) {}

  void Line(const std::string& line) { write_(line); }

  void FollowScenes(platform::SceneManager& scenes);
  void FollowStartup(ApplicationController& controller);
  void FollowAccount(HomeUserService& user);
  void FollowHomeConnection(HomeUserService& user, const Home::Services::HomeNetworkService& network);

 private:
  LineWriter write_;
  platform::SubscriptionSet subscriptions_;
};

}  // namespace clientapp
