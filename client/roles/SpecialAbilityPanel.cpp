/*
 * Keeps the special-ability button in step with the game and turns clicks on it into a popup or a
 * choice message. SetData builds the button for a role card, and Start subscribes to the
 * simulation, whose changes lead to ValidateButtonState. There SpecialAbilityRules decides and the
 * panel applies the result to the button, the popup and the icon override. Signals raised by a
 * closing popup come back through HandleForceSelect and HandleForceDeselect. The panel asks
 * RolesGame() for the game at each step and does not store it, so what it keeps is the card, the
 * texts and the objects it built.
 */
#include "client/roles/SpecialAbilityPanel.h"

#include "client/game/GameLoggingService.h"
#include "client/game/GameObservations.h"
#include "client/game/GameSimulation.h"
#include "client/roles/RolesGame.h"
#include "client/roles/SpecialAbilityRules.h"
#include "client/ui/FWK_Button.h"
#include "client/ui/PipController.h"
#include "platform/core/GameObject.h"
#include "platform/core/PlatformLog.h"
#include "platform/core/Templates.h"
#include "platform/core/Transform.h"
#include "platform/ui/Animator.h"

namespace {

constexpr const char* kSelectedTrigger = "Selected";

// The templates serve only as sources for copies. Hiding them keeps them from appearing beside the
// live button, and is why BuildButton has to activate the copy it makes.
void HideTemplates(const std::vector<platform::Ref<SpecialAbilityUseButton>>& templates) {
  for (const auto& t : templates)
    if (SpecialAbilityUseButton* b = t.Get(); b && b->gameObject()) b->gameObject()->SetActive(false);
}

// Destroys the whole game object, not just the component, and empties the reference so that later
// reads find no button. Does nothing harmful when there is no button yet.
void DestroyButton(platform::Ref<SpecialAbilityUseButton>& button) {
  if (SpecialAbilityUseButton* b = button.Get(); b && b->gameObject()) platform::Object::Destroy(*b->gameObject());
  button = nullptr;
}

// Hides through the canvas group and not through SetActive, so the object stays active and the
// panel goes on updating while hidden. Input is switched along with the alpha; otherwise an
// invisible button would still take taps.
void SetCanvas(const platform::Ref<platform::CanvasGroup>& canvas, bool shown) {
  platform::CanvasGroup* group = canvas.Get();
  if (!group) return;
  group->SetAlpha(shown ? 1.0f : 0.0f);
  group->SetInteractable(shown);
  group->SetBlocksRaycasts(shown);
}

}  // namespace

namespace SpecialAbilityFace {

SpecialAbilityUseButton* BuildButton(const std::vector<platform::Ref<SpecialAbilityUseButton>>& templates,
                                     const UIRoleDataInstance* entry, const RoleCardData& card) {
  bool missing = false;
  // The total number of uses picks the template, not the remaining number, so the button keeps its
  // shape as uses are spent. A total without a template sets missing and falls back to the first
  // one; an empty result means there is nothing to copy.
  const std::optional<size_t> index =
      SpecialAbilityRules::ButtonTemplateIndex(card.specialAbilityTotal, templates.size(), &missing);
  if (!index) {
    platform::PlatformLog(platform::LogLevel::Warning, "Special ability button has no templates");
    return nullptr;
  }
  if (missing)
    platform::PlatformLog(platform::LogLevel::Warning, "No special ability button template for " +
                                                           std::to_string(card.specialAbilityTotal) +
                                                           " uses, using the first");
  const SpecialAbilityUseButton* templ = templates[*index].Get();
  if (!templ || !templ->gameObject()) {
    platform::PlatformLog(platform::LogLevel::Warning, "Special ability button template " +
                                                           std::to_string(*index) + " is missing");
    return nullptr;
  }
  platform::GameObject* copy =
      platform::Templates::InstantiateCopy(*templ->gameObject(), templ->gameObject()->transform()->parent());
  if (!copy) return nullptr;
  copy->SetActive(true);
  auto* made = copy->GetComponent<SpecialAbilityUseButton>();
  if (!made) return nullptr;
  // Pips show what is left: a card with 3 uses in total and 1 remaining takes the template for 3
  // and sets 1 pip. An unlimited ability has no count to show, so its pips are left alone.
  if (card.specialAbilityTotal != RoleCardData::INFINITE)
    if (PipController* pips = made->pips.Get()) pips->SetCurrentPips(card.specialAbilityRemaining);
  // Without role data or an icon key the copy keeps the sprite of its template.
  if (platform::Image* icon = made->abilityIcon.Get(); icon && entry && !entry->specialAbilityIcon.empty())
    icon->SetSprite(platform::Sprite::Create(entry->specialAbilityIcon, {128, 128}));
  return made;
}

}  // namespace SpecialAbilityFace

