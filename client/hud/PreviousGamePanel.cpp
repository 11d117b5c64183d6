/*
 * Shows who won the previous game and who played in it, and turns clicks on the rows into the same
 * player and role broadcasts other panels can listen to. The panel listens to the previous-game
 * observation of the current simulation and rebuilds the whole list on each new result, handing
 * one entry to each row through SetData. A row keeps a copy of its entry, writes its three labels
 * and wires their clicks. Visibility is separate from the data: the canvas group alone is
 * switched, so the rows are kept up to date while the popup is hidden.
 */
#include "client/hud/PreviousGamePanel.h"

#include <algorithm>
#include <string>

#include "client/game/GameInterfaceService.h"
#include "client/game/GameObservations.h"
#include "client/game/GameSimulation.h"
#include "client/game/RichText.h"
#include "client/hud/HudGame.h"
#include "client/shell/HomeApplicationService.h"
#include "client/shell/TextKeys.h"
#include "client/ui/Tooltips.h"
#include "foundation/extensions/EngineExtensions.h"
#include "platform/core/EnumNames.h"
#include "platform/core/GameObject.h"
#include "platform/core/PlatformLog.h"
#include "platform/input/InputSource.h"
#include "rules/roles/RoleExtensions.h"
#include "rules/KnownValues.h"

namespace {

// What the server sends for a player whose account name it does not know.
constexpr std::string_view kUnknownAccountName = "????";

// The modifier keys at the moment of a click, read once so that both values come from the same
// call.
struct HeldModifiers {
  bool shift = false;
  bool control = false;
};

HeldModifiers Held() {
  using platform::input::KeyCode;
  const platform::input::IInputSource& input = platform::input::CurrentInput();
  // The values fill the struct in field order, shift first and control second. The left and the
  // right key of a pair count the same.
  return {input.GetKey(KeyCode::LeftShift) || input.GetKey(KeyCode::RightShift),
          input.GetKey(KeyCode::LeftControl) || input.GetKey(KeyCode::RightControl)};
}

// The modifier decides before the plain role does: an entry with the modifier VIP gets the VIP
// form of its role, and the faction is looked up just for entries with neither of the two
// modifiers.
std::string RoleLine(const GameSimulation& sim, const PreviousGameEntry& entry) {
  if (entry.modifier == Role::ZERA_TRAITOR) return sim.GetZeraTraitorRoleIconAndNameInlineString(entry.role);
  if (entry.modifier == Role::VIP) return sim.GetVIPRoleIconAndNameInlineString(entry.role);
  return sim.GetRoleIconAndNameInlineString(entry.role, RoleExtensions::GetFaction(entry.role));
}

}  // namespace

// ---- PreviousGamePlayerItem

void PreviousGamePlayerItem::Start() {
  if (buttonContainer) buttonContainer->SetActive(false);
}

void PreviousGamePlayerItem::SetData(const PreviousGameEntry& entry) {
  // The row keeps its own copy because clicks come later, when the observation may already hold
  // another game's data.
  _entry = entry;
  _characterPosition = entry.playerPosition;
  const GameSimulation* sim = HudGame().Game().GetCurrentGameSim();
  if (gameNameText)
    gameNameText->SetText(sim ? sim->GetSkinInlineHeadshotString(entry.playerPosition, entry.skin, entry.gameName, entry.alive)
                              : std::string());
  std::string role = sim ? RoleLine(*sim, entry) : std::string();
  // A player who began as one role and ended as another gets the final role with "*" behind it,
  // and the original role goes into the tooltip below. With equal roles the line has no mark.
  const bool roleChanged = entry.originalRole != entry.role;
  if (roleChanged) role += "*";
  if (roleText) roleText->SetText(role);
  const bool noAccount = entry.accountName.empty() || entry.accountName == kUnknownAccountName;
  if (lobbyNameText) lobbyNameText->SetText(RichText::EscapeMarkup(noAccount ? entry.gameName : entry.accountName));

  // Old listeners go before new ones are added. Without this a second SetData on the same row
  // would leave two listeners per label, and one click would be broadcast twice.
  Unwire();
  // The flag picks the handler: both name labels act as the player, the role label acts as the
  // role.
  Wire(gameNameText.Get(), false);
  Wire(lobbyNameText.Get(), false);
  Wire(roleText.Get(), true);

  if (roleChanged && roleText) {
    // Reuses a trigger that is already on the label, so filling the row again does not stack up
    // tooltips.
    TooltipTrigger* trigger = roleText->gameObject()->GetOrAddComponent<TooltipTrigger>();
    trigger->NonLocalizedString =
        l10n("GUI_LOBBY_PREVIOUS_GAME_PREVIOUS_ROLES_TITLE") + " " + std::string(platform::EnumName(entry.originalRole));
  }
}

