#pragma once
// The colours of the templates we build in code: one value per role, so panels, rows and
// buttons look alike from one screen to the next. A template picks the role it plays, never a
// number of its own.

#include "platform/core/Math.h"

namespace UiPalette {

// The dark ground of panels, popups, menus and dialogs.
inline constexpr platform::Color Panel{0.12f, 0.12f, 0.16f, 0.96f};
// A row, stripe or inset drawn on a panel.
inline constexpr platform::Color Row{0.2f, 0.2f, 0.24f, 1};
// Buttons, controls and the highlight of a chosen entry.
inline constexpr platform::Color Button{0.28f, 0.42f, 0.70f, 1};
// Text fields.
inline constexpr platform::Color Field{0.92f, 0.92f, 0.92f, 1};
// Close buttons.
inline constexpr platform::Color Close{0.55f, 0.20f, 0.20f, 1};
// Markers: a splat on a chosen option, the line above the banned entries.
inline constexpr platform::Color Warning{0.75f, 0.18f, 0.18f, 1};
// Text on a panel, and the quieter text of captions, hints and the dead.
inline constexpr platform::Color Text{0.95f, 0.95f, 0.95f, 1};
inline constexpr platform::Color TextDim{0.66f, 0.66f, 0.70f, 1};
// The gold line of frames and dividers.
inline constexpr platform::Color Frame{0.78f, 0.64f, 0.36f, 1};
// The game scene's dusk behind the panels, from its top to its bottom: darker than the panels
// and bluer at the top, so a panel stands out from it at every height.
inline constexpr platform::Color BackdropTop{0.07f, 0.08f, 0.16f, 1};
inline constexpr platform::Color BackdropBottom{0.03f, 0.03f, 0.06f, 1};
// What a popup dims the screen under it with.
inline constexpr platform::Color Dim{0, 0, 0, 0.55f};
// The factions, as their names read in the chat and on the cards: the town, the coven and
// the lone roles between them.
inline constexpr platform::Color Town{0.02f, 0.88f, 0.05f, 1};
inline constexpr platform::Color Coven{0.71f, 0.27f, 1.0f, 1};
inline constexpr platform::Color Neutral{0.58f, 0.59f, 0.59f, 1};
// Gold: the day, pips and other small accents.
inline constexpr platform::Color Accent{0.98f, 0.80f, 0.30f, 1};
// The night's blue.
inline constexpr platform::Color Night{0.35f, 0.40f, 0.75f, 1};
// The role's own special-ability button.
inline constexpr platform::Color AbilityButton{0.55f, 0.32f, 0.62f, 1};
// The chat window's purple ground and the paper its input sits on.
inline constexpr platform::Color ChatPanel{0.2f, 0.14f, 0.28f, 0.95f};
inline constexpr platform::Color Parchment{0.93f, 0.89f, 0.78f, 1};
// Writing on parchment and on the light fields.
inline constexpr platform::Color Ink{0.12f, 0.1f, 0.08f, 1};

}  // namespace UiPalette
