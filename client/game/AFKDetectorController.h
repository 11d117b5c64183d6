#pragma once
// AFK detection in a game: the client tells the game server that the player is active on the
// first press after each minute-long "active" report has run out (and at once after an AFK
// verdict), shows the warning dialog with a 30-second countdown when the server reports the
// player AFK, and returns to the login scene with the logged-out message when the server reports
// the player timed out. The client never reports AFK or a time-out itself; verdicts for other
// positions are ignored. It lives on the HUD canvas of the game scene.
//
// Headless: the dialog and its countdown are plain state that the HUD draws.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "protocol/game/LobbyMessages.h"
#include "rules/records/Timers.h"

class GameMessage;

class AFKDetectorController : public platform::Component {
 public:
  // A dialog shown or hidden. Nested: the UI framework has a TextTimer component of its own, and
  // two global types of one name break the program as soon as one of their inline members is
  // not inlined.
  struct DialogState {
    bool active = false;
    void SetActive(bool on) { active = on; }
  };

  // A countdown shown as text: setting Seconds starts it from there.
  struct TextTimer {
    float Seconds = 0.0f;
  };

  static constexpr float CACHE_ACTIVE_DURATION = 60.0f;
  static constexpr float kWarningSeconds = 30.0f;

  DialogState AFKDisplayDialog;
  TextTimer TimerDisplay;
  AFKStatus m_afkStatus = AFKStatus::Active;
  // Runs out when the cached "active" report does.
  Timer timer;
  bool hasInteracted = false;

  // What the detector reads and drives outside itself; each default reaches the running game.
  // The local player's position from its discussion state; none while there is no store.
  std::function<std::optional<int32_t>()> myDiscussionPosition;
  // Sends reliable-ordered to the game server.
  std::function<bool(GameMessage&)> send;
  std::function<void(std::string_view)> playSound;

  AFKDetectorController();

  void OnPointerDown();
  void HandleIncomingAfkStatusMessage(const std::shared_ptr<AfkMessage>& afkMessage);
  void NotifyServerOfActive();
  void ResetTimer();
  void HandleOnAfk();
  void HandleOnTimeout();
  void InitializeTimerDisplay();
  // Sends the current status when sending is possible; for a control of the dialog.
  void NotifyServerOfAFKStatus();
  bool NotifyServerOfAFKStatus_CheckValidity() const;
  void NotifyServerOfAFKStatus_SendAfkMessage();
  int GetPlayerId() const;
  void SendAfkMessage(AfkMessage& message);

  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  platform::Subscription afkSubscription_;
};
