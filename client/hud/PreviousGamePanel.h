#pragma once
// The results of this lobby's previous game: a popup with the winning faction and one row per
// player (character and game name, lobby name, role at the end, marked when the role changed
// during the game). The rows always mirror the latest previous-game observation, whether the
// popup shows or not; the dock's trigger and the popup's own buttons open and close it.

#include <cstdint>
#include <functional>
#include <vector>

#include "client/game/GameInterfaceService.h"
#include "client/ui/InputMasks.h"
#include "client/ui/UIController.h"
#include "platform/core/Object.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiElements.h"
#include "platform/ui/UiEvent.h"
#include "rules/observations/GameObservations.h"

class PreviousGamePlayerItem final : public UIController {
 public:
  platform::Ref<platform::TextLabel> lobbyNameText;
  platform::Ref<platform::TextLabel> gameNameText;
  platform::Ref<platform::TextLabel> roleText;
  platform::Ref<platform::GameObject> buttonContainer;
  int32_t _characterPosition = -1;
  PreviousGameEntry _entry;

  void Start() override;
  void OnDestroy() override { Unwire(); }
  void SetData(const PreviousGameEntry& entry);
  void OnClickPlayerItemButton(PointerButton inputButton);
  void OnClickRoleItemButton(PointerButton inputButton);

 private:
  struct Wired {
    platform::Ref<RightClickable> clickable;
    platform::UiEvent<>::ListenerId left = 0;
    platform::UiEvent<>::ListenerId right = 0;
  };
  void Wire(platform::TextLabel* label, bool role);
  void Unwire();
  std::vector<Wired> wired_;
};

class HudLobbyPreviousGamePanel final : public UIController {
 public:
  platform::Ref<PreviousGamePlayerItem> playerItemTemplate;
  platform::Ref<platform::CanvasGroup> popupPanelCanvas;
  platform::Ref<platform::TextLabel> winningFactionTitle;
  std::vector<platform::Ref<PreviousGamePlayerItem>> listItems;
  // Whether the right side of the screen holds one panel at a time; the platform's answer unless
  // set.
  std::function<bool()> isMobilePlatform;

  void Start() override;
  void OnDestroy() override;

  void PopulateListItems();
  void DestroyListItems();
  void OnPreviousGameInfoChanged(const PreviousGameData&) { PopulateListItems(); }
  void HandleInterfaceTrigger(InterfaceTrigger trigger);
  void ShowPopup();
  void HidePopup();
  void TogglePopup();
  bool IsShowing() const;
};

// The previous-game popup of the previous-game canvas.
enum class HudCanvas : uint8_t;
void RegisterPreviousGameTemplates();
void BuildPreviousGamePanels(HudCanvas canvas, platform::GameObject& root);
