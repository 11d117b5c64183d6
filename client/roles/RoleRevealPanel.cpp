/*
 * Shows a card with the player's own role while the reveal phase lasts. The builder lays the card
 * out once and leaves it hidden; Refresh then runs on every Update, redraws the face when the role
 * changes and decides afresh whether the card is up.
 */
#include "client/roles/RoleRevealPanel.h"

#include "client/game/GameInterfaceService.h"
#include "client/game/UIRoleData.h"
#include "client/roles/RoleCardRules.h"
#include "client/roles/RoleTable.h"
#include "client/roles/RolesGame.h"
#include "client/ui/TemplateParts.h"
#include "client/ui/UiStyle.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace {

using platform::Vector2;
using UiStyle::Space::Inset;

// The card, in canvas units: an icon over the name over the text of what the role does.
constexpr Vector2 kCardSize{640, 420};
constexpr float kIconSize = 128;
// Positions are centres measured from the card's middle, with y upwards: 420 / 2 - Inset - 128 / 2
// puts the icon at 146 - Inset.
constexpr float kIconY = kCardSize.y / 2 - Inset - kIconSize / 2;
constexpr float kNameHeight = 56;
constexpr float kNameY = kIconY - kIconSize / 2 - UiStyle::Space::Gap - kNameHeight / 2;
constexpr float kDescTop = kNameY - kNameHeight / 2 - UiStyle::Space::Gap;
// The text gets what is left down to the bottom inset, 236 - 2 * Inset - 2 * Gap, so a taller icon
// or name shrinks it.
constexpr float kDescHeight = kDescTop + kCardSize.y / 2 - Inset;
constexpr float kTextWidth = kCardSize.x - 2 * Inset;

}  // namespace

void RoleRevealPanel::Refresh() {
  platform::GameObject* face = card.Get();
  if (!face) return;
  const GameView game = RolesGame().Game();
  // Outside the reveal the role counts as NONE, which hides the card and resets shown_, so the
  // next reveal draws its face again even for the same role.
  const Role role = game.IsRoleRevealPhase() ? game.GetMyRole() : Role::NONE;
  if (role != shown_) {
    shown_ = role;
    const std::shared_ptr<const UIRoleData> table = RoleTable();
    const UIRoleDataInstance* data = table ? UIRoleData::Find(table->roleDataList, role) : nullptr;
    auto localize = [this](std::string_view key) { return l10n(key); };
    if (roleNameText) roleNameText->SetText(role == Role::NONE ? std::string() : RoleCardRules::PlainTitle(role, localize));
    if (roleDescText) roleDescText->SetText(data ? l10n(data->roleDesc) : std::string());
    if (roleIcon) {
      // A role without data or icon clears the sprite and disables the image, so the previous
      // role's icon can't linger.
      roleIcon->SetSprite(data && !data->roleIcon.empty() ? platform::Sprite::Create(data->roleIcon, {96, 96}) : nullptr);
      roleIcon->SetEnabled(data && !data->roleIcon.empty());
    }
  }
  // A full-screen overlay (the role reveal overlay) that tells the role takes its place.
  const bool show = role != Role::NONE && role != Role::HIDDEN && !RolesGame().Interface().HasFullScreenUI();
  if (face->activeSelf() != show) face->SetActive(show);
}

void BuildRoleRevealPanels(HudCanvas canvas, platform::GameObject& root) {
  if (canvas != HudCanvas::PersistentElementsCanvas) return;
  platform::GameObject& holder = TemplateParts::Child(root, "RoleRevealPanel", Vector2::Zero(), kCardSize);
  // The panel sits on the holder, not on the card, so hiding the card leaves the object that runs
  // Refresh active.
  auto* panel = holder.AddComponent<RoleRevealPanel>();
  platform::GameObject& face = TemplateParts::Panel(holder, "RoleRevealCard", Vector2::Zero(), kCardSize, UiPalette::Panel);
  panel->card = &face;
  panel->roleIcon = TemplateParts::Child(face, "RoleIcon", {0, kIconY}, {kIconSize, kIconSize}).AddComponent<platform::Image>();
  platform::TextLabel* name = TemplateParts::Label(face, "RoleNameText", {0, kNameY}, {kTextWidth, kNameHeight},
                                                   platform::TextAnchor::MiddleCenter);
  name->SetFontSize(UiStyle::Type::Title);
  name->SetOverflowMode(platform::TextOverflowMode::Ellipsis);
  panel->roleNameText = name;
  platform::TextLabel* desc = TemplateParts::Label(face, "RoleDescText", {0, kDescTop - kDescHeight / 2}, {kTextWidth, kDescHeight},
                                                   platform::TextAnchor::UpperCenter);
  desc->SetEnableWordWrapping(true);
  desc->SetOverflowMode(platform::TextOverflowMode::Ellipsis);
  panel->roleDescText = desc;
  face.SetActive(false);
}
