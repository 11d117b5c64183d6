#pragma once
// The real look stage: the cinematics' animated wrappers for the character and the pet, the
// world's house slot with its lawn and pathway spots, an interior, the death animation's spot
// and a stand for simple models, with a camera of its own that a brain moves to the live pose.
// InstallLookStage puts it behind ILookStageSeam.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "client/ui/seams/LookStageSeam.h"

class AnimationWrapper;
class DecorationDeathAnimationSpot;
class HouseInteriorModel;
class HouseSpotSlot;
namespace platform {
class CameraBrain;
class Transform;
}  // namespace platform

class LookStageSet final : public LookStage {
 public:
  void Show(const PlayerCustomizationSelections& look) override;
  void ShowSimpleModel(int32_t modelId) override;
  void SetPartShown(LookStagePart part, bool shown) override;
  bool IsPartShown(LookStagePart part) const override;
  void PlayDeathAnimation(bool play) override;
  platform::GameObject* Model(LookStagePart part) const override;
  int DressCount(LookStagePart part) const override { return dressed_[Index(part)]; }
  platform::Camera* camera() const override { return camera_.Get(); }
  std::vector<platform::Ref<platform::VirtualCamera>> views() const override { return views_; }

  void LateUpdate() override;

  // Builds the parts the plan places under a new object on `parent`.
  static LookStageSet* Build(platform::GameObject& parent, const LookStagePlan& plan);

 private:
  static size_t Index(LookStagePart part) { return static_cast<size_t>(part); }
  platform::GameObject* Root(LookStagePart part) const { return roots_[Index(part)].Get(); }
  void DressCharacter(int32_t skinId);
  void DressPet(int32_t petId);
  void DressHouse(const PlayerCustomizationSelections& look, bool houseChanged);
  void DressInterior(const PlayerCustomizationSelections& look);
  void DressGallows(const PlayerCustomizationSelections& look);

  std::array<platform::Ref<platform::GameObject>, kLookStagePartCount> roots_;
  std::array<int, kLookStagePartCount> dressed_{};
  platform::Ref<AnimationWrapper> character_, pet_;
  platform::Ref<HouseSpotSlot> house_;
  platform::Ref<HouseInteriorModel> interior_;
  platform::Ref<DecorationDeathAnimationSpot> gallows_;
  platform::Ref<platform::Transform> stand_;
  platform::Ref<platform::GameObject> simpleModel_;
  int32_t simpleModelId_ = 0;
  platform::Ref<platform::Camera> camera_;
  platform::Ref<platform::CameraBrain> brain_;
  std::vector<platform::Ref<platform::VirtualCamera>> views_;
  std::optional<PlayerCustomizationSelections> shown_;
  bool mapDefaultApparatus_ = false;
};

// The stage builder the seam hands out.
class LookStageBuilder final : public ILookStageSeam {
 public:
  LookStage* Build(platform::GameObject& parent, const LookStagePlan& plan) override { return LookStageSet::Build(parent, plan); }
};

// Installs the real stage behind ILookStageSeam (the builder lives for the process).
void InstallLookStage();
