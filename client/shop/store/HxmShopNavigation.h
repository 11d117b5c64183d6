#pragma once
// The controls that move through the shop: the column of left-hand buttons (one per view),
// and above the list one header per view: a plain title for the five single-subview views, a
// row of subcategory buttons for Scrolls, Exteriors and Interiors. They only write the view
// mode and the subview of the shop state; the list follows the subview.

#include <map>
#include <vector>

#include "client/shop/store/HxmShopState.h"
#include "client/ui/FWK_Button.h"
#include "client/ui/UIController.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/ui/TextLabel.h"

class HxmShopLeftButton : public platform::Component {
 public:
  HxmShopViewMode viewMode = HxmShopViewMode::None;
};

class HxmShopLeftButtons : public platform::Component {
 public:
  platform::Ref<FWK_ButtonGroup> buttonGroup;
  platform::Ref<FWK_Button> defaultButton;

  // Chooses the default button (the opening item's view when it has one) and sets its view.
  void Init(HxmShopState& state);

 private:
  HxmShopState* state_ = nullptr;
  std::vector<platform::Subscription> clicks_;
};

class HxmShopSubviewHeader : public UIController {
 public:
  virtual void Init(HxmShopState&) {}
};

class HxmShopSubcategoryButton : public platform::Component {
 public:
  platform::Ref<platform::GameObject> selectedImage;
  HxmShopSubview subview = HxmShopSubview::None;

  void Init(HxmShopState& state);
  // Marks the button as its group's choice; a chosen button on a showing header sets its subview.
  void SetSelected(bool selected);
  void OnSelect();

 private:
  HxmShopState* shopState_ = nullptr;
  platform::Subscription click_;
};

class HxmSubcategoryButtonGroup : public platform::Component {
 public:
  platform::Ref<FWK_Button> defaultSelection;

  void Init(HxmShopState& state);
  void HandleOnSelected(FWK_Button& button);
  // Puts back the subview of the remembered button; nothing while none was chosen.
  void ActivateSelectedSubview();
  HxmShopSubcategoryButton* selectedSubcategoryButton() const { return selected_.Get(); }

 private:
  platform::Ref<FWK_ButtonGroup> buttonGroup_;
  platform::Ref<HxmShopSubcategoryButton> selected_;
  HxmShopState* hxmShopState_ = nullptr;
  platform::Subscription selection_;
};

class HxmShopSubviewSubcategoryHeader final : public HxmShopSubviewHeader {
 public:
  platform::Ref<platform::TextLabel> headerText;
  platform::Ref<HxmSubcategoryButtonGroup> buttonGroup;
  HxmShopViewMode myViewMode = HxmShopViewMode::None;

  void Init(HxmShopState& state) override;
  void SetViewMode(HxmShopViewMode viewMode);
  void OnSetSubview(HxmShopSubview subview);
  void ValidateHeader();

 private:
  HxmShopState* shopState_ = nullptr;
  platform::SubscriptionSet subs_;
};

class HxmShopSubviewTitleHeader final : public HxmShopSubviewHeader {
 public:
  platform::Ref<platform::TextLabel> headerText;
  const std::map<HxmShopViewMode, HxmShopSubview> subviewsByViewMode;

  HxmShopSubviewTitleHeader();
  void Init(HxmShopState& state) override;
  void SetViewMode(HxmShopViewMode viewMode);

 private:
  HxmShopState* hxmShopState_ = nullptr;
  platform::Subscription viewMode_;
};
