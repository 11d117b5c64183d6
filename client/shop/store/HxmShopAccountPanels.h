#pragma once
// Where the shop does not simply sell an item: a refer-a-friend reward opens the referral
// progress instead of the confirmation (such rewards are earned, not bought), an owned name
// change opens the name-change popup, and the consumable panel only keeps the shop state (using
// a consumable from the shop does nothing yet).

#include "client/shop/store/HxmShopState.h"
#include "client/ui/UIController.h"
#include "platform/core/Component.h"

class NameChangePopupController;
class ReferAFriendPopupConroller;

class HxmShopRafPopupController final : public UIController {
 public:
  // The popup's template (a hidden object the controller copies).
  platform::Ref<ReferAFriendPopupConroller> referAFriendPopupConroller;

  void Init(HxmShopState& state);
  void Validate();
  void OnRafPopupSelfDestruct();

  ReferAFriendPopupConroller* referAFriendPopupConrollerInstance() const { return instance_.Get(); }

 private:
  HxmShopState* hxmShopState_ = nullptr;
  platform::Ref<ReferAFriendPopupConroller> instance_;  // at most one open
  platform::Subscription selfDestruct_;
  platform::SubscriptionSet subs_;
};

class HxmShopNameChangeController final : public platform::Component {
 public:
  platform::Ref<NameChangePopupController> nameChangePopupControllerTemplate;

  // Each raise of the state's name-change action opens a popup of its own.
  void Init(HxmShopState& state);

 private:
  platform::Subscription showSubscription_;
};

class HxmShopUseConsumablePanel final : public UIController {
 public:
  void Init(HxmShopState& state) { hxmShopState_ = &state; }
  HxmShopState* hxmShopState() const { return hxmShopState_; }

 private:
  HxmShopState* hxmShopState_ = nullptr;
};
