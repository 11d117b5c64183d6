#pragma once
// The home connection watch: one for the run, placed with the persistent interface. Once
// start-up has finished it follows every notice that the home connection broke, tells the user
// with a HUD message, asks the account service to reconnect 3 seconds after each attempt, up to
// a limit of attempts, reports the server's reconnect result, and sends the user back to the
// login scene 2 seconds after the limit or a refused reconnect.
//
// One break is one attempt. A break reaches the watch by up to three notices (through the
// application service, from the connection itself, and a failed connect or send); the notices
// that come while a retry is waiting belong to that break and count nothing. Once the watch
// gives up, later notices show nothing more: the login scene follows once.
//
// While a game is shown whose own connection is up or reconnecting, the home connection is
// retried in the background with the longer limit (40), and the player is told of the loss
// once: the later attempts are logged only.
//
// On the login scene there is no session to resume: the scene itself tells the player that a
// sign-in could not connect and offers to try again, so the watch stays out of it.
//
// The attempt counter goes back to 0 with a reconnect result or the return to the login scene:
// a new connection alone does not reset it, so a later break goes on counting from where an
// unanswered run stopped. Main thread only.

#include <functional>
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Routine.h"
#include "protocol/home/HomeEnums.h"
#include "protocol/home/HomeMessageEnums.h"

class ConnectDisconnectListener : public platform::Component {
 public:
  using DisconnectErrorReason = Home::Shared::Enums::DisconnectErrorReason;
  using ReconnectStatus = Home::Shared::Enums::ReconnectStatus;

  static constexpr int kGameReconnectAttempts = 40;
  static constexpr float kReconnectDelaySeconds = 3.0f;
  static constexpr float kReturnToLoginDelaySeconds = 2.0f;

  // Attempts outside a game's own reconnect.
  int MaxConnectionAttempts = 5;
  // Attempts made since the last reconnect result.
  int connectionAttempts = 0;
  bool resultReceived = false;
  // The last reconnect routine started.
  platform::RoutineHandle iReconnectCoroutine;

  // What the watch reads and drives outside itself; each default reaches the running client.
  // Whether a game scene is shown.
  std::function<bool()> isGameScene;
  // Whether the login scene is shown.
  std::function<bool()> isLoginScene;
  // Whether the game-server connection is itself reconnecting.
  std::function<bool()> isGameReconnecting;
  // Whether the game-server connection is up.
  std::function<bool()> isGameConnected;
  std::function<void()> enableHeartbeat;
  std::function<void()> disableHeartbeat;
  std::function<void(std::string_view)> playSound;

  ConnectDisconnectListener();

  void InitializeListeners();
  bool AreListenersInitialized() const { return listenersInitialized_; }

  void HandleOnConnected(bool isReconnect);
  void HandleServerOnDisconnected();
  void OnDisconnected(DisconnectErrorReason reason, const std::string& description, const std::string& trace);
  void HandleServerOnSendMessageToServerFailed(const std::string& reason);
  void HandleOnReconnectStatusReceived(ReconnectStatus status);

  void ShowLostConnectionMessage(std::string_view desc);
  void ShowMaxConnectionsAttemptedMessage(std::string_view desc);
  platform::Routine TryReconnect(float delay);
  platform::Routine ReturnToLogin(float delay);

  // The limit of attempts now.
  int CurrentAttemptLimit() const;
  // Whether a game is shown whose own connection holds (up, or being reconnected).
  bool IsInOngoingGame() const;
  // Whether a retry is waiting for its 3 seconds.
  bool IsRetryWaiting() const { return retryWaiting_; }

  void Start() override;
  void OnDestroy() override;

 private:
  platform::Routine WaitThenInitialize();

  bool listenersInitialized_ = false;
  bool retryWaiting_ = false;
  // The limit message or a refused reconnect was shown; the login scene follows.
  bool givingUp_ = false;
  // The player was told of the loss during this game's background reconnect.
  bool toldDuringGame_ = false;
  platform::SubscriptionSet listeners_;
};

// "{0} {1}" of a description and a text, with white space trimmed at both ends.
std::string JoinTrimmed(std::string_view desc, std::string_view text);
