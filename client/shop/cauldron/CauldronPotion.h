#pragma once
// The potion shelf: one potion per day of the track, showing by its look whether it is today's,
// a day to come or a day done, lighting up under the pointer, carrying the tooltip that says
// why it cannot be used, and asking for the free brew when today's is pressed (whoever holds
// the shelf, the cauldron scene, brews it); the shelf as a whole takes the camera to the
// potions. Cauldron3dPotion and CurrentPotionEntryBehaviour are content-editor hooks that do
// nothing while the game runs.

#include <memory>
#include <vector>

#include "client/shell/catalogs/HomeCauldronService.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/physics/Physics.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/WorldRenderers.h"
#include "platform/ui/Animator.h"
#include "platform/ui/EventSystem.h"

namespace CauldronOutline {
// Puts `material` into the first slot of every active mesh renderer under `parent` whose
// material's name contains one of the two outline materials' names.
void SetOutlineTo(platform::GameObject* parent, const std::shared_ptr<platform::render::Material>& material,
                  const std::shared_ptr<platform::render::Material>& interactable,
                  const std::shared_ptr<platform::render::Material>& defaultOutline);
}  // namespace CauldronOutline

class CauldronPotionController : public platform::Component,
                                 public platform::IPointerEnterHandler,
                                 public platform::IPointerExitHandler,
                                 public platform::IPointerDownHandler {
 public:
  static constexpr float kActiveEmissionRate = 15;

  platform::Ref<platform::Animator> animator;
  platform::Ref<platform::GameObject> _parentOfOutlinableObjects;
  std::shared_ptr<platform::render::Material> _defaultOutline, _interactableOutline;
  ::PotionType PotionType = ::PotionType::INVALID;
  platform::Ref<platform::render::ParticleSystem> _particles;
  platform::Ref<platform::Collider> _interactTrigger;
  std::vector<platform::Ref<platform::render::Renderer>> _tintTargets;
  float _saturation = 1, _brightness = 1, _opacity = 1;
  platform::Ref<platform::Collider> _tooltipHoverUnavailable, _tooltipHoverPotionUsed;

  int32_t FreePotionProgress = 0;
  bool IsFree = false;
  int32_t PotionBucketID = 0;
  // Raised when the potion is used (pressed while it is today's); the scene decides what that
  // brews.
  platform::Event<CauldronPotionController&> OnInteract;

  PotionState potionState() const { return _potionState; }

  // Follows the cauldron's camera view from now on, starting at the default view.
  void Init();
  void SetData(const PotionRenderData& data);
  void SetPotionState(PotionState state);
  void SetView(CauldronCameraType view);
  void DoInteract();
  void HandleInteractTrigger();

  void OnPointerEnter(platform::PointerEventData& eventData) override;
  void OnPointerExit(platform::PointerEventData& eventData) override;
  void OnPointerDown(platform::PointerEventData& eventData) override;
  virtual void SetOutlineTo(const std::shared_ptr<platform::render::Material>& material);

  void Update() override;

 private:
  void HandleOnViewChanged(const CauldronCameraType& view) { SetView(view); }
  bool UseColliderOn(CauldronCameraType view) const;

  PotionState _potionState = PotionState::Idle;
  platform::render::MaterialPropertyBlock _mpb;
  platform::Subscription view_;
};

class CauldronPotionRackController : public platform::Component,
                                     public platform::IPointerEnterHandler,
                                     public platform::IPointerExitHandler,
                                     public platform::IPointerDownHandler {
 public:
  platform::Ref<platform::GameObject> topShelfParent, bottomShelfParent;
  std::shared_ptr<platform::render::Material> defaultOutline, interactableOutline;

  void OnPointerEnter(platform::PointerEventData& eventData) override;
  void OnPointerExit(platform::PointerEventData& eventData) override;
  // Takes the camera to the shelf.
  void OnPointerDown(platform::PointerEventData& eventData) override;
  virtual void SetOutlineTo(const std::shared_ptr<platform::render::Material>& material);
};

// Writes its three values into its materials when they are edited in the content tools; at run
// time it does nothing.
class Cauldron3dPotion final : public platform::Component {
 public:
  std::vector<std::shared_ptr<platform::render::Material>> TintTargets;
  float Amount = 1, Bright = 1, Fade = 1;
  // The content tools' edit hook.
  void OnValidate();
};

// The hook of the potion animator's entry state; it carries timing values and no behaviour.
class CurrentPotionEntryBehaviour final : public platform::StateBehaviour {
 public:
  float MinTime = 0, MaxTime = 0, LastUpdateTime = 0;
};
