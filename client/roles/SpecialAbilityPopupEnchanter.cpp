/*
 * Lets the player pick a forged role and write a forged will, then sends both with the chosen seat
 * as one menu choice. Confirming needs a seat and a role, which can arrive in either order: the
 * seat is watched through playerSelectedForAltering, and the role comes from a ring of icons built
 * on first use. OnConfirmClicked passes the text through Decide, and only the Send outcome reaches
 * SendRoleAlter. Alongside this, isMasked tracks whether the input mask is held as the will field
 * gains and loses focus, and IsEnchanterLastWillOpen records on the interface service whether the
 * popup is open.
 */
#include "client/roles/SpecialAbilityPopupEnchanter.h"

#include <memory>

#include "client/game/GameInterfaceService.h"
#include "client/game/GameLoggingService.h"
#include "client/game/GameObservations.h"
#include "client/game/GameSimulation.h"
#include "client/game/NoteRules.h"
#include "client/game/ProfanityFilterService.h"
#include "client/roles/RolesGame.h"
#include "client/roles/SpecialAbilityPopupRitualist.h"
#include "client/shell/ClientRoleExtensions.h"
#include "client/shell/HomeLocalizationService.h"
#include "client/ui/FWK_Button.h"
#include "client/ui/FWK_InputField.h"
#include "client/ui/LastWillCommonElementsPanel.h"
#include "foundation/text/Replace.h"
#include "foundation/text/SharedUtils.h"
#include "platform/core/GameObject.h"
#include "rules/records/MenuChoiceExtraData.h"

namespace {

using SpecialAbilityButtons::SetLabel;
using SpecialAbilityButtons::Show;

// Falls back to language 0 when there is no localization service, so the word filter can still be
// called.
int UiLanguage() {
  const HomeLocalizationService* localization = RolesGame().Localization();
  return localization ? localization->GetUILanguageId() : 0;
}

}  // namespace

namespace SpecialAbilityForgery {

// The first failing check decides the outcome. A will with a blocked word and no chosen role gives
// Vulgar, not NoRole, so the player still gets the warning. `encode` runs only after the first two
// checks have passed.
Decision Decide(const std::string& will, bool blockedWord, bool roleChosen,
                const std::function<std::string(const std::string&)>& encode) {
  if (blockedWord) return {Outcome::Vulgar, {}};
  if (!roleChosen) return {Outcome::NoRole, {}};
  std::string encoded = encode(NoteRules::Trimmed(will));
  // The encoded text is tested, not the typed one, because the encoded text is what gets sent;
  // tags that the encoding itself brings in therefore count too.
  if (SharedUtils::ContainsLessThanAndGreaterThanTags(encoded)) return {Outcome::Tags, {}};
  return {Outcome::Send, std::move(encoded)};
}

}  // namespace SpecialAbilityForgery

void SpecialAbilityPopupEnchanter::Start() {
  if (FWK_InputField* field = inputField.Get()) {
    field->SetInteractable(true);
    field->SetText("");
  }
  // The present seat is applied by hand before subscribing, since it may have been picked before
  // this popup existed. roleAlter is normally still NONE here, so this call fills the header
  // without showing the confirm button.
  if (GameSimulation* sim = RolesGame().Game().GetCurrentGameSim()) {
    SelectedAlterPlayerChanged(sim->playerSelectedForAltering.Data());
    subs_ += sim->playerSelectedForAltering.OnChanged.Subscribe([this](int32_t seat) { SelectedAlterPlayerChanged(seat); });
  }
  // The template only serves as the source for copies; the picker activates each copy itself.
  if (SpecialAbilityPopupRadialIcon* templ = roleButtonTemplate.Get(); templ && templ->gameObject())
    templ->gameObject()->SetActive(false);
  SetActive(roleButtonRadialContainer, false);
  Show(confirmButton, false);
  Show(cancelButton, false);
  SetActive(searchGO, false);
  SetActive(tooltipGO, false);
  // The shared will panel is cut down to an editor here: its chat button and read-only text are
  // hidden, and its close click is routed to OnClose.
  if (LastWillCommonElementsPanel* view = lastWillCommonElementsPanel.Get()) {
    if (FWK_Button* send = view->SendToChatButton.Get(); send && send->gameObject()) send->gameObject()->SetActive(false);
    if (platform::TextLabel* readOnly = view->readOnlyText.Get(); readOnly && readOnly->gameObject())
      readOnly->gameObject()->SetActive(false);
    subs_ += view->OnClickCloseEditable.Subscribe([this] { OnClose(); });
  }
  if (FWK_InputField* field = inputField.Get()) {
    subs_ += field->OnPlayErrorSound.Subscribe([this] { HandleOnPlayErrorSound(); });
    subs_ += field->onSelect.Subscribe([this](const std::string& t) { HandleOnSelectInput(t); });
    subs_ += field->onDeselect.Subscribe([this](const std::string& t) { HandleOnDeselectInput(t); });
  }
  if (FWK_InputField* search = searchInput.Get())
    subs_ += search->onValueChanged.Subscribe([this](const std::string&) { OnSearchChanged(); });
  SetOpenFlag(true);
  // OnEnable and OnDisable do nothing until this is set, so Start raises the open flag and takes
  // the focus itself the first time.
  isStarted = true;
  SetFocusToInput();
}

