// The name-picking send and the developer console's requests.

#include "client/game/GameSimulation.h"
#include "protocol/game/Messages.h"

// Builds each message from its arguments, adding the local seat as one byte to names and console
// commands but not to role requests or resets, and sends it without changing the model.
void GameSimulation::SendPlayerName(const std::string& name) {
  PlayerNameMessage message(static_cast<uint8_t>(myPosition), name);
  SendReliable(message);
}

void GameSimulation::SendDevCommand(const std::string& command) {
  DevCommandMessage message(static_cast<uint8_t>(myPosition), command);
  SendReliable(message);
}

void GameSimulation::SendRoleRequest(Role role) {
  RoleRequestMessage message(role);
  SendReliable(message);
}

void GameSimulation::SendReset() {
  ResetMessage message;
  SendReliable(message);
}
