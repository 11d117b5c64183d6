/*
 * Decides whether a heads-up canvas shows, by turning six yes-or-no inputs into one answer and
 * pushing it to the canvas group. Init ties the events behind those inputs to ValidateVisible,
 * which gathers fresh inputs, asks the pure ShouldBeVisible and hands the answer to SetIsVisible.
 * Of the inputs, the admin scene flag alone is cached on the object; the others are read from
 * their sources at each run.
 */
#include "client/ui/GameCanvas.h"

#include "client/game/GameServices.h"
#include "client/game/Gamewise.h"
#include "client/ui/seams/CinematicSeam.h"
#include "foundation/extensions/EngineExtensions.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"

bool GameCanvas::ShouldBeVisible(uint32_t behavior, const GameCanvasInputs& in) {
  if (in.adminSceneLoaded) return false;
  if (in.devDisableUi) return false;
  if (behavior == Always) return true;
  // Tested before the Hide flags, so it beats them: with HideDuringCinematics | ShowAtEndGame (1 |
  // 8 = 9) the canvas stays up in the results even while a cinematic hides the game's UI.
  if ((behavior & ShowAtEndGame) && in.resultsPhase) return true;
  if ((behavior & HideDuringCinematics) && in.cinematicHidesGameUi) return false;
  if ((behavior & HideDuringTrial) && in.trialPhase) return false;
  if ((behavior & HideDuringWhoDied) && in.whoDiedPhase) return false;
  return true;
}

void GameCanvas::Init(platform::Camera* uiCamera) {
  // Drops what an earlier Init subscribed, so a repeated call does not run the handlers twice.
  subscriptions_.Clear();
  canvas = GetComponent<platform::Canvas>();
  canvasGroup = GetComponent<platform::CanvasGroup>();
  if (platform::Canvas* c = canvas.Get()) {
    c->SetRenderMode(platform::RenderMode::ScreenSpaceCamera);
    c->SetWorldCamera(uiCamera);
  }

  platform::SceneManager& scenes = platform::Engine::Current().scenes();
  subscriptions_ += scenes.OnSceneLoaded.Subscribe([this](platform::Scene& scene, platform::LoadSceneMode) {
    // Set before ValidateVisible, which reads this flag and not the scene list.
    if (scene.name() == AdminSceneName) isAdminSceneLoaded = true;
    ValidateVisible();
  });
  subscriptions_ += scenes.OnSceneUnloaded.Subscribe([this](const platform::Scene& scene) {
    if (scene.name() == AdminSceneName) isAdminSceneLoaded = false;
    ValidateVisible();
  });
  subscriptions_ += ICinematicUiSeam::Current().OnCinematic.Subscribe([this] { ValidateVisible(); });
  GameServices& game = GameServices::Instance();
  if (GameObservations* info = game.Sim().info())
    subscriptions_ += info->gameInfo.OnDataChanged.Subscribe([this](const auto&) { ValidateVisible(); });
  subscriptions_ += game.Interface().DevDisableUi.OnChanged.Subscribe([this](bool) { ValidateVisible(); });

  // The load event tells only of scenes loaded from here on, so an admin scene already up is
  // looked for once, before the rule first runs.
  isAdminSceneLoaded = IsAdminSceneLoaded();
  ValidateVisible();
}

bool GameCanvas::IsAdminSceneLoaded() {
  platform::Engine* engine = platform::Engine::TryCurrent();
  if (!engine) return false;
  const platform::SceneManager& scenes = engine->scenes();
  for (int i = 0; i < scenes.sceneCount(); ++i) {
    const platform::Scene* scene = scenes.GetSceneAt(i);
    // A listed scene counts only once its loading has finished.
    if (scene && scene->name() == AdminSceneName && scene->isLoaded()) return true;
  }
  return false;
}

GameCanvasInputs GameCanvas::CurrentInputs() const {
  GameCanvasInputs in;
  in.adminSceneLoaded = isAdminSceneLoaded;
  in.devDisableUi = GameServices::Instance().Interface().DevDisableUi.Data();
  in.resultsPhase = Gamewise::IsResultsPhase();
  in.cinematicHidesGameUi = ICinematicUiSeam::Current().CurrentHidesGameUi();
  in.trialPhase = Gamewise::IsTrialPhase();
  in.whoDiedPhase = Gamewise::IsWhoDiedAndHowPhase();
  return in;
}

void GameCanvas::ValidateVisible() { SetIsVisible(ShouldBeVisible(appearanceBehavior, CurrentInputs())); }

void GameCanvas::SetIsVisible(bool isVisible) {
  if (platform::CanvasGroup* group = canvasGroup.Get()) CanvasGroupExtensions::SetIsRenderingAndInteractable(*group, isVisible);
}