void SpecialAbilityPopupEnchanter::OnEnable() {
  if (!isStarted) return;
  SetOpenFlag(true);
  SetFocusToInput();
}

// The mask has to go when the popup is disabled, or the GAME input layer would stay blocked with
// no field on screen to type in.
void SpecialAbilityPopupEnchanter::OnDisable() {
  if (!isStarted) return;
  SetOpenFlag(false);
  if (isMasked) RemoveMask();
}

// The subscriptions capture `this`, so they are dropped first. The mask is removed directly rather
// than through RemoveMask, which would also call into the input field.
void SpecialAbilityPopupEnchanter::OnDestroy() {
  subs_.Clear();
  picker_.Destroy();
  if (isMasked) IInputMaskExtentions::RemoveInputMask(*this);
  isMasked = false;
}

// Catches focus that the field gained without a select event. It only adds the mask; removal is
// left to ValidateMasking, the deselect handler and OnDisable.
void SpecialAbilityPopupEnchanter::Update() {
  if (Typing() && !isMasked) AddMask();
}

void SpecialAbilityPopupEnchanter::SetOpenFlag(bool open) { RolesGame().Interface().IsEnchanterLastWillOpen.Set(open); }

void SpecialAbilityPopupEnchanter::SelectedAlterPlayerChanged(int32_t seat) {
  // -1 means that no seat is chosen, so there is no name to put in the header.
  if (seat == -1) return;
  std::string header = l10n(std::string(kHeaderKey));
  if (GameSimulation* sim = RolesGame().Game().GetCurrentGameSim())
    header = ReplaceAll(header, "%name%", sim->GetDisplayName(seat));
  if (platform::TextLabel* label = headerText.Get()) label->SetText(header);
  // With a role already chosen, a newly picked seat brings confirm back in place of cancel, so the
  // forgery can be sent again for that seat.
  if (roleAlter != Role::NONE) {
    Show(confirmButton, true);
    Show(cancelButton, false);
  }
}

void SpecialAbilityPopupEnchanter::OnClickRoleButton() {
  PlaySound(kClickSound);
  // The ring is built on the first click and kept; later clicks find buttons filled and only show
  // it again. A second Build would append another full set of icons.
  if (picker_.buttons.empty()) {
    picker_.roleButtonTemplate = roleButtonTemplate;
    picker_.roleButtonRadialContainer = roleButtonRadialContainer;
    picker_.tooltipText = tooltipText;
    picker_.tooltipGO = tooltipGO;
    // The empty filter lets through each role that Order offers, and the final false keeps the
    // icons out of a button group.
    picker_.Build(SpecialAbilityRoleOrder::Order({}), buttonData,
                  [this](SpecialAbilityPopupRadialIcon& icon) { OnClickRoleGuess(icon); }, false);
  }
  SetActive(roleButtonRadialContainer, true);
  SetActive(searchGO, true);
}

void SpecialAbilityPopupEnchanter::OnClickRoleGuess(SpecialAbilityPopupRadialIcon& clicked) {
  PlaySound(kClickSound);
  // Hiding the ring under the pointer may bring no exit event, so the tooltip is put away by hand.
  picker_.OnPointerExitRole();
  // Build names each copy after its role's display name, and this lookup turns that name back into
  // the role. The object name must therefore not be changed in between.
  roleAlter = SpecialAbilityRoleOrder::RoleWithDisplayName(clicked.gameObject()->name());
  if (roleAlter != Role::NONE) {
    const GameSimulation* sim = RolesGame().Game().GetCurrentGameSim();
    // Mirrors SelectedAlterPlayerChanged: whichever of seat and role comes second shows the
    // confirm button.
    if (sim && sim->playerSelectedForAltering.Data() != -1) Show(confirmButton, true);
    SetLabel(roleAlterButton, ClientRoleExtensions::ToDisplayString(roleAlter));
  }
  SetActive(roleButtonRadialContainer, false);
  SetActive(searchGO, false);
}

void SpecialAbilityPopupEnchanter::OnSearchChanged() {
  const FWK_InputField* search = searchInput.Get();
  // A missing search field counts as an empty search, which enables all the icons.
  picker_.ApplySearch(search ? search->text() : std::string());
}

