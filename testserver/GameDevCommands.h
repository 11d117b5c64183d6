#pragma once
// The scripted game's developer requests: DEV_COMMAND, ROLE_REQUEST and RESET. The game server
// takes them only from an account with the developer level (its own configuration, never the
// client's say), and refuses them from everyone else with a log line. Of the developer commands
// a few act:
//   kill N   the player numbered N (from 1, as players see them) dies as if attacked at night
//   skip     the current play phase ends now
// A taken role request deals the asked role to the sender's seat: at once when the roles are
// already dealt, else right after they are. The other commands and a taken RESET are logged.

#include <cstdint>
#include <map>
#include <string>

#include "platform/core/Event.h"
#include "protocol/game/GameMessage.h"
#include "rules/roles/RoleEnums.h"
#include "testserver/GameTestServer.h"

namespace testserver {

class ScriptedGame;

class GameDevCommands {
 public:
  explicit GameDevCommands(ScriptedGame& game);

  // One developer request from `sender`; false when it was refused.
  bool Handle(const ReceivedGameMessage& received, const GameSession& sender);

 private:
  void Act(const std::string& command, const GameSession& sender);
  void DealRequestedRoles();
  void DealRole(int32_t seat, Role role);

  ScriptedGame& game_;
  std::map<int32_t, Role> requestedRoles_;  // by seat, until the roles are dealt
  platform::Subscription phaseWatch_;
};

}  // namespace testserver
