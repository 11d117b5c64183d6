// The party panel: placeholder art of plain coloured panels. The leader's controls hold the row
// of fixed game modes with the mode of the day, the chosen mode's description with its preview
// and join button, the lobby-code entry and the custom-game browser with its buttons.

#include <initializer_list>
#include <utility>

#include "client/hud/GameCanvasManager.h"
#include "client/hud/LobbyInfoTemplateParts.h"
#include "client/hud/NotesTemplates.h"
#include "client/hud/PartyLobbyPanel.h"
#include "client/ui/DialogController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"

namespace {

using platform::GameObject;
using platform::Vector2;
using namespace NotesTemplatesDetail;

// Lobby codes are this long; the join button waits for a whole one.
constexpr int32_t kLobbyCodeLength = 6;

using LobbyInfoTemplateParts::MakeButton;

// Lays out the mode buttons in a row, 180 apart and 160 wide, which leaves gaps of 20. The
// handlers capture the panel pointer, so the component must exist before this runs.
void BuildModeChoice(GameObject& leader, PartyLobbyPanel* panel) {
  GameObject& choice = Child(leader, "GameModChoicePanel", {0, 200}, {900, 120});
  panel->gameModChoicePanel = &choice;
  struct Mode {
    const char* name;
    GameType type;
  };
  float x = -360;
  for (const Mode mode : {Mode{"Classic", GameType::Classic}, Mode{"AllAny", GameType::AllAny},
                          Mode{"QuickPlay", GameType::QuickPlay}}) {
    // The number is copied into the handler because the loop variable is gone by the time of a
    // click.
    const int32_t type = static_cast<int32_t>(mode.type);
    MakeButton(choice, mode.name, mode.name, {x, 0}, {160, 60}, [panel, type] { panel->OnClickJoinStaticModeAsParty(type); });
    x += 180;
  }
  // The loop has moved x from -360 through -180 and 0 to 180, so this button follows the three
  // fixed modes; the next two are placed relative to it.
  MakeButton(choice, "ModeOfTheDay", "Daily", {x, 0}, {160, 60}, [panel] { panel->OnClickRotatingGameModeAsParty(); });
  MakeButton(choice, "JoinWithCode", "Code", {x + 180, 0}, {160, 60}, [panel] { panel->OnClickShowJoinWithCode(); });
  MakeButton(choice, "CustomBrowser", "Custom", {x + 360, 0}, {160, 60}, [panel] { panel->OnClickShowCustomBrowser(); });
  // This button gets no listener, and PartyLobbyPanel::Start hides it.
  GameObject& ranked = ButtonObject(choice, "ChooseRanked", {0, -60}, {160, 40}, "Ranked");
  panel->chooseRankedOptionBtn = ranked.AddComponent<FWK_Button>();
}

// The home screens' component when its template is registered, built filling `area`; the
// stand-in on `area` otherwise.
template <typename Seam, typename StandIn>
Seam* SeamComponent(GameObject& area, const char* key) {
  if (platform::Templates::IsRegistered(key))
    if (Seam* real = platform::Templates::Instantiate<Seam>(key, area.transform())) return real;
  return area.AddComponent<StandIn>();
}

// Builds the popup that SetSelectedGameMode opens and OnClickChangeGameType closes. The preview
// has its own child area, so it can be hidden while the description stays visible.
void BuildModeDescription(GameObject& leader, PartyLobbyPanel* panel) {
  GameObject& popup = Child(leader, "GameModDescPopup", {0, -60}, {900, 360});
  panel->gameModDescPopup = &popup;
  panel->gameModDescText = Label(popup, "DescText", {0, 140}, {860, 60});
  panel->gameModeListView = SeamComponent<IGameBrowserRoleDeckSeam, StandInGameBrowserRoleDeck>(
      Child(popup, "RoleListPreview", {0, 0}, {860, 200}), IGameBrowserRoleDeckSeam::TemplateKey);
  MakeButton(popup, "BackButton", "Back", {-360, -150}, {140, 50}, [panel] { panel->OnClickChangeGameType(); });
  // The join button is wrapped in an object of its own, which the panel can hide without touching
  // the Back button beside it.
  GameObject& join = Child(popup, "JoinSelectedGameMode", {360, -150}, {140, 50});
  panel->joinSelectedGameModeObj = &join;
  MakeButton(join, "Button", "Join", Vector2::Zero(), {140, 50}, [panel] { panel->OnClickJoinSelectedGameType(); });
}

void BuildCodeEntry(GameObject& leader, PartyLobbyPanel* panel) {
  GameObject& entry = Child(leader, "JoinWithCode", {0, -300}, {600, 60});
  panel->joinWithCodeObj = &entry;
  FWK_InputField* field = Field(entry, "LobbyCodeInput", {-100, 0}, {300, 50});
  // This limit has two uses: it caps the typing, and OnLobbyCodeInputValueChanged compares the
  // text's length with it. Changing it therefore also changes when the join button is enabled.
  field->characterLimit = kLobbyCodeLength;
  panel->lobbyCodeInput = field;
  MakeButton(entry, "ToggleVisibility", "Eye", {110, 0}, {60, 50}, [panel] { panel->HandleClickToggleLobbyCodeVisibility(); });
  // The button is stored as well as wired, because the panel switches its interactable state as
  // the code is typed.
  panel->joinWithCodeBtn =
      MakeButton(entry, "JoinWithCodeButton", "Join", {220, 0}, {120, 50}, [panel] { panel->OnClickJoinWithCode(); });
}

void BuildBrowser(GameObject& leader, PartyLobbyPanel* panel) {
  GameObject& browser = Child(leader, "GameBrowser", {0, 0}, {900, 700});
  panel->gameBrowserController = SeamComponent<IGameBrowserSeam, StandInGameBrowser>(browser, IGameBrowserSeam::PartyLobbyTemplateKey);
  MakeButton(browser, "BackButton", "Back", {-360, -320}, {140, 50}, [panel] { panel->OnClickGoBackFromBrowser(); });
  MakeButton(browser, "JoinButton", "Join", {360, -320}, {140, 50}, [panel] { panel->OnClickJoinSelectedCustomGame(); });
}

// Assembles the panel: first the component the handlers point to, then the leader's controls.
void BuildPartyPanel(GameObject& root) {
  GameObject& object = Child(root, "PartyLobbyPanel", {0, -80}, {1000, 800});
  auto* panel = object.AddComponent<PartyLobbyPanel>();
  // The provider has to be on the panel's own object, because HandleGameFullOrStarted finds it
  // with GetComponent there.
  auto* provider = object.AddComponent<DialogProvider>();
  // The dialog template may be registered after this one; the panel then looks it up on use.
  if (platform::Templates::IsRegistered(DialogController::TemplateKey))
    provider->Template = platform::Templates::Get(DialogController::TemplateKey);
  // All the leader's controls hang under this one object, so ValidateInfo can show or hide them
  // with a single switch.
  GameObject& leader = Child(object, "PartyLeaderPanel", Vector2::Zero(), {1000, 800});
  panel->PartyLeaderPanelGO = &leader;
  BuildModeChoice(leader, panel);
  BuildModeDescription(leader, panel);
  BuildCodeEntry(leader, panel);
  BuildBrowser(leader, panel);
  // Attached to the panel rather than to the leader's object, so its visibility does not depend on
  // who hosts.
  panel->zeraElderCanvasGroup = Child(object, "ZeraElder", {0, 360}, {400, 60}).AddComponent<platform::CanvasGroup>();
}

}  // namespace

// Adds the party panel to its own canvas and leaves the root of any other canvas unchanged.
void BuildPartyLobbyPanels(HudCanvas canvas, GameObject& root) {
  if (canvas == HudCanvas::PartyLobbyElementsCanvas) BuildPartyPanel(root);
}
