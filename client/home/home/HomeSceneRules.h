#pragma once
// The home scene's rules, without a scene: the mode Play preselects, the join button's state,
// the request and cut-out picture of each mode, the mode's description, the classic buttons
// and the elder header, the lobby code, what a ConnectToCell answer does, and which of the
// waiting hand-overs the scene's start takes up.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "client/shell/navigation/TransitionOverlay.h"
#include "protocol/home/IncomingMessages.h"
#include "rules/records/GamePhases.h"

namespace HomeSceneRules {

// What the rules read of the account.
struct Account {
  int32_t gamesPlayed = 0;
  int32_t rankedPracticeGamesPlayed = 0;
  bool inRankedQueue = false;
  bool isElder = false;
  bool offseason = false;
};
inline constexpr int32_t kNewPlayerGames = 10;
inline constexpr int32_t kElderGames = 50;
inline bool IsNewPlayer(const Account& a) { return a.gamesPlayed < kNewPlayerGames; }
inline bool CanBecomeZeraElder(const Account& a) { return a.gamesPlayed >= kElderGames; }

// New players start on New Player Classic, everybody else on Quick Play.
GameType DefaultMode(const Account& account);

struct JoinButton {
  std::string textKey;
  bool interactable = true;
};
JoinButton JoinButtonState(GameType selection, const Account& account);

struct JoinRequest {
  enum class Kind { Nothing, RequestGame, CreateGame, RankedNow };
  Kind kind = Kind::Nothing;
  GameType gameType = GameType::None;
  CutoutTransitionType cutout = CutoutTransitionType::NONE;
  // The cut-out shows the mode's menu text (modes without a picture of their own).
  bool menuTextMessage = false;
};
JoinRequest RequestFor(GameType selection);

struct Description {
  std::string key;
  // Filled into "%x%" and "%y%" when set.
  std::optional<int32_t> x;
  std::optional<int32_t> y;
};
Description DescriptionFor(GameType selection, const Account& account);
// The deck preview shows for a mode with roles that is not one of the two classic modes.
bool ShowsDeckPreview(GameType selection, size_t roleCount);

struct ClassicButtons {
  bool headerShown = false;
  bool newPlayerClassicShown = false;
  bool classicShown = true;
  // Empty: the header text stays as it is.
  std::string headerTextKey;
};
ClassicButtons ClassicButtonsFor(GameType selection, const Account& account);

// The code as sent: trimmed of white space.
std::string TrimLobbyCode(std::string_view code);
// The code's submit button works only on a code of the input's full length.
bool LobbyCodeComplete(std::string_view text, int32_t characterLimit);

struct ConnectAction {
  enum class Kind { Login, RankedLogin, GameGoneDialog, HudMessage };
  Kind kind = Kind::HudMessage;
  std::string messageKey;
};
// `hasText(key)` tells whether a localised text exists.
template <typename HasText>
ConnectAction OnConnectToCell(const Home::Messages::Incoming::ConnectToCellPayload& payload, HasText hasText);

// Which of the waiting things the scene's start takes up: a demanded name change wins and
// leaves the others waiting; else a cached game code; else a pending ConnectToCell.
enum class StartAction { Nothing, NameChange, JoinCachedCode, PendingConnectToCell };
StartAction OnStart(bool nameChangeRequired, std::string_view cachedGameCode, bool pendingConnectToCell);

// ---- template bodies

template <typename HasText>
ConnectAction OnConnectToCell(const Home::Messages::Incoming::ConnectToCellPayload& payload, HasText hasText) {
  using Payload = Home::Messages::Incoming::ConnectToCellPayload;
  using Home::Shared::Enums::ConnectMessageReason;
  ConnectAction a;
  if (payload.Status == Payload::Success) {
    a.kind = payload.GameType == static_cast<int32_t>(GameType::Ranked) ? ConnectAction::Kind::RankedLogin
                                                                       : ConnectAction::Kind::Login;
    return a;
  }
  if (payload.Status == Payload::Failure && payload.Reason == ConnectMessageReason::GameNoLongerExists) {
    a.kind = ConnectAction::Kind::GameGoneDialog;
    a.messageKey = "GUI_CONNECT_REASON_12";
    return a;
  }
  // Any other status counts as a failure with its reason.
  const std::string key = "GUI_CONNECT_REASON_" + std::to_string(static_cast<int32_t>(payload.Reason));
  a.messageKey = hasText(key) ? key : "GUI_CONNECT_REASON_0";
  return a;
}

}  // namespace HomeSceneRules
