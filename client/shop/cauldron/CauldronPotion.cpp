/*
 * Drives the potions and their shelf from two inputs: the cauldron's camera view and the state
 * given to each potion. Together these decide which colliders are on, and so what the pointer can
 * reach. A press on an active potion only raises OnInteract, and a press on the shelf only changes
 * the camera view, to which initialized potions react through their subscription. Outlines are
 * switched by swapping a material slot found by name.
 */
#include "client/shop/cauldron/CauldronPotion.h"

#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"
#include "client/shell/account/HomeUserService.h"

using platform::render::Material;

namespace {

HomeCauldronService& Cauldron() { return Service::Home().Cauldron(); }

void SetColliderOn(const platform::Ref<platform::Collider>& collider, bool on) {
  if (platform::Collider* c = collider.Get()) c->SetEnabled(on);
}

// Matches by substring, so a slot named "Glow (Instance)" still matches an outline named "Glow".
// An empty outline name is refused because find would report it in every string.
bool NameHas(const std::shared_ptr<Material>& slot, const std::shared_ptr<Material>& outline) {
  return slot && outline && !outline->name().empty() && slot->name().find(outline->name()) != std::string::npos;
}

}  // namespace

namespace CauldronOutline {

void SetOutlineTo(platform::GameObject* parent, const std::shared_ptr<Material>& material, const std::shared_ptr<Material>& interactable,
                  const std::shared_ptr<Material>& defaultOutline) {
  if (!parent) return;
  std::vector<platform::render::MeshRenderer*> renderers;
  parent->GetComponentsInChildren(renderers);
  for (platform::render::MeshRenderer* renderer : renderers) {
    if (!renderer->enabled()) continue;
    std::vector<std::shared_ptr<Material>> slots = renderer->sharedMaterials();
    for (auto& slot : slots) {
      if (!NameHas(slot, interactable) && !NameHas(slot, defaultOutline)) continue;
      slot = material;
      // Only the first matching slot is replaced. The loop must end here, since the vector it
      // walks has just been moved from.
      renderer->SetSharedMaterials(std::move(slots));
      break;
    }
  }
}

}  // namespace CauldronOutline

// ---- a potion

void CauldronPotionController::Init() {
  // view_ keeps the subscription, whose handler passes each new view to SetView.
  view_ = Cauldron().cameraType.OnChanged.Subscribe([this](const CauldronCameraType& view) { HandleOnViewChanged(view); });
  SetView(CauldronCameraType::Default);
}

void CauldronPotionController::SetData(const PotionRenderData& data) {
  // A negative progress marks a potion type that is not a free one.
  FreePotionProgress = PotionRenderData::PotionTypeToFreeProgress(data.PotionType);
  IsFree = FreePotionProgress >= 0;
  PotionBucketID = data.PotionBucketID;
}

// An idle potion keeps its collider on in the potions view; OnPointerDown is what limits use to
// the active one.
bool CauldronPotionController::UseColliderOn(CauldronCameraType view) const {
  return view == CauldronCameraType::Potions && _potionState != PotionState::Disabled;
}

