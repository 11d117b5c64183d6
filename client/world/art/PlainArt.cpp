/*
 * Makes flat coloured quads that share one white texture. A call for a quad builds an object under
 * its parent, gives it a sprite of the asked size, and leaves the colour to the renderer's tint.
 */
#include "client/world/art/PlainArt.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/WorldRenderers.h"
#include "platform/ui/Graphic.h"

std::shared_ptr<platform::Sprite> PlainSprite(const std::string& name, platform::Vector2 size) {
  // Built on the first call and kept for the program's life. With all four channels at 255,
  // multiplying by a tint yields the tint itself, alpha included.
  static const std::shared_ptr<platform::UiTexture> white = [] {
    auto texture = std::make_shared<platform::UiTexture>(platform::UiTexture::InMemory(2, 2, platform::UiTexture::Format::RGBA8));
    for (auto& byte : texture->mutablePixels()) byte = 255;
    return texture;
  }();
  return platform::Sprite::Create(name, size, white);
}

platform::render::SpriteRenderer& PlainQuad(platform::Transform& parent, const std::string& name, platform::Vector2 size,
                                            platform::Vector3 at, platform::Color color, bool lying, int order) {
  auto& part = platform::GameObject::Create(name, parent);
  part.transform()->SetLocalPosition(at);
  if (lying) part.transform()->SetLocalRotation(platform::Quaternion::Euler(90, 0, 0));
  auto* renderer = part.AddComponent<platform::render::SpriteRenderer>();
  renderer->SetSprite(PlainSprite(name, size));
  // The pivot is a fraction of the sprite's size: y 0 stands an upright quad on `at`, y 0.5
  // centres a lying one there.
  renderer->SetPivot({0.5f, lying ? 0.5f : 0});
  renderer->SetColor(color);
  renderer->SetSortingOrder(order);
  return *renderer;
}
