#pragma once
// The dock: the row of buttons at the bottom of the HUD that opens and closes the panels. The
// panel shows each button by its kind and the game state, keeps the buttons in the user's saved
// order and turns clicks and hotkeys into interface triggers or open-panel flags. A button
// carries its hover label (name and hotkey) and broadcasts a right click for the dock item menu.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/game/GameInterfaceService.h"
#include "client/game/UIRoleData.h"
#include "client/shell/FTUEService.h"
#include "client/shell/input/InputService.h"
#include "client/ui/DockHoverTriggers.h"
#include "client/ui/PopupHost.h"
#include "client/ui/seams/SpecialAbilityPanelSeam.h"
#include "client/ui/UIController.h"
#include "foundation/settings/DockFunctionType.h"
#include "platform/core/Event.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Camera.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "rules/observations/GameObservations.h"
#include "rules/roles/RoleCardData.h"

class RaiseEventIfClickedOutside;
class RightClickable;
class UserSettings;

class HudDockItem final : public UIController {
 public:
  enum class DockItemType : int32_t {
    NONE = 0,
    ANYTIME = 1,
    LOBBY = 2,
    GAME_ALIVE = 3,
    GAME_DEAD = 4,
    GAME_ANY = 5,
    LOBBY_OR_GAME_DEAD = 6,
    LAST_WILL = 7,
    DEATH_NOTE = 8,
    PREVIOUS_GAME = 9,
    SPECIAL_ABILITY = 10,
  };

  DockFunctionType dockFunctionType = DockFunctionType::NONE;
  DockItemType dockItemType = DockItemType::NONE;
  platform::Ref<platform::TextLabel> label;
  platform::Ref<DockHoverTriggers> eventTriggers;
  std::string localizationKey;
  bool canMove = false;
  platform::Ref<platform::GameObject> highlight;
  InputService::HotKeyType hotkeyType = InputService::HotKeyType::NONE;
  // The special-ability face of the button, when it has one.
  ISpecialAbilityPanelSeam* specialAbilityPanel = nullptr;
  // Whether hover labels leave the hotkey out (phones have no keyboard chords).
  std::function<bool()> isMobilePlatform;

  void Start() override;
  void OnDestroy() override;

  void ShowLabel(bool shown);
  // Hides the label and shows it while the pointer is over the button.
  void SetupTriggers();
  void ClearTriggers();
  void HandleOnHotKeyChanged();
  void HandleOnGameInfoChanged(const GameInfo& info);
  // Builds the click record from the sibling walk and broadcasts it.
  void OnRightClick(PointerButton button);
  // The record OnRightClick broadcasts, without the key states.
  DockMenuClickData BuildClickData(PointerButton button) const;

 private:
  platform::Ref<RightClickable> rightClickable_;
  uint64_t rightClickListener_ = 0;
  platform::SubscriptionSet subs_;
};

class HudDockPanel final : public UIController, public ISpecialAbilityDockSeam {
 public:
  std::vector<platform::Ref<HudDockItem>> dockItems;
  platform::Ref<platform::GameObject> tutorialTip;
  const UIRoleData* uiRoleData = nullptr;
  std::optional<RoleCardData> cachedRoleData;
  std::function<bool()> isMobilePlatform;
  std::function<UserSettings*()> userSettings;

  void Start() override;
  void OnDestroy() override { subs_.Clear(); }

  void LoadAndOrderDockItems();
  void ShowTutorialTip(TutorialTip tip);
  void OnGameInfoChanged(const GameInfo& info);
  void HandleLwdnObservation();
  bool DidMySpecialAbilityChange(const RoleCardData& newData) const;

  // ISpecialAbilityDockSeam
  void UseRoleTableIfNone(const std::function<const UIRoleData*()>& table) override;
  void ForEachSpecialAbilityItem(
      const std::function<ISpecialAbilityPanelSeam*(platform::GameObject& item)>& makeFace) override;

