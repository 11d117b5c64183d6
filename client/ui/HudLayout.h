#pragma once
// Where the game scene's panels sit: one table per canvas, each row a top-level panel of that
// canvas by name, the corner or edge of the canvas it holds on to, how far in from there, and
// its size and scale when the layout sets them. The canvases scale from the phone's 1600 x 1200
// reference and expand to the window's shape, so a canvas is at least 1600 x 1200 units (a
// landscape window is wider, never shorter) unless the window is too small to read it at that
// size (kReadableScaleFloor). The tables are made for that: a left column (the
// player list over the role card), a centre column (the clock and phase title over the stage a
// phase puts up, the chat window, the chat box and the dock), and a right column (the role list
// over the graveyard, or the lobby's options).
//
// The builders make their panels as they like; the canvas template places them by the table
// after they are built (ApplyHudLayout), so no position of a panel is written anywhere else.

#include <span>
#include <vector>
#include <string_view>

#include "client/ui/GameCanvasTable.h"
#include "client/ui/UiStyle.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/Math.h"

namespace HudLayout {

// Every panel of the tables draws at this scale, so that a body text reads the same size on
// every panel.
inline constexpr float kPanelScale = 0.8f;
// The least scale factor of the game canvases: a body text on a panel keeps its fewest pixels
// (UiStyle.h) in a small window, where the canvas then has fewer units than its reference. The
// tables fit a canvas of 1024 units' height, what a 1024 x 640 window gets.
inline constexpr float kReadableScaleFloor = UiStyle::Type::MinBodyPixels / (UiStyle::Type::Body * kPanelScale);

enum class Hold : uint8_t { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

struct Place {
  std::string_view panel;
  Hold hold;
  // Units in from the edges held (x from the left or right one, y from the bottom or top one);
  // along an edge's middle, the offset from that middle.
  platform::Vector2 inset{};
  // The panel's size; zero keeps what its builder gave.
  platform::Vector2 size{};
  float scale = 1;
};

// The canvas's table (empty: the canvas places nothing).
std::span<const Place> PlacesOf(HudCanvas canvas);
// Places the top-level panels of a canvas `root` by its table; a row whose panel the canvas
// does not have is passed over (a panel the game mode leaves out). Marks the overlay canvases
// and gives the dialog canvases their dim (PopupDim.h).
void ApplyHudLayout(HudCanvas canvas, platform::GameObject& root);
// How far the safe area lies in from each edge of the screen, in canvas units.
struct SafeInsets {
  float left = 0, bottom = 0, right = 0, top = 0;
  friend bool operator==(const SafeInsets&, const SafeInsets&) = default;
};
// One row applied to one object, its held edges moved in by the insets.
void ApplyPlace(const Place& place, platform::GameObject& panel, const SafeInsets& insets = {});

// Keeps the placed panels of its canvas inside the screen's safe area (notches, rounded
// corners): whenever the area or the canvas's scale changes, each panel is placed again with
// the edges it holds moved in by the part of the screen the area leaves out.
class HudSafeArea final : public platform::Component {
 public:
  void LateUpdate() override { Refresh(); }
  void Refresh();
  // The insets of the current screen in the canvas's units (zero while the area is unknown).
  SafeInsets CurrentInsets() const;

  struct Placed {
    platform::Ref<platform::GameObject> panel;
    Place place;
  };
  std::vector<Placed> placed;

 private:
  SafeInsets applied_{};
  bool placedOnce_ = false;
};

}  // namespace HudLayout
