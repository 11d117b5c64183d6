#pragma once
// The parent of the prompts over usable props of the town: it registers itself with the
// interface service, which makes each prompt through it. And a component that sets fixed
// colours on a list of images each time its object is enabled.

#include <vector>

#include "client/game/GameInterfaceService.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/UiElements.h"

class InteractablePopupPanel final : public platform::Component, public IInteractablePopupPanelSeam {
 public:
  static constexpr const char* TemplateName = "InteractablePopupTemplate";

  // The prompt template: an inactive object under the panel, copied for each prompt.
  platform::Ref<platform::GameObject> popupTemplate;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  // A new, active copy of the template beside it; null without a template.
  platform::Component* CreateInteractablePopup() override;
};

struct ImageToColor {
  platform::Ref<platform::Image> image;
  platform::Color color;
};

class ImageTinter final : public platform::Component {
 public:
  std::vector<ImageToColor> tintOnEnable;
  void OnEnable() override {
    for (const ImageToColor& entry : tintOnEnable)
      if (entry.image) entry.image->SetColor(entry.color);
  }
};
