#pragma once
// The lobby's list of who is in the game: one row per occupied seat in seat order, and a
// second tab with the people who were here and left, newest first. A row click is broadcast
// as a player click (the popup opens, or with Shift a mention goes into the chat). The list
// opens and closes on the dock's player-list trigger and its close button, and closes when the
// game information changes; on a phone another right-side panel closes it too.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "client/game/GameInterfaceService.h"
#include "client/game/GameRecentPlayers.h"
#include "client/hud/PlayerListRows.h"
#include "client/ui/FWK_Button.h"
#include "client/ui/InputMasks.h"
#include "client/ui/UIController.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiElements.h"

class PlayerListPlayerItem final : public UIController {
 public:
  platform::Ref<platform::TextLabel> playerName;
  platform::Ref<platform::Image> playerImage;
  platform::Ref<RightClickable> playerButton;

  void Start() override;
  void OnDestroy() override { subscriptions_.Clear(); }

  // Shows the seat's display name and headshot and activates the row.
  void SetData(int32_t position, bool isMe);
  void OnClickPlayerButton(PointerButton button);
  int32_t CharacterPosition() const { return _characterPosition; }

 private:
  int32_t _characterPosition = -1;
  platform::SubscriptionSet subscriptions_;
};

class PlayerListRecentPlayerItem final : public UIController {
 public:
  platform::Ref<platform::TextLabel> playerName;
  std::string accountName;

  void Init(const GameRecentPlayers::Entry& entry);
};

class PlayerListPanel final : public UIController {
 public:
  platform::Ref<FWK_Button> CurrentPlayersButton;
  platform::Ref<FWK_Button> RecentPlayersButton;
  platform::Ref<platform::TextLabel> CurrentPlayersText;
  platform::Ref<platform::TextLabel> RecentPlayersText;
  platform::Ref<PlayerListPlayerItem> PlayerItemTemplate;
  platform::Ref<PlayerListRecentPlayerItem> RecentPlayerItemTemplate;
  platform::Ref<platform::RectTransform> RoleListPopupAnchor;
  std::vector<platform::Ref<PlayerListPlayerItem>> playersListItems;
  std::vector<platform::Ref<PlayerListRecentPlayerItem>> recentPlayerItems;
  bool isShowingRecentPlayers = false;
  platform::Ref<platform::CanvasGroup> panelCanvas;
  std::function<bool()> isMobilePlatform;

  PlayerListPanel();
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void Show();
  void Hide();
  bool IsOpen() const { return panelCanvas && panelCanvas->interactable(); }
  void ShowCurrentPlayers();
  void ShowRecentPlayers();
  void HandleOnCloseClicked();
  void ValidateScreen();
  void ResetPlayersList();
  void RegisterPopup();
  void UnregisterPopup();
  void HandleInterfaceTrigger(InterfaceTrigger trigger);

 private:
  platform::SubscriptionSet subscriptions_;
};
