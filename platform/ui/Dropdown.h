#pragma once
// Dropdown: a selectable that shows its chosen option (caption text and image) and, when
// clicked or submitted, opens a list of every option to choose from.
//
// The list is the template: an inactive child holding a ScrollRect whose content receives one
// row per option. Show activates it, builds the rows (from itemTemplate when set, else a plain
// row: a background image, a toggle and a label) with the chosen row on, and puts a blocker over
// the rest of the canvas: a click on it closes the list without a choice. The list gets a canvas
// of its own sorted above the blocker. Choosing a row sets the value (raising onValueChanged on a
// change) and closes the list. Rows are rebuilt on every Show, so options changed while the list
// is closed show next time.
//
// A rich-text dropdown is this class with a rich-text caption label: the caption is whatever
// TextLabel it is given.

#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiEvent.h"

namespace platform {

class ScrollRect;
class Toggle;

class Dropdown : public Selectable, public IPointerClickHandler, public ISubmitHandler {
 public:
  struct OptionData {
    std::string text;
    std::shared_ptr<Sprite> image;
  };

  UiEvent<int> onValueChanged;

  const std::vector<OptionData>& options() const { return options_; }
  void SetOptions(std::vector<OptionData> options);
  void AddOptions(const std::vector<std::string>& texts);
  void AddOptions(const std::vector<OptionData>& options);
  void ClearOptions();

  // The chosen option's index (0 when there are none).
  int value() const { return value_; }
  // Clamped to the options; raises onValueChanged on a change and shows the new caption.
  void SetValue(int v) { Set(v, true); }
  void SetValueWithoutNotify(int v) { Set(v, false); }
  // Shows the chosen option's text and image in the caption.
  void RefreshShownValue();

  TextLabel* captionText() const { return captionText_.Get(); }
  void SetCaptionText(TextLabel* label);
  Image* captionImage() const { return captionImage_.Get(); }
  void SetCaptionImage(Image* image);
  // The list (an inactive child with a ScrollRect); rows go into the scroll rect's content.
  RectTransform* templateRect() const { return template_.Get(); }
  void SetTemplate(RectTransform* list);
  // Builds one row; its first Toggle takes the clicks, its first TextLabel the option's text and
  // its Image on a child named "Item Image" the option's sprite.
  void SetItemTemplate(Template item) { itemTemplate_ = std::move(item); }
  // Row height of the plain rows.
  float itemHeight() const { return itemHeight_; }
  void SetItemHeight(float h) { itemHeight_ = h > 0 ? h : itemHeight_; }

  void Show();
  void Hide();
  bool IsExpanded() const { return expanded_; }
  // The rows of the open list, in option order (empty when closed).
  std::vector<Toggle*> items() const;
  ScrollRect* list() const;

  void OnPointerClick(PointerEventData& eventData) override;
  void OnSubmit(BaseEventData& eventData) override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  struct Row {
    Ref<GameObject> object;
    Ref<Toggle> toggle;
    Subscription chosen;
  };
  void Set(int v, bool sendCallback);
  void OnSelectItem(int index);
  GameObject* BuildRow(RectTransform& content, int index);
  void DestroyList();

  std::vector<OptionData> options_;
  int value_ = 0;
  Ref<TextLabel> captionText_;
  Ref<Image> captionImage_;
  Ref<RectTransform> template_;
  Template itemTemplate_;
  float itemHeight_ = 20;
  bool expanded_ = false;
  std::vector<Row> rows_;
  Ref<GameObject> blocker_;
  Subscription blockerClick_;
};

}  // namespace platform
