/*
 * Builds the picture behind the role card from a registered template and passes the role and tint
 * on to it. The template's root holds the view, the tinted backdrop and the RolecardBackground; a
 * child frame holds the figure. SetRole and SetColor arrive at the view, which forwards them to
 * the RolecardBackground, and SwapWithSilhouette replaces the picture inside the frame.
 */
#include "client/world/RolecardBackgroundView.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/ui/RectTransform.h"

namespace {

// The card's picture frame, where the flat card background stood before.
constexpr platform::Vector2 kFrameSize{120, 200};
constexpr platform::Vector2 kFramePosition{140, 20};

void BuildRolecardBackground(platform::GameObject& root) {
  auto* rect = root.AddComponent<platform::RectTransform>();
  rect->SetSizeDelta(kFrameSize);
  rect->SetAnchoredPosition(kFramePosition);
  auto* view = root.AddComponent<RolecardBackgroundView>();
  auto* backdrop = root.AddComponent<platform::Image>();
  backdrop->SetSprite(platform::Sprite::Create("RoleCard/Face", kFrameSize));
  backdrop->SetType(platform::Image::Type::Sliced);
  backdrop->SetRaycastTarget(false);
  view->backdrop = backdrop;
  platform::GameObject& figureFrame = platform::GameObject::Create("CharacterWrapper", *root.transform());
  auto* frame = figureFrame.AddComponent<platform::RectTransform>();
  // SwapWithSilhouette reads this size back, so a silhouette gets the same 120 by 200 box as the
  // backdrop.
  frame->SetSizeDelta(kFrameSize);
  auto* background = root.AddComponent<RolecardBackground>();
  background->characterWrapper = figureFrame.AddComponent<RolecardFigure>();
  view->background = background;
}

}  // namespace

platform::GameObject* RolecardFigure::SwapWithSilhouette(int32_t silhouetteId, bool /*shouldUseLayering*/) {
  // The reference is empty on the first swap; later the previous figure goes first, so silhouettes
  // don't pile up in the frame.
  if (platform::GameObject* old = figure_.Get()) platform::Object::Destroy(old);
  const auto* frame = dynamic_cast<const platform::RectTransform*>(transform());
  const platform::Vector2 size = frame ? frame->sizeDelta() : platform::Vector2{120, 200};
  platform::GameObject& figure = platform::GameObject::Create("Silhouette " + std::to_string(silhouetteId), *transform());
  figure.AddComponent<platform::RectTransform>()->SetSizeDelta(size);
  auto* image = figure.AddComponent<platform::Image>();
  // The silhouette id is read as a Role number, and the role's name completes the sprite key.
  const std::string role(RoleName(static_cast<Role>(silhouetteId)));
  image->SetSprite(platform::Sprite::Create("Silhouette/" + role, size));
  image->SetPreserveAspect(true);
  image->SetRaycastTarget(false);
  figure_ = &figure;
  return &figure;
}

void RolecardBackgroundView::SetRole(Role role) {
  if (RolecardBackground* card = background.Get()) card->SetRole(static_cast<int32_t>(role));
}

void RolecardBackgroundView::SetColor(platform::Color color) {
  // The caller's alpha is replaced for the backdrop only; the card background below receives the
  // colour unchanged.
  if (platform::Image* image = backdrop.Get()) image->SetColor({color.r, color.g, color.b, kBackdropAlpha});
  if (RolecardBackground* card = background.Get()) card->SetColor(color);
}

void RegisterRolecardBackgroundTemplate() { platform::Templates::Register(kRolecardBackgroundTemplate, BuildRolecardBackground); }
