// Placeholder art of the special-ability button and its popups, and the button's place on the
// role card and on the dock. Both hosts get their own panel with its own use-button templates
// and popup templates; a popup is made from its template on the first use and kept.

#include "client/roles/SpecialAbilityTemplates.h"

#include <array>
#include <string>
#include <vector>

#include "client/ui/DockHoverTriggers.h"
#include "client/ui/seams/SpecialAbilityPanelSeam.h"
#include "client/ui/PipController.h"
#include "client/roles/DuelPopup.h"
#include "client/roles/RoleCardPanel.h"
#include "client/roles/RoleCardPopup.h"
#include "client/roles/RoleTable.h"
#include "client/roles/SpecialAbilityPanel.h"
#include "client/roles/SpecialAbilityPopupDayConfirm.h"
#include "client/roles/SpecialAbilityPopupGeneric.h"
#include "client/roles/SpecialAbilityPopupTemplates.h"
#include "client/ui/AnimatorControllerBuilder.h"
#include "client/ui/FWK_Button.h"
#include "client/ui/LocalizedLabels.h"
#include "client/ui/TemplateParts.h"
#include "client/ui/UiPalette.h"
#include "platform/core/Templates.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"

namespace {

using platform::GameObject;
using platform::Vector2;
using TemplateParts::Child;
using TemplateParts::Label;
using TemplateParts::Panel;

// One row of the role-to-popup map. Lookups scan from the top and stop at the first match, so a
// role should have a single row, while several roles may name the same kind.
struct PopupEntry {
  Role role;
  SpecialAbilityPopupKind kind;
};

// Roles not listed use the toggle at their own seat.
constexpr std::array kPopupMap = {
    PopupEntry{Role::MAYOR, SpecialAbilityPopupKind::Mayor},
    PopupEntry{Role::PIRATE, SpecialAbilityPopupKind::Pirate},
    PopupEntry{Role::DEPUTY, SpecialAbilityPopupKind::Generic},
    PopupEntry{Role::PROSECUTOR, SpecialAbilityPopupKind::DayConfirm},
    PopupEntry{Role::RITUALIST, SpecialAbilityPopupKind::Ritualist},
    PopupEntry{Role::DOOMSAYER, SpecialAbilityPopupKind::Doomsayer},
    PopupEntry{Role::ENCHANTER, SpecialAbilityPopupKind::Enchanter},
    PopupEntry{Role::POTIONMASTER, SpecialAbilityPopupKind::PotionMaster},
};

// The number is the total of uses the button is drawn for. Registration and both panel builders go
// through this function, so their keys cannot drift apart.
std::string UseButtonKey(int32_t uses) { return "Hud/SpecialAbilityUseButton" + std::to_string(uses); }

// Every pip shares one controller, and every use button another.
std::shared_ptr<const platform::AnimatorController> PipAnimation() {
  static const auto controller = AnimatorControllerBuilder("SpecialAbilityPip").Int("State", 1).Build();
  return controller;
}

std::shared_ptr<const platform::AnimatorController> UseButtonAnimation() {
  static const auto controller = AnimatorControllerBuilder("SpecialAbilityUseButton").Trigger("Selected").Build();
  return controller;
}

// The sticky use button with its icon and, for a limited count, one pip per use.
void RegisterUseButton(int32_t uses) {
  const std::string key = UseButtonKey(uses);
  // Makes a repeated registration harmless: the builder registered first stays in place.
  if (platform::Templates::IsRegistered(key)) return;
  // The count is captured by value because the builder outlives this call and the loop variable
  // that supplied the number.
  platform::Templates::Register(key, [uses](GameObject& root) {
    root.AddComponent<platform::RectTransform>()->SetSizeDelta({64, 64});
    auto* image = root.AddComponent<platform::Image>();
    image->SetColor(UiPalette::AbilityButton);
    root.AddComponent<platform::Animator>()->SetRuntimeAnimatorController(UseButtonAnimation());
    auto* fwk = root.AddComponent<FWK_Button>();
    fwk->SetTargetGraphic(image);
    fwk->allowDeselect = true;  // a toggle: the second tap withdraws the use
    auto* use = root.AddComponent<SpecialAbilityUseButton>();
    use->button = fwk;
    // The pointer over the button shows the ability's description on the host's card.
    auto* hover = root.AddComponent<DockHoverTriggers>();
    // The panel is looked up on each pointer event and not stored in the template, so a copy
    // reports to whichever panel it sits under. Without a panel above it, the hover does nothing.
    hover->Add(DockHoverTriggers::Kind::PointerEnter, [&root] {
      if (auto* panel = root.GetComponentInParent<SpecialAbilityPanel>(true)) panel->OnRollOver();
    });
    hover->Add(DockHoverTriggers::Kind::PointerExit, [&root] {
      if (auto* panel = root.GetComponentInParent<SpecialAbilityPanel>(true)) panel->OnRollOut();
    });
    use->abilityIcon = Child(root, "AbilityIcon", Vector2::Zero(), {48, 48}).AddComponent<platform::Image>();
    // Template 0 stands for unlimited uses, so it gets no pip row and its pips field is left
    // unset. Code that reads the field has to allow for that.
    if (uses <= 0) return;
    GameObject& row = Child(root, "Pips", {0, -40}, {64, 10});
    auto* pips = row.AddComponent<PipController>();
    for (int32_t i = 0; i < uses; ++i) {
      // Pips start at x = -24 and step by 12. Five of them land on -24, -12, 0, 12 and 24, centred
      // under the button; two land on -24 and -12, so shorter rows are left-aligned.
      GameObject& pip = Panel(row, "Pip", {static_cast<float>(i) * 12.0f - 24.0f, 0}, {10, 10}, UiPalette::Accent);
      pips->pips.push_back(pip.GetComponent<platform::Image>());
      pip.AddComponent<platform::Animator>()->SetRuntimeAnimatorController(PipAnimation());
    }
    use->pips = pips;
  });
}

// Tells the card (the role card or the role card popup's) what to show while the pointer is over
// its special.
template <typename Card>
class SpecialHoverOn final : public platform::Component, public ISpecialAbilityHoverSeam {
 public:
  // Checked on every call, so a hover that arrives when the card is gone is dropped.
  platform::Ref<Card> card;
  void OnRollOverSpecialAbility(const std::string& description) override {
    if (Card* c = card.Get()) c->OnRollOverSpecialAbility(description);
  }
  void OnRollOut() override {
    if (Card* c = card.Get()) c->OnRollOut();
  }
};
using RoleCardSpecialHover = SpecialHoverOn<RoleCardPanel>;
using RoleCardPopupSpecialHover = SpecialHoverOn<RoleCardPopupPanel>;

// The panel's parts on `object`: its effects and tip, its use-button templates, and one popup
// template per kind the map names, under `popupParent`.
SpecialAbilityPanel& BuildPanel(GameObject& object, GameObject& popupParent) {
  auto* panel = object.AddComponent<SpecialAbilityPanel>();
  panel->abilityText = Label(object, "AbilityText", {0, -44}, {140, 28}, platform::TextAnchor::MiddleCenter);
  GameObject& effect = Panel(object, "InsaneEffect", Vector2::Zero(), {72, 72}, {0.8f, 0.2f, 0.8f, 0.4f});
  // The effect is decoration and larger than the 64 by 64 button, so it is kept out of pointer
  // hits and leaves them to the controls around it.
  effect.GetComponent<platform::Image>()->SetRaycastTarget(false);
  panel->buttonEffect = &effect;
  GameObject& soon = Panel(object, "UseSoonEffect", Vector2::Zero(), {80, 80}, {1, 0.85f, 0.3f, 0.45f});
  soon.GetComponent<platform::Image>()->SetRaycastTarget(false);
  panel->useSoonEffect = &soon;
  GameObject& tip = Panel(object, "TutorialTip", {0, 80}, {300, 60}, {0.1f, 0.1f, 0.14f, 0.94f});
  Label(tip, "Text", Vector2::Zero(), {290, 56}, platform::TextAnchor::MiddleCenter)
      ->gameObject()
      ->AddComponent<RtxProLocalizedTextController>()
      ->LocalizationKey = "GUI_TUTORIAL_FIRST_SPECIAL_ABILITY";
  GameObject& tipClose = Panel(tip, "Close", {135, 20}, {24, 24}, {0.4f, 0.2f, 0.2f, 1});
  // The raw panel pointer is sound here because the tip is built under the object that carries the
  // panel.
  tipClose.AddComponent<platform::Button>()->onClick.AddPersistentListener([panel] { panel->CloseExplainer(); });
  panel->tutorialTip = &tip;
  GameObject& buttons = Child(object, "UseButtons", Vector2::Zero(), {64, 64});
  // A template's position in the list is its use count, which is how ButtonTemplateIndex picks
  // one: a total of 3 takes element 3. The bound is inclusive, giving six entries for 0 to 5.
  // Skipping an entry or changing the order would show the wrong number of pips.
  for (int32_t uses = 0; uses <= kSpecialAbilityMaxUses; ++uses) {
    panel->roleInfoButtonTemplates.push_back(
        platform::Templates::Instantiate<SpecialAbilityUseButton>(UseButtonKey(uses), buttons.transform()));
  }
  panel->popupParent = &popupParent;
  GameObject& templates = Child(popupParent, "PopupTemplates", Vector2::Zero(), {0, 0});
  // Remembers the instance made for each kind, so roles that share a kind would also share one
  // popup template within this panel.
  std::vector<std::pair<SpecialAbilityPopupKind, SpecialAbilityPopupBase*>> made;
  for (const PopupEntry& entry : kPopupMap) {
    SpecialAbilityPopupBase* popup = nullptr;
    for (const auto& [kind, instance] : made)
      if (kind == entry.kind) popup = instance;
    if (!popup) {
      // A kind without a registered template leaves its role out of this panel's map, although
      // SpecialAbilityPopupFor still returns the kind for that role.
      if (!platform::Templates::IsRegistered(SpecialAbilityPopupTemplateKey(entry.kind))) continue;
      popup = platform::Templates::Instantiate<SpecialAbilityPopupBase>(SpecialAbilityPopupTemplateKey(entry.kind),
                                                                        templates.transform());
      if (!popup) continue;
      // The instance serves only as a template, so it is kept inactive and does not appear on the
      // canvas itself.
      popup->gameObject()->SetActive(false);
      made.emplace_back(entry.kind, popup);
    }
    panel->specialAbilityPopupMap.push_back({entry.role, popup});
  }
  return *panel;
}

void BuildOnRoleCard(GameObject& root) {
  auto* card = root.GetComponentInChildren<RoleCardPanel>(true);
  // Without a card, or without a place on it for the special, nothing is built.
  if (!card || !card->specialAbilityPanelGO) return;
  GameObject& host = *card->specialAbilityPanelGO.Get();
  // The popups hang from the canvas root and not from the button's host, so they are positioned
  // independently of the button.
  GameObject& popups = Child(root, "SpecialAbilityPopupParent", {0, 60}, {0, 0});
  SpecialAbilityPanel& panel = BuildPanel(host, popups);
  auto* hover = host.AddComponent<RoleCardSpecialHover>();
  hover->card = card;
  panel.roleCardPanel = hover;
  if (auto* standIn = host.GetComponent<StandInSpecialAbilityPanel>())
    standIn->button = &panel;
  else
    card->specialAbilityPanel = &panel;
}

// A reduced form of BuildPanel for a card that only displays the ability: no popup templates,
// tutorial tip or use-soon effect. The use-button list must still be filled in order of use count,
// from 0 up.
void BuildOnRoleCardPopup(RoleCardPopupPanel& card) {
  if (!card.specialAbilityPanelGO) return;
  GameObject& host = *card.specialAbilityPanelGO.Get();
  auto* panel = host.AddComponent<SpecialAbilityPopupPanel>();
  panel->panelCanvas = host.AddComponent<platform::CanvasGroup>();
  panel->abilityText = Label(host, "AbilityText", {0, -44}, {140, 28}, platform::TextAnchor::MiddleCenter);
  GameObject& effect = Panel(host, "InsaneEffect", Vector2::Zero(), {72, 72}, {0.8f, 0.2f, 0.8f, 0.4f});
  effect.GetComponent<platform::Image>()->SetRaycastTarget(false);
  panel->buttonEffect = &effect;
  GameObject& buttons = Child(host, "UseButtons", Vector2::Zero(), {64, 64});
  for (int32_t uses = 0; uses <= kSpecialAbilityMaxUses; ++uses)
    panel->roleInfoButtonTemplates.push_back(
        platform::Templates::Instantiate<SpecialAbilityUseButton>(UseButtonKey(uses), buttons.transform()));
  auto* hover = host.AddComponent<RoleCardPopupSpecialHover>();
  hover->card = &card;
  panel->roleCardPanel = hover;
  if (auto* standIn = host.GetComponent<StandInSpecialAbilityPanel>())
    standIn->button = panel;
  else
    card.specialAbilityPanel = panel;
}

void BuildOnDock(GameObject& root) {
  auto* dock = root.GetComponentInChildren<ISpecialAbilityDockSeam>(true);
  if (!dock) return;
  // The role table is passed as a function, so it is fetched when the dock calls it and not while
  // the panels are being built.
  dock->UseRoleTableIfNone([] { return RoleTable().get(); });
  // Runs once for each special-ability item. Every item gets its own panel and its own popup
  // parent, the latter under the canvas root, and the returned pointer tells the dock which panel
  // belongs to the item.
  dock->ForEachSpecialAbilityItem([&root](GameObject& item) -> ISpecialAbilityPanelSeam* {
    GameObject& host = Child(item, "SpecialAbilityPanel", Vector2::Zero(), {96, 96});
    GameObject& popups = Child(root, "SpecialAbilityPopupParent", {0, -200}, {0, 0});
    return &BuildPanel(host, popups);
  });
}

// The duel: three weapons over three defences, a selection mark on each.
void BuildDuel(GameObject& root) {
  // The DuelPopup component sits on a host beside the box and not on the box, because the box is
  // switched off below and the component's own object has to stay active.
  GameObject& host = Child(root, "DuelPopupHost", Vector2::Zero(), {0, 0});
  auto* duel = host.AddComponent<DuelPopup>();
  GameObject& box = Panel(root, "DuelPopup", {0, 120}, {520, 320}, {0.12f, 0.1f, 0.08f, 0.96f});
  box.SetActive(false);
  duel->duelPopup = &box;
  duel->headerText = Label(box, "HeaderText", {0, 130}, {480, 44}, platform::TextAnchor::MiddleCenter);
  duel->headerText->SetText("Choose Yer Weapon");
  for (int row = 0; row < 2; ++row)
    for (int n = 1; n <= DuelRules::kOptions; ++n) {
      const bool weapon = row == 0;
      const std::string name = std::string(weapon ? "Weapon" : "Defense") + std::to_string(n);
      // Options 1, 2 and 3 are centred at x = -160, 0 and 160. At a width of 140 that leaves a gap
      // of 20 between neighbours. Weapons sit at y = 40 and defences at y = -80.
      GameObject& option = Panel(box, name.c_str(), {static_cast<float>(n - 2) * 160.0f, weapon ? 40.0f : -80.0f},
                                 {140, 90}, duel->defaultColor);
      Label(option, "Text", Vector2::Zero(), {130, 40}, platform::TextAnchor::MiddleCenter)->SetText(name);
      auto* button = option.AddComponent<platform::Button>();
      // The row flag and number are captured by value, as both loop variables are gone by the time
      // of a click. The numbers passed on start at 1, while the button arrays start at 0.
      button->onClick.AddPersistentListener([duel, weapon, n] {
        if (weapon)
          duel->OnWeaponClicked(n);
        else
          duel->OnDefenseClicked(n);
      });
      (weapon ? duel->weapons : duel->defenses)[static_cast<size_t>(n - 1)] = button;
    }
  // Marks in pick order: the weapons, then the defences.
  for (auto* list : {&duel->weapons, &duel->defenses})
    for (const auto& ref : *list) {
      // Each mark is a child of its option, 52 below the centre. With three options per row,
      // weapon n has its mark at index n - 1 and defence n at n + 2, so defence 2 uses index 4.
      GameObject& mark = Panel(*ref->gameObject(), "Selected", {0, -52}, {120, 8}, {1, 0.85f, 0.3f, 1});
      mark.SetActive(false);
      duel->selectionImages.emplace_back(mark.GetComponent<platform::Image>());
    }
}

}  // namespace

