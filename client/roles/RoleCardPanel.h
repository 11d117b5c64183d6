#pragma once
// The local player's role card on the HUD: title (with the traitor or VIP line), icon,
// description box, attack and defence gauges, the info buttons of the role's abilities and
// attribute in a frame that fits their number, use pips, power-level counters, the special-
// ability button, and a background with the role's silhouette and the dead or left-town stamp.
// Everything is redrawn from two pieces of server state: the local identity and the role card
// observation. The container opens and closes the card by interface triggers and steps it aside
// while the night's deaths are announced; the image swapper shows a good or an evil picture by
// faction.
//
// What is shown is worked out in RoleCardRules; these components copy it onto their controls.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/game/GameInterfaceService.h"
#include "client/game/UIRoleData.h"
#include "client/ui/GameCanvasTable.h"
#include "client/ui/InputMasks.h"
#include "foundation/extensions/SeamSlots.h"
#include "client/ui/PipController.h"
#include "client/ui/seams/RolecardBackgroundSeam.h"
#include "client/ui/seams/SpecialAbilityPanelSeam.h"
#include "client/roles/RoleCardRules.h"
#include "client/shell/FTUEService.h"
#include "client/ui/SmallWidgets.h"
#include "client/ui/UIController.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/core/Templates.h"
#include "platform/ui/Animator.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/TextLabel.h"
#include "rules/observations/GameObservations.h"
#include "rules/observations/PlayerObservations.h"
#include "rules/records/DeathRecords.h"

// One info button of a card: the icon of an ability, the attribute or the Necronomicon, and
// the pip row of a first ability with limited uses. Hovering it shows its text.
class RoleCardInfoButton final : public UIController, public platform::IPointerEnterHandler {
 public:
  platform::Ref<platform::Image> icon;
  platform::Ref<PipController> pips;
  RoleCardRules::InfoButtonKind kind = RoleCardRules::InfoButtonKind::Ability;
  std::function<void()> onPointerEnter;

  void OnPointerEnter(platform::PointerEventData&) override { PointerEnter(); }
  void PointerEnter() const {
    if (onPointerEnter) onPointerEnter();
  }
};

// Replaces `buttons` with copies of the planned templates, made beside them and shown; hovering
// one runs `onEnter` with its kind. Answers the first ability's pip row, if it has one.
PipController* LayInfoButtons(const std::vector<platform::Ref<RoleCardInfoButton>>& templates,
                              const std::vector<RoleCardRules::InfoButton>& plan,
                              std::vector<platform::Ref<RoleCardInfoButton>>& buttons,
                              const std::function<void(RoleCardRules::InfoButtonKind)>& onEnter);
// Shows the frame made for `buttons` info buttons, when there is one.
void ShowFrame(const std::vector<std::shared_ptr<platform::Sprite>>& frames, platform::Image* slot, size_t buttons);

// The card's place for the special-ability button: it keeps what it was last given and hands
// it on to the button the role panels attach, when there is one.
class StandInSpecialAbilityPanel final : public platform::Component, public ISpecialAbilityPanelSeam {
 public:
  void SetData(const UIRoleDataInstance* entry, const RoleCardData& card) override {
    role = entry ? entry->role : Role::NONE;
    data = card;
    ++timesSet;
    if (button) button->SetData(entry, card);
  }
  Role role = Role::NONE;
  RoleCardData data;
  int timesSet = 0;
  ISpecialAbilityPanelSeam* button = nullptr;  // on the same object

 private:
  // Only a stand-in while no role panel has attached its button.
  const SeamSlots::Slot slot_{"ISpecialAbilityPanelSeam", "StandInSpecialAbilityPanel", [this] { return !button; }};
};

// The silhouette as a sprite named after the role, tinted: the card's background while the
// town's card scene is not registered.
class StandInRolecardBackground final : public platform::Component, public IRolecardBackgroundSeam {
 public:
  platform::Ref<platform::Image> image;
  void SetRole(Role role) override;
  void SetColor(platform::Color color) override {
    if (image) image->SetColor(color);
  }

