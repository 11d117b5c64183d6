#pragma once
// The description popup of a game modifier card. A plain left click on a modifier card anywhere
// a role can be clicked opens a small popup beside the pointer with the card's coloured name,
// icon and description; the same card again, any other role, player or keyword click, a click
// outside it and the move to name picking close it. At most one is open.

#include <cstdint>
#include <memory>

#include "client/game/GameInterfaceService.h"
#include "client/game/UIRoleData.h"
#include "client/ui/InputMasks.h"
#include "client/ui/PopupHost.h"
#include "client/ui/UIController.h"
#include "platform/core/Object.h"
#include "platform/ui/Camera.h"
#include "platform/ui/LayoutGroups.h"
#include "platform/ui/UiElements.h"
#include "rules/roles/SharedRoleData.h"

class GameModifierPopupController final : public UIController {
 public:
  RoleCardData roleCardData;
  std::shared_ptr<const UIRoleData> roleData;
  platform::Ref<platform::Image> roleIcon;
  platform::Ref<platform::TextLabel> titleText;
  platform::Ref<platform::TextLabel> descText;
  platform::Ref<platform::LayoutElement> layoutElement;
  int32_t characterWrapLimit = 75;
  platform::Ref<RaiseEventIfClickedOutside> raiseEventIfClickedOutside;
  bool UsesScreenSpaceCamera = false;
  Role CurrentRole = Role::NONE;
  UIRoleDataInstance myData;
  platform::Ref<platform::Camera> uiCamera;
  float nudgePos = 120;
  platform::Ref<platform::RectTransform> m_rectTransform;

  void Show(const RoleClickData& data, bool overrideToUseScreenSpaceCamera);
  void SetText(const std::string& text);
  void SetTitle(const std::string& text);
  void Close();
  void HandleOnCloseClick();
  void HandleOnClickedOutside() { Close(); }
  void ClampToScreenSpaceCameraWindow();
  void ClampToScreenSpaceOverlayWindow();
  void OnDestroy() override;
};

class GameModifierPopupElementsPanel final : public UIController, public PopupHost<GameModifierPopupController> {
 public:
  platform::Ref<GameModifierPopupController> gameModifierPopupTemplate;

  void Awake() override;
  void Start() override;

  void HandleOnRoleClicked(const RoleClickData& data);
  void HandleOnOtherClicked() { ClosePopupIfOpen(); }
  void HandleOnGameInfoChanged();
  void ClosePopupIfOpen();
};

// The modifier popup panel of the modifier-popup canvas.
enum class HudCanvas : uint8_t;
void RegisterGameModifierPopupTemplates();
void BuildGameModifierPopupPanels(HudCanvas canvas, platform::GameObject& root);