void CauldronPotionController::SetPotionState(PotionState state) {
  // A potion built without its use collider is scenery.
  if (!_interactTrigger) return;
  const CauldronCameraType view = Cauldron().cameraType.Get();
  platform::Animator* anim = animator.Get();
  platform::render::ParticleSystem* particles = _particles.Get();
  switch (state) {
    case PotionState::Active:
    case PotionState::Idle:
      if (anim) anim->SetBool("CurrentPotion", state == PotionState::Active), anim->SetBool("Disabled", false);
      if (particles) particles->SetRateOverTime(state == PotionState::Active ? kActiveEmissionRate : 0);
      // Tests the view directly because _potionState still holds the old state at this point, and
      // UseColliderOn would read that.
      SetColliderOn(_interactTrigger, view == CauldronCameraType::Potions);
      SetColliderOn(_tooltipHoverUnavailable, false);
      SetColliderOn(_tooltipHoverPotionUsed, false);
      break;
    case PotionState::Disabled: {
      if (anim) anim->SetBool("CurrentPotion", false), anim->SetBool("Disabled", true);
      if (particles) particles->SetRateOverTime(0);
      SetColliderOn(_interactTrigger, false);
      // Today's potion (or a later one) while the brew is not available is "not yet"; an
      // earlier day's has been used.
      const bool notYet = FreePotionProgress >= Service::Home().UserService().CauldronStatus.Get().Progress;
      // With a user progress of 3, potions of progress 3 and 5 get the unavailable tooltip and one
      // of progress 2 gets the used tooltip. Exactly one of the two is switched on.
      SetColliderOn(_tooltipHoverUnavailable, notYet);
      SetColliderOn(_tooltipHoverPotionUsed, !notYet);
      break;
    }
  }
  _potionState = state;
}

void CauldronPotionController::SetView(CauldronCameraType view) { SetColliderOn(_interactTrigger, UseColliderOn(view)); }

void CauldronPotionController::DoInteract() {
  if (platform::Animator* anim = animator.Get()) anim->SetTrigger("Active");
}

void CauldronPotionController::HandleInteractTrigger() { OnInteract.Raise(*this); }

void CauldronPotionController::OnPointerEnter(platform::PointerEventData&) {
  // Idle potions show no highlight, while disabled ones do, although pressing them does nothing.
  if (_potionState != PotionState::Idle) SetOutlineTo(_interactableOutline);
}

void CauldronPotionController::OnPointerExit(platform::PointerEventData&) {
  if (_potionState != PotionState::Idle) SetOutlineTo(_defaultOutline);
}

void CauldronPotionController::OnPointerDown(platform::PointerEventData&) {
  if (_potionState == PotionState::Active) HandleInteractTrigger();
}

void CauldronPotionController::SetOutlineTo(const std::shared_ptr<Material>& material) {
  CauldronOutline::SetOutlineTo(_parentOfOutlinableObjects.Get(), material, _interactableOutline, _defaultOutline);
}

// Sent every frame so that changes to the three fields reach the renderers. A property block
// overrides values per renderer, so potions sharing a material can still look different.
void CauldronPotionController::Update() {
  _mpb.SetFloat("_Saturation", _saturation);
  _mpb.SetFloat("_Brightness", _brightness);
  _mpb.SetFloat("_Opacity", _opacity);
  for (const auto& target : _tintTargets)
    if (platform::render::Renderer* r = target.Get()) r->SetPropertyBlock(_mpb);
}

// ---- the shelf

void CauldronPotionRackController::OnPointerEnter(platform::PointerEventData&) { SetOutlineTo(interactableOutline); }

void CauldronPotionRackController::OnPointerExit(platform::PointerEventData&) { SetOutlineTo(defaultOutline); }

void CauldronPotionRackController::OnPointerDown(platform::PointerEventData&) {
  Cauldron().cameraType.ForceSet(CauldronCameraType::Potions);
  // Removes the highlight at the press itself, without waiting for the pointer to leave the shelf.
  SetOutlineTo(defaultOutline);
}

void CauldronPotionRackController::SetOutlineTo(const std::shared_ptr<Material>& material) {
  CauldronOutline::SetOutlineTo(topShelfParent.Get(), material, interactableOutline, defaultOutline);
  CauldronOutline::SetOutlineTo(bottomShelfParent.Get(), material, interactableOutline, defaultOutline);
}

void Cauldron3dPotion::OnValidate() {
  // Writes into the materials themselves, unlike the potion's property block, so everything that
  // uses them changes. Empty entries are skipped.
  for (const auto& material : TintTargets) {
    if (!material) continue;
    material->SetFloat("_Amount", Amount);
    material->SetFloat("_Bright", Bright);
    material->SetFloat("_Fade", Fade);
  }
}
