/*
 * Runs the redeem-code box and reports its results. Typing enables the button only at full code
 * length, a click sends the trimmed text to the shop service, and the answer returns through the
 * user service's event, which empties the box on success and opens the matching dialog. Init must
 * come first, as it makes these connections and stores the state that Validate reads.
 */
#include "client/shop/store/HxmShopRedeemCodePanel.h"

#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"
#include "client/shell/account/HomeUserService.h"
#include "client/shop/store/CodeRules.h"
#include "client/shop/store/HxmShopRules.h"
#include "client/shop/store/ShopDialogs.h"

void RedeemResultPopupController::ShowPopup(Home::Shared::Enums::RedeemResult result) {
  const CodeRules::RedeemRow row = CodeRules::ForRedeemResult(result);
  // An unknown value is only logged; the row still supplies a sound, a text key and an icon, so
  // the player gets a dialog anyway.
  if (!row.known)
    platform::PlatformLog(platform::LogLevel::Warning,
                          "Unrecognized RedeemResult received: " + std::to_string(static_cast<int32_t>(result)));
  PlaySound(row.sound);
  ShowShopDialog(*this, "", l10n(row.key), row.icon);
}

void HxmShopRedeemCodePanel::Init(HxmShopState& state) {
  // Starts disabled, because the check below runs only when the text changes.
  if (auto* b = useRedeemCodeButton.Get()) b->SetInteractable(false);
  hxmShopState_ = &state;
  subs_.Clear();
  subs_ += Service::Home().UserService().OnRedeemResult.Subscribe(
      [this](Home::Shared::Enums::RedeemResult result) { OnRedeemResult(result); });
  if (FWK_InputField* input = redeemCodeInput.Get())
    subs_ += input->onValueChanged.Subscribe([this, input](const std::string&) {
      // Reads the field itself instead of the event's string, since the length check works on
      // UTF-16 text against the field's own limit.
      if (auto* b = useRedeemCodeButton.Get()) b->SetInteractable(CodeRules::IsFullRedeemCode(input->textUtf16(), input->characterLimit));
    });
  if (auto* b = useRedeemCodeButton.Get()) subs_ += b->onClick.Subscribe([this] { OnClickUseRedeemCode(); });
  subs_ += state.selectedItem.OnChanged.Subscribe([this](const HxmShopState::ItemPtr&) { Validate(); });
  Validate();
}

void HxmShopRedeemCodePanel::Validate() {
  if (!hxmShopState_) return;
  const HxmShopState::ItemPtr item = hxmShopState_->selectedItem.Get();
  ShowGroup(canvasGroup, item && HxmShopRules::IsRedeemCode(*item));
}

void HxmShopRedeemCodePanel::OnClickUseRedeemCode() {
  PlayClickSound();
  if (FWK_InputField* input = redeemCodeInput.Get()) Service::Home().Shop().Redeem(CodeRules::Trimmed(input->text()));
}

void HxmShopRedeemCodePanel::OnRedeemResult(Home::Shared::Enums::RedeemResult result) {
  // Emptied through the change event, which disables the button again.
  if (result == Home::Shared::Enums::RedeemResult::Success)
    if (FWK_InputField* input = redeemCodeInput.Get()) input->SetText("");
  if (auto* popup = redeemResults.Get()) popup->ShowPopup(result);
}
