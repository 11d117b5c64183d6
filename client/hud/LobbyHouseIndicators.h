#pragma once
// The markers over the town's houses. While the local player looks at the town from outside, an
// indicator floats over the house of every player in the game with the owner's headshot and
// number, a dead marker for a dead owner and the headshots of the others inside that house.
// Inside a house, the owner panel names whose house it is instead.

#include <cstdint>
#include <set>
#include <vector>

#include "client/ui/UIController.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiElements.h"
#include "rules/observations/PlayerObservations.h"
#include "rules/observations/ZireObservations.h"
#include "rules/records/Customization.h"
#include "rules/records/GamePhases.h"

class LobbyHouseIndicatorOccupant final : public UIController {
 public:
  platform::Ref<platform::Image> occupantHeadshotImage;
  platform::Ref<platform::GameObject> halo;
  int32_t position = -1;

  void SetData(int32_t a_position);
  void ShowHalo(bool show);
};

class LobbyHouseIndicator final : public UIController {
 public:
  platform::Ref<platform::Image> ownerHeadshotTemplate;
  platform::Ref<platform::GameObject> ownerContainer;
  platform::Ref<platform::GameObject> ownerHalo;
  platform::Ref<platform::Image> ownerPlayerNumber;
  platform::Ref<LobbyHouseIndicatorOccupant> occupantHeadshotTemplate;
  platform::Ref<platform::GameObject> occupantContainer;
  platform::Ref<platform::Camera> mainCam;
  platform::Ref<platform::RectTransform> rectTransform;
  int32_t position = 0;
  std::vector<platform::Ref<LobbyHouseIndicatorOccupant>> occupantsList;
  platform::Vector2 oldPos = platform::Vector2::Zero();

  // Takes the camera and the own rectangle and hides the occupant template and the dead marker;
  // runs once, before the first SetData.
  void Init();
  void SetData(int32_t a_position, bool a_isHouseOwnerIndicator, int32_t a_occupantPosition);
  void RemoveOccupant(int32_t a_position);
  bool HasOccupant(int32_t a_position) const;
  void ShowHalo(bool show);
  void LateUpdate() override;

 private:
  bool initialized_ = false;
};

class HudLobbyHouseIndicatorPanel final : public UIController {
 public:
  std::vector<platform::Ref<LobbyHouseIndicator>> houseIndicatorPanels;
  platform::Ref<LobbyHouseIndicator> indicatorTemplate;
  platform::Ref<platform::CanvasGroup> panelCanvas;
  std::set<PlayPhase> visiblePlayPhases{PlayPhase::DAY, PlayPhase::DISCUSSION, PlayPhase::NIGHT_START, PlayPhase::NIGHT,
                                        PlayPhase::NIGHT_WRAP_UP};

  void Start() override;

  void ValidatePanelIsVisible();
  void HandleOnPlayerChangedCustomizations(const PlayerCustomizationSelections& selections);
  void HandleOnDiscussionPlayerUpdated(int32_t id, const DiscussionPlayerState& state);
  void HandleAvatarChangedZone(const AvatarState* avatarState);
  void HandleZoneChanged(int32_t) { ValidatePanelIsVisible(); }
  void HandleOnGameInfoChanged() { ValidatePanelIsVisible(); }
  bool IsViewingOutside() const;

 private:
  LobbyHouseIndicator* At(int32_t position) const;
  void RemoveOccupantEverywhere(int32_t position);
};

class HudLobbyHouseOwnerPanel final : public UIController {
 public:
  platform::Ref<platform::Image> owner;
  platform::Ref<platform::CanvasGroup> panelCanvas;
  platform::Ref<platform::TextLabel> ownerLabel;
  platform::Ref<platform::Image> ownerPlayerNumber;
  int32_t ownerID = -1;

  void Start() override;
  void SetOwner(int32_t a_ownerID);
  void HandleZoneChanged(int32_t zoneId);
  void HandleOnPlayerChangedCustomizations(const PlayerCustomizationSelections& selections);
};

// The indicator panel and the owner panel of their two canvases.
enum class HudCanvas : uint8_t;
void RegisterLobbyHouseTemplates();
void BuildLobbyHousePanels(HudCanvas canvas, platform::GameObject& root);
