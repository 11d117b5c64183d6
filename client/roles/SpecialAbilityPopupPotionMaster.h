#pragma once
// The Potion Master's popup: three potions, shield, reveal and attack, each sent at once as the
// potion choice; the choice also switches the player list's target buttons to that potion. The
// attack potion stays locked under its chains until the role card reports the Necronomicon.

#include "client/roles/SpecialAbilityPopupBase.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/TextLabel.h"
#include "rules/roles/RoleCardData.h"

class FWK_Button;

class SpecialAbilityPopupPotionMaster final : public SpecialAbilityPopupBase {
 public:
  platform::Ref<FWK_Button> shieldPotion;
  platform::Ref<FWK_Button> revealPotion;
  platform::Ref<FWK_Button> killPotion;
  platform::Ref<platform::Image> chains;
  platform::Ref<platform::TextLabel> headerText;
  platform::Ref<platform::GameObject> popup;

  void Start() override;
  void OnEnable() override;
  void OnDestroy() override { subs_.Clear(); }

  void OnShieldClicked();
  void OnRevealClicked();
  void OnAttackClicked();
  void OnCloseClick() { SetShown(false); }
  void HandleOnRoleCardDataChanged(const RoleCardData& data);
  void DeselectAll();

 private:
  bool started_ = false;
  platform::SubscriptionSet subs_;
};
