/*
 * Holds the popup's decisions as free functions over plain values: which elements are visible,
 * what a click does, whether a friend request may be sent, and how the texts read. The controller
 * collects a PopupState, passes it to Elements and applies the flags, and it calls the text
 * functions only for elements that are shown. Nothing here keeps state between calls, and
 * localization comes in as a callback, so each result follows from the arguments and the texts
 * behind the keys.
 */
#include "client/hud/PlayerPopupRules.h"

#include <algorithm>
#include <cctype>

#include "client/game/RichText.h"
#include "client/game/UIRoleData.h"
#include "client/shell/TextKeys.h"
#include "foundation/text/Replace.h"
#include "platform/text/Utf.h"
#include "rules/records/KillReasons.h"
#include "rules/KnownValues.h"

namespace PlayerPopupRules {

namespace detail {

std::string_view Trim(std::string_view text) {
  // The cast is required: std::isspace is undefined for negative char values, which bytes of
  // non-ASCII names can have. The result is a view into the caller's text and must not outlive it.
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) {
    text.remove_prefix(1);
  }
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
    text.remove_suffix(1);
  }
  return text;
}

// Wider than play itself: it also takes in the lobby and name picking, but leaves out ROLE_REVEAL.
bool InPlayPhases(GamePhase phase) {
  return phase == GamePhase::LOBBY || phase == GamePhase::PICK_NAMES || phase == GamePhase::PLAY;
}

}  // namespace detail

PopupElements Elements(const PopupState& s) {
  const bool lobby = s.phase == GamePhase::LOBBY;
  const bool play = s.phase == GamePhase::PLAY;
  const bool dead = !s.player.alive;
  const bool seatIsHost = s.player.position == s.hostPosition;
  PopupElements e;
  e.position = !lobby;
  e.disconnected = !s.player.connected && detail::InPlayPhases(s.phase);
  e.hostMark = lobby && s.hostedOrPartyLobby && seatIsHost;
  e.deathInfo = play && dead;
  e.insertMention = !s.suppressInsertMention;
  e.killedBy = play && dead && s.hasKillRecord;
  e.separator = (lobby && seatIsHost) || (play && dead);
  // Only the host sees this, and only for a connected player other than themselves. Kicking
  // follows exactly the same conditions.
  e.promoteHost = lobby && s.amIHost && s.hostedOrPartyLobby && s.player.connected && !s.isMe;
  e.kick = e.promoteHost;
  e.role = play && (s.isMe || s.hasKnownRole);
  e.lastWill = play && dead && s.hasLastWill;
  e.deathNote = play && dead && s.hasDeathNote;
  e.whisper = play && !s.isMe && s.player.alive && s.player.connected && s.amIAlive;
  e.elderTell = play && s.newPlayerClassic && s.amIElder && !s.isMe;
  e.ignorePanel = !s.isMe && s.player.connected;
  // The two buttons exclude each other, and both stay off while their panel is off.
  e.ignoreButton = e.ignorePanel && !s.muted;
  e.unignoreButton = e.ignorePanel && s.muted;
  e.report = !s.isMe;
  // Players still alive in a running game cannot be befriended from the popup. Someone alive in
  // LOBBY or dead in PLAY can be, while someone alive in PLAY cannot.
  const bool aliveInGame = s.player.alive && (play || s.phase == GamePhase::ROLE_REVEAL || s.phase == GamePhase::PICK_NAMES);
  e.addFriend = !s.isMe && !aliveInGame && !s.isFriend && !s.friendRequestPending;
  return e;
}

std::string PopupName(GamePhase phase, const DiscussionPlayerState& player) {
  // Only the lobby falls back to the account name; in later phases an empty game name stays empty.
  if (phase == GamePhase::LOBBY && player.gameName.empty()) {
    return player.accountName;
  }
  return player.gameName;
}

// Seats count from zero internally and from one on screen, so position 0 gives "1.".
std::string PositionText(int32_t position) { return std::to_string(position + 1) + "."; }

// Returns the first record for the seat, skipping null entries. The pointer is borrowed from the
// list's shared_ptr, so it must not be kept beyond the record's life.
const KillRecord* FindKillRecord(const std::vector<std::shared_ptr<KillRecord>>& records, int32_t position) {
  for (const auto& record : records) {
    if (record && static_cast<int32_t>(record->playerId) == position) {
      return record.get();
    }
  }
  return nullptr;
}

