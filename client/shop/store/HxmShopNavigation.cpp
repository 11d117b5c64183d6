/*
 * Carries the player's choice of view and subcategory into the shop state. A left-hand button sets
 * the view mode; each header listens to that mode, hides itself if the view is not its own, and
 * otherwise shows itself and writes a subview. The title header takes the subview from a fixed
 * table, the subcategory header from the button its group remembers. The subview change then
 * returns to the subcategory headers, where the one of the current view redraws its text.
 */
#include "client/shop/store/HxmShopNavigation.h"

#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"
#include "client/shell/interface/HomeInterfaceService.h"
#include "client/shop/ShopTextKeys.h"
#include "client/shop/store/HxmShopRules.h"
#include "platform/core/GameObject.h"

namespace {

// FWK_Button::Select flips the choice: selecting a chosen button would take its choice away.
void Choose(FWK_Button& button) {
  if (!button.selected()) button.Select();
}

}  // namespace

// ---- left-hand buttons

void HxmShopLeftButtons::Init(HxmShopState& state) {
  state_ = &state;
  FWK_ButtonGroup* group = buttonGroup.Get();
  const std::vector<FWK_Button*> buttons = group ? group->members() : std::vector<FWK_Button*>{};
  const HomeInterfaceService::ShopItemToShow opening = Service::Home().Interface().shopItemToShow;
  // An opening item replaces the configured default with the button of its category's view. If the
  // category has no view, or no button carries it, the configured default stays.
  if (opening.id != -1)
    if (const auto view = HxmShopRules::OpeningViewMode(opening.category))
      for (FWK_Button* button : buttons)  // the last that qualifies wins
        if (const auto* left = button->GetComponent<HxmShopLeftButton>(); left && left->viewMode == *view) defaultButton = button;
  FWK_Button* chosen = defaultButton.Get();
  if (chosen) Choose(*chosen);
  // Dropping the earlier subscriptions keeps a repeated Init from handling each click twice.
  clicks_.clear();
  for (FWK_Button* button : buttons) {
    const auto* left = button->GetComponent<HxmShopLeftButton>();
    if (!left) continue;
    // The mode is copied into the handler, so changing the component's viewMode after Init has no
    // effect on its clicks.
    const HxmShopViewMode mode = left->viewMode;
    clicks_.push_back(button->onClick().Subscribe([this, mode] { state_->shopViewMode.Set(mode); }));
  }
  if (!chosen) {
    platform::PlatformLog(platform::LogLevel::Warning, "HxmShopLeftButtons: no default button; the shop opens on no view.");
    return;
  }
  // The view is set explicitly, as the default was chosen before the click handlers were attached.
  if (const auto* left = chosen->GetComponent<HxmShopLeftButton>()) state.shopViewMode.Set(left->viewMode);
}

// ---- subcategory buttons and their group

void HxmShopSubcategoryButton::Init(HxmShopState& state) {
  shopState_ = &state;
  if (auto* button = GetComponent<FWK_Button>()) click_ = button->onClick().Subscribe([this] { OnSelect(); });
}

void HxmShopSubcategoryButton::SetSelected(bool selected) {
  // The image doubles as the test for writing the subview. activeInHierarchy is true only if the
  // image and all its parents are active, so the button must be selected and its header showing. A
  // deselected button has just switched its image off and writes nothing.
  platform::GameObject* image = selectedImage.Get();
  if (image) image->SetActive(selected);
  // Only the header that is showing may change the subview.
  if (image && image->activeInHierarchy()) OnSelect();
}

void HxmShopSubcategoryButton::OnSelect() {
  if (shopState_) shopState_->shopSubview.Set(subview);
}

void HxmSubcategoryButtonGroup::Init(HxmShopState& state) {
  hxmShopState_ = &state;
  buttonGroup_ = GetComponent<FWK_ButtonGroup>();
  FWK_ButtonGroup* group = buttonGroup_.Get();
  // The button group must sit on the same object as this component; without it nothing is
  // subscribed and the subcategories stay inert.
  if (!group) {
    platform::PlatformLog(platform::LogLevel::Error, "HxmSubcategoryButtonGroup: no button group on " + gameObject()->name());
    return;
  }
  // The handler and the buttons' state must be in place before the default is chosen below;
  // otherwise that first choice would not be remembered or reach the state.
  selection_ = group->OnSelected.Subscribe([this](FWK_Button& button) { HandleOnSelected(button); });
  for (FWK_Button* button : group->members())
    if (auto* sub = button->GetComponent<HxmShopSubcategoryButton>()) sub->Init(state);
  if (FWK_Button* first = defaultSelection.Get()) Choose(*first);
}

