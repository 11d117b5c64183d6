// The achievement cards' place in the game scene: a canvas of their own above the game
// interface, the cards stacked from the top middle of the screen downwards. Three cards end
// well above the middle of the screen, so the chat box and the dock below stay free.

#include <string>

#include "client/shell/navigation/SceneManifest.h"
#include "client/shell/navigation/SceneTemplates.h"
#include "client/ui/ScreenLayout.h"
#include "client/ui/TemplateParts.h"
#include "client/ui/UiPalette.h"
#include "client/ui/UiStyle.h"
#include "client/world/achievements/AchievementPanel.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"

namespace {

using platform::Vector2;

// Above the game interface's canvases, below the cinematics' overlays.
constexpr int32_t kAchievementSortingOrder = 35;
constexpr Vector2 kCardSize{620, 110};
constexpr float kPictureSide = 86;
constexpr float kTopMargin = 130;

constexpr const char* kCardTemplate = "Achievements/AchievementCard";

// One card; the panel builds each shown card afresh from this template.
void BuildCard(platform::GameObject& card) {
  card.AddComponent<platform::RectTransform>()->SetSizeDelta(kCardSize);
  auto& item = *card.AddComponent<AchievementItem>();
  TemplateParts::Frame(*card.AddComponent<platform::Image>(), UiPalette::Panel);
  const float left = -kCardSize.x / 2 + 12 + kPictureSide / 2;
  const float textWidth = kCardSize.x - 2 * (kPictureSide + 36);
  auto& role = TemplateParts::Child(card, "RoleIcon", {left, 0}, {kPictureSide, kPictureSide});
  item.roleIcon = role.AddComponent<platform::Image>();
  auto& points = TemplateParts::Child(card, "ZeraPointIcon", {-left, 0}, {kPictureSide, kPictureSide});
  item.zeraPointIcon = points.AddComponent<platform::Image>();
  item.title = TemplateParts::Label(card, "Title", {0, 30}, {textWidth, 36}, platform::TextAnchor::MiddleCenter);
  item.title->SetFontSize(UiStyle::Type::Heading);
  item.title->SetOverflowMode(platform::TextOverflowMode::Ellipsis);
  item.desciption = TemplateParts::Label(card, "Description", {0, -8}, {textWidth, 40}, platform::TextAnchor::MiddleCenter);
  item.desciption->SetFontSize(UiStyle::Type::Small);
  item.desciption->SetEnableWordWrapping(true);
  item.desciption->SetOverflowMode(platform::TextOverflowMode::Ellipsis);
  item.multiplier = TemplateParts::Label(card, "Multiplier", {0, -38}, {textWidth, 26}, platform::TextAnchor::MiddleCenter);
  item.multiplier->SetFontSize(UiStyle::Type::Small);
}

void BuildAchievementCanvas(platform::GameObject& root) {
  TemplateParts::ReferenceCanvas(root, kAchievementSortingOrder);

  const float height = 3 * kCardSize.y + 2 * UiStyle::Space::Row;
  auto& column = TemplateParts::Child(root, "AchievementPanel", {0, 0}, {kCardSize.x, height});
  auto* rect = column.GetComponent<platform::RectTransform>();
  rect->SetAnchorPreset(platform::AnchorPresets::TopCenter);
  rect->SetPivotPreset(platform::PivotPresets::TopCenter);
  rect->SetAnchoredPosition({0, -kTopMargin});
  TemplateParts::RowColumn(column);
  auto* item = platform::Templates::Instantiate<AchievementItem>(kCardTemplate, column.transform());
  auto* panel = column.AddComponent<AchievementPanel>();
  panel->ItemTemplate = item;
}

void BuildGameSceneAchievements(platform::Scene&) { platform::Templates::Instantiate(kAchievementCanvasTemplate, nullptr); }

}  // namespace

void InstallAchievementPanel() {
  if (!platform::Templates::IsRegistered(kAchievementCanvasTemplate)) {
    platform::Templates::Register(kCardTemplate, BuildCard);
    platform::Templates::Register(kAchievementCanvasTemplate, BuildAchievementCanvas);
  }
  AddSceneContent(SceneNames::GameSceneBase, SceneContentOrder::Screens, "GameSceneAchievements", BuildGameSceneAchievements);
}