std::string DeathInfoText(const KillRecord* record, const Localize& localize) {
  if (!record) {
    return localize("GUI_GAME_DIED_UNKNOWN");
  }
  // Leaving counts if it appears anywhere among the reasons, and it then decides the wording over
  // any other cause. A player who died on day 3 without leaving gets GUI_GAME_DIED_DAY_X with
  // "%x%" replaced by "3".
  const bool left = std::find(record->killedByReasons.begin(), record->killedByReasons.end(),
                              KilledByReason::LEAVING_ZERA) != record->killedByReasons.end();
  std::string_view key;
  if (left) {
    key = record->isDay ? "GUI_GAME_LEFT_ZERA_DAY_X" : "GUI_GAME_LEFT_ZERA_NIGHT_X";
  } else {
    key = record->isDay ? "GUI_GAME_DIED_DAY_X" : "GUI_GAME_DIED_NIGHT_X";
  }
  return ReplaceAll(localize(key), "%x%", std::to_string(record->dayNumber));
}

std::string KilledByText(const KillRecord& record, const Localize& localize) {
  std::string text = localize("GUI_PLAYER_POPUP_CAUSE");
  if (record.killedByReasons.empty()) {
    return text + " " + localize("GUI_CHAT_LOG_UNKNOWN");
  }
  bool first = true;
  for (KilledByReason reason : record.killedByReasons) {
    // A space follows the heading and a comma separates the rest, so two reasons read "cause
    // first, second".
    text += first ? " " : ", ";
    first = false;
    // A value outside the known reasons falls back to NONE, so the text key is built from a number
    // that is defined.
    const KilledByReason known = rules_values::KnownOr(reason, KilledByReason::NONE, "KillRecord.killedByReasons");
    text += localize(TextKeys::Numbered(TextKeys::kKilledByReason, static_cast<int32_t>(known)));
  }
  return text;
}

bool HasLastWill(const std::map<int32_t, std::string>& wills, int32_t position) {
  const auto found = wills.find(position);
  // A will made only of whitespace counts as none.
  return found != wills.end() && !detail::Trim(found->second).empty();
}

bool HasDeathNote(const std::vector<std::shared_ptr<WhoDiedAndHowPhaseMessage>>& messages, int32_t position) {
  for (const auto& message : messages) {
    if (message && message->playerNumber == position && message->subphase == WhoDiedAndHowSubphase::DeathNote) {
      // The first death note message for the seat settles the answer, even when its text is empty;
      // later ones are not examined.
      return !message->extraData.empty();
    }
  }
  return false;
}

HostActionType IgnoreAction(bool muted) { return muted ? HostActionType::ChatUnmute : HostActionType::ChatMute; }

std::string HostActionAccount(const DiscussionPlayerState& player) {
  return player.accountName.empty() ? std::string("@@@InvalidAccountName@@@") : player.accountName;
}

ClickOutcome OnPlayerClicked(const PlayerClickData& click, bool hasTemplate, bool popupOpen) {
  if ((click.button != PointerButton::Left && click.button != PointerButton::Right) || click.isMention ||
      !hasTemplate) {
    return ClickOutcome::Ignore;
  }
  // A repeated click on the same player toggles. With prevPosition 4, a click on seat 4 closes an
  // open popup, but opens one if none is showing.
  if (click.discussionPlayerState.position == click.prevPosition && popupOpen) {
    return ClickOutcome::CloseOnly;
  }
  return ClickOutcome::Open;
}

AddFriendOutcome CheckAddFriend(const std::string& account, bool isFriend, bool requestPending,
                                const std::string& myAccount) {
  // The order decides which message wins: a missing account comes first, then existing friendship,
  // a pending request, and the player's own account. The last comparison ignores ASCII case, so
  // "Ana" matches "ana".
  const std::string_view trimmed = detail::Trim(account);
  if (trimmed.empty()) {
    return AddFriendOutcome::NoAccount;
  }
  if (isFriend) {
    return AddFriendOutcome::AlreadyFriend;
  }
  if (requestPending) {
    return AddFriendOutcome::RequestPending;
  }
  if (platform::text::AsciiLower(trimmed) == platform::text::AsciiLower(myAccount)) {
    return AddFriendOutcome::IsSelf;
  }
  return AddFriendOutcome::Ask;
}

std::string FriendRequestName(const std::string& account, const std::string& gameName) {
  // The game name is used only if it says something different: game name "Ana" with account "ana"
  // yields the account name.
  const bool differs = !gameName.empty() && platform::text::AsciiLower(gameName) != platform::text::AsciiLower(account);
  return RichText::EscapeMarkup(differs ? gameName : account);
}

std::string NoticeText(std::string localized, const DiscussionPlayerState& player, bool doMentionReplacement) {
  std::string replacement;
  if (doMentionReplacement) {
    // The mention form uses the number shown on screen, so position 4 becomes "[[@5]]". The other
    // form inserts a bold name, escaped so that only the bold tags act as markup.
    replacement = "[[@" + std::to_string(player.position + 1) + "]]";
  } else {
    const std::string& name = player.gameName.empty() ? player.accountName : player.gameName;
    replacement = "<b>" + RichText::EscapeMarkup(name) + "</b>";
  }
  return ReplaceAll(localized, "%name%", replacement);
}

}  // namespace PlayerPopupRules
