#include "client/ui/HudLayout.h"

#include <algorithm>
#include <array>

#include "client/ui/LayoutAudit.h"
#include "client/ui/PopupDim.h"
#include "client/ui/UiStyle.h"
#include "platform/core/PlatformLog.h"
#include "platform/input/InputSource.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace HudLayout {

namespace {

using UiStyle::Space::Edge;
using UiStyle::Space::Gap;
using H = Hold;

// The columns, in canvas units: on the left the player list (496 x 656) over the own name and
// the role card (336 x 256); on the right the role list over the graveyard (368 x 720), or the
// lobby's options; in the centre, from the top, the clock and timer, the phase title, the stage
// a phase puts up (the names, the trial), and from the bottom the dock, the chat box and the
// chat window. The centre column's middle lies right of the canvas's middle by half the
// difference of the side columns.
constexpr float kScale = kPanelScale;
constexpr float kLeftColumn = 620 * kScale;
constexpr float kRightColumn = 460 * kScale;
constexpr float kMiddle = (kLeftColumn - kRightColumn) / 2;            // 64
constexpr float kButtonsAbove = 40 * kScale;                           // the lists' buttons over their top
constexpr float kTopRow = 120 * kScale;                                // the clock
constexpr float kTitleTop = Edge + kTopRow + Gap;                      // 120
constexpr float kStageTop = kTitleTop + 100 * kScale + Gap;            // 208
constexpr float kDockHeight = 96 * kScale;
constexpr float kChatBoxBottom = Edge + kDockHeight + Gap;             // 101
constexpr float kChatBottom = kChatBoxBottom + 56 * kScale + Gap;      // 154
constexpr float kCardHeight = 320 * kScale;
constexpr float kNameBottom = Edge + kCardHeight + Gap;                // 280
constexpr float kRoleListHeight = 540;                                 // of the right column's 900

constexpr Place kTimer[] = {
    {"HudTimeChangePanel", H::Top, {kMiddle - 130, Edge}, {}, kScale},
    {"HudTimerPanel", H::Top, {kMiddle + 130, Edge}, {300, 100}, kScale},
};
constexpr Place kHeader[] = {
    {"HeaderAnnouncements", H::Top, {kMiddle, kTitleTop}, {680, 100}, kScale},
};
constexpr Place kPickNames[] = {
    {"PickNamesPanel", H::Top, {kMiddle, kStageTop}, {}, kScale},
};
constexpr Place kTrial[] = {
    // A canvas-sized holder whose parts sit in its upper middle: they come under the title.
    {"TrialPanel", H::Center, {kMiddle, -40}, {}, kScale},
};
// The judgment's buttons in the right column's foot, under the graveyard: the trial's camera
// keeps the juror in the screen's middle and the defendant on the gallows a few steps from
// them, so the centre column's stage is where the defendant stands, whatever the juror's place
// in the crowd. The right column starts farther than that from the middle at every landscape
// shape, and its foot is free below the lists; the frame is cut to the buttons' width, so that
// what it reaches past the column's edge stays clear of the chat window and the dock.
constexpr Place kJudgment[] = {
    {"HudJudgmentPanel", H::BottomRight, {Edge, Edge}, {520, 120}, kScale},
};
constexpr Place kChat[] = {
    {"PooledChatPanel", H::Bottom, {kMiddle, kChatBottom}, {720, 520}, kScale},
    {"ChatPanel", H::Bottom, {kMiddle, kChatBottom}, {720, 520}, kScale},
    {"ChatInputPanel", H::Bottom, {kMiddle, kChatBoxBottom}, {}, kScale},
};
constexpr Place kDock[] = {
    {"HudDockPanel", H::Bottom, {kMiddle, Edge}, {}, kScale},
};
constexpr Place kPersistent[] = {
    // The dealt role, in the middle of the centre column while the roles are revealed.
    {"RoleRevealPanel", H::Center, {kMiddle, 0}, {}, kScale},
};
constexpr Place kRoleCard[] = {
    {"HudNametagController", H::BottomLeft, {Edge, kNameBottom}, {420, 40}, kScale},
    {"RoleCardElementsPanel", H::BottomLeft, {Edge, Edge}, {}, kScale},
    {"MaximizeCardButton", H::BottomLeft, {Edge + 6, Edge + 6}, {}, kScale},
};
constexpr Place kAbilityMenu[] = {
    {"AbilityMenuElementsPanel", H::TopLeft, {Edge, Edge + kButtonsAbove}, {}, kScale},
    {"Maximize", H::TopLeft, {Edge + Gap, Edge}, {}, kScale},
    {"TwitchFeed", H::TopLeft, {Edge + 200, Edge}, {}, kScale},
};
constexpr Place kRoleListAndGraveyard[] = {
    {"RoleListAndGraveyardPanel", H::TopRight, {Edge, Edge + kButtonsAbove}, {}, kScale},
    {"HudGraveyardPanel", H::TopRight, {Edge, Edge + kButtonsAbove + (kRoleListHeight + Gap) * kScale}, {}, kScale},
};
constexpr Place kLobbyRoleDeck[] = {
    {"GameOptions", H::TopRight, {Edge, Edge}, {}, kScale},
    {"HostOptionsPanel", H::BottomLeft, {Edge, Edge}, {}, kScale},
    {"GameModeTips", H::TopLeft, {Edge, Edge}, {}, kScale},
};
constexpr Place kLobbyInfo[] = {
    {"LobbyInfoPanel", H::Top, {kMiddle, Edge}, {}, 0.7f},
    {"LobbyInfoClassicPanel", H::Top, {kMiddle, Edge}, {}, 0.7f},
};
constexpr Place kLobbyTimer[] = {
    {"LobbyTimer", H::Top, {kMiddle, Edge + 140 + Gap}, {}, kScale},
};
// The editors a player opens to write in, over the middle of the centre column.
constexpr Place kLastWill[] = {
    {"LastWillPanel", H::Center, {kMiddle, 0}, {}, kScale},
};
constexpr Place kDeathNote[] = {
    {"DeathNotePanel", H::Center, {kMiddle, 0}, {}, kScale},
};
constexpr Place kNotepad[] = {
    {"NotepadPanel", H::Center, {kMiddle, 0}, {}, kScale},
};
// The results: the winners and the way home at the top of the centre column, over the chat;
// every seat's role in the left column.
constexpr Place kEndGame[] = {
    {"HudEndGamePanel", H::Top, {kMiddle, Edge}, {}, kScale},
    {"EndGameRosterPanel", H::TopLeft, {Edge, Edge}, {}, kScale},
};
constexpr Place kPlayerList[] = {
    {"PlayerListPanel", H::TopLeft, {Edge, Edge}, {}, kScale},
};

// Canvases whose panels cover the others by design: the developer's readouts, and the will,
// notes and death note a player opens to write in.
constexpr HudCanvas kOverlayCanvases[] = {HudCanvas::DebugElementsCanvas, HudCanvas::DevElementsCanvas,
                                          HudCanvas::LastWillElementsCanvas, HudCanvas::NotepadElementsCanvas,
                                          HudCanvas::DeathNoteElementsCanvas};

// Canvases whose popups cover the screen: they open over a dimmed screen that takes the clicks
// beside them. The player popup closes itself on a press beside it; the keyword menu has no such
// close, so a click on its dim closes it. The role-list popup stays undimmed: the role cards a
// player opens from its rows come up beside it on the canvas below, and must stay in reach.
constexpr HudCanvas kDimmedCanvases[] = {HudCanvas::ReportPlayerPopupElementsCanvas, HudCanvas::RoleCardPopupElementsCanvas,
                                         HudCanvas::GameModifierPopupElementsCanvas, HudCanvas::PlayerPopupElementsCanvas,
                                         HudCanvas::KeywordMenuPopupElementsCanvas};
constexpr HudCanvas kDimClosesCanvases[] = {HudCanvas::KeywordMenuPopupElementsCanvas};

// The editors cover the panels of the phase, so they draw above the canvases listed before them
// (the chat, the clock, the lists) over a dim of their own; the canvases listed after them (the
// popups and menus an editor opens, the tooltips) stay above them.
constexpr HudCanvas kEditorCanvases[] = {HudCanvas::LastWillElementsCanvas, HudCanvas::DeathNoteElementsCanvas,
                                         HudCanvas::NotepadElementsCanvas};
constexpr int32_t kEditorOrder = 1;
constexpr int32_t kAboveEditorsOrder = 2;

int32_t SortingOrderOf(HudCanvas canvas) {
  if (std::ranges::find(kEditorCanvases, canvas) != std::end(kEditorCanvases)) return kEditorOrder;
  const HudCanvas last = *std::ranges::max_element(kEditorCanvases);
  return canvas > last ? kAboveEditorsOrder : 0;
}

platform::Vector2 HoldPoint(Hold hold) {
  static constexpr std::array<platform::Vector2, 9> points{{{0, 1}, {0.5f, 1}, {1, 1}, {0, 0.5f}, {0.5f, 0.5f}, {1, 0.5f},
                                                           {0, 0}, {0.5f, 0}, {1, 0}}};
  return points[static_cast<size_t>(hold)];
}

}  // namespace

