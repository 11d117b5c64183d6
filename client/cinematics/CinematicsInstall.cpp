/*
 * Wires the cinematics into the client: the look stage, templates, panels and scene content are
 * registered first, then the two seams are installed.
 */
#include "client/cinematics/CinematicsInstall.h"

#include "client/cinematics/CinematicUi.h"
#include "client/cinematics/LookStageSet.h"
#include "client/cinematics/overlays/OverlayTemplates.h"
#include "client/cinematics/overlays/WhoDiedTemplates.h"
#include "client/shell/navigation/SceneManifest.h"
#include "client/shell/navigation/SceneTemplates.h"
#include "client/ui/CanvasPanelRegistry.h"
#include "client/ui/seams/TestBedPanelsSeam.h"

void AddCinematicPanels() {
  AddCanvasPanel(100, HudCanvas::WhoDiedAndHowPhaseCanvas, "WhoDiedAndHowPanel", BuildWhoDiedAndHowPanel);
  AddCanvasPanel(100, HudCanvas::YouDiedElementsCanvas, "YouDiedElements", BuildYouDiedElements);
}

void InstallCinematics() {
  InstallLookStage();
  RegisterCinematicTemplates();
  AddCinematicPanels();
  AddSceneContent(SceneNames::GameSceneBase, SceneContentOrder::Controllers, "GameSceneCinematics", BuildGameSceneCinematics);
  AddOverlaysToGameScene();
  ICinematicUiSeam::Install(&CinematicsUi());
  IWhoDiedTypewriterTestBedSeam::Install(&WhoDiedTypewriterTestBed());
  // Subscribes at once instead of at the first query, so notices are passed on even before the
  // interface has asked anything.
  CinematicsUi().Follow();
}