 private:
  // Only a stand-in while the town's card background is not there to be made instead.
  const SeamSlots::Slot slot_{"IRolecardBackgroundSeam", "StandInRolecardBackground",
                              [] { return !platform::Templates::IsRegistered(kRolecardBackgroundTemplate); }};
};

class RoleCardPanelBackground final : public UIController {
 public:
  // The template of the scene behind the card, made at creation and destroyed with the card:
  // the town's (kRolecardBackgroundTemplate) when it is registered, else this one.
  std::string rolecardBackgroundTemplate;
  platform::Ref<platform::GameObject> rolecardBackgroundObject;
  IRolecardBackgroundSeam* rolecardBackgroundInstance = nullptr;  // on rolecardBackgroundObject
  FactionType currentFaction = FactionType::NONE;
  Role currentRole = Role::NONE;
  platform::Ref<platform::GameObject> deadStamp;
  platform::Ref<platform::GameObject> leftDeadStamp;
  platform::Ref<platform::Image> mainImage;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void SetFaction(FactionType faction);
  void SetRole(Role role);
  void SetRoleAndFaction(Role role, FactionType faction) {
    SetFaction(faction);
    SetRole(role);
  }
  void HandleMyIdentityChanged(const PlayerIdentityData& identity);
  void HandleRoleCardChanged(const RoleCardData& data);

 private:
  platform::SubscriptionSet subs_;
};

// What every role card shows alike: title, icon, description box, gauges, the info buttons
// in their frame, the special-ability section, and the texts the description box shows.
class RoleCardFace : public UIController {
 public:
  platform::Ref<platform::TextLabel> roleNameText;
  platform::Ref<platform::GameObject> roleDescGO;
  platform::Ref<platform::TextLabel> roleDescText;
  platform::Ref<platform::Image> roleIcon;
  platform::Ref<platform::Image> attackIcon, defenseIcon, attackGlow, defenseGlow;
  // Index n: the first-ability button for n uses (4 also for unlimited); 0 for every other.
  std::vector<platform::Ref<RoleCardInfoButton>> roleInfoButtonTemplates;
  // Entry n: the frame for n info buttons.
  std::vector<std::shared_ptr<platform::Sprite>> infoSlots;
  platform::Ref<platform::Image> infoSlot;
  platform::Ref<PipController> pips;
  platform::Ref<platform::GameObject> specialAbilityPanelGO;
  ISpecialAbilityPanelSeam* specialAbilityPanel = nullptr;  // on specialAbilityPanelGO
  std::shared_ptr<const UIRoleData> roleData;
  const UIRoleDataInstance* myData = nullptr;
  std::vector<platform::Ref<RoleCardInfoButton>> roleInfoButtons;
  int32_t infoButtonsShowing = 0;
  // The platform; the application's unless set.
  std::function<bool()> isMobilePlatform;

  void OnDestroy() override;

  void OnClickRoleDesc() { ShowInfoOf(myData ? &UIRoleDataInstance::roleDesc : nullptr); }
  void OnClickRoleAttributes() { ShowInfoOf(myData ? &UIRoleDataInstance::attributeText : nullptr); }
  void OnClickRoleAbility() { ShowInfoOf(myData ? &UIRoleDataInstance::abilityText : nullptr); }
  void OnClickRoleAbility2() { ShowInfoOf(myData ? &UIRoleDataInstance::abilityText2 : nullptr); }
  void OnClickNecronomicon() { ShowDesc(l10n("GUI_ROLE_CARD_NECRONOMICON_ABILITY_TOOLTIP")); }
  void OnRollOverSpecialAbility(const std::string& text) { ShowDesc(text); }
  bool SpecialAbilityShown() const { return specialAbilityPanelGO && specialAbilityPanelGO->activeSelf(); }

 protected:
  bool Mobile() const;
  void ShowDesc(const std::string& text);
  void ShowGauges(int32_t attack, int32_t defense);
  // Lays out the planned info buttons and their frame; hovering one shows its text.
  void LayOut(const std::vector<RoleCardRules::InfoButton>& plan);
  void ShowIcon();

