#include "client/chat/ChatLogButtonController.h"

#include "client/game/Gamewise.h"
#include "platform/core/GameObject.h"
#include "rules/records/GamePhases.h"

void ChatLogButtonController::SetChatLogActiveState() {
  if (!ChatLogButtonGO) return;
  const GamePhase phase = Gamewise::GetCurrentGamePhase();
  ChatLogButtonGO->SetActive(phase == GamePhase::PLAY || phase == GamePhase::RESULTS);
}