std::span<const Place> PlacesOf(HudCanvas canvas) {
  switch (canvas) {
    case HudCanvas::TimerElementsCanvas: return kTimer;
    case HudCanvas::HeaderElementsCanvas: return kHeader;
    case HudCanvas::PickNamesCanvas: return kPickNames;
    case HudCanvas::TrialElementsCanvas: return kTrial;
    case HudCanvas::JudgmentElementsCanvas: return kJudgment;
    case HudCanvas::PooledChatElementsCanvas:
    case HudCanvas::ChatElementsCanvas: return kChat;
    case HudCanvas::DockElementsCanvas: return kDock;
    case HudCanvas::PersistentElementsCanvas: return kPersistent;
    case HudCanvas::RoleCardElementsCanvas: return kRoleCard;
    case HudCanvas::AbilityMenuCanvas: return kAbilityMenu;
    case HudCanvas::RoleListAndGraveyardElementsCanvas: return kRoleListAndGraveyard;
    case HudCanvas::LobbyRoleDeckElementsCanvas: return kLobbyRoleDeck;
    case HudCanvas::LobbyClassicElementsCanvas:
    case HudCanvas::LobbyInfoElementsCanvas: return kLobbyInfo;
    case HudCanvas::LobbyTimerElementsCanvas: return kLobbyTimer;
    case HudCanvas::PlayerListElementsCanvas: return kPlayerList;
    case HudCanvas::LastWillElementsCanvas: return kLastWill;
    case HudCanvas::DeathNoteElementsCanvas: return kDeathNote;
    case HudCanvas::NotepadElementsCanvas: return kNotepad;
    case HudCanvas::EndGameBannerElementsCanvas: return kEndGame;
    default: return {};
  }
}

