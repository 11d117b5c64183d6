/*
 * Registers the HUD's panel builders, templates and scene content without building a panel itself.
 * Builders go in under order numbers that place them among the other folders' panels on the same
 * canvas. Templates are registered by name for the code that later makes copies of them. The last
 * step attaches the HUD to the game scene, whose content builder uses what was registered before.
 */
#include "client/hud/HudInstall.h"

#include "client/hud/DockTemplates.h"
#include "client/hud/GameCanvasManagerTemplates.h"
#include "client/hud/GameModifierPopup.h"
#include "client/hud/GameOptionsController.h"
#include "client/hud/GraveyardTemplates.h"
#include "client/hud/HeaderTemplates.h"
#include "client/hud/HudClockTemplates.h"
#include "client/hud/HudEndGame.h"
#include "client/hud/HudGame.h"
#include "client/hud/HudMessageController.h"
#include "client/hud/HudNametag.h"
#include "client/hud/HudStackableNotification.h"
#include "client/hud/LobbyHouseIndicators.h"
#include "client/hud/LobbyInfoPanels.h"
#include "client/hud/NotepadPanel.h"
#include "client/hud/NotesTemplates.h"
#include "client/hud/PartyLobbyPanel.h"
#include "client/hud/PlayerListTemplates.h"
#include "client/hud/PreviousGamePanel.h"
#include "client/shell/navigation/SceneManifest.h"
#include "client/shell/navigation/SceneTemplates.h"
#include "client/ui/CanvasPanelRegistry.h"
#include "client/ui/TooltipBox.h"

namespace {
// The HUD's panels build first on a canvas: its single widgets, then (after the chat's
// keyword panels and box at 200) its panel families; the pooled chat log (400), the role
// families (500) and the chat window (600) come after them.
constexpr int kWidgetsOrder = 100;
// Must stay above 200 and below 400, so that the families come after the chat's keyword panels and
// before the pooled chat log.
constexpr int kFamiliesOrder = 300;
}  // namespace

void InstallHud() {
  // The panels read the registries' game; a test that hands them its own does so after this.
  SetHudGame(nullptr);

  // AddCanvasPanel ties a builder to one named canvas, so the builder, such as
  // BuildHudMessageBanner, needs only the parent to build under.
  AddCanvasPanel(kWidgetsOrder, HudCanvas::TopBarFeedbackElementsCanvas, "HudMessageBanner", BuildHudMessageBanner);
  AddCanvasPanel(kWidgetsOrder, HudCanvas::FriendsAndNotificationsElementsCanvas, "FriendsPanel", BuildFriendsPanel);
  AddCanvasPanel(kWidgetsOrder, HudCanvas::AfkDetectorElementsCanvas, "AfkPanel", BuildAfkPanel);
  AddCanvasPanel(kWidgetsOrder, HudCanvas::TooltipCanvas, "TooltipBox", BuildTooltipBox);
  // These builders are not tied to a canvas here. They are handed the canvas kind with its root,
  // as the signature of BuildEndGamePanels shows, and one family can therefore serve several
  // canvases.
  AddHudPanelBuilder(kFamiliesOrder, "HeaderPanels", AddHeaderPanels);
  AddHudPanelBuilder(kFamiliesOrder, "NotesPanels", BuildNotesPanels);
  AddHudPanelBuilder(kFamiliesOrder, "HudClockPanels", BuildHudClockPanels);
  AddHudPanelBuilder(kFamiliesOrder, "LobbyStartPanels", BuildLobbyStartPanels);
  AddHudPanelBuilder(kFamiliesOrder, "LobbyInfoPanels", BuildLobbyInfoPanels);
  AddHudPanelBuilder(kFamiliesOrder, "GameModifierPopupPanels", BuildGameModifierPopupPanels);
  AddHudPanelBuilder(kFamiliesOrder, "GraveyardPanels", BuildGraveyardPanels);
  AddHudPanelBuilder(kFamiliesOrder, "PlayerListPanels", BuildPlayerListPanels);
  AddHudPanelBuilder(kFamiliesOrder, "DockPanels", BuildDockPanels);
  AddHudPanelBuilder(kFamiliesOrder, "PartyLobbyPanels", BuildPartyLobbyPanels);
  AddHudPanelBuilder(kFamiliesOrder, "PreviousGamePanels", BuildPreviousGamePanels);
  AddHudPanelBuilder(kFamiliesOrder, "NametagPanels", BuildNametagPanels);
  AddHudPanelBuilder(kFamiliesOrder, "LobbyHousePanels", BuildLobbyHousePanels);
  AddHudPanelBuilder(kFamiliesOrder, "NotepadPanels", BuildNotepadPanels);
  AddHudPanelBuilder(kFamiliesOrder, "EndGamePanels", BuildEndGamePanels);

  RegisterHudCanvasTemplates();
  RegisterHeaderTemplates();
  RegisterLobbyStartTemplates();
  RegisterLobbyInfoTemplates();
  RegisterGameModifierPopupTemplates();
  // The graveyard panel makes its rows by template key when a record arrives, so a key that is not
  // registered shows up only then, as a row without an object.
  RegisterGraveyardTemplates();
  RegisterPlayerListTemplates();
  RegisterPlayerPopupTemplates();
  RegisterReportPlayerTemplates();
  RegisterDockTemplates();
  RegisterPreviousGameTemplates();
  RegisterNametagTemplates();
  RegisterLobbyHouseTemplates();
  RegisterNotepadTemplates();
  RegisterStackableNotificationTemplates();
  // Belongs with the "EndGamePanels" builder above: that one places the panels, this one supplies
  // the template for the roster's rows.
  RegisterEndGameTemplates();

  AddSceneContent(SceneNames::GameSceneBase, SceneContentOrder::Screens, "Hud", BuildHudSceneContent);
}