// An empty result is a regular answer and not an error: the role has no popup and its special
// works as a toggle.
std::optional<SpecialAbilityPopupKind> SpecialAbilityPopupFor(Role role) {
  for (const PopupEntry& entry : kPopupMap)
    if (entry.role == role) return entry.kind;
  return std::nullopt;
}

// Each of the three canvases has its own builder, and any other canvas is left untouched. The
// templates must be registered beforehand, since the role card and dock builders instantiate them
// by key.
void BuildSpecialAbilityPanels(HudCanvas canvas, GameObject& root) {
  if (canvas == HudCanvas::RoleCardElementsCanvas) BuildOnRoleCard(root);
  if (canvas == HudCanvas::DockElementsCanvas) BuildOnDock(root);
  if (canvas == HudCanvas::PirateDuelElementsCanvas) BuildDuel(root);
}

void BuildSpecialAbilityOnRoleCardPopup(RoleCardPopupPanel& card) { BuildOnRoleCardPopup(card); }

// Covers every count that the panel builders ask for, using the same inclusive bound. Calling it
// again adds nothing, because keys already registered are skipped.
void RegisterSpecialAbilityTemplates() {
  RegisterSpecialAbilityPopupTemplates();
  for (int32_t uses = 0; uses <= kSpecialAbilityMaxUses; ++uses) RegisterUseButton(uses);
}
