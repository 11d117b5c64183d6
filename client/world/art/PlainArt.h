#pragma once
// The placeholder art of the town: plain quads tinted by their renderers. Every one draws the
// same small white texture, so no atlas entry is needed (and none is looked up by name).

#include <memory>
#include <string>

#include "platform/core/Math.h"

namespace platform {
class Sprite;
class Transform;
namespace render {
class SpriteRenderer;
}
}  // namespace platform

// A plain white sprite of `size` that its renderer tints: the placeholder art's one texture.
std::shared_ptr<platform::Sprite> PlainSprite(const std::string& name, platform::Vector2 size);

// A quad of one colour named `name` under `parent` at `at`: upright with its pivot at its
// bottom edge, or (`lying`) flat on the ground around its middle. Sizes are in sprite pixels, a
// hundred to the world unit; `order` sorts it among the quads around it.
platform::render::SpriteRenderer& PlainQuad(platform::Transform& parent, const std::string& name, platform::Vector2 size,
                                            platform::Vector3 at, platform::Color color, bool lying = false,
                                            int order = 0);
