#pragma once
// Where the cauldron's potions carry their two hover tooltips: why a potion cannot be used (not
// yet, or used already). Each is a collider of its own around the bottle, off until the potion's
// state switches it on, with a TooltipColliderTrigger that shows its text while the pointer's
// ray through the scene camera meets it (on a desktop; a phone shows no tooltips).

namespace platform {
class BoxCollider;
class Transform;
}  // namespace platform

// The tooltip object `name` under the potion, showing the text of `key`; its collider, off.
platform::BoxCollider* AddPotionTooltip(platform::Transform& potion, const char* name, const char* key);
