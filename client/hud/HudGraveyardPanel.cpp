/*
 * Turns the simulation's kill records into a list of clickable rows. The panel passes the records
 * to `rows_`, which decides order and divider and reports the new indexes. The panel makes an
 * object for each of those and keeps `rowObjects_` parallel to the rows. Each GraveyardItem holds
 * a copy of its record, writes its own labels and sends player and role clicks to the interface
 * service. Showing and hiding touch only the list object and the popup anchor, so records are also
 * taken in while the list is hidden.
 */
#include "client/hud/HudGraveyardPanel.h"

#include <algorithm>

#include "client/game/GameInterfaceService.h"
#include "client/game/GameLoggingService.h"
#include "client/game/GameObservations.h"
#include "client/game/GameSimulation.h"
#include "client/hud/HudGame.h"
#include "client/ui/PopupController.h"
#include "client/shell/account/HomeUserService.h"
#include "client/ui/InputMasks.h"
#include "foundation/settings/UserSettings.h"
#include "platform/core/Templates.h"
#include "rules/roles/RoleExtensions.h"

namespace {

}  // namespace

void GraveyardItem::Start() {
  // Settings() is null while the home services do not exist; the row then works without following
  // the setting.
  if (UserSettings* settings = HudGame().Settings()) {
    speakerSetting_ = settings->OnSpeakerEffectsSettingChanged.Subscribe([this](int32_t) { SetPlayerPicAndName(); });
  }
  // A row made while the list was hidden starts when it is first shown: a setting changed in
  // between shows now.
  if (_mKillRecord.playerId != KillRecord::NONE) SetPlayerPicAndName();
}

void GraveyardItem::OnDestroy() {
  speakerSetting_.Reset();
  rowLeft_.Reset();
  rowRight_.Reset();
  realRoleLeft_.Reset();
  realRoleRight_.Reset();
}

// Ties both mouse buttons of one object to the same handler. The modifier keys are read inside the
// callbacks, so they are those held at the click and not those held when the row was wired. An
// object that is missing or has no RightClickable is left alone.
void GraveyardItem::WireButton(platform::GameObject* object, platform::Subscription& left, platform::Subscription& right,
                               void (GraveyardItem::*handler)(PointerButton, PlayerPopupRules::ModifierKeys)) {
  RightClickable* button = object ? object->GetComponent<RightClickable>() : nullptr;
  if (!button) return;
  right = button->onRightClick().Subscribe(
      [this, handler] { (this->*handler)(PointerButton::Right, PlayerPopupRules::HeldKeys()); });
  left = button->onLeftClick().Subscribe(
      [this, handler] { (this->*handler)(PointerButton::Left, PlayerPopupRules::HeldKeys()); });
}

void GraveyardItem::SetData(const KillRecord& record) {
  _mKillRecord = record;
  SetPlayerPicAndName();
  WireButton(graveyardItemButtonGO.Get(), rowLeft_, rowRight_, &GraveyardItem::OnClickGraveyardItemButton);
  // The panel and the role are reset before the new record is examined, so a row given a second
  // record without a true role to offer does not keep the first one's.
  SetActive(hiddenRolePanelGO.Get(), false);
  _mHiddenRole = Role::NONE;
  const std::optional<Role> real = RealRoleToOffer(record);
  if (!real) return;
  _mHiddenRole = *real;
  if (!hiddenRoleLabel) return;
  std::string link;
  if (GameSimulation* sim = HudGame().Game().GetCurrentGameSim()) {
    link = sim->GetRoleNameLinkString(record.hiddenPlayerRole, record.hiddenPlayerFaction);
  }
  hiddenRoleLabel->SetText(l10n("GUI_REAL_ROLE") + ": " + link + ")");
  WireButton(hiddenRoleButtonGO.Get(), realRoleLeft_, realRoleRight_, &GraveyardItem::OnClickHiddenRoleButton);
}

