#pragma once
// The one row widget of the personalization lists: an option row of a list (filled by Init), a
// category button, or a type or slot button whose option type is set in its template. It shows
// a picture, a name, a selection mark, an owned count for scroll slots and a skins-available
// marker; its button sits on the picture's parent object.

#include <cstdint>
#include <functional>
#include <string>

#include "client/ui/FWK_Button.h"
#include "client/ui/UIController.h"
#include "foundation/json/DecorationType.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/TextLabel.h"

namespace Personalization {

using Game::Decorations::DecorationType;

// Scroll slot types (IncreaseScroll1 to DecreaseScroll5) show the owned count.
bool IsScrollSlotType(DecorationType type);
// The button on the parent object of a row's picture, where the rows keep it.
FWK_Button* ButtonAbove(const platform::Image* picture);

class DecorationSelectionItem : public UIController {
 public:
  platform::Ref<platform::Image> selectionImage, image;
  platform::Ref<platform::GameObject> quantityObj;
  platform::Ref<platform::TextLabel> quantityText, nameText;
  platform::Ref<platform::GameObject> skinAvailableObj;
  DecorationType decorationType = DecorationType::None;

  int32_t selectionIndex() const { return selectionIndex_; }
  void SetSelectionIndex(int32_t v) { selectionIndex_ = v; }
  int32_t decorationID() const { return decorationID_; }
  void SetDecorationID(int32_t v) { decorationID_ = v; }
  int32_t roleID() const { return roleID_; }
  void SetRoleID(int32_t v) { roleID_ = v; }

  // Fills an option row; its button is interactable again afterwards.
  void Init(const std::string& buttonSprite, DecorationType type, int32_t index, int32_t decorId, const std::string& name,
            bool showSkinAvailable, int32_t roleId);
  void OverrideImage(const std::string& sprite);
  // Only Init makes the button interactable again.
  void DisableSelection();
  void SetSelected(bool selected);
  bool IsSelected() const;
  // The button on the picture's parent object, if any.
  FWK_Button* Button() const;

 private:
  int32_t selectionIndex_ = 0;
  int32_t decorationID_ = 0;
  int32_t roleID_ = 0;
};

// A category button's data: its mark and its option type, set in the template.
class DecorationsCategoryItem : public platform::Component {
 public:
  platform::Ref<platform::Image> selectionImage;
  DecorationType decorationType = DecorationType::None;
};

}  // namespace Personalization
