/*
 * Fills one reusable card with the role last clicked or hovered. Both entry points write the
 * content through UpdateRoleCardPreview and then differ only in the background colour they paint.
 * The object's own active flag is the open state, and the card hides itself at the end of Awake.
 * The click subscription made there stays in place while the card is hidden, which is how a click
 * can open it again.
 */
#include "client/roles/ExpandedRoleCardViewController.h"

#include "client/game/RoleService.h"
#include "client/roles/RoleCardListItem.h"
#include "client/roles/RolesGame.h"
#include "client/shell/ClientRoleExtensions.h"
#include "client/shell/TextKeys.h"
#include "platform/core/EnumNames.h"
#include "rules/roles/RoleExtensions.h"

namespace {

// A role without a picture key yields null, so no sprite is created from an empty name.
std::shared_ptr<platform::Sprite> CardPicture(const std::string& key) {
  return key.empty() ? nullptr : platform::Sprite::Create(key, {256, 384});
}

// Roles a click never previews: nothing to show, or a modifier card, which has its own popup.
bool Previewable(Role role) {
  return role != Role::NONE && role != Role::HIDDEN && role != Role::STONED && role != Role::UNKNOWN &&
         !RoleExtensions::IsModifierCard(role);
}

}  // namespace

void ExpandedRoleCardViewController::Awake() {
  subs_ += RolesGame().Interface().OnRoleClicked.OnChanged.Subscribe(
      [this](const RoleClickData& click) { HandleOnRoleClicked(click); });
  if (previewTraitorBacking && previewTraitorBacking->activeSelf()) {
    SetActive(previewTraitorBacking, false);
    SetActive(RoleCardBackgroundTraitorGO, false);
  }
  for (const auto& label : {previewRoleName, previewRoleAlignment, previewRoleExplanation})
    if (label) label->SetText("");
  // Raised before the hide below, so listeners run while the card's object is still active.
  OnExpandedRoleCardShown.Raise();
  gameObject()->SetActive(false);
}

void ExpandedRoleCardViewController::HandleOnRoleClicked(const RoleClickData& click) {
  // The phase is read at each click, because the subscription lasts as long as the card and may
  // see clicks outside the lobby.
  if (!RoleClickRouting::ExpandedRoleCardPreviews(click, RolesGame().Game().GetCurrentGamePhase() == GamePhase::LOBBY))
    return;
  // Leaves an open card as it is. Passing NONE on to UpdateRoleCardPreview would close it instead.
  if (!Previewable(click.role)) return;
  HandleUpdateRoleCardPreview(click.role);
}

void ExpandedRoleCardViewController::HandleUpdateRoleCardPreview(Role role) {
  UpdateRoleCardPreview(role);
  SetBackgrounds(opaqueBackgroundColor);
}

void ExpandedRoleCardViewController::HandleUpdateRoleCardPreview(const RoleCardListItem& tile) {
  UpdateRoleCardPreview(tile.role);
  SetBackgrounds(transparentBackgroundColor);
}

// Both images are optional, as are the card's other parts; a missing one is skipped.
void ExpandedRoleCardViewController::SetBackgrounds(const platform::Color& color) {
  if (TitleBackgroundImage) TitleBackgroundImage->SetColor(color);
  if (BackgroundImage) BackgroundImage->SetColor(color);
}

void ExpandedRoleCardViewController::HideBackingsAndBackgrounds() {
  SetActive(previewZeraBacking, false);
  SetActive(previewTraitorBacking, false);
  SetActive(RoleCardBackgroundZeraGO, false);
  SetActive(RoleCardBackgroundTraitorGO, false);
}

void ExpandedRoleCardViewController::UpdateRoleCardPreview(Role role) {
  // NONE means there is nothing to preview: the card closes, and its backings are switched off so
  // none is left over for the next role.
  if (role == Role::NONE) {
    HideBackingsAndBackgrounds();
    gameObject()->SetActive(false);
    return;
  }
  // Show runs only when the card was closed, so moving from one role to another just replaces the
  // content.
  if (!gameObject()->activeSelf()) Show();
  const RoleInfo info = RolesGame().Roles().GetRoleInfo(role);
  if (previewRoleName) previewRoleName->SetText(ClientRoleExtensions::ToDisplayString(role));
  if (previewRoleImage) previewRoleImage->SetSprite(CardPicture(info.sprite));
  if (previewRoleAlignment) {
    previewRoleAlignment->SetText(std::string(FactionTypeName(RoleExtensions::GetFaction(info.role))));
    previewRoleAlignment->SetColor(roleNameColor);
  }
  if (previewRoleExplanation)
    previewRoleExplanation->SetText(l10n(TextKeys::Named(TextKeys::kRoleDescription, RoleName(info.role))));
  // Switches off both pairs first, so only the pair enabled below is active whatever the previous
  // preview left.
  HideBackingsAndBackgrounds();
  if (previewRoleImageTraitor) previewRoleImageTraitor->SetSprite(CardPicture(info.sprite));
  SetActive(previewTraitorBacking, true);
  SetActive(RoleCardBackgroundTraitorGO, true);
}

void ExpandedRoleCardViewController::InactivatePreviewCard() { gameObject()->SetActive(false); }

void ExpandedRoleCardViewController::EnableCloseButton(bool enabled) { SetActive(closeButton, enabled); }

// The sound belongs to the player's click; Close itself is silent for callers in code.
void ExpandedRoleCardViewController::HandleOnCloseClick() {
  PlayClickSound();
  Close();
}

void ExpandedRoleCardViewController::Close() { gameObject()->SetActive(false); }
