/*
 * Gives a character's sprites one tinted material, a sorting layer and a facing. Start picks the
 * normal or ghost template, instantiates it, collects the renderers and only then registers for
 * depth sorting. Update keeps refreshing the position that sorting reads, and SetLayer passes a
 * layer on to the collected renderers. Facing works apart from this, through the sign of the x
 * scale.
 */
#include "client/world/presentation/CharacterSpriteMaterial.h"

#include <cmath>

#include "client/game/CameraService.h"
#include "client/world/TownServices.h"
#include "client/world/art/FigureArt.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/WorldRenderers.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Camera.h"

namespace {

// The characters' two template materials. Sprites blend, so that their drawing order is the
// sorting layers' and not the depth buffer's among themselves.
std::shared_ptr<platform::render::Material> MakeTemplate(const char* name, platform::Color color) {
  auto material = std::make_shared<platform::render::Material>(name, platform::render::MaterialKind::Sprite);
  material->SetBlendMode(platform::render::BlendMode::Transparent);
  material->SetColor("_Color", color);
  return material;
}

}  // namespace

std::shared_ptr<platform::render::Material> CharacterSpriteMaterial::GetTemplateMaterial() const {
  // Both templates live as statics, so repeated calls return the same pointer and
  // SetTemplateMaterial can tell by comparison whether anything changed.
  static const auto normal = MakeTemplate("CharacterSprite", platform::Color::White());
  // Ghosts are the same figure, paler and see-through.
  static const auto ghost = MakeTemplate("CharacterGhostSprite", {0.85f, 0.9f, 1, 0.55f});
  return isGhost_ ? ghost : normal;
}

void CharacterSpriteMaterial::Start() {
  SetTemplateMaterial();
  RecordSortingPosition();
  CharacterLayering::AddLayerable(this);
  registered_ = true;
}

void CharacterSpriteMaterial::OnDestroy() {
  if (registered_) CharacterLayering::RemoveLayerable(this);
  registered_ = false;
}

void CharacterSpriteMaterial::SetTemplateMaterial() {
  std::shared_ptr<platform::render::Material> material = GetTemplateMaterial();
  // An unchanged template ends the call here, so the renderer list is not rebuilt either.
  if (material && material == templateMaterial) return;
  // Must be stored before SetColor below, which multiplies the tint with this template's colour.
  templateMaterial = material;
  if (material && createUniqueMaterialInstance) {
    spriteMaterial = platform::render::Material::Instantiate(*material);
    // A fresh instance carries only the template's colour, so the remembered tint is put on again.
    SetColor(whiteColor);
  }
  childRenderers.clear();
  std::vector<platform::render::SpriteRenderer*> renderers;
  gameObject()->GetComponentsInChildren(renderers, true);
  for (platform::render::SpriteRenderer* renderer : renderers) {
    if (spriteMaterial && createUniqueMaterialInstance) renderer->SetSharedMaterial(spriteMaterial);
    childRenderers.emplace_back(renderer);
  }
  // The renderer list is new, so a known layer is applied again; -1 means none has been given yet.
  if (sortingLayerID >= 0) SetLayer(sortingLayerID);
}

void CharacterSpriteMaterial::SetColor(platform::Color color) {
  whiteColor = color;
  // A figure drawn with meshes takes the same tint over its parts.
  if (auto* rig = GetComponent<FigureRig>()) rig->SetTint(color);
  // Before Start there is no material, but whiteColor keeps the tint and SetTemplateMaterial
  // applies it later.
  if (!spriteMaterial) return;
  spriteMaterial->SetColor(kColorProperty, color);
  // The renderer's sprite colour multiplies with the material's own.
  const platform::Color base = templateMaterial ? templateMaterial->color() : platform::Color::White();
  // Starts from the template's colour, not the instance's current one, so repeated calls do not
  // darken the figure step by step. A base alpha of 0.55 with a tint alpha of 0.5 gives 0.275.
  spriteMaterial->SetColor("_Color", {base.r * color.r, base.g * color.g, base.b * color.b, base.a * color.a});
}

void ApplySortingLayer(const std::vector<platform::Ref<platform::render::SpriteRenderer>>& renderers, int32_t id) {
  for (const auto& ref : renderers) {
    platform::render::SpriteRenderer* renderer = ref.Get();
    if (!renderer) continue;
    renderer->SetSortingLayerID(id);
    // Only order 0 is lifted; renderers with other orders keep them.
    if (renderer->sortingOrder() == 0) renderer->SetSortingOrder(1);
  }
}

void CharacterSpriteMaterial::SetLayer(int32_t id) {
  sortingLayerID = id;
  ApplySortingLayer(childRenderers, id);
}

void CharacterSpriteMaterial::RecordSortingPosition() { cachedSortingPosition = transform()->position(); }

void CharacterSpriteMaterial::CheckFlipSprite(platform::Vector3 moved) {
  // The limit is a squared length: at 0.02, a move of 0.1 units (0.01) is ignored and one of 0.2
  // (0.04) counts.
  if (platform::Vector3::Dot(moved, moved) < flipMoveSqrThreshhold) return;
  const platform::Camera* camera = Town().Camera().mainCamera.Get();
  const platform::Vector3 right = camera ? camera->transform()->right() : platform::Vector3::Right();
  const float across = platform::Vector3::Dot(moved, right);
  if (std::fabs(across) > 0.0001f) SetFacing(across >= 0);
}

void CharacterSpriteMaterial::SetFacing(bool faceRight) {
  // The scale is recorded once, at the first facing, and later facings are built from it. A start
  // scale of (1.5, 2, 1) becomes (-1.5, 2, 1) facing left, and scale changes made in between are
  // overwritten.
  if (!scaleRecorded_) {
    startScale = transform()->localScale();
    scaleRecorded_ = true;
  }
  const float x = std::fabs(startScale.x);
  transform()->SetLocalScale({faceRight ? x : -x, startScale.y, startScale.z});
}

// At x = -3 the figure faces right, at x = 4 left, and exactly on the line right.
void CharacterSpriteMaterial::FaceTheMiddle() { SetFacing(transform()->position().x <= 0); }

void CharacterReticleBase::EnableReticle(bool enabled) {
  if (platform::Animator* a = animator.Get()) a->SetInteger("State", enabled ? 1 : 0);
}

bool CharacterReticleBase::IsReticleEnabled() const {
  const platform::Animator* a = animator.Get();
  // The animator holds the only record of the state, so a reticle without one reads as off.
  return a && a->GetInteger("State") == 1;
}
