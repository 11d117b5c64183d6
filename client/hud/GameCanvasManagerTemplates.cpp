// The HUD canvas templates: each one a full-screen canvas root with its group and its
// GameCanvas flags, under the panels every folder added for that canvas (the HUD's own are
// added from InstallHud).

#include "client/hud/GameCanvasManagerTemplates.h"

#include "client/game/AFKDetectorController.h"
#include "client/hud/FriendsAndNotificationsElementsPanel.h"
#include "client/hud/GameBackdrop.h"
#include "client/hud/GameCanvasManager.h"
#include "client/ui/CanvasPanelRegistry.h"
#include "client/ui/GameCanvasTable.h"
#include "client/ui/HudLayout.h"
#include "client/ui/ScreenLayout.h"
#include "client/ui/TemplateParts.h"
#include "client/ui/seams/FriendsPanelSeam.h"
#include "client/ui/UiPalette.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"

namespace {

// A canvas scales from the reference resolution of the screen mode and expands to the window's
// shape: it is never smaller than the reference in either direction, unless the window is so
// small that its text would fall below the readable floor (HudLayout.h); the layout tables fit
// every window from 1024 x 640 up.
void BuildCanvasRoot(platform::GameObject& root, uint32_t appearanceBehavior) {
  TemplateParts::ReferenceCanvas(root).SetMinScaleFactor(HudLayout::kReadableScaleFloor);
  root.AddComponent<FWK_ReferenceResolutionScaler>();
  root.AddComponent<platform::CanvasGroup>();
  root.AddComponent<GameCanvas>()->appearanceBehavior = appearanceBehavior;
}

}  // namespace

void BuildFriendsPanel(platform::GameObject& root) {
  platform::GameObject& object = platform::GameObject::Create("FriendsAndNotificationsElementsPanel", *root.transform());
  object.AddComponent<platform::RectTransform>()->SetSizeDelta({520, 1000});
  auto* panel = object.AddComponent<FriendsAndNotificationsElementsPanel>();
  panel->panelCanvas = object.AddComponent<platform::CanvasGroup>();
  object.AddComponent<platform::Image>()->SetColor(UiPalette::Panel);
  // The home screens' friends panel, when they are there, fills this one.
  if (platform::Templates::IsRegistered(IFriendsPanelSeam::TemplateKey))
    if (auto* friends = platform::Templates::Instantiate<IFriendsPanelSeam>(IFriendsPanelSeam::TemplateKey, object.transform())) {
      platform::Ref<IFriendsPanelSeam> shown = friends;
      panel->showFriendsController = [shown] {
        if (shown) shown.Get()->Show();
      };
    }
}

void BuildAfkPanel(platform::GameObject& root) {
  platform::GameObject& object = platform::GameObject::Create("AfkDetectorElementsPanel", *root.transform());
  object.AddComponent<platform::RectTransform>();
  auto* panel = object.AddComponent<AfkDetectorElementsPanel>();
  platform::GameObject& detector = platform::GameObject::Create("AFKDetector", *object.transform());
  detector.AddComponent<AFKDetectorController>();
  panel->AFKDetectorGO = &detector;
}

void BuildHudSceneContent(platform::Scene&) {
  BuildGameBackdrop();
  platform::GameObject::Create("GameCanvasManager").AddComponent<GameCanvasManager>();
}

void RegisterHudCanvasTemplates() {
  for (const HudCanvasEntry& entry : kHudCanvases)
    for (bool phone : {false, true}) {
      const uint32_t flags = entry.appearanceBehavior;
      const HudCanvas canvas = entry.canvas;
      platform::Templates::Register(HudCanvasKey(entry.canvas, phone), [flags, canvas, phone](platform::GameObject& root) {
        BuildCanvasRoot(root, flags);
        BuildCanvasPanels(canvas, root, phone);
        HudLayout::ApplyHudLayout(canvas, root);
      });
    }
  platform::Templates::Register(std::string(kSettingsElementsCanvasKey),
                                [](platform::GameObject& root) { BuildCanvasRoot(root, GameCanvas::Always); });
}
