#pragma once
// The party lobby's choice of where the party goes, for the party's leader: a fixed game mode or
// the mode of the day (with its description and role list preview), a lobby code, or a custom
// game from the browser. The choice goes to the game server as a party request; the servers
// then move the party, so a request never changes the view. A failed placement is explained in
// a dialog.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "client/hud/PartyLobbyBrowserSeams.h"
#include "client/hud/PartyLobbyRules.h"
#include "client/ui/FWK_Button.h"
#include "client/ui/FWK_InputField.h"
#include "client/ui/UIController.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiElements.h"
#include "protocol/home/IncomingMessages.h"
#include "rules/decks/RoleDeckBuilder.h"
#include "rules/records/GamePhases.h"

class PartyLobbyPanel final : public UIController {
 public:
  platform::Ref<platform::GameObject> PartyLeaderPanelGO;
  platform::Ref<platform::GameObject> gameModChoicePanel;
  platform::Ref<platform::GameObject> gameModDescPopup;
  platform::Ref<platform::TextLabel> gameModDescText;
  platform::Ref<IGameBrowserRoleDeckSeam> gameModeListView;
  platform::Ref<platform::GameObject> joinSelectedGameModeObj;
  platform::Ref<platform::GameObject> joinWithCodeObj;
  platform::Ref<platform::Button> joinWithCodeBtn;
  platform::Ref<FWK_InputField> lobbyCodeInput;
  platform::Ref<platform::CanvasGroup> zeraElderCanvasGroup;
  platform::Ref<FWK_Button> chooseRankedOptionBtn;
  platform::Ref<IGameBrowserSeam> gameBrowserController;
  GameType gameModeSelection = GameType::None;

  void Start() override;

  void OnClickJoinStaticModeAsParty(int32_t type);
  void OnClickRotatingGameModeAsParty();
  void OnClickJoinSelectedGameType();
  void OnClickChangeGameType();
  void OnClickShowJoinWithCode();
  void OnClickJoinWithCode();
  void OnLobbyCodeInputValueChanged();
  void HandleClickToggleLobbyCodeVisibility();
  void OnClickShowCustomBrowser();
  void OnClickGoBackFromBrowser();
  void OnClickJoinSelectedCustomGame();

  void SetSelectedGameMode(GameType type);
  void SetLobbyCodeInputType();
  void ValidateInfo();
  void HandleOnUserSettingsChanged() { SetLobbyCodeInputType(); }
  void HandleGameFullOrStarted(const Home::Messages::Incoming::ConnectToCellPayload& payload);

 private:
  void ShowPreview(bool show);
};

// The party panel of the party lobby canvas.
enum class HudCanvas : uint8_t;
void BuildPartyLobbyPanels(HudCanvas canvas, platform::GameObject& root);
