/*
 * Builds the developer menu pages that assemble test cinematics and play them. The builder page
 * shares one sequence with its transform, visit and attack pages; each of their Finish rows
 * appends an entry and goes back, and the builder's own Finish plays the result. The attacked,
 * faction victory and role reveal pages make their own data and play it directly. Picks pass
 * through OnPick handlers that keep the field and the row's label together. Most choices are
 * stored on Finish and read back through the same handlers at the next Initialize.
 */
#include "client/tools/devmenu/CinematicTestPages.h"

#include <algorithm>

#include "client/game/CastService.h"
#include "client/game/CinematicService.h"
#include "client/game/GameServices.h"
#include "client/game/Gamewise.h"
#include "client/shell/ClientRoleExtensions.h"
#include "foundation/settings/Storage.h"
#include "platform/core/EnumNames.h"
#include "platform/core/PlatformLog.h"
#include "rules/cinematics/CinematicEntries.h"

namespace FlexMenu {

namespace {

// The stored choice, 1 when nothing is stored.
int32_t Stored(const char* key) { return Utils::Storage::GetInt(key, 1); }

// Writes the values first and saves once at the end, so a page's choices reach the storage in a
// single save.
void Store(std::initializer_list<std::pair<const char*, int32_t>> values) {
  for (const auto& [key, value] : values) Utils::Storage::SetInt(key, value);
  Utils::Storage::Save();
}

// A number from the store names a role only when it is one.
Role StoredRole(const char* key) {
  // The range is tested before the cast, so that -1 or 300 cannot be turned into some other role
  // by the conversion. With nothing stored the number is 1, which goes through the same checks.
  const int32_t value = Stored(key);
  if (value < 0 || value > 255 || !platform::IsKnownEnum(static_cast<Role>(value))) {
    platform::PlatformLog(platform::LogLevel::Warning,
                          std::string("Developer menu: the stored role under ") + key + " is not a role; using none");
    return Role::NONE;
  }
  return static_cast<Role>(value);
}

}  // namespace

// The result can be null when no player takes the cinematic, so test it before use, as
// PlayAndEmulate does.
ICinematicPlayerSeam* PlayCinematic(std::shared_ptr<const ICinematicData> data) {
  return GameServices::Instance().Cinematic().StartCinematic(std::move(data));
}

void PlayAndEmulate(std::shared_ptr<const ICinematicData> data) {
  if (ICinematicPlayerSeam* player = PlayCinematic(std::move(data))) player->StartEmulation();
}

std::string RoleChoiceLabel(Role role) { return "Role: " + ClientRoleExtensions::ToColorizedDisplayString(role); }

// Starts from the number and replaces it when the cast catalog has a matching skin. Without a
// catalog or a match, skin 7 reads "Skin: 7". The loop doesn't stop at a match, so the last of
// several assets with the same skin id gives the name.
std::string SkinChoiceLabel(int32_t skinId) {
  std::string name = std::to_string(skinId);
  if (const CastOfCharactersFlatpacked* cast = GameServices::Instance().Cast().catalog())
    for (const CharacterAsset& asset : cast->characterAssets)
      if (asset.skinId == skinId) name = asset.characterName;
  return "Skin: " + name;
}

// ---- the shared choices

void CinematicChoicePage::AddCancel() {
  cancelEntry = &AddEntry("Cancel", [this] { GoBack(); });
}

// The menu takes ownership of the picker; the page keeps a plain pointer so that it can rename the
// row later. The handler captures this page, so the picker must not raise its event after the page
// is gone.
void CinematicChoicePage::AddRolePicker() {
  pickRoleContext = &AddEntry(std::make_unique<PickRoleContext>());
  pickRoleContext->OnPickRole.Add([this](Role picked) { OnPickRole(picked); });
}

void CinematicChoicePage::AddSkinPicker() {
  pickSkinContext = &AddEntry(std::make_unique<PickSkinContext>());
  pickSkinContext->OnPickSkin.Add([this](int32_t picked) { OnPickSkin(picked); });
}

void CinematicChoicePage::AddPositionPicker() {
  pickPositionContext = &AddEntry(std::make_unique<PickPositionContext>());
  pickPositionContext->OnPickPosition.Add([this](int32_t picked) { OnPickPosition(picked); });
}

// Serves both a click in the picker and the restoring of a stored role, so the field, the label
// and the Finish row cannot drift apart. The pointer is tested because a page adds only the
// pickers it needs.
void CinematicChoicePage::OnPickRole(Role picked) {
  role = picked;
  if (pickRoleContext) pickRoleContext->Label = RoleChoiceLabel(role);
  SetFinishIsHidden();
}

void CinematicChoicePage::OnPickSkin(int32_t picked) {
  skinId = picked;
  if (pickSkinContext) pickSkinContext->Label = SkinChoiceLabel(skinId);
  SetFinishIsHidden();
}

void CinematicChoicePage::OnPickPosition(int32_t picked) {
  visitPosition = picked;
  if (pickPositionContext) pickPositionContext->Label = "Position: " + std::to_string(visitPosition);
  SetFinishIsHidden();
}

// Call this after any change that FinishHidden depends on. Finish may not have been added yet,
// hence the test; the menu is invalidated either way so that new labels are shown.
void CinematicChoicePage::SetFinishIsHidden() {
  if (finishEntry) finishEntry->Hidden = FinishHidden();
  Invalidate();
}

// ---- transformation

TransformCinematicContext::TransformCinematicContext(std::shared_ptr<SequenceCinematicData> sequence)
    : cinematicSequence(std::move(sequence)) {
  Label = "Transform Cinematic";
}

// The rows are added before the stored choices are applied, because the OnPick handlers write
// their labels into those rows. Applied earlier, the fields would be set but the rows would keep
// their initial labels.
void TransformCinematicContext::Initialize(FlexEvents& events) {
  FlexMenuContext::Initialize(events);
  AddCancel();
  AddRolePicker();
  AddSkinPicker();
  finishEntry = &AddEntry("Finish", [this] {
    // A new entry is made at each Finish and filled from the current fields, so picks made later
    // don't alter it.
    auto entry = std::make_unique<TransformCinematicEntry>();
    entry->Data.role = role;
    entry->Data.skinId = skinId;
    // The sequence is shared with the builder page, so the entry is there as soon as the menu goes
    // back. Entries stand in the order in which their pages were finished.
    cinematicSequence->cinematicEntries.push_back(std::move(entry));
    Store({{CharacterKey, skinId}, {RoleKey, static_cast<int32_t>(role)}});
    GoBack();
  });
  OnPickRole(StoredRole(RoleKey));
  OnPickSkin(Stored(CharacterKey));
  SetFinishIsHidden();
}

// ---- visit

VisitCinematicContext::VisitCinematicContext(std::shared_ptr<SequenceCinematicData> sequence)
    : cinematicSequence(std::move(sequence)) {
  Label = "Visit Cinematic";
}

// Works like the transform page, with a position and a list of effects added. The role and skin
// are restored from the storage, while the position starts at 0 and is not stored.
void VisitCinematicContext::Initialize(FlexEvents& events) {
  FlexMenuContext::Initialize(events);
  AddCancel();
  AddRolePicker();
  AddSkinPicker();
  AddPositionPicker();
  pickVisitEffectContext = &AddEntry(std::make_unique<PickVisitEffectContext>());
  pickVisitEffectContext->OnPickEffect.Add([this](CinematicVisitEffect effect) { OnPickVisitEffct(effect); });
  finishEntry = &AddEntry("Finish", [this] {
    auto entry = std::make_unique<VisitCinematicEntry>();
    // Each entry keeps the effects it was finished with; later picks belong to later entries.
    entry->Data.effects = visitEffects;
    entry->Data.visitorRole = role;
    // A negative skin becomes 0 in the entry, but the choice is stored as picked: -1 gives an
    // entry with skin 0 and a stored -1.
    entry->Data.skinId = std::max(0, skinId);
    entry->Data.visitPosition = visitPosition;
    cinematicSequence->cinematicEntries.push_back(std::move(entry));
    Store({{CharacterKey, skinId}, {RoleKey, static_cast<int32_t>(role)}});
    GoBack();
  });
  OnPickRole(StoredRole(RoleKey));
  OnPickSkin(Stored(CharacterKey));
  OnPickPosition(0);
  SetFinishIsHidden();
}

// Each pick is added to the list, so picking one effect twice gives two items and the label
// "#Effects: 2". None adds nothing and leaves the label alone.
void VisitCinematicContext::OnPickVisitEffct(CinematicVisitEffect effect) {
  if (effect == CinematicVisitEffect::None) return;
  visitEffects.push_back(effect);
  pickVisitEffectContext->Label = "#Effects: " + std::to_string(visitEffects.size());
}

// ---- attack

AttackCinematicContext::AttackCinematicContext(std::shared_ptr<SequenceCinematicData> sequence)
    : cinematicSequence(std::move(sequence)) {
  Label = "Attack Cinematic";
}

// An attack has no skin to choose, so there is no skin picker and Finish stores the role alone.
// The chosen position is the one attacked, not the attacker's.
void AttackCinematicContext::Initialize(FlexEvents& events) {
  FlexMenuContext::Initialize(events);
  AddCancel();
  AddRolePicker();
  AddPositionPicker();
  pickAttackEffectContext = &AddEntry(std::make_unique<PickAttackEffectContext>());
  pickAttackEffectContext->OnPickEffect.Add([this](CinematicAttackEffect effect) { OnPickAttackEffect(effect); });
  finishEntry = &AddEntry("Finish", [this] {
    auto entry = std::make_unique<AttackCinematicEntry>();
    entry->Data.effects = attackEffects;
    entry->Data.attackerRole = role;
    entry->Data.attackedPosition = visitPosition;
    cinematicSequence->cinematicEntries.push_back(std::move(entry));
    Store({{RoleKey, static_cast<int32_t>(role)}});
    GoBack();
  });
  OnPickRole(StoredRole(RoleKey));
  OnPickPosition(0);
  SetFinishIsHidden();
}

// Follows the rule of the visit page: picks add up in order, duplicates count, and None is
// ignored.
void AttackCinematicContext::OnPickAttackEffect(CinematicAttackEffect effect) {
  if (effect == CinematicAttackEffect::None) return;
  attackEffects.push_back(effect);
  pickAttackEffectContext->Label = "#Effects: " + std::to_string(attackEffects.size());
}

// ---- the builder

void CinematicContext::Initialize(FlexEvents& events) {
  FlexMenuContext::Initialize(events);
  // Made before the three pages below, since each takes its own share of this pointer in its
  // constructor. A new Initialize begins with an empty sequence.
  cinematicSequence = std::make_shared<SequenceCinematicData>();
  Label = "Build Cinematic";
  cancelEntry = &AddEntry("Cancel", [this] { GoBack(); });
  transformContext = &AddEntry(std::make_unique<TransformCinematicContext>(cinematicSequence));
  visitCinematic = &AddEntry(std::make_unique<VisitCinematicContext>(cinematicSequence));
  attackCinematic = &AddEntry(std::make_unique<AttackCinematicContext>(cinematicSequence));
  finishEntry = &AddEntry("Finish (Play)", [this] {
    // The player receives a share of the sequence, so it can go on using the data after the menu
    // has closed.
    PlayCinematic(cinematicSequence);
    Close();
  });
}

// ---- attacked

void AttackedCinematicContext::Initialize(FlexEvents& events) {
  FlexMenuContext::Initialize(events);
  AddCancel();
  // This Finish row is added before the role picker, so its visibility is settled afterwards by
  // OnPickRole, once both exist. The attacked position is fixed at 0; only the role can be chosen.
  finishEntry = &AddEntry("Finish", [this] {
    auto data = std::make_shared<AttackedCinematicData>();
    data->attackedPosition = 0;
    data->attackerRole = role;
    PlayCinematic(data);
    Store({{RoleKey, static_cast<int32_t>(role)}});
    Close();
  });
  AddRolePicker();
  OnPickRole(StoredRole(RoleKey));
  SetFinishIsHidden();
}

// ---- faction victory

void WinningFactionCinematicContext::Initialize(FlexEvents& events) {
  FlexMenuContext::Initialize(events);
  cancelEntry = &AddEntry("Cancel", [this] { GoBack(); });
  finishEntry = &AddEntry("Finish", [this] {
    auto data = std::make_shared<FactionWinsCinematicData>();
    // Each living player gets the same number as position and skin, and a role number 26 higher.
    // An amount of 3 gives positions 0, 1 and 2 with skins 0, 1 and 2 and roles 26, 27 and 28. An
    // amount of 0 or -1 adds no entry.
    for (int32_t i = 0; i < amtLiving; ++i) {
      FactionWinsCinematicData::Entry entry;
      entry.position = i;
      entry.skin = i;
      entry.role = static_cast<Role>(i + 26);
      entry.alive = true;
      data->entries.push_back(entry);
    }
    data->SetFaction(factionType);
    PlayCinematic(data);
    Store({{FactionKey, static_cast<int32_t>(factionType)}, {LivingAmtKey, amtLiving}, {DeadMatKey, amtDead}});
    Close();
  });
  pickFactionContext = &AddEntry(std::make_unique<PickFactionContext>());
  pickFactionContext->OnPickFaction.Add([this](FactionType faction) { OnPickFaction(faction); });
  pickAmountLivingContext = &AddEntry(std::make_unique<PickAmountContext>());
  pickAmountLivingContext->OnPickAmount.Add([this](int32_t amount) { OnPickAmountLiving(amount); });
  pickAmountDeadContext = &AddEntry(std::make_unique<PickAmountContext>());
  pickAmountDeadContext->OnPickAmount.Add([this](int32_t amount) { OnPickAmountDead(amount); });
  const int32_t storedFaction = Stored(FactionKey);
  // Checked before the cast. The test relies on UNKNOWN having the highest number in the enum, so
  // a faction numbered after it would be refused here.
  const bool knownFaction = storedFaction >= 0 && storedFaction <= static_cast<int32_t>(FactionType::UNKNOWN);
  if (!knownFaction)
    platform::PlatformLog(platform::LogLevel::Warning, "Developer menu: the stored faction is not a faction; using none");
  OnPickFaction(knownFaction ? static_cast<FactionType>(storedFaction) : FactionType::NONE);
  // Living players become one entry each, and there are 15 seats at most.
  OnPickAmountLiving(std::clamp(Stored(LivingAmtKey), -1, 14));
  // Limited like the living amount, so a stored 40 is shown as 14 and a stored -5 as -1.
  OnPickAmountDead(std::clamp(Stored(DeadMatKey), -1, 14));
  SetFinishIsHidden();
}

// Restoring the stored faction uses this too. It is the one choice on this page that can show or
// hide Finish, so it ends by refreshing that row.
void WinningFactionCinematicContext::OnPickFaction(FactionType faction) {
  factionType = faction;
  pickFactionContext->Label = "Faction: <color=" + std::string(ClientRoleExtensions::GetFactionColor(faction)) + ">" +
                              platform::EnumToString(faction) + "</color>";
  SetFinishIsHidden();
}

void WinningFactionCinematicContext::OnPickAmountLiving(int32_t amount) {
  platform::PlatformLog(platform::LogLevel::Info, "Pick Amount Living: " + std::to_string(amount));
  amtLiving = amount;
  pickAmountLivingContext->Label = "Living: " + std::to_string(amtLiving);
}

void WinningFactionCinematicContext::OnPickAmountDead(int32_t amount) {
  platform::PlatformLog(platform::LogLevel::Info, "Pick Amount Dead: " + std::to_string(amount));
  amtDead = amount;
  pickAmountDeadContext->Label = "Dead: " + std::to_string(amtDead);
}

// Replaces the shared rule of the other pages: Finish is hidden just while no faction is chosen,
// whatever the two amounts are.
void WinningFactionCinematicContext::SetFinishIsHidden() {
  if (finishEntry) finishEntry->Hidden = factionType == FactionType::NONE;
  Invalidate();
}

// ---- role reveal

void RoleRevealCinematicEntry::Initialize(FlexEvents& events) {
  PickRoleContext::Initialize(events);
  Label = "Role Reveal Cinematic";
}

// The pick is raised to listeners first, even for NONE, which then only goes back and plays
// nothing. For a real role the menu is closed before the cinematic starts.
void RoleRevealCinematicEntry::HandleClickRole(Role role) {
  OnPickRole.Raise(role);
  if (role == Role::NONE) {
    GoBack();
    return;
  }
  Close();
  auto data = std::make_shared<RoleRevealCinematicData>();
  const PlayerCustomizationSelections* mine = Gamewise::GetMyCustomizationSelections();
  // Without customization selections of the player's own, the preview uses skin 0.
  data->skinId = mine ? mine->skinId : 0;
  // The preview reveals the card on its own; the picked role is what it would show.
  PlayAndEmulate(data);
}

}  // namespace FlexMenu
