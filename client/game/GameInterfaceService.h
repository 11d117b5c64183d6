#pragma once
// The meeting point of the game scene's screens: which panels are open, what was clicked last
// (a player, a role, a keyword, a dock button), the mention to insert into the chat input, the
// full-screen overlays on show, the elements occupying a side of the screen, the triggers that
// toggle panels, and the scene objects that make nametags and interaction popups. It holds no
// game state and decides nothing but this bookkeeping. One instance for the run.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "client/game/GameModeTipData.h"
#include "foundation/containers/Observable.h"
#include "foundation/logging/Logging.h"
#include "foundation/settings/DockFunctionType.h"
#include "platform/core/Event.h"
#include "platform/core/EnumNames.h"
#include "rules/observations/ChatAvailability.h"
#include "rules/observations/PlayerObservations.h"
#include "rules/records/GamePhases.h"
#include "rules/roles/RoleEnums.h"

namespace platform {
class Component;
}

// Declared by the screens above; the hub only keeps and hands out references to them.
class BaseCinematicOverlayController;
class GameUiCamera;
class PopupController;

enum class PointerButton : int32_t { Left = 0, Right = 1, Middle = 2 };

struct PlayerClickData {
  DiscussionPlayerState discussionPlayerState;
  int32_t prevPosition = -1;  // set by the hub
  PointerButton button = PointerButton::Left;
  bool isShift = false;
  bool isControl = false;
  bool isMention = false;
  bool suppressInsertMention = false;
  bool operator==(const PlayerClickData&) const = default;
};

struct RoleClickData {
  Role role = Role::NONE;
  Role prevRole = Role::NONE;  // set by the hub
  PointerButton button = PointerButton::Left;
  bool isShift = false;
  bool isControl = false;
  bool isMention = false;
  bool allowAdd = true;
  bool allowRemove = false;
  bool isBan = false;
  platform::Component* popupOwner = nullptr;  // the object that opened the role popup
  bool operator==(const RoleClickData&) const = default;
};

struct KeywordClickData {
  int32_t id = -1;
  int32_t prevId = -1;  // set by the hub
  std::string keywordKey;
  std::string keywordTooltipKey;
  PointerButton button = PointerButton::Left;
  bool isShift = false;
  bool isControl = false;
  bool isMention = false;
  bool operator==(const KeywordClickData&) const = default;
};

struct DockMenuClickData {
  DockFunctionType dockFunctionType = DockFunctionType::NONE;
  std::string localizationKey;
  bool canMoveLeft = false;
  bool canMoveRight = false;
  int32_t countInactiveToLeft = 0;
  int32_t countInactiveToRight = 0;
  PointerButton button = PointerButton::Right;
  bool isShift = false;
  bool isControl = false;
  bool operator==(const DockMenuClickData&) const = default;
};

#define ZIRE_INTERFACE_TRIGGERS(X)     \
  X(NONE, 0)                           \
  X(TOGGLE_FRIENDS, 1)                 \
  X(TOGGLE_NOTIFICATIONS, 2)           \
  X(TOGGLE_ROLE_DECK, 3)               \
  X(TOGGLE_WARDROBE, 4)                \
  X(TOGGLE_PLAYER_LIST, 5)             \
  X(TOGGLE_SAVE_LOAD_ROLEDECK, 6)      \
  X(TOGGLE_PREVIOUS_GAME_RESULTS, 7)   \
  X(TOGGLE_ROLE_LIST, 8)               \
  X(TOGGLE_GRAVEYARD_LIST, 9)          \
  X(TOGGLE_CHAT_LOG, 10)               \
  X(TOGGLE_ROLE_CARD, 11)              \
  X(CLOSE_SETTINGS, 12)                \
  X(TOGGLE_SETTINGS, 13)               \
  X(TOGGLE_GAME_PLAYER_LIST, 14)       \
  X(TOGGLE_CHAT, 15)                   \
  X(TOGGLE_F_AND_N, 16)                \
  X(TOGGLE_GHOST_PLAY, 17)             \
  X(TOGGLE_TRINKET_PURCHASE_POPUP, 18)

ZIRE_ENUM(InterfaceTrigger, int32_t, ZIRE_INTERFACE_TRIGGERS)


enum class BlockElementLocation : int32_t { Left = 0, Right = 1 };

// A screen element that occupies one side of the screen; a panel sharing that side stays
// hidden while such an element is listed.
class IBlockElement {
 public:
  virtual ~IBlockElement() = default;
  virtual BlockElementLocation blockLocation() const = 0;
};

// What the hub needs of the HUD's nametag and interaction-popup panels, which live above it.
class IHudNametagPanelSeam {
 public:
  virtual ~IHudNametagPanelSeam() = default;
  virtual platform::Component* CreateNameTag() = 0;
};

class IInteractablePopupPanelSeam {
 public:
  virtual ~IInteractablePopupPanelSeam() = default;
  virtual platform::Component* CreateInteractablePopup() = 0;
};