void ApplyPlace(const Place& place, platform::GameObject& panel, const SafeInsets& insets) {
  auto* rect = panel.GetComponent<platform::RectTransform>();
  if (!rect) {
    platform::PlatformLog(platform::LogLevel::Warning, "The panel " + panel.name() + " has no rect to place");
    return;
  }
  const platform::Vector2 at = HoldPoint(place.hold);
  if (place.size.x > 0 && place.size.y > 0) rect->SetSizeDelta(place.size);
  rect->SetAnchorMin(at);
  rect->SetAnchorMax(at);
  rect->SetPivot(at);
  // Inward from a held edge, along from the middle of a held middle.
  const float x = at.x == 1 ? -(place.inset.x + insets.right) : at.x == 0 ? place.inset.x + insets.left : place.inset.x;
  const float y = at.y == 1 ? -(place.inset.y + insets.top) : at.y == 0 ? place.inset.y + insets.bottom : place.inset.y;
  rect->SetAnchoredPosition({x, y});
  rect->SetLocalScale({place.scale, place.scale, 1});
}

void ApplyHudLayout(HudCanvas canvas, platform::GameObject& root) {
  for (HudCanvas overlay : kOverlayCanvases)
    if (overlay == canvas) root.AddComponent<LayoutOverlay>();
  for (HudCanvas dimmed : kDimmedCanvases)
    if (dimmed == canvas) PopupDim::AddTo(root, std::ranges::find(kDimClosesCanvases, canvas) != std::end(kDimClosesCanvases));
  for (HudCanvas editor : kEditorCanvases)
    if (editor == canvas) PopupDim::AddTo(root, false, true);
  if (auto* own = root.GetComponent<platform::Canvas>()) own->SetSortingOrder(SortingOrderOf(canvas));
  platform::Transform* transform = root.transform();
  HudSafeArea* safeArea = nullptr;
  for (const Place& place : PlacesOf(canvas))
    for (int i = 0; i < transform->childCount(); ++i) {
      platform::GameObject* child = transform->GetChild(i)->gameObject();
      if (child->name() != place.panel) continue;
      ApplyPlace(place, *child);
      if (!safeArea) safeArea = root.AddComponent<HudSafeArea>();
      safeArea->placed.push_back({child, place});
    }
}

SafeInsets HudSafeArea::CurrentInsets() const {
  const auto& in = platform::input::CurrentInput();
  const platform::input::ScreenRect area = in.SafeArea();
  const auto width = static_cast<float>(in.ScreenWidth()), height = static_cast<float>(in.ScreenHeight());
  if (area.width <= 0 || area.height <= 0 || width <= 0 || height <= 0) return {};
  auto* canvas = GetComponent<platform::Canvas>();
  const float factor = canvas ? canvas->scaleFactor() : 1;
  auto units = [factor](float px) { return std::max(px, 0.0f) / factor; };
  return {units(area.x), units(area.y), units(width - area.x - area.width), units(height - area.yMax())};
}

void HudSafeArea::Refresh() {
  const SafeInsets insets = CurrentInsets();
  if (placedOnce_ && insets == applied_) return;
  applied_ = insets, placedOnce_ = true;
  for (const Placed& p : placed)
    if (p.panel) ApplyPlace(p.place, *p.panel, insets);
}

}  // namespace HudLayout
