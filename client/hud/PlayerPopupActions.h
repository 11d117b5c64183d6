#pragma once
// What the player popup's host and ignore actions do to the game: the host action message to
// the game server and the local chat notice. The popup plays the sounds and closes itself.

#include <string>

#include "client/game/GameSimulation.h"
#include "rules/observations/PlayerObservations.h"

namespace PlayerPopupActions {

// Promote to host or kick: sent only while the local player is host. False when nothing was
// sent (the popup plays the error sound).
bool RequestHostAction(GameSimulation& sim, bool amIHost, const DiscussionPlayerState& player, HostActionType action);

// Mutes the seat's chat, or unmutes it when it is muted already; returns the action sent.
HostActionType RequestIgnore(GameSimulation& sim, const DiscussionPlayerState& player, bool muted);

// Shows `localized` with "%name%" filled in as a local line in the chat; nothing is sent.
void PostNotice(GameSimulation& sim, const DiscussionPlayerState& player, const std::string& localized,
                const std::string& style, bool doMentionReplacement);

}  // namespace PlayerPopupActions