// ---- SpecialAbilityPanel -------------------------------------------------------------------

void SpecialAbilityPanel::Start() {
  // The game subscriptions are made only here, so a simulation has to exist when the panel starts
  // for the button to follow the game.
  if (GameSimulation* sim = RolesGame().Game().GetCurrentGameSim()) {
    subs_ += sim->playPhaseState.OnChanged.Subscribe([this](const PlayPhaseState& s) { HandlePlayPhaseChanged(s); });
    subs_ += sim->observations->specialAbilityObservation.OnDataChanged.Subscribe(
        [this](const std::shared_ptr<ActiveGameStagesInfo>& info) {
          if (info) HandleSpecialAbilityAvailabilityChanged(*info);
        });
    subs_ += sim->playerSelectedForAltering.OnChanged.Subscribe([this](int32_t seat) { SelectedForgedPlayerChanged(seat); });
    subs_ += sim->observations->roleAlteringEffectsObservation.OnDataChanged.Subscribe(
        [this](const std::shared_ptr<RoleAlteringEffectsState>& effects) {
          if (effects) HandleRoleAlteringEffects(*effects);
        });
    subs_ += sim->deselectSpecialAbility.OnChanged.Subscribe([this](bool v) { HandleForceDeselect(v); });
    subs_ += sim->forceSelectSpecialAbility.OnChanged.Subscribe([this](bool v) { HandleForceSelect(v); });
  }
  // Uses RunningFTUE so that starting this panel does not itself create the tutorials.
  if (FTUEService* ftue = RolesGame().RunningFTUE())
    subs_ += ftue->OnTutorialTrigger.Subscribe([this](TutorialTip tip) { ShowTutorialTip(tip); });
  SetActive(buttonEffect, false);
  SetActive(useSoonEffect, false);
  SetActive(tutorialTip, false);
  HideTemplates(roleInfoButtonTemplates);
}

// The handlers capture this, so they must not outlive the panel.
void SpecialAbilityPanel::OnDestroy() { subs_.Clear(); }

// Can be called again for a new card: the old button is destroyed before its successor is built.
// Null data gives empty texts, but the card is still stored and a button still built.
void SpecialAbilityPanel::SetData(const UIRoleDataInstance* data, const RoleCardData& roleCardData) {
  const GameView game = RolesGame().Game();
  verb_ = data ? l10n(data->specialAbilityVerb) : std::string();
  if (platform::TextLabel* label = abilityText.Get()) label->SetText(verb_);
  abilityDesc = data ? l10n(data->specialAbilityDesc) : std::string();
  DestroyButton(useButton);
  myRoleData = roleCardData;
  if (SpecialAbilityUseButton* made = SpecialAbilityFace::BuildButton(roleInfoButtonTemplates, data, roleCardData)) {
    useButton = made;
    // One field holds the click subscription, so the new button's takes the place of the old
    // button's.
    if (FWK_Button* button = made->button.Get())
      clickSubscription_ = button->onClick().Subscribe([this] { OnClickUseAbility(); });
  }
  // A Poisoner with no uses left must not keep an icon override from an earlier selection, so it
  // is cleared here.
  if (game.GetMyRole() == Role::POISONER && roleCardData.specialAbilityRemaining < 1)
    if (GameSimulation* sim = game.GetCurrentGameSim()) sim->OverrideAbilityIcon(OverrideAbilityType::NONE);
  // Has to come after myRoleData and useButton are set: validation stops early without a card and
  // acts on the current button.
  ValidateButtonState(false, false);
}