  void TogglePreviousGameResultsClick();
  void ToggleLobbyCustomizationClick();
  void TogglePlayersClick();
  void ToggleRolesClick();
  void ToggleGraveyardClick();
  void ToggleRoleCardClick();
  void ToggleGamePlayerListClick();
  void ToggleChatClick();
  void ToggleFriendsClick();
  void ToggleGhostPlayClick();
  void ToggleSettingsClick();
  void ToggleNotesClick();
  void ToggleLastWillClick();
  void ToggleDeathNoteClick();

  // Hotkeys act only in the lobby and in play.
  bool IsHotkeyAllowed() const;
  void HandleToggleNotesHotkey();
  void HandleToggleLastWillHotkey();
  void HandleToggleDeathNoteHotkey();
  void HandleToggleChatHotkey();
  void HandleToggleSettingsHotkey();
  void HandleToggleRolesHotkey();
  void HandleTogglePlayersHotkey();
  void HandleToggleGamePlayerHotkey();
  void HandleToggleRoleCardHotkey();
  void HandleToggleGraveyardHotkey();
  void HandleToggleFriendsHotkey();
  void HandleToggleGhostPlayHotkey();
  void HandleToggleLobbyCustomizationHotkey();
  void HandleTogglePreviousGameResultsHotkey();

 private:
  void Raise(InterfaceTrigger trigger) const;
  void ClickSound() const;
  bool Mobile() const { return isMobilePlatform ? isMobilePlatform() : true; }
  platform::SubscriptionSet subs_;
};

// One open dock item menu: the button's name and the move commands.
class DockMenuPopupController final : public UIController {
 public:
  platform::Ref<platform::TextLabel> HeaderLabel;
  platform::Ref<platform::GameObject> MoveLeftPanelGO;
  platform::Ref<platform::GameObject> MoveRightPanelGO;
  platform::Ref<RaiseEventIfClickedOutside> raiseEventIfClickedOutside;
  bool UsesScreenSpaceCamera = false;
  platform::Ref<platform::Camera> uiCamera;
  float nudgePos = 120.0f;
  std::function<UserSettings*()> userSettings;
  // Called when the menu is closed, so its owner forgets it.
  std::function<void()> onClosed;

  void Start() override;
  void OnDestroy() override;

  // Shows the menu for `click` at the pointer, drawn over its siblings; `parentRect` is the
  // rectangle it opens in.
  void Show(const DockMenuClickData& click, platform::RectTransform* parentRect = nullptr,
            bool overrideToUseScreenSpaceCamera = false);
  // Puts the menu next to the pointer: the pivot follows the pointer's place on the screen, so
  // the menu opens away from the nearer edges and stays on the screen, and it sits `nudgePos`
  // below a pointer in the upper half and above one in the lower half.
  void ClampToScreenSpaceCameraWindow();
  void ClampToScreenSpaceOverlayWindow();
  void OnGameInfoChanged(const GameInfo& info);
  void Close();
  void HandleOnClickedOutside() { Close(); }
  void OnClickClose();
  void OnClickMoveLeft();
  void OnClickMoveRight();

  const DockMenuClickData& click() const { return click_; }

 private:
  DockMenuClickData click_;
  platform::Ref<platform::RectTransform> m_rectTransform;
  bool closed_ = false;
  platform::SubscriptionSet subs_;
};

// The root of the dock item menu canvas: opens one menu at a time from the dock's right clicks.
class DockMenuPopupElementsPanel final : public UIController, public PopupHost<DockMenuPopupController> {
 public:
  // Makes a new menu under the panel; none leaves right clicks without a menu.
  std::function<DockMenuPopupController*(platform::Transform& parent)> makeMenu;
  std::function<UserSettings*()> userSettings;

  void Start() override;
  void OnDestroy() override;

  void HandleOnDockMenuClicked(const DockMenuClickData& click);
  void CloseDockMenuIfOpen();
  DockMenuPopupController* openMenu() const { return OpenPopup(); }

 private:
  platform::SubscriptionSet subs_;
};
