#pragma once
// The town's background of the local player's role card, as the card's canvas shows it: the
// card background (RolecardBackground) tints a backdrop in the faction's colour and swaps the
// role's silhouette in as the card's figure, placed at the silhouette's offset. The role card
// makes it from kRolecardBackgroundTemplate.

#include <cstdint>

#include "client/ui/seams/RolecardBackgroundSeam.h"
#include "client/world/art/VisualEffects.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Graphic.h"

// The card's figure: the silhouette picture of a role in the card's frame, replaced at each
// swap.
class RolecardFigure final : public platform::Component, public IRolecardFigure {
 public:
  platform::GameObject* SwapWithSilhouette(int32_t silhouetteId, bool shouldUseLayering) override;
  platform::GameObject* AnimatorObject() const override { return figure_.Get(); }

 private:
  platform::Ref<platform::GameObject> figure_;
};

class RolecardBackgroundView final : public platform::Component, public IRolecardBackgroundSeam {
 public:
  platform::Ref<RolecardBackground> background;
  platform::Ref<platform::Image> backdrop;
  // How strongly the faction's colour shows behind the figure.
  static constexpr float kBackdropAlpha = 0.55f;

  void SetRole(Role role) override;
  void SetColor(platform::Color color) override;
};

void RegisterRolecardBackgroundTemplate();
