// The end-game canvas's placeholder art: the banner (the winners' line over the way home) and
// the roster beside it (one row per seat: number and name, role, the winners' mark).

#include "client/hud/HudEndGame.h"
#include "client/ui/GameCanvasTable.h"
#include "client/ui/LocalizedLabels.h"
#include "client/ui/TemplateParts.h"
#include "client/ui/UiStyle.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutGroups.h"

namespace {

using platform::GameObject;
using platform::Vector2;
using TemplateParts::Child;
using TemplateParts::Label;
using TemplateParts::Panel;
using UiStyle::Space::Inset;

constexpr Vector2 kBannerSize{680, 180};
constexpr Vector2 kButtonSize{280, 56};
constexpr float kRosterWidth = 560, kRowHeight = 40, kRosterTitleHeight = 56;
constexpr int kSeats = 16;
// The roster has room for all 16 seats: 56 for the title plus 16 * 40 = 640 for the rows makes
// 696, and an inset is added above and below.
constexpr float kRosterHeight = kRosterTitleHeight + kSeats * kRowHeight + 2 * Inset;

// A label on `parent` that shows the text of `key` in the interface's language.
void Caption(GameObject& parent, const char* name, Vector2 position, Vector2 size, const char* key) {
  Label(parent, name, position, size, platform::TextAnchor::MiddleCenter)->gameObject()->AddComponent<NativeLocalizedTextController>()->LocalizationKey = key;
}

constexpr const char* kRowKey = "Hud/EndGameRosterRow";
constexpr float kRowWidth = kRosterWidth - 2 * Inset;

// Builds one row with empty texts. The same width constant sizes the column that holds the rows,
// so the two stay aligned.
void BuildRow(GameObject& object) {
  constexpr float width = kRowWidth;
  object.AddComponent<platform::RectTransform>()->SetSizeDelta({width, kRowHeight});
  auto* row = object.AddComponent<HudEndGameRosterRow>();
  // The name takes the left half, the role most of the rest, the mark the end; a long name or
  // role ends with an ellipsis.
  row->nameText = TemplateParts::NameLabel(object, "NameText", {-width / 4, 0}, {width / 2, kRowHeight});
  row->nameText->SetAlignment(platform::TextAnchor::MiddleLeft);
  // The role starts at the row's centre, where the name ends, and reaches width / 4 + 40. The mark
  // starts at width / 2 - 80, so the two stay apart as long as the row is at least 480 wide.
  row->roleText = TemplateParts::NameLabel(object, "RoleText", {width / 8 + 20, 0}, {width / 4 + 40, kRowHeight});
  row->roleText->SetAlignment(platform::TextAnchor::MiddleLeft);
  row->wonText = Label(object, "WonText", {width / 2 - 40, 0}, {80, kRowHeight}, platform::TextAnchor::MiddleRight);
  row->wonText->SetColor(UiPalette::Accent);
  row->wonText->SetFontSize(UiStyle::Type::Small);
}

void BuildPanels(GameObject& root) {
  GameObject& bannerObject = Panel(root, "HudEndGamePanel", Vector2::Zero(), kBannerSize, UiPalette::Panel);
  auto* banner = bannerObject.AddComponent<HudEndGame>();
  // The 60-high line hangs one inset below the banner's top edge, since half its height is 30. The
  // button below stands one inset above the bottom edge in the same way.
  banner->winText = Label(bannerObject, "WinText", {0, kBannerSize.y / 2 - Inset - 30}, {kBannerSize.x - 2 * Inset, 60});
  banner->winText->SetFontSize(UiStyle::Type::Title);
  banner->winText->SetAlignment(platform::TextAnchor::MiddleCenter);
  banner->winText->SetColor(UiPalette::Accent);
  GameObject& home = Panel(bannerObject, "ContinueButton", {0, -kBannerSize.y / 2 + Inset + kButtonSize.y / 2}, kButtonSize,
                           UiPalette::Button);
  Caption(home, "Text", Vector2::Zero(), kButtonSize, "GUI_SETTINGS_RETURN_HOME_TITLE");
  // The listener keeps a plain pointer to the banner; the button is a child of the banner's
  // object.
  home.AddComponent<platform::Button>()->onClick.AddPersistentListener([banner] { banner->HandleOnContinueClick(); });

  GameObject& roster = Panel(root, "EndGameRosterPanel", Vector2::Zero(), {kRosterWidth, kRosterHeight}, UiPalette::Panel);
  banner->roster = &roster;
  Caption(roster, "Title", {0, kRosterHeight / 2 - Inset - kRosterTitleHeight / 2}, {kRosterWidth - 2 * Inset, kRosterTitleHeight},
          "GUI_END_GAME_ROSTER_TITLE");
  // Moved down by half the title height, the rows start where the title ends: the 640-high column
  // spans 292 to -348, and the title 348 to 292.
  GameObject& rows = Child(roster, "Rows", {0, -kRosterTitleHeight / 2}, {kRowWidth, kSeats * kRowHeight});
  TemplateParts::RowColumn(rows, 0);
  // The controller receives this row as its pattern for the roster. RegisterEndGameTemplates must
  // have run by then, because the row is made from its key.
  banner->rowTemplate = platform::Templates::Instantiate<HudEndGameRosterRow>(kRowKey, rows.transform());
}

}  // namespace

void BuildEndGamePanels(HudCanvas canvas, GameObject& root) {
  if (canvas == HudCanvas::EndGameBannerElementsCanvas) BuildPanels(root);
}

void RegisterEndGameTemplates() { platform::Templates::Register(kRowKey, BuildRow); }