void SpecialAbilityPanel::SetCanvasShown(bool shown) { SetCanvas(panelCanvas, shown); }

// The button itself holds the selection; the panel keeps no copy that could drift from it. No
// button counts as not selected.
bool SpecialAbilityPanel::IsSelected() const {
  const SpecialAbilityUseButton* b = useButton.Get();
  const FWK_Button* button = b ? b->button.Get() : nullptr;
  return button && button->selected();
}

// Changes only the animator's look. It does not alter what IsSelected returns, which is why
// deselecting also calls Deselect on the button.
void SpecialAbilityPanel::SetSelectedLook(bool on) {
  SpecialAbilityUseButton* b = useButton.Get();
  FWK_Button* button = b ? b->button.Get() : nullptr;
  platform::Animator* animator = button ? button->animator() : nullptr;
  if (!animator) return;
  if (on)
    animator->SetTrigger(kSelectedTrigger);
  else
    animator->ResetTrigger(kSelectedTrigger);
}

// Collects a snapshot for the rules, which do the deciding. The card is passed as a pointer into
// myRoleData, so the snapshot is good for this call only. Without a simulation, the effects,
// stages, phase and altering target keep their defaults.
bool SpecialAbilityPanel::IsSpecialUsable() const {
  const GameView game = RolesGame().Game();
  SpecialAbilityRules::Usability state;
  state.card = myRoleData ? &*myRoleData : nullptr;
  state.myRole = game.GetMyRole();
  if (GameSimulation* sim = game.GetCurrentGameSim()) {
    state.effects = *sim->observations->roleAlteringEffectsObservation.Data;
    state.usableStages = sim->observations->specialAbilityObservation.Data->usableStages;
    state.phase = sim->playPhaseState.Data().playPhase;
    state.playerSelectedForAltering = sim->playerSelectedForAltering.Data();
  }
  return SpecialAbilityRules::IsSpecialUsable(state);
}

// The first argument says whether a selection is being imposed, the second which one. (false,
// false) only re-checks the button, (true, true) comes from a force-select signal and (true,
// false) from a deselect signal.
void SpecialAbilityPanel::ValidateButtonState(bool overrideSelectionState, bool selectionState) {
  const GameView game = RolesGame().Game();
  if (FTUEService* ftue = RolesGame().RunningFTUE()) ftue->SendTutorialTrigger(TutorialTip::FirstSpecialAbility);
  if (!myRoleData) return;
  const bool usable = IsSpecialUsable();
  const PlayPhase phase = game.GetCurrentPlayPhaseState().playPhase;
  // Read before anything below touches the button, so the rules judge the selection as it stood on
  // entry.
  const bool selected = IsSelected();
  RolesGame().Logging().Log("Validating special ability button state. " + std::to_string(myRoleData->roleId) + " " +
                            (usable ? "True" : "False") + " " + std::string(PlayPhaseName(phase)) + " " +
                            (selected ? "True" : "False"));
  SpecialAbilityUseButton* b = useButton.Get();
  FWK_Button* button = b ? b->button.Get() : nullptr;
  if (button) button->SetInteractable(usable);
  const SpecialAbilityRules::ButtonUpdate update = SpecialAbilityRules::ValidateButtonState(
      usable, selected, phase, game.GetMyRole(), overrideSelectionState, selectionState);
  if (update.hidePopup)
    if (SpecialAbilityPopupBase* popup = specialAbilityPopupInstance.Get()) popup->SetShown(false);
  // Must run before CheckOverride, which reads IsSelected: the other way round, the override would
  // be worked out from the selection that is about to be dropped.
  if (update.deselect) {
    if (button) button->Deselect();
    SetSelectedLook(false);
  }
  if (update.checkOverride) CheckOverride();
  if (update.showSelected) SetSelectedLook(true);
}

