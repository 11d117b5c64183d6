// The HUD canvas templates: each one a full-screen canvas root with its group and its
// GameCanvas flags. The panels of a canvas add themselves to its builder.

#include <algorithm>
#include <vector>

#include "client/chat/ChatBoxTemplates.h"
#include "client/chat/ChatPanelTemplates.h"
#include "client/chat/KeywordPanelsTemplates.h"
#include "client/chat/PooledChatTemplates.h"
#include "client/game/AFKDetectorController.h"
#include "client/game/GameServices.h"
#include "client/hud/DockTemplates.h"
#include "client/hud/FriendsAndNotificationsElementsPanel.h"
#include "client/hud/GameCanvasManager.h"
#include "client/hud/GameModifierPopup.h"
#include "client/hud/GameOptionsController.h"
#include "client/hud/GraveyardTemplates.h"
#include "client/hud/HeaderTemplates.h"
#include "client/hud/HudClockTemplates.h"
#include "client/hud/HudMessageController.h"
#include "client/hud/HudNametag.h"
#include "client/hud/LobbyHouseIndicators.h"
#include "client/hud/LobbyInfoPanels.h"
#include "client/hud/NotepadPanel.h"
#include "client/hud/NotesTemplates.h"
#include "client/hud/PartyLobbyPanel.h"
#include "client/hud/PlayerListTemplates.h"
#include "client/hud/PreviousGamePanel.h"
#include "client/shell/navigation/SceneManifest.h"
#include "client/shell/navigation/SceneTemplates.h"
#include "client/ui/CanvasGroupFader.h"
#include "client/ui/Tooltips.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"

namespace {

void BuildCanvasRoot(platform::GameObject& root, uint32_t appearanceBehavior) {
  root.AddComponent<platform::RectTransform>()->SetSizeDelta({1600, 1200});
  root.AddComponent<platform::Canvas>();
  root.AddComponent<platform::CanvasGroup>();
  root.AddComponent<GameCanvas>()->appearanceBehavior = appearanceBehavior;
}

void BuildFriendsPanel(platform::GameObject& root) {
  platform::GameObject& object = platform::GameObject::Create("FriendsAndNotificationsElementsPanel", *root.transform());
  object.AddComponent<platform::RectTransform>()->SetSizeDelta({520, 1000});
  auto* panel = object.AddComponent<FriendsAndNotificationsElementsPanel>();
  panel->panelCanvas = object.AddComponent<platform::CanvasGroup>();
  object.AddComponent<platform::Image>()->SetColor({0.12f, 0.12f, 0.16f, 0.96f});
}

void BuildAfkPanel(platform::GameObject& root) {
  platform::GameObject& object = platform::GameObject::Create("AfkDetectorElementsPanel", *root.transform());
  object.AddComponent<platform::RectTransform>();
  auto* panel = object.AddComponent<AfkDetectorElementsPanel>();
  platform::GameObject& detector = platform::GameObject::Create("AFKDetector", *object.transform());
  detector.AddComponent<AFKDetectorController>();
  panel->AFKDetectorGO = &detector;
}

// The HUD's shared tooltip box: the triggers of every HUD canvas show their texts in it.
void BuildTooltipBox(platform::GameObject& root) {
  platform::GameObject& object = platform::GameObject::Create("TooltipView", *root.transform());
  object.AddComponent<platform::RectTransform>()->SetSizeDelta({360, 56});
  object.AddComponent<platform::Image>()->SetColor({0.08f, 0.08f, 0.1f, 0.92f});
  object.AddComponent<platform::CanvasGroup>();
  object.AddComponent<CanvasGroupFader>();
  object.AddComponent<GameTooltipView>();
  auto* view = object.AddComponent<TooltipView>();
  platform::GameObject& text = platform::GameObject::Create("Text", *object.transform());
  text.AddComponent<platform::RectTransform>()->SetSizeDelta({340, 48});
  auto* label = text.AddComponent<platform::TextLabel>();
  label->SetRaycastTarget(false);  // the box must never take the hover from the control under it
  view->tooltipText = label;
  view->layoutElement = text.AddComponent<platform::LayoutElement>();
}

std::vector<HudPanelBuilder>& PanelBuilders() {
  static std::vector<HudPanelBuilder> builders;
  return builders;
}

void BuildHud(platform::Scene& scene) {
  BuildGameSceneControllers(scene);
  if (!platform::Templates::IsRegistered(kSettingsElementsCanvasKey)) RegisterHudCanvasTemplates();
  platform::GameObject::Create("GameCanvasManager").AddComponent<GameCanvasManager>();
}

}  // namespace

void RegisterHudCanvasTemplates() {
  for (const HudCanvasEntry& entry : kHudCanvases)
    for (bool phone : {false, true}) {
      const uint32_t flags = entry.appearanceBehavior;
      const HudCanvas canvas = entry.canvas;
      platform::Templates::Register(HudCanvasKey(entry.canvas, phone), [flags, canvas, phone](platform::GameObject& root) {
        BuildCanvasRoot(root, flags);
        if (canvas == HudCanvas::TopBarFeedbackElementsCanvas) BuildHudMessageBanner(root);
        if (canvas == HudCanvas::FriendsAndNotificationsElementsCanvas) BuildFriendsPanel(root);
        if (canvas == HudCanvas::AfkDetectorElementsCanvas) BuildAfkPanel(root);
        if (canvas == HudCanvas::TooltipCanvas) BuildTooltipBox(root);
        if (canvas == HudCanvas::KeywordMenuPopupElementsCanvas) BuildKeywordMenuPanel(root);
        if (canvas == HudCanvas::KeywordTooltipElementsCanvas) BuildKeywordTooltipPanel(root);
        if (canvas == HudCanvas::PooledChatElementsCanvas) BuildChatBoxPanel(root);
        AddHeaderPanels(canvas, root);
        BuildNotesPanels(canvas, root);
        BuildHudClockPanels(canvas, root);
        BuildLobbyStartPanels(canvas, root);
        BuildLobbyInfoPanels(canvas, root);
        BuildGameModifierPopupPanels(canvas, root);
        BuildGraveyardPanels(canvas, root);
        BuildPlayerListPanels(canvas, root);
        BuildDockPanels(canvas, root);
        BuildPartyLobbyPanels(canvas, root);
        BuildPreviousGamePanels(canvas, root);
        BuildNametagPanels(canvas, root);
        BuildLobbyHousePanels(canvas, root);
        BuildNotepadPanels(canvas, root);
        if (canvas == HudCanvas::PooledChatElementsCanvas) BuildPooledChatPanel(root, phone);
        for (HudPanelBuilder builder : PanelBuilders()) builder(canvas, root);
        if (canvas == HudCanvas::ChatElementsCanvas) BuildChatPanel(root, phone);
      });
    }
  RegisterHeaderTemplates();
  platform::Templates::Register(std::string(kSettingsElementsCanvasKey),
                                [](platform::GameObject& root) { BuildCanvasRoot(root, GameCanvas::Always); });
}

void AddHudPanelBuilder(HudPanelBuilder builder) {
  auto& builders = PanelBuilders();
  if (std::find(builders.begin(), builders.end(), builder) == builders.end()) builders.push_back(builder);
}

void InstallHud() {
  SetSceneContent(std::string(SceneNames::GameSceneBase), BuildHud);
}
