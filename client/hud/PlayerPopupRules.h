#pragma once
// What the player popup and the player list decide, as pure rules over the state of one
// moment: which of the popup's elements apply to the player shown, the texts of its death and
// cause lines, what a click on a player does to the open popup, when a row click is a mention,
// what the add-friend action may do, and which host action ignore and unignore send. The
// panels that show them read the game and apply these.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/game/GameInterfaceService.h"
#include "client/ui/PlayerRowClick.h"
#include "client/ui/PopupPlacement.h"
#include "protocol/game/EventMessages.h"
#include "protocol/game/LobbyMessages.h"
#include "rules/observations/PlayerObservations.h"
#include "rules/records/DeathRecords.h"
#include "rules/records/GamePhases.h"

namespace PlayerPopupRules {

using Localize = std::function<std::string(std::string_view key)>;

// Everything the popup's elements depend on, read from the game when it validates.
struct PopupState {
  GamePhase phase = GamePhase::NONE;
  bool hostedOrPartyLobby = false;  // a custom variant, or the party lobby
  bool amIHost = false;              // the local player has the start capability
  bool amIAlive = false;
  bool isMe = false;                 // the seat shown is the local player's
  int32_t hostPosition = -1;
  DiscussionPlayerState player;
  bool muted = false;                // the seat is in the chat-muted set
  bool hasKillRecord = false;
  bool hasKnownRole = false;         // the seat has an entry in the known roles
  bool hasLastWill = false;
  bool hasDeathNote = false;
  bool newPlayerClassic = false;     // the game mode is the new players' classic
  bool amIElder = false;
  bool isFriend = false;
  bool friendRequestPending = false;
  bool suppressInsertMention = false;
};

struct PopupElements {
  bool position = false;
  bool disconnected = false;
  bool hostMark = false;
  bool deathInfo = false;
  bool insertMention = false;
  bool killedBy = false;
  bool separator = false;
  bool promoteHost = false;
  bool kick = false;
  bool role = false;
  bool lastWill = false;
  bool deathNote = false;
  bool whisper = false;
  bool elderTell = false;
  bool ignorePanel = false;
  bool ignoreButton = false;
  bool unignoreButton = false;
  bool report = false;
  bool addFriend = false;
  bool operator==(const PopupElements&) const = default;
};

PopupElements Elements(const PopupState& state);

// The popup's name: in the lobby the in-game name, or the account name while none is chosen;
// elsewhere the in-game name.
std::string PopupName(GamePhase phase, const DiscussionPlayerState& player);

// The seat number as shown: position 2 reads "3.".
std::string PositionText(int32_t position);

// The first record of the seat, or none.
const KillRecord* FindKillRecord(const std::vector<std::shared_ptr<KillRecord>>& records, int32_t position);

// When the player died or left; unknown without a record.
std::string DeathInfoText(const KillRecord* record, const Localize& localize);

// The cause caption followed by each reason of the record, or by "unknown" for none.
std::string KilledByText(const KillRecord& record, const Localize& localize);

// A will is stored for the seat and holds more than white space.
bool HasLastWill(const std::map<int32_t, std::string>& wills, int32_t position);

// The first death-note reveal of the seat exists and holds a note.
bool HasDeathNote(const std::vector<std::shared_ptr<WhoDiedAndHowPhaseMessage>>& messages, int32_t position);

// Where the popup goes for a pointer on a screen (shared with every small popup).
using PopupPlacement::Placement;
using PopupPlacement::PlaceAt;

// ChatMute for a seat not yet muted, ChatUnmute for a muted one.
HostActionType IgnoreAction(bool muted);

// The account a host action names; a fixed placeholder the server rejects when there is none.
std::string HostActionAccount(const DiscussionPlayerState& player);

enum class ClickOutcome {
  Ignore,     // not for the popup
  CloseOnly,  // the same player again while its popup is open: close it and open none
  Open,       // close any open popup and open one for the clicked player
};

ClickOutcome OnPlayerClicked(const PlayerClickData& click, bool hasTemplate, bool popupOpen);

// What a click on a player row broadcasts (shared with every panel that lists players).
using PlayerRowClick::HeldKeys;
using PlayerRowClick::IsMentionClick;
using PlayerRowClick::ModifierKeys;
using PlayerRowClick::RowClick;

enum class AddFriendOutcome {
  NoAccount,       // error sound, stays open
  AlreadyFriend,   // error sound and "already friended", stays open
  RequestPending,  // error sound and "invite pending", stays open
  IsSelf,          // error sound and "cannot friend self", stays open
  Ask,             // confirmation dialog, then closes
};

AddFriendOutcome CheckAddFriend(const std::string& account, bool isFriend, bool requestPending,
                                const std::string& myAccount);

// The name the friend request names: the in-game name where it differs from the account
// (ignoring case), else the account. Escaped for rich text.
std::string FriendRequestName(const std::string& account, const std::string& gameName);

// A local notice's text: "%name%" becomes the encoded mention of the seat, or the escaped
// name in bold (the account name while there is no in-game name).
std::string NoticeText(std::string localized, const DiscussionPlayerState& player, bool doMentionReplacement);

}  // namespace PlayerPopupRules