// Uses only the stored record, so it can run again whenever the setting changes. A traitor is
// shown with the faction in the record, anyone else with the faction the role itself belongs to.
// With no simulation both parts stay empty and the label reads " ()".
void GraveyardItem::SetPlayerPicAndName() {
  if (!playerAndRoleLabel) return;
  const KillRecord& r = _mKillRecord;
  const FactionType faction =
      RoleExtensions::IsTraitor(r.playerRole, r.playerFaction) ? r.playerFaction : RoleExtensions::GetFaction(r.playerRole);
  std::string link;
  std::string role;
  if (GameSimulation* sim = HudGame().Game().GetCurrentGameSim()) {
    link = sim->GetPlayerInlineLinkString(r.playerId, 1.1);
    role = sim->GetRoleIconAndNameInlineString(r.playerRole, faction);
  }
  playerAndRoleLabel->SetText(link + " (" + role + ")");
}

void GraveyardItem::OnPointerEnter() {
  // NONE means that SetData found no true role to offer, so hovering over such a row opens
  // nothing.
  if (_mHiddenRole != Role::NONE) SetActive(hiddenRolePanelGO.Get(), true);
}

void GraveyardItem::OnPointerExit() {
  if (hiddenRolePanelGO && hiddenRolePanelGO->activeSelf()) hiddenRolePanelGO->SetActive(false);
}

void GraveyardItem::OnClickGraveyardItemButton(PointerButton button, PlayerPopupRules::ModifierKeys keys) {
  // Tested before the sound, so a middle click is silent. Left and right clicks sound even when
  // the checks below then stop them.
  if (button == PointerButton::Middle) return;
  PlaySound(kClickSound);
  GameSimulation* sim = HudGame().Game().GetCurrentGameSim();
  const int32_t seat = _mKillRecord.playerId;
  // The seat list is indexed only with a seat it has; rows are made only for such records.
  if (!sim || !sim->observations || !IsSeatInRange(seat, GameObservations::kMaxPositions)) return;
  const DiscussionPlayerState& state = *sim->observations->discussionPlayers[static_cast<size_t>(seat)].Data;
  // RowClick may return nothing for this player state, button and keys; in that case nothing is
  // broadcast.
  if (auto click = PlayerPopupRules::RowClick(state, button, keys)) {
    HudGame().Interface().BroadcastPlayerClicked(*click);
  }
}

void GraveyardItem::OnClickHiddenRoleButton(PointerButton button, PlayerPopupRules::ModifierKeys keys) {
  // UNKNOWN is refused along with NONE: a record can offer a role that has no value to broadcast.
  if (_mHiddenRole == Role::NONE || _mHiddenRole == Role::UNKNOWN) {
    PlaySound(kErrorSound);
    return;
  }
  PlaySound(kClickSound);
  RoleClickData click;
  click.role = _mHiddenRole;
  click.button = button;
  click.isShift = keys.leftShift || keys.rightShift;
  click.isControl = keys.leftControl || keys.rightControl;
  click.isMention = PlayerPopupRules::IsMentionClick(button, keys.leftShift, keys.rightShift);
  // The click may add the role at the receiver but not take it away, so clicking the same role
  // twice does not ask for its removal.
  click.allowAdd = true;
  click.allowRemove = false;
  click.isBan = false;
  HudGame().Interface().BroadcastRoleClicked(click);
}

void HudGraveyardPanel::Start() {
  if (!isSetup) SetupGY();
}

void HudGraveyardPanel::OnDestroy() {
  subscriptions_.Clear();
  ClearGraveyardListItems();
}

// Reached from Start and through the seam, in either order; `isSetup` keeps the second call from
// subscribing twice.
void HudGraveyardPanel::SetupGY() {
  if (isSetup) return;
  if (GameSimulation* sim = HudGame().Game().GetCurrentGameSim()) {
    subscriptions_ += sim->killRecords.OnChanged.Subscribe([this](const auto& records) { HandleOnKillRecordsChanged(records); });
    // The subscription reports only later changes, so the records already present are applied by
    // hand.
    HandleOnKillRecordsChanged(sim->killRecords.Data());
  }
  if (PopupController* popups = HudGame().Interface().popupController) {
    popups->GraveyardRoleListPopupAnchor = RoleListPopupAnchor.Get();
  }
  isSetup = true;
}

