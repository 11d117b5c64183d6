#pragma once
// The top of the lobby screen. LobbyInfoPanel (hosted lobbies) shows the banner, the host line,
// the description the host edits, the lobby icon with its picker, the public/private switch and
// the lobby code line; LobbyInfoClassicPanel (party lobbies and lobbies without a host) shows the
// game type's banner, the code line and the restart or ending notice. Neither keeps lobby state:
// both redraw from the current lobby, game mode and game information, and every change the host
// makes goes out through the game simulation. LobbyPlayerListItem is a lobby player row with the
// host's promote and kick buttons.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/hud/LobbyInfoRules.h"
#include "client/ui/FWK_Button.h"
#include "client/ui/FWK_InputField.h"
#include "client/ui/InputMasks.h"
#include "client/ui/LobbyIcons.h"
#include "client/ui/ScreenLayout.h"
#include "client/ui/SmallWidgets.h"
#include "client/ui/Tooltips.h"
#include "client/ui/UIController.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiElements.h"
#include "rules/records/GamePhases.h"

class LobbyIconPanel final : public platform::Component {
 public:
  platform::Ref<LobbyIcons> lobbyIcons;
  platform::Ref<LobbyIconItem> lobbyIconTemplate;
  std::vector<platform::Ref<LobbyIconItem>> instances;

  void Start() override;
  void Populate();
  void OnClickedLobbyIcon(const LobbyIconItem& item);
  void OnClickedClose();
};

class LobbyInfoPanel final : public UIController, public IInputMask {
 public:
  platform::Ref<FWK_InputField> lobbyDescriptionInput;
  platform::Ref<platform::TextLabel> hostName;
  platform::Ref<platform::TextLabel> codeText;
  platform::Ref<platform::TextLabel> lobbyTypeText;
  platform::Ref<LobbyIconPanel> lobbyIconPanel;
  platform::Ref<platform::Image> currentLobbyIconImage;
  platform::Ref<LobbyIcons> lobbyIcons;
  platform::Ref<FWK_Button> publicPrivateButton;
  platform::Ref<platform::TextLabel> publicPrivateText;
  platform::Ref<platform::GameObject> notificationPanel;
  platform::Ref<platform::TextLabel> notificationText;
  platform::Ref<TooltipTrigger> chooseIconTooltipTrigger;
  platform::Ref<SafeAreaController> _safeAreaController;
  std::vector<platform::Ref<platform::GameObject>> activeWhenHost;
  platform::Ref<platform::GameObject> splatIconGood;
  platform::Ref<platform::GameObject> splatIconBad;
  bool _isMasked = false;

  InputLayer GetBlockedLayersMask() const override { return InputLayer::GAME; }
  InputLayer GetInputLayer() const override { return InputLayer::UI; }

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void OnClickedLobbyIcon();
  void HandleOnClickPublicPrivateLobbyButton();
  void HandleOnClickQuillIcon();
  void HandleOnClickLobbyCodeCopy();
  void HandleClickHideCodeButton();
  void HandleSubmitLobbyDescription(const std::string& description);
  void HandleOnEndEditLobbyDescription(const std::string& description) { HandleSubmitLobbyDescription(description); }

  void ValidateInfo();
  void SetLobbyCodeVisibility();
  void SetLobbyIcon(int32_t iconIndex);
  void ValidatePublicPrivateLobbyButton();
};

class LobbyInfoClassicPanel final : public UIController {
 public:
  platform::Ref<platform::Image> gameTypeImageClassic;
  platform::Ref<platform::CanvasGroup> mainCanvasGroup;
  platform::Ref<platform::CanvasGroup> lobbyCodeCanvasGroup;
  platform::Ref<platform::CanvasGroup> rankedWaitingTextCanvasGroup;
  platform::Ref<platform::TextLabel> codeText;
  platform::Ref<platform::TextLabel> lobbyTypeText;
  platform::Ref<platform::GameObject> notificationPanel;
  platform::Ref<platform::TextLabel> notificationText;
  platform::Ref<platform::GameObject> splatIconGood;
  platform::Ref<platform::GameObject> splatIconBad;

  void Start() override;
  void Update() override;

  void ValidateInfo();
  void SetLobbyCodeVisibility();
  void HandleOnClickLobbyCodeCopy();
  void HandleClickHideCodeButton();
};

class LobbyPlayerListItem final : public UIController {
 public:
  // What a host action names when the row's seat has no account name: nobody.
  static constexpr std::string_view kInvalidAccountName = "@@@InvalidAccountName@@@";

  platform::Ref<platform::TextLabel> playerName;
  platform::Ref<platform::Button> promoteButton;
  platform::Ref<platform::Button> kickButton;
  platform::Ref<platform::Image> playerImage;
  bool IsReviewed = true;
  int32_t m_position = -1;
  bool m_isMe = false;

  void SetData(int32_t position, bool isMe);
  void EnableButtons();
  void OnDestroy() override;

 private:
  platform::Subscription promoteClick_;
  platform::Subscription kickClick_;
};

// The lobby information panels of a HUD canvas: the hosted-lobby panel with its icon picker on
// the lobby information canvas, the classic panel on the classic lobby canvas.
enum class HudCanvas : uint8_t;
void RegisterLobbyInfoTemplates();
void BuildLobbyInfoPanels(HudCanvas canvas, platform::GameObject& root);