class GameInterfaceService {
 public:
  GameInterfaceService();

  GameUiCamera* uiCamera = nullptr;
  StateProperty<bool> DevDisableUi{false};
  // The current game mode's tips; nothing fills them yet. Setting a different list announces it.
  StateProperty<std::vector<GameModeTipData>> GameModeTips;
  StateProperty<std::vector<IBlockElement*>> BlockElements;
  platform::Event<BaseCinematicOverlayController*> OnFullScreenOverlayAdded;
  platform::Event<BaseCinematicOverlayController*> OnFullScreenOverlayRemoved;
  platform::Event<InterfaceTrigger> OnTrigger;
  platform::Event<bool> OnWardrobeStateChanged;
  platform::Event<> OnRequestChatItemRevalidate;
  platform::Event<> OnRequestChatInputCheckForWhisperToMention;
  const std::vector<InterfaceTrigger> leftSideUIs;
  const std::vector<InterfaceTrigger> rightSideUIs;
  const std::vector<InterfaceTrigger> middleUIs;
  StateProperty<PlayerClickData> OnPlayerClicked;
  StateProperty<RoleClickData> OnRoleClicked;
  StateProperty<KeywordClickData> OnKeywordClicked;
  StateProperty<DockMenuClickData> OnDockMenuClicked;
  StateProperty<std::string> insertMentionToChat;

  StateProperty<bool> IsFriendsAndNotificationsOpen{false};
  StateProperty<bool> IsFriendsChatOpen{false};
  StateProperty<bool> IsChatOpen{false};
  StateProperty<bool> IsChatLogOpen{false};
  StateProperty<bool> IsRoleListOpen{false};
  StateProperty<bool> IsGraveyardOpen{false};
  StateProperty<bool> IsRoleCardOpen{false};
  StateProperty<bool> IsGamePlayerListOpen{false};
  StateProperty<bool> IsLastWillOpen{false};
  StateProperty<bool> IsEnchanterLastWillOpen{false};
  StateProperty<bool> IsDeathNoteOpen{false};
  StateProperty<bool> IsNotesOpen{false};
  StateProperty<bool> IsDevCommandWindowOpen{false};
  StateProperty<bool> IsSettingsPopupOpen{false};
  StateProperty<bool> IsChatMentionsListOpen{false};
  StateProperty<bool> IsLastWillMentionsListOpen{false};
  StateProperty<bool> IsDeathNoteMentionsListOpen{false};
  StateProperty<bool> IsNotepadMentionsListOpen{false};
  StateProperty<bool> IsReportPlayerPopupOpen{false};
  StateProperty<bool> IsGhostPlayUiOpen{false};
  StateProperty<bool> IsChatInitialized{false};

  bool IsChatScrolling = false;
  GamePhase chatPhaseInstance = GamePhase::NONE;
  ActiveChatStagesInfo activeChatStages;
  PopupController* popupController = nullptr;
  std::vector<std::string> announcedLobbyPlayers;

  GameInterfaceService& Init(ILogger& logger);
  void Start() {}
  void Shutdown() {}

  void BroadcastPlayerClicked(PlayerClickData data);
  void BroadcastRoleClicked(RoleClickData data);
  void BroadcastKeywordClicked(KeywordClickData data);
  void BroadcastDockMenuClicked(const DockMenuClickData& data);

  void FullScreenUIAdded(BaseCinematicOverlayController* overlay);
  void FullScreenUIRemoved(BaseCinematicOverlayController* overlay);
  void FullScreenUIRemoveAll();
  bool HasFullScreenUI() const { return hasFullScreenUi_; }
  const std::vector<BaseCinematicOverlayController*>& fullscreenUIs() const { return fullscreenUIs_; }

  void AddBlockElement(IBlockElement* element);
  void RemoveBlockElement(IBlockElement* element);

  void SetUiCamera(GameUiCamera* camera) { uiCamera = camera; }
  void RegisterHudNametagPanel(IHudNametagPanelSeam* panel) { hudNametagPanel_ = panel; }
  void UnregisterNametagPanel() { hudNametagPanel_ = nullptr; }
  void RegisterInteractablePopupPanel(IInteractablePopupPanelSeam* panel) { popupPanel_ = panel; }
  void UnregisterInteractablePopupPanel() { popupPanel_ = nullptr; }
  // A new nametag or interaction popup from the registered panel; none when none is registered.
  platform::Component* CreateNameTag();
  platform::Component* CreateInteractablePopup();

 private:
  ILogger* logger_ = nullptr;
  IHudNametagPanelSeam* hudNametagPanel_ = nullptr;
  IInteractablePopupPanelSeam* popupPanel_ = nullptr;
  std::vector<BaseCinematicOverlayController*> fullscreenUIs_;
  bool hasFullScreenUi_ = false;
};
