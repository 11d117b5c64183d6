#pragma once
// The lobby's game-options column. GameOptions shows the role deck, opens and closes the game
// options and role options panels, shows the host's start button with the reasons why the game
// cannot start yet, writes the notice line about the host and asks before going home.
// GameOptionsPanel lists the host options as dropdown rows (OptionListItem): the host changes an
// option there, everybody else follows the host's choice. HostElements keeps the game options
// panel to the lobby phase.
//
// The start itself is the server's decision: the button sends the host's request whenever it
// is clicked, and the game mode record says why it cannot start.

#include <cstdint>
#include <string>
#include <vector>

#include "client/game/GameInterfaceService.h"
#include "client/ui/seams/LobbyRoleSeams.h"
#include "client/ui/Tooltips.h"
#include "client/ui/UIController.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/LayoutGroups.h"
#include "platform/ui/UiElements.h"
#include "rules/decks/HostOptions.h"

class DialogController;
class DialogProvider;
class GameOptionsPanel;

class GameOptions final : public UIController, public IGameOptionsColumnSeam {
 public:
  platform::Ref<platform::GameObject> RoleOptionsPanel;
  platform::Ref<platform::GameObject> GameOptionsPanel;
  platform::Ref<platform::GameObject> RoleDeckPanel;
  platform::Ref<platform::GameObject> ExpandedRoleCardPanel;
  platform::Ref<platform::LayoutGroup> layoutGroup;
  platform::Ref<platform::Button> startButton;
  platform::Ref<platform::Button> saveLoadButton;
  platform::Ref<platform::Image> splatImage;
  // The marker's tooltip: the reasons the game cannot start, one a line.
  platform::Ref<TooltipTrigger> splatTooltipTrigger;
  platform::Ref<platform::Button> minimizeButton;
  platform::Ref<platform::TextLabel> HostInfoText;
  platform::Ref<IExpandedRoleCardSeam> expandedRoleCardPanelController;
  platform::Ref<DialogProvider> dialogProvider;
  platform::Ref<DialogController> dialogController;

  void Start() override;

  void StartGame();
  void ToggleGameOptionsPanel();
  void OpenGameOptionsPanel();
  void CloseGameAndRoleOptionsPanels();
  void OpenRoleOptionsPanel();
  void CloseRoleOptionsPanel() { CloseGameAndRoleOptionsPanels(); }
  void HandleOnMinimizeClick();
  void HandleOnMaximizeClick();
  void CloseExpandedRoleCardPanel();
  bool IsGameOptionsPanelOpen() const { return IsActive(GameOptionsPanel); }
  bool IsRoleOptionsPanelOpen() const { return IsActive(RoleOptionsPanel); }
  bool IsGameOrRoleOptionsPanelOpen() const { return IsGameOptionsPanelOpen() || IsRoleOptionsPanelOpen(); }
  bool IsExpandedRoleCardPanelOpen() const { return IsActive(ExpandedRoleCardPanel); }
  void OnClickSaveLoadDeckButton() override;

  // IGameOptionsColumnSeam
  platform::GameObject* ColumnObject() const override { return gameObject(); }
  platform::GameObject* RoleOptionsBody() const override { return RoleOptionsPanel.Get(); }
  platform::GameObject* RoleDeckBody() const override { return RoleDeckPanel.Get(); }
  platform::GameObject* ExpandedRoleCardBody() const override { return ExpandedRoleCardPanel.Get(); }
  platform::Ref<IExpandedRoleCardSeam>& ExpandedRoleCard() override { return expandedRoleCardPanelController; }
  void UseStartButton(platform::Button& button, platform::GameObject& marker) override;
  void HandleOnReturnToHomeClicked();

  void ValidateScreens();
  void UpdateStartButton();
  void UpdateHostMessage();
  std::string GetNonStartableReason() const;

  void HandleOnExpandedRoleCardPanelShown();
  void HandleInterfaceTrigger(InterfaceTrigger) {}

 private:
  static bool IsActive(const platform::Ref<platform::GameObject>& object) { return object && object->activeSelf(); }
  void SetCloseButtonShown(bool shown);

  platform::Subscription dialogSubscription_;
  // The start button is the deck view's: it shows and enables it, the column only keeps the
  // reference.
  bool startButtonFromDeck_ = false;
};

class OptionListItem final : public UIController {
 public:
  platform::Ref<platform::TextLabel> optionLabel;
  platform::Ref<platform::Dropdown> optionDropdown;
  platform::Ref<platform::GameObject> dropdownArrowGO;
  HostOptions::Data optionData;

  // `option` -1 fills the dropdown from the choice's pairs and selects its start index.
  void SetData(const HostOptions::Data& choice, int32_t option);
  void UpdateSelection();
  void SetDropdownEnablement();
  void HandleOnHostOptionsChanged() { UpdateSelection(); }
  void OnDestroy() override { hostOptionsSubscription_.Reset(); }

 private:
  platform::Subscription hostOptionsSubscription_;
};

class GameOptionsPanel final : public UIController {
 public:
  platform::Ref<platform::GameObject> GameControlsPanel;
  platform::Ref<platform::LayoutGroup> layoutGroup;
  platform::Ref<OptionListItem> listTemplate;
  std::vector<platform::Ref<OptionListItem>> optionList;
  bool isInitialized = false;

  void Start() override;
  void OnEnable() override;

  void PopulateOptionItems();
  void HandleOnHostOptionsChanged();
};

class HostElements final : public platform::Component {
 public:
  platform::Ref<::GameOptionsPanel> optionsPanel;

  void Start() override;
  void ValidateButtons();
};

// The lobby-start panels of a HUD canvas, added by the canvas template's builder: the game
// options column on the role deck canvas, the host options on the lobby information canvas,
// the countdown and the host announcements on the lobby timer canvas, the game-mode tips on
// the classic lobby canvas. Nothing for the other canvases.
enum class HudCanvas : uint8_t;
void RegisterLobbyStartTemplates();
void BuildLobbyStartPanels(HudCanvas canvas, platform::GameObject& root);