void PreviousGamePlayerItem::Wire(platform::TextLabel* label, bool role) {
  // A label that is missing or has no RightClickable is passed over and simply does not react to
  // clicks.
  RightClickable* clicks = label ? label->gameObject()->GetComponent<RightClickable>() : nullptr;
  if (!clicks) return;
  // The listeners hold a raw pointer to this row, which is why OnDestroy has to unwire them.
  const auto click = [this, role](PointerButton button) {
    role ? OnClickRoleItemButton(button) : OnClickPlayerItemButton(button);
  };
  Wired wired;
  wired.clickable = clicks;
  wired.left = clicks->onLeftClick().AddListener([click] { click(PointerButton::Left); });
  wired.right = clicks->onRightClick().AddListener([click] { click(PointerButton::Right); });
  // The listener ids are kept with the component they belong to, since removal needs both.
  wired_.push_back(wired);
}

void PreviousGamePlayerItem::Unwire() {
  for (const Wired& wired : wired_) {
    // The component may have been destroyed before the row; the reference is then empty and there
    // is nothing to remove.
    if (RightClickable* clicks = wired.clickable.Get()) {
      clicks->onLeftClick().RemoveListener(wired.left);
      clicks->onRightClick().RemoveListener(wired.right);
    }
  }
  wired_.clear();
}

// Looks the player up in the current simulation by seat and broadcasts a copy of that state, not
// the stored entry. The click sound comes before the lookup, so it is heard even when the seat has
// no player and nothing is sent.
void PreviousGamePlayerItem::OnClickPlayerItemButton(PointerButton inputButton) {
  if (inputButton == PointerButton::Middle) return;
  PlaySound(kClickSound);
  const GameSimulation* sim = HudGame().Game().GetCurrentGameSim();
  // The bounded lookup: a position the seats do not have names nobody.
  const DiscussionPlayerState* state = sim ? sim->observations->GetDiscussionPlayer(_characterPosition) : nullptr;
  if (!state) {
    platform::PlatformLog(platform::LogLevel::Warning,
                          "PreviousGamePlayerItem - no player at position " + std::to_string(_characterPosition));
    return;
  }
  const HeldModifiers held = Held();
  PlayerClickData click;
  click.discussionPlayerState = *state;
  click.prevPosition = -1;
  click.button = inputButton;
  click.isShift = held.shift;
  click.isControl = held.control;
  click.isMention = false;
  // Tells the popup rules, through the state flag of the same name, that this click should not
  // lead to an insert-mention action.
  click.suppressInsertMention = true;
  HudGame().Interface().BroadcastPlayerClicked(click);
}

void PreviousGamePlayerItem::OnClickRoleItemButton(PointerButton inputButton) {
  if (inputButton == PointerButton::Middle) return;
  // Without a real role there is nothing to show, so the click gives the error sound and no
  // broadcast. The role comes from the row's own entry, so this path needs no simulation.
  if (_entry.role == Role::NONE || _entry.role == Role::UNKNOWN) {
    PlaySound(kErrorSound);
    return;
  }
  PlaySound(kClickSound);
  const HeldModifiers held = Held();
  RoleClickData click;
  click.role = _entry.role;
  click.prevRole = Role::NONE;
  click.button = inputButton;
  click.isShift = held.shift;
  click.isControl = held.control;
  HudGame().Interface().BroadcastRoleClicked(click);
}

// ---- HudLobbyPreviousGamePanel

