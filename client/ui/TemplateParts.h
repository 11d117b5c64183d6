#pragma once
// The small pieces our placeholder templates are made of: a rectangle child at a place, a
// label on one, a coloured panel. Every template builder of the client draws from these, so the
// placeholder art stays one style.

#include "client/ui/UiStyle.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/ui/LayoutGroups.h"
#include "platform/ui/UiElements.h"

namespace platform {
class Dropdown;
}

namespace platform {
class CanvasScaler;
}

namespace TemplateParts {

inline constexpr platform::Color kText = UiPalette::Text;

// A screen canvas on `root` drawn at `sortingOrder`: its rect the reference resolution, scaled
// with the screen and expanded to the window's shape. The scaler comes back for a canvas that
// sets more of it.
platform::CanvasScaler& ReferenceCanvas(platform::GameObject& root, int32_t sortingOrder = 0);
// A child of `parent` with a rectangle of `size` at `position` from its anchor.
platform::GameObject& Child(platform::GameObject& parent, const char* name, platform::Vector2 position,
                            platform::Vector2 size);
// A rich-text label in the text colour at body size on a new child.
platform::TextLabel* Label(platform::GameObject& parent, const char* name, platform::Vector2 position,
                           platform::Vector2 size);
// The same, aligned.
platform::TextLabel* Label(platform::GameObject& parent, const char* name, platform::Vector2 position,
                           platform::Vector2 size, platform::TextAnchor alignment);
// A one-line label for a name a player chose: it never wraps, and a name too long for it ends
// with an ellipsis instead of running past the rect.
platform::TextLabel* NameLabel(platform::GameObject& parent, const char* name, platform::Vector2 position,
                               platform::Vector2 size);
// The hidden list a drop-down on `body` (of `size`) opens under it, `listHeight` tall, with its
// scroll view and content, handed to `dropdown` as its template.
void DropdownList(platform::GameObject& body, platform::Dropdown& dropdown, platform::Vector2 size, float listHeight);
// A child with an image of `color` behind it: framed (Frame) when the colour is a palette
// ground that has a frame sprite.
platform::GameObject& Panel(platform::GameObject& parent, const char* name, platform::Vector2 position,
                            platform::Vector2 size, platform::Color color);
// A vertical layout group on `object` whose rows keep their own height, spaced by `spacing`
// from the top down: a list of a few rows stays a list, not rows stretched over the whole rect.
platform::VerticalLayoutGroup& RowColumn(platform::GameObject& object, float spacing = UiStyle::Space::Row);
// Gives `image` the nine-sliced frame of a palette ground (panels, the chat, buttons, close
// buttons) when the sprite source has one; any other colour, or no art, stays a plain colour.
void Frame(platform::Image& image, platform::Color color);

}  // namespace TemplateParts