void HxmSubcategoryButtonGroup::HandleOnSelected(FWK_Button& button) {
  // A button without a subcategory component empties the remembered choice, and the subview is
  // then left alone.
  selected_ = button.GetComponent<HxmShopSubcategoryButton>();
  if (FWK_ButtonGroup* group = buttonGroup_.Get())
    for (FWK_Button* member : group->members())
      if (auto* sub = member->GetComponent<HxmShopSubcategoryButton>()) sub->SetSelected(member == &button);
  // SetSelected writes nothing for a button that has no image, so the subview is also set from
  // here.
  ActivateSelectedSubview();
}

void HxmSubcategoryButtonGroup::ActivateSelectedSubview() {
  if (HxmShopSubcategoryButton* chosen = selected_.Get(); chosen && hxmShopState_) hxmShopState_->shopSubview.Set(chosen->subview);
}

// ---- the header with subcategories

void HxmShopSubviewSubcategoryHeader::Init(HxmShopState& state) {
  shopState_ = &state;
  subs_.Clear();
  subs_ += state.shopViewMode.OnChanged.Subscribe([this](const HxmShopViewMode& mode) { SetViewMode(mode); });
  subs_ += state.shopSubview.OnChanged.Subscribe([this](const HxmShopSubview& subview) { OnSetSubview(subview); });
  // The header is shown or hidden before its group chooses a default, because SetSelected looks at
  // whether the header is showing.
  SetViewMode(state.shopViewMode.Get());
  if (HxmSubcategoryButtonGroup* group = buttonGroup.Get()) group->Init(state);
}

void HxmShopSubviewSubcategoryHeader::SetViewMode(HxmShopViewMode viewMode) {
  if (viewMode != myViewMode) {
    gameObject()->SetActive(false);
    return;
  }
  gameObject()->SetActive(true);
  // Each group keeps its own choice while its header is hidden. If the player picks the second
  // Exteriors button, visits Pets and comes back, the second button's subview is set again.
  if (HxmSubcategoryButtonGroup* group = buttonGroup.Get()) group->ActivateSelectedSubview();
}

void HxmShopSubviewSubcategoryHeader::OnSetSubview(HxmShopSubview) { ValidateHeader(); }

void HxmShopSubviewSubcategoryHeader::ValidateHeader() {
  // Each subcategory header hears every subview change, whichever view it belongs to; only the one
  // whose view is current may redraw.
  if (!shopState_ || shopState_->shopViewMode.Get() != myViewMode) return;
  if (platform::TextLabel* text = headerText.Get())
    text->SetText(HxmShopRules::SubcategoryHeaderText(myViewMode, shopState_->shopSubview.Get(),
                                                   [this](std::string_view key) { return l10n(key); }));
}

// ---- the title header

HxmShopSubviewTitleHeader::HxmShopSubviewTitleHeader()
    : subviewsByViewMode{{HxmShopViewMode::Characters, HxmShopSubview::Characters},
                         {HxmShopViewMode::Skins, HxmShopSubview::Skins},
                         {HxmShopViewMode::Pets, HxmShopSubview::Pets},
                         {HxmShopViewMode::AccountItems, HxmShopSubview::AccountItems},
                         {HxmShopViewMode::Bundles, HxmShopSubview::Bundles}} {}

void HxmShopSubviewTitleHeader::Init(HxmShopState& state) {
  hxmShopState_ = &state;
  viewMode_ = state.shopViewMode.OnChanged.Subscribe([this](const HxmShopViewMode& mode) { SetViewMode(mode); });
  SetViewMode(state.shopViewMode.Get());
}

void HxmShopSubviewTitleHeader::SetViewMode(HxmShopViewMode viewMode) {
  // Views missing from the table, which are None and the three with subcategories, hide the title.
  const auto it = subviewsByViewMode.find(viewMode);
  if (it == subviewsByViewMode.end()) {
    gameObject()->SetActive(false);
    return;
  }
  if (platform::TextLabel* text = headerText.Get())
    text->SetText(l10n(ShopTextKeys::ViewKey(viewMode)));
  gameObject()->SetActive(true);
  // Writing the subview is what makes the list follow; before Init there is no state, so only the
  // header itself changes.
  if (hxmShopState_) hxmShopState_->shopSubview.Set(it->second);
}
