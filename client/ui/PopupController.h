#pragma once
// The game scene's one owner of the popups that belong to no single panel: the settings popup
// (opened and closed by interface triggers), the disconnection popup (made when the game-server
// connection ends, unless the player left by choice or is being moved to another game), and
// the anchors the role-list popup attaches to. The panels that can host the role-list popup
// set their open flag and anchor here and then ask for the popup to move to the anchor of the
// panel that now wins. The controller registers itself with the game interface service, from
// which every panel reaches it.
//
// The settings popup and the role popups belong to screens of their own; they are reached
// through the small seams below, which those screens implement.

#include <string>

#include "client/game/GameInterfaceService.h"
#include "client/game/NetworkService.h"
#include "client/ui/DisconnectedFromCellPopup.h"
#include "client/shell/interface/HomeInterfaceService.h"
#include "client/ui/UIController.h"
#include "foundation/extensions/SeamSlots.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"
#include "rules/roles/RoleEnums.h"



// The in-game settings popup.
class ISettingsPopupSeam {
 public:
  virtual ~ISettingsPopupSeam() = default;
  // Opens on its settings view under `parentRect` and marks itself open.
  virtual void ShowPopup(platform::RectTransform* parentRect, bool openAtSecondView) = 0;
  // Closes and destroys itself.
  virtual void Close() = 0;
};

// A settings popup that is only a panel: shown by ShowPopup, destroyed by Close. The layout
// templates "SettingsPopup" and "MobileSettingsPopup" carry it until the home screens' settings
// popup replaces it.
class StandInSettingsPopup final : public platform::Component, public ISettingsPopupSeam {
 public:
  void ShowPopup(platform::RectTransform*, bool) override { gameObject()->SetActive(true); }
  void Close() override { platform::Object::Destroy(gameObject()); }

 private:
  const SeamSlots::Slot slot_{"ISettingsPopupSeam", "StandInSettingsPopup"};
};

// The role-list popup, which moves under the anchor it is given.
class IRoleListPopupSeam {
 public:
  virtual ~IRoleListPopupSeam() = default;
  virtual void UpdateRoleListAnchorRect(platform::RectTransform& anchor) = 0;
};

// The role-card popup, closed from outside.
class IRoleCardPopupSeam {
 public:
  virtual ~IRoleCardPopupSeam() = default;
  virtual void CloseRoleCardIfOpen() = 0;
};

// The panel that shows one role's card.
class IRoleCardPopupPanelSeam {
 public:
  virtual ~IRoleCardPopupPanelSeam() = default;
  virtual void ShowRole(Role role, bool flag) = 0;
};

class PopupController final : public UIController {
 public:
  static constexpr const char* kDesktopSettingsTemplate = "SettingsPopup";
  static constexpr const char* kPhoneSettingsTemplate = "MobileSettingsPopup";

  platform::Ref<platform::RectTransform> popupParentRect;
  std::string desktopSettingsTemplate = kDesktopSettingsTemplate;
  std::string phoneSettingsTemplate = kPhoneSettingsTemplate;
  std::string achievementPopupTemplate;
  std::string disconnectedFromCellPopup = kDisconnectedFromCellPopupTemplate;
  platform::Ref<DisconnectedFromCellPopup> disconnectedFromCellPopupInstance;

  bool IsLobbyPersonalizationOpen = false;
  bool IsLobbyPlayerListOpen = false;
  bool IsRoleListPopupOpen = false;
  bool IsRoleCardPopupOpen = false;
  platform::Ref<platform::RectTransform> PlayerListRoleListPopupAnchor;
  platform::Ref<platform::RectTransform> LobbyPersonalizationRoleListPopupAnchor;
  platform::Ref<platform::RectTransform> ChatLogRoleListPopupAnchor;
  platform::Ref<platform::RectTransform> GraveyardRoleListPopupAnchor;
  platform::Ref<platform::RectTransform> RoleListRoleListPopupAnchor;
  platform::Ref<platform::RectTransform> DefaultRoleListPopupAnchor;
  // Registered by the popups themselves, cleared when they go.
  IRoleCardPopupSeam* roleCardPopupElementsPanel = nullptr;
  IRoleListPopupSeam* roleListPopupElementsPanel = nullptr;

  void Start() override;
  void OnDestroy() override;

  void HandleInterfaceTrigger(InterfaceTrigger trigger);
  void ToggleSettingsPopup();
  bool IsSettingsPopupOpen() const { return settingsPopupObject_.Get() != nullptr; }
  void CloseSettingsPopup();
  // `info` null: the network service had nothing to say.
  void OnDisconnected(const NetworkService::DisconnectFromCellInfo* info);
  platform::RectTransform* GetRoleListPopupAnchorRect() const;
  void UpdateRoleListPopupAnchor();
  void CloseRoleCardPopupIfOpen();

 private:
  platform::Ref<platform::GameObject> settingsPopupObject_;
  ISettingsPopupSeam* settingsPopupInstance_ = nullptr;  // on settingsPopupObject_
  platform::SubscriptionSet subscriptions_;
};

// A small popup that shows one role's card.
class PopupAnchorController final : public UIController {
 public:
  IRoleCardPopupPanelSeam* roleCardPopupPanel = nullptr;

  void Show(Role role);
  void OnClickClose();
  void Close();
};

// The popup controller on the persistent HUD canvas, with the templates it makes popups from.
void BuildPopupController(platform::GameObject& parent);
void RegisterPopupTemplates();
