#pragma once
// The flat stand-in of the preview scenes' 3D set: the look a selections record describes, as
// the skin's bust, the pet's and the house's pictures, the map's icon and a line naming the
// skin and pet; a simple model's picture on its stand; a mark while the death animation plays.

#include <string>

#include "client/ui/UIController.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/TextLabel.h"
#include "rules/records/Customization.h"

class LookPreview : public UIController {
 public:
  platform::Ref<platform::Image> characterImage, petImage, houseImage, mapImage, simpleItemImage;
  platform::Ref<platform::TextLabel> lookText, viewText;
  platform::Ref<platform::GameObject> deathAnimationPreview;

  void Show(const PlayerCustomizationSelections& look);
  void ShowView(const std::string& name);
  void ShowSimpleItem(const std::string& sprite);
  void PlayDeathAnimation(bool play) { SetActive(deathAnimationPreview, play); }

  // The preview's parts on `parent`: laid out in a row when `wide`, in a column otherwise.
  static LookPreview* Build(platform::GameObject& parent, platform::Vector2 at, platform::Vector2 size, bool wide);
};