// Receives the whole record list every time but makes objects only for the rows that `rows_`
// reports as new. Null records are dropped first, and when nothing is new the objects stay
// untouched.
void HudGraveyardPanel::HandleOnKillRecordsChanged(const std::vector<std::shared_ptr<KillRecord>>& killRecords) {
  std::vector<KillRecord> records;
  records.reserve(killRecords.size());
  for (const auto& record : killRecords) {
    if (record) records.push_back(*record);
  }
  GameLoggingService& logger = HudGame().Logging();
  std::vector<size_t> added =
      rows_.Add(records, kSeatCount, [&logger](const std::string& line) { logger.LogWarning(line); });
  if (added.empty()) return;
  platform::Transform* parent = childTransform ? childTransform->transform() : transform();
  // The indexes are places in the finished list, so they must be inserted in ascending order. With
  // two rows present and 1 and 3 added, inserting at 1 makes three objects, and 3 is then the
  // valid end position. Inserting at 3 first would go past the end of a vector of two.
  std::sort(added.begin(), added.end());
  for (size_t index : added) {
    const GraveyardRow& row = rows_.Rows()[index];
    platform::GameObject* object =
        platform::Templates::Instantiate(row.isDivider ? leftZeraDividerTemplateKey : itemTemplateKey, parent);
    if (object) {
      object->SetActive(true);
      if (!row.isDivider) {
        if (auto* item = object->GetComponent<GraveyardItem>()) {
          item->SetData(row.record);
          graveyardItems.push_back(item);
          logger.Log("Added playerId " + std::to_string(item->PlayerId()) + " (" +
                     (item->playerAndRoleLabel ? item->playerAndRoleLabel->text() : std::string()) +
                     ") to the graveyard.");
        }
      }
    }
    // Inserted even when no object was made: the empty reference holds the place, so later indexes
    // still match `rows_`.
    rowObjects_.insert(rowObjects_.begin() + static_cast<std::ptrdiff_t>(index), platform::Ref<platform::GameObject>(object));
  }
  isLeftZeraDividerActive = rows_.HasDivider();
  // The list shows the rows in their order after whatever else the list object holds.
  for (const auto& object : rowObjects_) {
    if (object) object->transform()->SetAsLastSibling();
  }
  SetActive(emptyGYInfo.Get(), false);
}

void HudGraveyardPanel::ClearGraveyardListItems() {
  for (const auto& object : rowObjects_) {
    if (object) {
      // Hidden first, so the row disappears at once even if the destruction takes effect later.
      object->SetActive(false);
      platform::Object::Destroy(object.Get());
    }
  }
  rowObjects_.clear();
  graveyardItems.clear();
}

void HudGraveyardPanel::Show() {
  // Decided by the player rows alone; a divider is not in `graveyardItems` and does not count.
  SetActive(emptyGYInfo.Get(), graveyardItems.empty());
  SetActive(childTransform.Get(), true);
  GameInterfaceService& hub = HudGame().Interface();
  // Set before the popups update their anchor, so whatever reads the flag during that update sees
  // the new state. Hide keeps the same order.
  hub.IsGraveyardOpen.Set(true);
  if (PopupController* popups = hub.popupController) {
    popups->GraveyardRoleListPopupAnchor = RoleListPopupAnchor.Get();
    popups->UpdateRoleListPopupAnchor();
  }
}

void HudGraveyardPanel::Hide() {
  SetActive(childTransform.Get(), false);
  GameInterfaceService& hub = HudGame().Interface();
  hub.IsGraveyardOpen.Set(false);
  if (PopupController* popups = hub.popupController) {
    popups->UpdateRoleListPopupAnchor();
  }
}

void HudGraveyardPanel::Toggle() {
  if (IsShowing()) {
    Hide();
  } else {
    Show();
  }
}

// Looks at the list object's own active flag and not at its parents'. Without a list object the
// answer is false, so Toggle goes to Show.
bool HudGraveyardPanel::IsShowing() const { return childTransform && childTransform->activeSelf(); }
