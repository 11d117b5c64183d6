#pragma once
// The special-ability button: the local player's use of the role's special, on the role card
// and, on phones, as the dock's special-ability item. It shows the ability's verb and icon and a
// pip per remaining use, enables itself only while the server's state lets the special be used,
// and either opens the role's popup (roles in the popup map) or is a toggle that sends a
// special-ability choice aimed at the player's own seat.
//
// The button keeps the player list's night target and target-button look consistent with its
// own selection through the simulation's one-shot signals and its ability override.
//
// SpecialAbilityPopupPanel is the display-only face of the same button on the role card popup.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "client/game/UIRoleData.h"
#include "client/shell/audio/Sounds.h"
#include "client/ui/InputMasks.h"
#include "client/ui/seams/SpecialAbilityPanelSeam.h"
#include "client/roles/SpecialAbilityPopupBase.h"
#include "client/shell/FTUEService.h"
#include "client/ui/UIController.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/TextLabel.h"
#include "rules/observations/PlayerObservations.h"
#include "rules/roles/RoleCardData.h"

class FWK_Button;
class PipController;
struct PlayPhaseState;

// What a host of the button shows when the pointer is over it (the role card shows the
// ability's description in place of the role's).
class ISpecialAbilityHoverSeam {
 public:
  virtual ~ISpecialAbilityHoverSeam() = default;
  virtual void OnRollOverSpecialAbility(const std::string& description) = 0;
  virtual void OnRollOut() = 0;
};

// One entry of the content's role-to-popup map.
struct SpecialAbilityMapObject {
  Role role = Role::NONE;
  platform::Ref<SpecialAbilityPopupBase> go;
};

// The parts of a use-button template: the sticky button (its animator takes "Selected"), the
// icon, and the pip row of a limited use count.
class SpecialAbilityUseButton final : public UIController {
 public:
  platform::Ref<FWK_Button> button;
  platform::Ref<platform::Image> abilityIcon;
  platform::Ref<PipController> pips;
};

// Builds the live button of a role from the templates: shared by both faces.
namespace SpecialAbilityFace {
// The copy of the template for the card's use count beside the template, active, with its pips
// and icon set; null (logged) when there are no templates.
SpecialAbilityUseButton* BuildButton(const std::vector<platform::Ref<SpecialAbilityUseButton>>& templates,
                                     const UIRoleDataInstance* entry, const RoleCardData& card);
}  // namespace SpecialAbilityFace

class SpecialAbilityPanel final : public UIController, public ISpecialAbilityPanelSeam {
 public:
  static constexpr std::string_view kUseSoonSound = Sounds::POWERUP;

  ISpecialAbilityHoverSeam* roleCardPanel = nullptr;  // none in the dock
  platform::Ref<platform::TextLabel> abilityText;
  platform::Ref<platform::GameObject> buttonEffect;
  platform::Ref<platform::GameObject> useSoonEffect;
  platform::Ref<platform::CanvasGroup> panelCanvas;
  platform::Ref<SpecialAbilityUseButton> useButton;
  platform::Ref<platform::GameObject> popupParent;
  platform::Ref<platform::GameObject> tutorialTip;
  std::vector<SpecialAbilityMapObject> specialAbilityPopupMap;
  // Indexed by the total number of uses, 0 for unlimited.
  std::vector<platform::Ref<SpecialAbilityUseButton>> roleInfoButtonTemplates;
  std::string abilityDesc;
  platform::Ref<SpecialAbilityPopupBase> specialAbilityPopupInstance;
  std::optional<RoleCardData> myRoleData;

  void Start() override;
  void OnDestroy() override;
  void FixedUpdate() override { CheckShowUseSoonEffect(); }

  void SetData(const UIRoleDataInstance* data, const RoleCardData& roleCardData) override;
  void Show() { SetCanvasShown(true); }
  void Hide() { SetCanvasShown(false); }
  void OnClickUseAbility();
  void OnRollOver();
  void OnRollOut();
  void CloseExplainer();
  bool IsSpecialUsable() const;
  void ValidateButtonState(bool overrideSelectionState, bool selectionState);
  void CheckOverride();
  void CheckShowUseSoonEffect();
  void DeselectPlayerlistAbility();
  void ShowTutorialTip(TutorialTip tip);
  int32_t GetChoiceCount() const;
  bool IsSelected() const;

  void HandlePlayPhaseChanged(const PlayPhaseState&) { ValidateButtonState(false, false); }
  void HandleSpecialAbilityAvailabilityChanged(const ActiveGameStagesInfo&) { ValidateButtonState(false, false); }
  void SelectedForgedPlayerChanged(int32_t) { ValidateButtonState(false, false); }
  void HandleRoleAlteringEffects(const RoleAlteringEffectsState& effects);
  void HandleForceDeselect(bool value);
  void HandleForceSelect(bool value);

 private:
  void SetCanvasShown(bool shown);
  void SetSelectedLook(bool on);
  const SpecialAbilityMapObject* PopupEntryForMyRole() const;

  std::string verb_;
  platform::Subscription clickSubscription_;
  platform::SubscriptionSet subs_;
};

class SpecialAbilityPopupPanel final : public UIController, public ISpecialAbilityPanelSeam {
 public:
  ISpecialAbilityHoverSeam* roleCardPanel = nullptr;
  platform::Ref<platform::TextLabel> abilityText;
  platform::Ref<platform::GameObject> buttonEffect;
  platform::Ref<platform::CanvasGroup> panelCanvas;
  platform::Ref<SpecialAbilityUseButton> useButton;
  std::vector<platform::Ref<SpecialAbilityUseButton>> roleInfoButtonTemplates;
  std::string abilityDesc;
  std::optional<RoleCardData> myRoleData;

  void Start() override;
  void SetData(const UIRoleDataInstance* data, const RoleCardData& roleCardData) override;
  void Show();
  void Hide();
  void OnRollOver();
  void OnRollOut();
};
