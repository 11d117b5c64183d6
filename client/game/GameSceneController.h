#pragma once
// The game scene's interface controller. Once start-up has finished it turns the home heartbeat
// on and follows the game: the player's status for friends (in a game, in a lobby), the review
// prompt on coming back to a lobby, the dialogs of the home server's general notifications
// and of shop purchase results, the friend-request and game-invite sounds (not while the
// player is alive in play), Escape closing what is open or else toggling the settings, and the
// platform's low-memory warnings. Lives with the game scene; main thread only.
//
// Headless: its dialogs are the application controller's dialog requests, which the interface
// draws; a dialog closes itself when its button is pressed.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "client/shell/ApplicationController.h"
#include "client/shell/catalogs/HomeShopService.h"
#include "client/shell/friends/FriendsService.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Routine.h"
#include "protocol/home/ShopRecords.h"
#include "rules/observations/GameObservations.h"

// Raised on the main thread when the platform warns that memory runs low.
platform::Event<>& LowMemoryWarning();

class GameSceneController : public platform::Component {
 public:
  // The dialog opened last (an id of the application controller's dialogs), 0 for none.
  uint64_t m_dialogInstance = 0;
  // The last game phase handled.
  GamePhase gamePhase = GamePhase::NONE;

  // What the controller drives outside the game; each default reaches the running client.
  std::function<void()> enableHeartbeat;
  std::function<void(FriendStatus)> sendFriendStatus;
  std::function<bool()> shouldShowReviewPrompt;
  std::function<void()> launchReviewFlow;
  std::function<void(std::string_view)> playSound;
  std::function<std::string(std::string_view)> localize;
  std::function<bool(std::string_view)> stringExists;
  // The shop's common data of a product; none for an unknown product.
  std::function<std::shared_ptr<const CommonItemData>(int32_t productId)> commonItem;

  GameSceneController();

  void InitializeListeners();
  bool AreListenersInitialized() const { return listenersInitialized_; }
  // Closes the dialog opened last when it is still open, then hides the transition overlay.
  void CloseDialog();
  // The dialog opened last while it is open; none otherwise.
  const DialogRequest* OpenDialogRequest() const;

  void HandleGameInfoChanged(const GameInfo& gameInfo);
  void HandleOnGeneralNotification(int32_t messageCode, int32_t messageID);
  void HandleOnNotificationsUpdated(NotificationType type);
  void HandleOnProductPurchaseResult(const Home::Shop::ProductPurchaseResult& result);
  // One press of Escape.
  void HandleEscape();
  void OnLowMemory();

  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  platform::Routine StartWhenReady();
  void ShowDialog(std::string title, std::string message, DialogIcon icon);
  void Log(std::string_view text) const;

  bool listenersInitialized_ = false;
  platform::RoutineHandle startRoutine_;
  platform::SubscriptionSet listeners_;
};
