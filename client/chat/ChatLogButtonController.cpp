/*
 * Shows or hides one button object by comparing the current game phase with the two phases that
 * allow it; the check runs when called, not by subscription.
 */
#include "client/chat/ChatLogButtonController.h"

#include "client/chat/ChatGame.h"
#include "platform/core/GameObject.h"
#include "rules/records/GamePhases.h"

void ChatLogButtonController::SetChatLogActiveState() {
  if (!ChatLogButtonGO) return;
  const GamePhase phase = ChatGame().Game().GetCurrentGamePhase();
  ChatLogButtonGO->SetActive(phase == GamePhase::PLAY || phase == GamePhase::RESULTS);
}
