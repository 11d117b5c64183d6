// The custom-game browser and the role deck preview in placeholder art: the game list on the
// left (one row per game: title, host, the four alignment counts, the player count and the
// lobby icon), the selected game's deck on the right, the buttons along the bottom. The home
// scene gets one over its screen; the party lobby builds its own under its browser area.

#include <string>

#include "client/ui/LayoutAudit.h"
#include "client/ui/PopupDim.h"
#include "client/home/HomeInstall.h"
#include "client/home/HomeTemplateParts.h"
#include "client/home/browser/GameBrowserRoleDeck.h"
#include "client/home/browser/Hxm2GameBrowserController.h"
#include "client/shell/navigation/SceneManifest.h"
#include "client/shell/navigation/SceneTemplates.h"
#include "client/ui/NoteViewTemplates.h"
#include "client/ui/TemplateParts.h"
#include "client/ui/UiPalette.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutGroups.h"

namespace {

using NotesTemplatesDetail::ButtonObject;
using platform::GameObject;
using platform::Vector2;
using TemplateParts::Child;
using TemplateParts::Label;

constexpr const char* kListItemKey = "Home/GameBrowser/ListItem";
constexpr const char* kDeckItemKey = "Home/GameBrowser/DeckItem";
constexpr const char* kHomeBrowserKey = "Home/GameBrowser/Home";
constexpr Vector2 kRowSize{760, 64};
constexpr Vector2 kDeckRowSize{380, 30};

void BuildListItem(GameObject& root) {
  root.AddComponent<platform::RectTransform>()->SetSizeDelta(kRowSize);
  root.AddComponent<platform::Image>()->SetColor(UiPalette::Row);
  auto* row = root.AddComponent<Hxm2GameBrowserListItem>();
  row->mainButton = root.AddComponent<platform::Button>();
  row->lobbyIconImage = Child(root, "LobbyIcon", {-350, 0}, {48, 48}).AddComponent<platform::Image>();
  row->descriptionText = TemplateParts::NameLabel(root, "Description", {-170, 12}, {300, 32});
  row->hostText = TemplateParts::NameLabel(root, "Host", {-170, -16}, {300, 26});
  const struct {
    const char* name;
    platform::Color color;
    platform::Ref<platform::TextLabel> Hxm2GameBrowserListItem::*field;
  } counts[] = {{"TownCount", UiPalette::Town, &Hxm2GameBrowserListItem::townieCountText},
                {"CovenCount", UiPalette::Coven, &Hxm2GameBrowserListItem::covenCountText},
                {"NeutralCount", UiPalette::Neutral, &Hxm2GameBrowserListItem::neutralCountText},
                {"AnyCount", UiPalette::Accent, &Hxm2GameBrowserListItem::anyCountText}};
  float x = 40;
  for (const auto& c : counts) {
    platform::TextLabel* label = Label(root, c.name, {x, 0}, {56, 40});
    label->SetColor(c.color);
    row->*c.field = label;
    x += 64;
  }
  row->xOfYText = Label(root, "XOfY", {320, 0}, {100, 40});
}

void BuildDeckItem(GameObject& root) {
  root.AddComponent<platform::RectTransform>()->SetSizeDelta(kDeckRowSize);
  auto* row = root.AddComponent<GameBrowserRoleDeckListItem>();
  row->background = &TemplateParts::Panel(root, "Stripe", Vector2::Zero(), kDeckRowSize, UiPalette::Row);
  row->roleImage = Child(root, "RoleIcon", {-170, 0}, {26, 26}).AddComponent<platform::Image>();
  row->roleName = Label(root, "RoleName", {20, 0}, {330, 28});
  row->separatorGO = &TemplateParts::Panel(root, "Separator", Vector2::Zero(), {360, 4}, UiPalette::TextDim);
  row->separatorBannedGO = &TemplateParts::Panel(root, "SeparatorBanned", Vector2::Zero(), {360, 4}, UiPalette::Warning);
  row->Reset();
}

void BuildRoleDeck(GameObject& root) {
  root.AddComponent<platform::RectTransform>()->SetSizeDelta({400, 620});
  auto* deck = root.AddComponent<GameBrowserRoleDeck>();
  deck->deckListItemTemplate = kDeckItemKey;
  deck->listContent = HomeListColumn(root, "Content", Vector2::Zero(), {400, 620}, 0);
}

void BuildBrowser(GameObject& root, bool partyLobby) {
  root.AddComponent<platform::RectTransform>()->SetSizeDelta({1240, 820});
  GameObject& body = TemplateParts::Panel(root, "Body", Vector2::Zero(), {1240, 820}, UiPalette::Panel);
  auto* browser = root.AddComponent<Hxm2GameBrowserController>();
  browser->showsParentWithView = partyLobby;
  browser->PrimaryCanvasGroup = root.AddComponent<platform::CanvasGroup>();
  Label(body, "Title", {0, 370}, {1100, 50})->SetText("Custom games");
  browser->ListItemTemplate = kListItemKey;
  browser->listContent = HomeListColumn(body, "List", {-220, 0}, {760, 640}, 6);
  if (GameObject* deck = platform::Templates::Instantiate(IGameBrowserRoleDeckSeam::TemplateKey, body.transform())) {
    deck->GetComponent<platform::RectTransform>()->SetAnchoredPosition({400, 0});
    browser->RoleDeck = deck->GetComponent<GameBrowserRoleDeck>();
  }
  const auto button = [&](const char* name, const char* caption, float x, auto onClick) {
    auto* b = ButtonObject(body, name, {x, -370}, {200, 56}, caption).AddComponent<platform::Button>();
    b->onClick.AddPersistentListener(onClick);
    return b;
  };
  browser->RefreshButton = button("RefreshButton", "Refresh", -480, [browser] { browser->OnClickManualRefresh(); });
  // The party lobby uses only the list and its selection: it has its own way back and sends its
  // own join, for the whole party.
  if (partyLobby) return;
  browser->CreateButton = button("CreateButton", "Create", -240, [browser] { browser->OnClickCreateNew(); });
  browser->JoinRandomButton = button("JoinRandomButton", "Join random", 0, [browser] { browser->OnClickJoinRandom(); });
  browser->JoinButton = button("JoinButton", "Join", 240, [browser] { browser->JoinSelectedGame(); });
  button("BackButton", "Back", 480, [browser] { browser->OnClickGoBack(); });
}

void BuildHomeBrowserCanvas(platform::Scene&) {
  GameObject& root = HomeOverlayCanvas("GameBrowserCanvas", 10);
  platform::Templates::Instantiate(kHomeBrowserKey, root.transform());
  // The browser covers the home screen by design: over a dim, so the home buttons around it
  // neither show as if they could be pressed nor take a click while it is open.
  root.AddComponent<LayoutOverlay>();
  PopupDim::AddTo(root, false, true);
}

}  // namespace

void RegisterGameBrowserTemplates() {
  platform::Templates::Register(kListItemKey, BuildListItem);
  platform::Templates::Register(kDeckItemKey, BuildDeckItem);
  platform::Templates::Register(IGameBrowserRoleDeckSeam::TemplateKey, BuildRoleDeck);
  platform::Templates::Register(kHomeBrowserKey, [](GameObject& root) { BuildBrowser(root, false); });
  platform::Templates::Register(IGameBrowserSeam::PartyLobbyTemplateKey, [](GameObject& root) { BuildBrowser(root, true); });
}

void RegisterGameBrowserContent() {
  RegisterGameBrowserTemplates();
  AddSceneContent(SceneNames::HomeScene, SceneContentOrder::Screens, "HomeBrowserCanvas", BuildHomeBrowserCanvas);
}