void SpecialAbilityPopupEnchanter::OnConfirmClicked() {
  GameSimulation* sim = RolesGame().Game().GetCurrentGameSim();
  const FWK_InputField* field = inputField.Get();
  if (!sim || !field) return;
  const std::string will = field->text();
  // The filter gets its own copy to work on, so whatever it does to that string, the will passed
  // to Decide is the text as typed.
  std::string filtered = will;
  bool hasProfanity = false;
  const bool blocked = RolesGame().ProfanityFilter().FilterText(UiLanguage(), filtered, hasProfanity);
  const LastWillCommonElementsPanel* view = lastWillCommonElementsPanel.Get();
  const auto decision = SpecialAbilityForgery::Decide(will, blocked, roleAlter != Role::NONE, [view](const std::string& t) {
    // Without the panel there is no mentions provider, and the trimmed text goes on unencoded.
    return view ? view->mentionsProvider().EncodeText(t) : t;
  });
  switch (decision.outcome) {
    case SpecialAbilityForgery::Outcome::Vulgar:
      RaiseNoteWarning(*sim, l10n("GUI_MESSAGE_REJECTED_FOR_VULGARITY"));
      PlaySound(kErrorSound);
      return;
    // Stays silent because the places that show the confirm button first check that a role is
    // chosen; this outcome is only a backstop.
    case SpecialAbilityForgery::Outcome::NoRole:
      return;
    case SpecialAbilityForgery::Outcome::Tags:
      PlaySound(kErrorSound);
      RaiseNoteWarning(*sim, l10n("GUI_CHAT_LINK_BLOCKED"));
      return;
    case SpecialAbilityForgery::Outcome::Send:
      break;
  }
  // From here the choice counts as sent: cancel replaces confirm so that it can be withdrawn when
  // the popup is opened again.
  SendRoleAlter(decision.encoded);
  Show(confirmButton, false);
  Show(cancelButton, true);
  if (FWK_InputField* search = searchInput.Get()) search->SetText("");
  // Called directly so that the icons are enabled again even if there is no search field to report
  // the change.
  OnSearchChanged();
  PlaySound(kClickSound);
  OnClose();
}

void SpecialAbilityPopupEnchanter::SendRoleAlter(const std::string& alteredWillText) {
  RolesGame().Logging().Log("Sending altered last will to server.");
  const GameSimulation* sim = RolesGame().Game().GetCurrentGameSim();
  // The seat is read at the moment of sending, not remembered from the header, so the message
  // carries the latest pick.
  const int32_t target = sim ? sim->playerSelectedForAltering.Data() : -1;
  SpecialAbilityMessages::SendChoice(MenuChoiceMode::TargetPosition, target,
                                     std::make_shared<MenuChoiceForgedRoleAndWillData>(roleAlter, alteredWillText));
}

// Withdraws the choice but keeps roleAlter and the will's text, so confirm can come straight back
// and the same forgery can be sent again without picking the role anew.
void SpecialAbilityPopupEnchanter::OnCancelClicked() {
  PlaySound(kClickSound);
  SpecialAbilityMessages::SendChoice(MenuChoiceMode::Cancel, 0);
  Show(cancelButton, false);
  if (roleAlter != Role::NONE) Show(confirmButton, true);
}

void SpecialAbilityPopupEnchanter::OnClose() {
  // Clears the search so that the next opening does not start with a filtered ring.
  if (FWK_InputField* search = searchInput.Get()) search->SetText("");
  SetShown(false);
  SetOpenFlag(false);
}

bool SpecialAbilityPopupEnchanter::Typing() const {
  const FWK_InputField* field = inputField.Get();
  return field && field->isFocused();
}

void SpecialAbilityPopupEnchanter::SetFocusToInput() {
  if (FWK_InputField* field = inputField.Get()) {
    field->Select();
    field->ActivateInputField();
    field->MoveTextEnd(false);
  }
  // Brings the mask in line at once, without waiting for the next Update.
  ValidateMasking();
}

// Does not check isMasked itself; callers must do so, or the mask would be added twice.
void SpecialAbilityPopupEnchanter::AddMask() {
  IInputMaskExtentions::AddInputMask(*this);
  isMasked = true;
}

void SpecialAbilityPopupEnchanter::RemoveMask() {
  if (isMasked) {
    IInputMaskExtentions::RemoveInputMask(*this);
    // Cleared before the field is deactivated: if that raises a deselect event,
    // HandleOnDeselectInput comes back into this method and must not remove the mask a second
    // time.
    isMasked = false;
  }
  // A field left focused would make Typing true, and the next Update would put the mask back.
  if (FWK_InputField* field = inputField.Get(); field && field->isFocused()) field->DeactivateInputField();
}

// Compares focus with isMasked and acts only when they differ, so it can be called at any time and
// repeatedly.
void SpecialAbilityPopupEnchanter::ValidateMasking() {
  const bool typing = Typing();
  if (typing && !isMasked) AddMask();
  if (!typing && isMasked) RemoveMask();
}

void SpecialAbilityPopupEnchanter::HandleOnDeselectInput(const std::string&) {
  RemoveMask();
  ValidateMasking();
}
