#pragma once
// The popup that keeps a player in the game through a lost game-server connection. Outside the
// lobby it reconnects at once by itself and gives the attempt 24 seconds; in the lobby it only
// says why the connection ended. A removal by the server shows the server's reason and offers a
// reconnect only when the server allows it; a server shutting down takes the player home at
// once. The server's LOGIN, which follows a successful reconnect, closes it. An attempt that
// outlives its deadline ends for good: the connection is closed, the popup says so, and a few
// seconds later takes the player home (or to the login scene when there is no home connection,
// as in proxy mode).
//
// The network service's IsReconnecting is true exactly while an attempt runs; every path that
// ends an attempt or the popup clears it.

#include <string>

#include "client/game/NetworkService.h"
#include "client/ui/UIController.h"
#include "platform/core/Clock.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"
#include "protocol/game/LobbyMessages.h"

class DisconnectedFromCellPopup final : public UIController {
 public:
  static constexpr float RECONNECT_TIME = 24.0f;
  // How long the failure stays on screen before the player is taken away from the lost game.
  static constexpr float kLeaveAfterFailureSeconds = 3.0f;

  platform::Ref<platform::Button> AttemptReconnectButton;
  platform::Ref<platform::TextLabel> desc;
  platform::DateTime reconnectByTime{0};

  void Start() override;
  void OnDestroy() override;
  void Update() override { CheckDeadline(); }

  void SetDisconnected(const NetworkService::DisconnectFromCellInfo& info);
  void HandleRemovedFromCell(const RemovePlayerFromCellMessage& msg);
  void AttemptReconnect();
  void ExitToHome();
  static bool CanWeHeuristicallyReconnect();
  void HandleMessage(GameMessage& message);
  // The per-frame deadline check, and past the deadline the way out of the lost game.
  void CheckDeadline();
  // True once an attempt has run out of time; no disconnection starts another after that.
  bool TimedOut() const { return timedOut_; }

  // What the popup shows.
  std::string Text() const { return desc ? desc->text() : std::string(); }
  bool ReconnectButtonShown() const;
  bool ReconnectButtonClickable() const;

 private:
  void SetText(const std::string& text);
  void ShowReconnectButton(bool shown, bool clickable);
  void Close();
  // Home when the home connection holds, else the login scene.
  void LeaveLostGame();

  platform::Subscription messages_;
  bool closing_ = false;
  bool timedOut_ = false;
  platform::DateTime leaveAt_{0};
};

// Builds the popup's template content under `root`.
void BuildDisconnectedFromCellPopup(platform::GameObject& root);
// The template key of the popup.
inline constexpr const char* kDisconnectedFromCellPopupTemplate = "DisconnectedFromCellPopup";