 private:
  void ShowInfoOf(std::string UIRoleDataInstance::*text) { ShowDesc(text ? l10n(myData->*text) : std::string()); }
};

class RoleCardPanel final : public RoleCardFace {
 public:
  struct PowerLevelElementMapObject {
    Role role = Role::NONE;
    platform::Ref<PowerLevelElement> uiElement;
  };

  platform::Ref<platform::GameObject> roleCardTutorialTip;
  platform::Ref<RoleCardPanelBackground> rolecardBG;
  Role testMe = Role::NONE;
  platform::Ref<platform::GameObject> maximizeCardButtonGO;
  std::vector<PowerLevelElementMapObject> powerLevelMap;
  std::optional<RoleCardData> cachedRoleData;
  // The graphics quality; the user setting's unless set.
  std::function<int32_t()> qualityLevel;

  // Raised with a line that tells what the card shows whenever that changes.
  static platform::Event<const std::string&>& OnCardShown();

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void SetRole(Role role);
  void HandleOnMyIdentityChanged(const PlayerIdentityData& identity);
  void HandleOnRoleCardDataChanged(const RoleCardData& data);

  void OnClickRoleAttack();
  void OnClickRoleDefense();
  void OnRollOut();
  void ShowRoleDescIf0Quality();
  void OnQualitySettingsChanged(int32_t level);
  void ToggleRoleCardClick();
  // The role card's own tip opens its tutorial note; other tips are not the card's.
  void ShowTutorialTip(TutorialTip tip);

  // What the card shows now, as OnCardShown tells it.
  std::string CardLine() const;

 private:
  const RoleCardData* CurrentCard() const;
  bool HasCardData() const;
  int32_t Quality() const;
  void DetermineFrameAndSlots();
  void ValidateSpecialAbilityPanel();
  void ValidatePowerLevelPanel();
  void ValidateQuality();
  void ValidateBackgroundColor();
  void UpdateTitle();
  void AnnounceIfChanged();

  platform::SubscriptionSet subs_;
  std::string lastLine_;
};

class RoleCardElementsPanel final : public UIController {
 public:
  platform::Ref<platform::CanvasGroup> panelCanvas;
  // The card's open and close animation, when it has one (the card then animates instead of
  // fading its group).
  platform::Ref<platform::Animator> m_animator;
  platform::Ref<RoleCardPanel> card;
  bool m_isShowing = false;
  std::function<bool()> isMobilePlatform;
  std::function<bool()> keepUIOpen;

  void Start() override;
  void OnDestroy() override { subs_.Clear(); }

  void Show();
  void Hide();
  bool IsShowing() const { return m_isShowing; }
  void HandleInterfaceTrigger(InterfaceTrigger trigger);
  void HandleOnGameInfoChanged(const GameInfo& info);

 private:
  bool Mobile() const;
  void SetShown(bool shown);
  void ValidateVisibility();

  RoleCardRules::HideRestore announcements_;
  platform::SubscriptionSet subs_;
};

class GoodEvilImageSwapper final : public UIController {
 public:
  platform::Ref<platform::Image> targetImage;
  std::shared_ptr<platform::Sprite> goodSprite, evilSprite;
  bool baseOnMyIdentity = true;

  void Start() override;
  void OnEnable() override;
  void OnDestroy() override { subs_.Clear(); }

  void UpdateImage(const PlayerIdentityData& identity);
  void UpdateImage(Role role);
  void UpdateImage(const KillRecord& record);
  void UpdateImage(int32_t playerId);

 private:
  void Show(bool good);
  platform::SubscriptionSet subs_;
};

void RegisterRoleCardTemplates();
// The role card the developers' test bed builds on its own.
class IRoleCardTestBedSeam;
IRoleCardTestBedSeam& RoleCardTestBedSeam();
// The card and its container on the role card canvas.
void BuildRoleCardPanels(HudCanvas canvas, platform::GameObject& root);
