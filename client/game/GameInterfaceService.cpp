/*
 * Keeps the state that the game's screens share and announces changes to it. A click broadcast
 * copies the previous click out of its StateProperty, then stores the new one, where the next
 * broadcast finds it. Overlays sit in a list beside a flag that mirrors whether the list is empty;
 * block elements sit in an observable vector. Overlays, elements, panels and the logger are held
 * as plain pointers and never deleted here, so they must outlive their use.
 */
#include "client/game/GameInterfaceService.h"

#include <algorithm>

#include "client/game/ServiceCallTrace.h"

GameInterfaceService::GameInterfaceService()
    : leftSideUIs{InterfaceTrigger::TOGGLE_CHAT_LOG, InterfaceTrigger::TOGGLE_CHAT, InterfaceTrigger::TOGGLE_ROLE_DECK},
      rightSideUIs{InterfaceTrigger::TOGGLE_FRIENDS,
                   InterfaceTrigger::TOGGLE_NOTIFICATIONS,
                   InterfaceTrigger::TOGGLE_WARDROBE,
                   InterfaceTrigger::TOGGLE_PLAYER_LIST,
                   InterfaceTrigger::TOGGLE_SAVE_LOAD_ROLEDECK,
                   InterfaceTrigger::TOGGLE_PREVIOUS_GAME_RESULTS,
                   InterfaceTrigger::TOGGLE_ROLE_LIST,
                   InterfaceTrigger::TOGGLE_GRAVEYARD_LIST,
                   InterfaceTrigger::TOGGLE_ROLE_CARD,
                   InterfaceTrigger::TOGGLE_GAME_PLAYER_LIST,
                   InterfaceTrigger::TOGGLE_F_AND_N},
      middleUIs{InterfaceTrigger::CLOSE_SETTINGS, InterfaceTrigger::TOGGLE_SETTINGS, InterfaceTrigger::TOGGLE_GHOST_PLAY} {}

GameInterfaceService& GameInterfaceService::Init(ILogger& logger) {
  ServiceCallTrace::Note("GameInterfaceService", "Init");
  logger_ = &logger;
  logger_->Log("Initializing GameInterfaceService...");
  return *this;
}

// Clicks are force-set so that listeners hear a second click on the same thing too.
void GameInterfaceService::BroadcastPlayerClicked(PlayerClickData data) {
  // The old position must be read before ForceSet replaces it; whatever the caller put in
  // prevPosition is overwritten. Clicking position 4 and then 7 sends prevPosition 4 with the
  // second click.
  data.prevPosition = OnPlayerClicked.Data().discussionPlayerState.position;
  OnPlayerClicked.ForceSet(data);
}

void GameInterfaceService::BroadcastRoleClicked(RoleClickData data) {
  data.prevRole = OnRoleClicked.Data().role;
  OnRoleClicked.ForceSet(data);
}

void GameInterfaceService::BroadcastKeywordClicked(KeywordClickData data) {
  data.prevId = OnKeywordClicked.Data().id;
  OnKeywordClicked.ForceSet(data);
}

void GameInterfaceService::BroadcastDockMenuClicked(const DockMenuClickData& data) { OnDockMenuClicked.ForceSet(data); }

void GameInterfaceService::FullScreenUIAdded(BaseCinematicOverlayController* overlay) {
  fullscreenUIs_.push_back(overlay);
  // List and flag are updated before the event, so a listener that asks HasFullScreenUI gets the
  // new answer.
  hasFullScreenUi_ = true;
  OnFullScreenOverlayAdded.Raise(overlay);
}

void GameInterfaceService::FullScreenUIRemoved(BaseCinematicOverlayController* overlay) {
  // Drops every entry for this overlay, even if it was added twice. The event is raised even when
  // none was listed.
  std::erase(fullscreenUIs_, overlay);
  hasFullScreenUi_ = !fullscreenUIs_.empty();
  OnFullScreenOverlayRemoved.Raise(overlay);
}

void GameInterfaceService::FullScreenUIRemoveAll() {
  // Unlike FullScreenUIRemoved, this raises no removal events.
  fullscreenUIs_.clear();
  hasFullScreenUi_ = false;
}

void GameInterfaceService::AddBlockElement(IBlockElement* element) {
  std::vector<IBlockElement*> elements = BlockElements.Data();
  elements.push_back(element);
  BlockElements.SetQuietly(elements);
  BlockElements.Broadcast();
}

void GameInterfaceService::RemoveBlockElement(IBlockElement* element) {
  std::vector<IBlockElement*> elements = BlockElements.Data();
  // Takes out one entry only, so an element added twice needs two removals. The broadcast follows
  // even when nothing was found.
  if (const auto it = std::find(elements.begin(), elements.end(), element); it != elements.end()) elements.erase(it);
  BlockElements.SetQuietly(elements);
  BlockElements.Broadcast();
}

platform::Component* GameInterfaceService::CreateNameTag() {
  return hudNametagPanel_ ? hudNametagPanel_->CreateNameTag() : nullptr;
}

platform::Component* GameInterfaceService::CreateInteractablePopup() {
  return popupPanel_ ? popupPanel_->CreateInteractablePopup() : nullptr;
}