// The first entry for the role wins. Null means the role has no popup and its button works as a
// toggle. The pointer leads into specialAbilityPopupMap and must not be kept across changes to it.
const SpecialAbilityMapObject* SpecialAbilityPanel::PopupEntryForMyRole() const {
  const Role me = RolesGame().Game().GetMyRole();
  for (const SpecialAbilityMapObject& entry : specialAbilityPopupMap)
    if (entry.role == me) return &entry;
  return nullptr;
}

void SpecialAbilityPanel::OnClickUseAbility() {
  const GameView game = RolesGame().Game();
  RolesGame().Logging().Log("OnClickUseAbility for ability " + verb_);
  SetActive(useSoonEffect, false);
  if (const SpecialAbilityMapObject* entry = PopupEntryForMyRole()) {
    // The popup is made on the first click and reused by later ones. It goes under popupParent, or
    // beside its template when no parent is set.
    if (!specialAbilityPopupInstance.Get()) {
      const SpecialAbilityPopupBase* templ = entry->go.Get();
      platform::GameObject* parent = popupParent.Get();
      if (templ && templ->gameObject()) {
        platform::GameObject* copy = platform::Templates::InstantiateCopy(
            *templ->gameObject(), parent ? parent->transform() : templ->gameObject()->transform()->parent());
        if (copy) {
          // The copy has to start hidden because the click below flips its state: hidden, IsShown
          // is false and the first click opens it. An active copy would be closed by that same
          // click.
          copy->SetActive(false);
          specialAbilityPopupInstance = copy->GetComponent<SpecialAbilityPopupBase>();
        }
      } else {
        platform::PlatformLog(platform::LogLevel::Warning, "The special ability popup of the role has no template");
      }
    }
    if (IsSpecialUsable()) {
      if (SpecialAbilityPopupBase* popup = specialAbilityPopupInstance.Get()) popup->SetShown(!popup->IsShown());
    } else {
      PlaySound(kErrorSound);
    }
  } else {
    CheckOverride();
    // The button's selection at this point is taken as the player's new wish: selected sends a
    // choice on the player's own seat, not selected sends a cancel.
    SpecialAbilityMessages::SendChoice(IsSelected() ? MenuChoiceMode::TargetPosition : MenuChoiceMode::Cancel,
                                       game.GetMyPosition());
  }
  // Runs for popup roles and toggle roles alike, even when the click only played the error sound.
  if (!SpecialAbilityRules::KeepsNightTargetOnUse(game.GetMyRole())) DeselectPlayerlistAbility();
}

void SpecialAbilityPanel::CheckOverride() {
  const GameView game = RolesGame().Game();
  // No value means the role has no say in the override, so the current icon stays. That differs
  // from NONE, which is a value and is applied.
  const std::optional<OverrideAbilityType> value = SpecialAbilityRules::OverrideFor(game.GetMyRole(), IsSelected());
  if (!value) return;
  if (GameSimulation* sim = game.GetCurrentGameSim()) sim->OverrideAbilityIcon(*value);
}

void SpecialAbilityPanel::DeselectPlayerlistAbility() {
  SpecialAbilityMessages::Raise(SpecialAbilityMessages::Signal::DeselectNightTarget);
}

// Runs on every fixed update, so roles without this reminder leave at once.
void SpecialAbilityPanel::CheckShowUseSoonEffect() {
  const GameView game = RolesGame().Game();
  const Role me = game.GetMyRole();
  if (me != Role::JAILOR && me != Role::PIRATE) return;
  const platform::GameObject* effect = useSoonEffect.Get();
  const bool shown = effect && effect->activeSelf();
  // Time from now to the end of the phase: with the end at 12:00:30 and the clock at 12:00:10 this
  // is 20.
  const double secondsLeft = game.GetCurrentPlayPhaseState().endTime.SecondsSince(platform::CurrentClock().UtcNow());
  switch (SpecialAbilityRules::UseSoon(me, game.GetCurrentGameInfo().playPhase, IsSpecialUsable(), IsSelected(), shown,
                                       secondsLeft)) {
    case SpecialAbilityRules::UseSoonAction::None:
      break;
    case SpecialAbilityRules::UseSoonAction::Hide:
      SetActive(useSoonEffect, false);
      break;
    // Whether the effect is already showing is passed to the rule, because a Show on every update
    // would replay the sound each time.
    case SpecialAbilityRules::UseSoonAction::Show:
      SetActive(useSoonEffect, true);
      PlaySound(kUseSoonSound);
      break;
  }
}

