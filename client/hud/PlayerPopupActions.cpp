/*
 * Carries out the popup's host and ignore choices by sending a host action through the simulation,
 * and posts notices as local chat lines. PlayerPopupRules supplies the action, account or text
 * where one must be derived.
 */
#include "client/hud/PlayerPopupActions.h"

#include <memory>

#include "client/hud/PlayerPopupRules.h"
#include "rules/chatlog/ChatLogEntries.h"

namespace PlayerPopupActions {

bool RequestHostAction(GameSimulation& sim, bool amIHost, const DiscussionPlayerState& player, HostActionType action) {
  if (!amIHost) {
    return false;
  }
  sim.SendHostAction(PlayerPopupRules::HostActionAccount(player), action);
  return true;
}

// Unlike RequestHostAction this has no host check, so any player can ignore a seat. `muted` is the
// state before the click.
HostActionType RequestIgnore(GameSimulation& sim, const DiscussionPlayerState& player, bool muted) {
  const HostActionType action = PlayerPopupRules::IgnoreAction(muted);
  sim.SendHostAction(player.accountName, action);
  return action;
}

void PostNotice(GameSimulation& sim, const DiscussionPlayerState& player, const std::string& localized,
                const std::string& style, bool doMentionReplacement) {
  auto entry = std::make_shared<ChatLogCustomTextEntry>(
      PlayerPopupRules::NoticeText(localized, player, doMentionReplacement), style);
  // The notice is meant for the chat window and is kept out of the chat log.
  entry->showInChat = true;
  entry->showInChatLog = false;
  sim.PostLocalLine(entry, LocalLineWindow::Chat);
}

}  // namespace PlayerPopupActions
