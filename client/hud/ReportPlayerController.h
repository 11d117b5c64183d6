#pragma once
// The report dialog and its host on the report canvas. The host opens one dialog at a time
// when the player popup asks to report a player, and refuses a second report of the same
// account in one game. The dialog takes a reason and a short text and reports the player to
// the game server; accounts of the developer level may instead ban or suspend, which go to
// the home server as staff commands (the home server decides whether the account may).

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "client/hud/ReportPlayerRules.h"
#include "client/shell/input/InputLayer.h"
#include "client/ui/FWK_InputField.h"
#include "client/ui/PopupHost.h"
#include "client/ui/UIController.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/UiElements.h"

class ReportPlayerPanel final : public UIController, public IInputMask {
 public:
  static constexpr int32_t kActionReport = ReportPlayerRules::kActionReport;
  static constexpr int32_t kActionBan = ReportPlayerRules::kActionBan;
  static constexpr int32_t kActionSuspend = ReportPlayerRules::kActionSuspend;
  static constexpr float kMessageSeconds = 3.0f;

  InputLayer GetBlockedLayersMask() const override { return InputLayer::GAME | InputLayer::UI | InputLayer::SETTINGS; }
  InputLayer GetInputLayer() const override { return InputLayer::MINIGAME; }

  platform::Ref<platform::TextLabel> TitleText;
  platform::Ref<platform::Dropdown> ReasonDropdown;
  platform::Ref<platform::Dropdown> ActionDropdown;
  platform::Ref<platform::GameObject> ActionPanel;
  platform::Ref<FWK_InputField> ReasonInputText;
  platform::Ref<platform::Button> SubmitButton;
  platform::Ref<platform::Button> CloseButton;
  platform::Ref<platform::TextLabel> PunishedText;
  platform::Ref<platform::TextLabel> ReportsProcessedText;
  // Where a refused text's message shows, under the field.
  platform::Ref<platform::TextLabel> validationText;
  std::string reportedPlayerAcctName;
  std::string reportedPlayerIngameName;
  std::string displayedName;
  std::vector<ReportReason> optionsList;

  void Start() override;
  void OnDestroy() override;

  void Show(const std::string& acctName, const std::string& ingameName);
  void HandleSubmit();
  void OnCloseClick();
  void Close();
  void SetFocusToInput();
  // The error sound and the message under the field.
  void BeepAndDisplayValidationResultText(const std::string& text);
  bool IsClosing() const { return closing_; }

 private:
  void HudMessage(const std::string& text, bool success) const;
  platform::SubscriptionSet subscriptions_;
  bool closing_ = false;
};

class ReportPlayerPopupElementsPanel final : public UIController, public PopupHost<ReportPlayerPanel> {
 public:
  platform::Ref<ReportPlayerPanel> reportPlayerPopupTemplate;

  void Awake() override;
  void Start() override;
  void OnDestroy() override { subscriptions_.Clear(); }

  void HandleReportPlayer(const std::string& acctName, const std::string& ingameName);
  void HandleOnIsReportPlayerOpenChanged(bool isOpen);
  void CloseReportPlayerIfOpen();
  ReportPlayerPanel* OpenDialog() const { return OpenPopup(); }

 private:
  platform::SubscriptionSet subscriptions_;
};
