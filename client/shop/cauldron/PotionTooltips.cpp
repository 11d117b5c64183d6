/*
 * Builds a child object under a potion that pairs a box collider with a tooltip trigger, so the
 * caller can switch the tooltip through the collider.
 */
#include "client/shop/cauldron/PotionTooltips.h"

#include "client/ui/Tooltips.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Physics.h"

platform::BoxCollider* AddPotionTooltip(platform::Transform& potion, const char* name, const char* key) {
  platform::GameObject& object = platform::GameObject::Create(name, potion);
  // Round the bottle, as the potion's own use collider is.
  object.transform()->SetLocalPosition({0, 0.4f, 0});
  auto* collider = object.AddComponent<platform::BoxCollider>();
  collider->size = {0.6f, 0.9f, 0.6f};
  // Disabled before the trigger is attached.
  collider->SetEnabled(false);
  object.AddComponent<TooltipColliderTrigger>()->LookupKey = key;
  return collider;
}