// The argument drives only the effect. Usability is worked out from the observation's own data,
// which IsSpecialUsable reads again.
void SpecialAbilityPanel::HandleRoleAlteringEffects(const RoleAlteringEffectsState& effects) {
  ValidateButtonState(false, false);
  SetActive(buttonEffect, effects.bIsInsane);
}

// Acts only on true, the raised state. Taking the signal after handling it uses it up, so that one
// raise leads to one deselection.
void SpecialAbilityPanel::HandleForceDeselect(bool value) {
  if (!value) return;
  ValidateButtonState(true, false);
  if (GameSimulation* sim = RolesGame().Game().GetCurrentGameSim())
    sim->TakeAbilitySignal(GameSimulation::AbilitySignal::DeselectSpecialAbility);
}

void SpecialAbilityPanel::HandleForceSelect(bool value) {
  if (!value) return;
  ValidateButtonState(true, true);
  if (GameSimulation* sim = RolesGame().Game().GetCurrentGameSim())
    sim->TakeAbilitySignal(GameSimulation::AbilitySignal::ForceSelectSpecialAbility);
}

void SpecialAbilityPanel::OnRollOver() {
  RolesGame().Logging().Log("OnRollOver special ability");
  // The dock has no role card to show the description on, so the pointer is null there.
  if (roleCardPanel) roleCardPanel->OnRollOverSpecialAbility(abilityDesc);
}

void SpecialAbilityPanel::OnRollOut() {
  if (roleCardPanel) roleCardPanel->OnRollOut();
}

void SpecialAbilityPanel::CloseExplainer() { SetActive(tutorialTip, false); }

void SpecialAbilityPanel::ShowTutorialTip(TutorialTip tip) {
  if (tip == TutorialTip::FirstSpecialAbility) SetActive(tutorialTip, true);
}

// Counts distinct seats, since TargetSeats returns a set: choices 3, 3 and 5 count as 2.
int32_t SpecialAbilityPanel::GetChoiceCount() const {
  const GameSimulation* sim = RolesGame().Game().GetCurrentGameSim();
  return sim ? static_cast<int32_t>(SpecialAbilityMessages::TargetSeats(*sim).size()) : 0;
}

// ---- SpecialAbilityPopupPanel --------------------------------------------------------------

void SpecialAbilityPopupPanel::Start() {
  SetActive(buttonEffect, false);
  HideTemplates(roleInfoButtonTemplates);
}

// Unlike the live panel, this one neither subscribes to clicks nor validates, so the button stays
// as BuildButton left it.
void SpecialAbilityPopupPanel::SetData(const UIRoleDataInstance* data, const RoleCardData& roleCardData) {
  if (platform::TextLabel* label = abilityText.Get()) label->SetText(data ? l10n(data->specialAbilityVerb) : "");
  abilityDesc = data ? l10n(data->specialAbilityDesc) : std::string();
  DestroyButton(useButton);
  myRoleData = roleCardData;
  useButton = SpecialAbilityFace::BuildButton(roleInfoButtonTemplates, data, roleCardData);
}

void SpecialAbilityPopupPanel::Show() { SetCanvas(panelCanvas, true); }
void SpecialAbilityPopupPanel::Hide() { SetCanvas(panelCanvas, false); }

void SpecialAbilityPopupPanel::OnRollOver() {
  if (roleCardPanel) roleCardPanel->OnRollOverSpecialAbility(abilityDesc);
}

void SpecialAbilityPopupPanel::OnRollOut() {
  if (roleCardPanel) roleCardPanel->OnRollOut();
}
