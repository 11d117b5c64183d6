#pragma once
// The Enchanter's forgery popup: a last-will editor and a role button that opens the radial role
// picker. The target is the seat picked as night target in the player list; confirming sends
// one special-ability choice carrying the forged role and the forged will. The will passes the
// word filter and the mark-up check before it is sent, as the player's own will does.
//
// While the will's field takes input the popup holds an input mask, so typing does not drive
// the game's own key bindings.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "client/game/UIRoleData.h"
#include "client/roles/SpecialAbilityPopupBase.h"
#include "client/roles/SpecialAbilityPopupRadialIcon.h"
#include "client/shell/input/InputLayer.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/TextLabel.h"

class FWK_InputField;
class LastWillCommonElementsPanel;

namespace SpecialAbilityForgery {

enum class Outcome {
  Send,     // send `encoded`
  Vulgar,   // a blocked word: warn, send nothing
  NoRole,   // no forged role yet: nothing
  Tags,     // mark-up after encoding: warn, send nothing
};
struct Decision {
  Outcome outcome = Outcome::NoRole;
  std::string encoded;
};
// The checks of a forged will, in order: the word filter's verdict, a chosen role, then the
// trimmed will encoded by `encode` without mark-up.
Decision Decide(const std::string& will, bool blockedWord, bool roleChosen,
                const std::function<std::string(const std::string&)>& encode);

}  // namespace SpecialAbilityForgery

class SpecialAbilityPopupEnchanter final : public SpecialAbilityPopupBase, public IInputMask {
 public:
  static constexpr std::string_view kHeaderKey = "GUI_ROLE_SPECIAL_ABILITY_ENCHANTER_HEADER";

  platform::Ref<LastWillCommonElementsPanel> lastWillCommonElementsPanel;
  platform::Ref<platform::CanvasGroup> lastWillCanvas;
  platform::Ref<FWK_InputField> inputField;
  platform::Ref<platform::TextLabel> headerText;
  platform::Ref<platform::Button> roleAlterButton;
  platform::Ref<SpecialAbilityPopupRadialIcon> roleButtonTemplate;
  platform::Ref<platform::GameObject> roleButtonRadialContainer;
  const UIRoleData* buttonData = nullptr;
  platform::Ref<platform::Button> confirmButton;
  platform::Ref<platform::Button> cancelButton;
  platform::Ref<platform::TextLabel> tooltipText;
  platform::Ref<platform::GameObject> tooltipGO;
  platform::Ref<FWK_InputField> searchInput;
  platform::Ref<platform::GameObject> searchGO;
  Role roleAlter = Role::NONE;
  bool isMasked = false;
  bool isStarted = false;

  InputLayer GetBlockedLayersMask() const override { return InputLayer::GAME; }
  InputLayer GetInputLayer() const override { return InputLayer::UI; }

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;

  void SelectedAlterPlayerChanged(int32_t seat);
  void OnClickRoleButton();
  void OnClickRoleGuess(SpecialAbilityPopupRadialIcon& clicked);
  void OnSearchChanged();
  void OnConfirmClicked();
  void OnCancelClicked();
  void SendRoleAlter(const std::string& alteredWillText);
  void OnClose();
  void SetFocusToInput();
  void ValidateMasking();
  void AddMask();
  void RemoveMask();
  void HandleOnSelectInput(const std::string&) { ValidateMasking(); }
  void HandleOnDeselectInput(const std::string&);
  void HandleOnPlayErrorSound() { PlaySound(kErrorSound); }
  const std::vector<platform::Ref<SpecialAbilityPopupRadialIcon>>& roleAlterButtons() const { return picker_.buttons; }

 private:
  bool Typing() const;
  void SetOpenFlag(bool open);

  SpecialAbilityRadialPicker picker_;
  platform::SubscriptionSet subs_;
};