void HudLobbyPreviousGamePanel::Start() {
  HidePopup();
  // The template row stays in the list as the pattern for copies, so it must be inactive or it
  // would show as an empty player.
  if (playerItemTemplate) playerItemTemplate->gameObject()->SetActive(false);
  if (GameSimulation* sim = HudGame().Game().GetCurrentGameSim())
    Listen(sim->observations->previousGameInfo.OnDataChanged, [this](const auto& data) {
      // A change to null is passed over and leaves the present rows standing.
      if (data) OnPreviousGameInfoChanged(*data);
    });
  Listen(HudGame().Interface().OnTrigger, [this](InterfaceTrigger trigger) { HandleInterfaceTrigger(trigger); });
  // The result may have arrived before the listener was added, so the list is filled once by hand.
  PopulateListItems();
}

void HudLobbyPreviousGamePanel::OnDestroy() {
  HidePopup();
  DestroyListItems();
}

void HudLobbyPreviousGamePanel::DestroyListItems() {
  for (const auto& item : listItems)
    if (item) platform::Object::Destroy(item->gameObject());
  listItems.clear();
}

void HudLobbyPreviousGamePanel::PopulateListItems() {
  DestroyListItems();
  const GameSimulation* sim = HudGame().Game().GetCurrentGameSim();
  const PreviousGameData* data = sim ? sim->observations->previousGameInfo.Data.get() : nullptr;
  // No data and a faction value this client does not know both end up as NONE, so the title's key
  // is always built from a known faction.
  const FactionType winner =
      data ? rules_values::KnownOr(data->winningFaction, FactionType::NONE, "PreviousGameData.winningFaction") : FactionType::NONE;
  if (winningFactionTitle)
    winningFactionTitle->SetText(l10n(TextKeys::Numbered(TextKeys::kFactionWins, static_cast<int32_t>(winner))));
  // The title is already set here, so without data the popup still has its headline over an empty
  // list.
  if (!data || !playerItemTemplate) return;
  // Copies go under the template's own parent, where the list's layout places them below each
  // other.
  platform::Transform* parent = playerItemTemplate->gameObject()->transform()->parent();
  if (!parent) return;
  for (const PreviousGameEntry& entry : data->entries) {
    PreviousGamePlayerItem* item = CreateFromTemplate(*playerItemTemplate, *parent);
    if (!item) continue;
    // The row is filled while still inactive, so it does not appear with the template's texts.
    item->SetData(entry);
    item->gameObject()->SetActive(true);
    listItems.emplace_back(item);
  }
}

// The canvas group holds the only record of whether the popup is open. Without a canvas this is
// false, and showing or toggling does nothing.
bool HudLobbyPreviousGamePanel::IsShowing() const { return popupPanelCanvas && popupPanelCanvas->interactable(); }

void HudLobbyPreviousGamePanel::ShowPopup() {
  if (popupPanelCanvas) CanvasGroupExtensions::SetIsRenderingAndInteractable(*popupPanelCanvas, true);
}

void HudLobbyPreviousGamePanel::HidePopup() {
  if (popupPanelCanvas) CanvasGroupExtensions::SetIsRenderingAndInteractable(*popupPanelCanvas, false);
}

void HudLobbyPreviousGamePanel::TogglePopup() { IsShowing() ? HidePopup() : ShowPopup(); }

void HudLobbyPreviousGamePanel::HandleInterfaceTrigger(InterfaceTrigger trigger) {
  // The override wins when set. Otherwise the home application is asked, but only after checking
  // that there is one; without it the client counts as not mobile.
  const bool mobile = isMobilePlatform ? isMobilePlatform()
                                       : HudGame().HasHome() && HudGame().Application().IsMobilePlatform();
  // Handled first and on every platform. The return matters on a phone: if this trigger is also in
  // the right-side list, going on would close the popup that was just opened.
  if (trigger == InterfaceTrigger::TOGGLE_PREVIOUS_GAME_RESULTS) {
    TogglePopup();
    return;
  }
  if (!mobile) return;
  // On a phone the right side of the screen holds one panel at a time.
  const std::vector<InterfaceTrigger>& rightSide = HudGame().Interface().rightSideUIs;
  if (std::find(rightSide.begin(), rightSide.end(), trigger) != rightSide.end() && IsShowing()) HidePopup();
}
