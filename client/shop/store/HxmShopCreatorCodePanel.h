#pragma once
// The creator-code box of the account items. When the shop opens it fetches the participating
// creators from the creator-attribution service, page after page; a typed code that matches one
// of them sends that creator's id to the home server, and once it went out the player sees the
// success and a banner naming the creator, which comes back whenever the shop opens within a
// week of the entry.
//
// The service's address, key and group id are settings (CreatorServiceAddress,
// CreatorServiceKey, CreatorGroupId in the local configuration). The key travels only in its
// request header: it is never logged, and neither is the address it goes to. Without an
// address or a key nothing is fetched and every code is refused.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/shop/store/CodeRules.h"
#include "client/shop/store/HxmShopState.h"
#include "client/ui/FWK_InputField.h"
#include "client/ui/UIController.h"
#include "platform/core/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/TextLabel.h"

class LocalConfig;

class CreatorCodeResultPopupController final : public UIController {
 public:
  // Only Failed and Success occur; anything else is logged and shown as an error.
  void ShowPopup(Home::Shared::Enums::RedeemResult result, const std::string& optionalData);
};

// Where the creator list comes from.
struct CreatorServiceSettings {
  std::string address;  // https, or http to a loopback host
  std::string key;      // the shared secret of the request header
  std::string groupId;
  static CreatorServiceSettings FromConfig(const LocalConfig& config);
};

class HxmShopCreatorCodePanel final : public UIController {
 public:
  static constexpr std::string_view kAttributedCreatorKey = "AttributedCreator";
  static constexpr std::string_view kAttributedCreatorTimeKey = "AttributedCreatorTime";

  platform::Ref<platform::Button> useCreatorCodeButton;
  platform::Ref<FWK_InputField> creatorCodeInput;
  platform::Ref<platform::CanvasGroup> canvasGroup;
  platform::Ref<CreatorCodeResultPopupController> creatorCodeResults;
  platform::Ref<platform::GameObject> creatorPanel;
  platform::Ref<platform::TextLabel> creatorText;
  // Read from the local configuration at Init unless set before.
  std::optional<CreatorServiceSettings> service;

  void Init(HxmShopState& state);
  void Validate();
  void OnClickUseCreatorCode();
  void CheckSavedCreator();
  void SetupAttributePanel(const std::string& creatorName);
  void OnCreatorCodeResult(Home::Shared::Enums::RedeemResult result, const std::string& optionalData);

  const std::optional<CodeRules::CreatorsData>& creatorsData() const { return creatorsData_; }
  bool fetching() const { return fetching_; }

 protected:
  void OnDestroy() override;

 private:
  platform::Routine RequestCreatorsForGroup(std::string groupId);

  HxmShopState* hxmShopState_ = nullptr;
  std::vector<std::string> groupIds_;
  std::string requestURL_;
  std::optional<CodeRules::CreatorsData> creatorsData_;
  platform::RoutineHandle webCallRoutine_;
  int32_t pageNum_ = 1;
  bool fetching_ = false;
  platform::SubscriptionSet subs_;
};
