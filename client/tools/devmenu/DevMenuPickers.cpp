/*
 * Fills each picker page with its rows. An Initialize gathers label and value pairs from an enum
 * range, a fixed count, the cast catalog or the achievement service, then hands them to Build,
 * which sets up the page and adds its entries. The rows are a snapshot taken at that moment, and
 * Build appends, so Initialize should run once per page.
 */
#include "client/tools/devmenu/DevMenuPickers.h"

#include "client/game/AchievementService.h"
#include "client/game/CastService.h"
#include "client/game/GameServices.h"
#include "client/shell/ClientRoleExtensions.h"
#include "foundation/extensions/HomeServicesSeams.h"
#include "platform/core/EnumNames.h"

namespace FlexMenu {

namespace {
// The value is the index itself: with the prefix "Player " the first row is "Player 0" and reports
// 0, the last is "Player 14" and reports 14. Since 0 is a real choice, the callers use -1 for
// cancel.
template <typename T>
std::vector<typename PickerContext<T>::Row> Numbers(const char* prefix) {
  std::vector<typename PickerContext<T>::Row> rows;
  for (int i = 0; i < 15; ++i) rows.push_back({prefix + std::to_string(i), i});
  return rows;
}
}  // namespace

void PickRoleContext::Initialize(FlexEvents& events) {
  std::vector<Row> rows;
  // Both ends are included, so a role numbered between them gets its row without a change here,
  // while one numbered after MARSHAL needs the bound moved.
  for (int value = static_cast<int>(Role::ADMIRER); value <= static_cast<int>(Role::MARSHAL); ++value) {
    const Role role = static_cast<Role>(value);
    rows.push_back({ClientRoleExtensions::ToColorizedDisplayString(role), role});
  }
  // Cancel runs through HandleClick and so through HandleClickRole: a derived picker that
  // overrides the latter receives NONE too and has to handle it.
  Build(events, "Pick Role", Role::NONE, true, std::move(rows));
}

void PickPositionContext::Initialize(FlexEvents& events) {
  Build(events, "Pick Position", -1, true, Numbers<int>("Player "));
}

void PickAmountContext::Initialize(FlexEvents& events) { Build(events, "Pick Amount", -1, true, Numbers<int>("Amt: ")); }

void PickFactionContext::Initialize(FlexEvents& events) {
  std::vector<Row> rows;
  // NONE is also a row here, so the owner cannot tell that row from Cancel.
  for (int value = static_cast<int>(FactionType::NONE); value <= static_cast<int>(FactionType::UNKNOWN); ++value) {
    const FactionType faction = static_cast<FactionType>(value);
    rows.push_back({"<color=" + std::string(ClientRoleExtensions::GetFactionColor(faction)) + ">" +
                        platform::EnumToString(faction) + "</color>",
                    faction});
  }
  Build(events, "Pick Faction", FactionType::NONE, true, std::move(rows));
}

void PickSkinContext::Initialize(FlexEvents& events) {
  std::vector<Row> rows;
  // Without a catalog the page holds just its cancel entry. The label shows the character id while
  // the row reports the skin id, so the number on screen is not the one the owner receives.
  if (const CastOfCharactersFlatpacked* cast = GameServices::Instance().Cast().catalog())
    for (const CharacterAsset& asset : cast->characterAssets)
      rows.push_back({std::to_string(asset.characterId) + ". " + asset.characterName, asset.skinId});
  Build(events, "Pick Skin", -1, true, std::move(rows));
}

void PickAttackEffectContext::Initialize(FlexEvents& events) {
  std::vector<Row> rows;
  // `Count` is the exclusive end, so an effect added right before it gets its row by itself.
  for (int value = 1; value < static_cast<int>(CinematicAttackEffect::Count); ++value) {
    const auto effect = static_cast<CinematicAttackEffect>(value);
    rows.push_back({platform::EnumToString(effect), effect});
  }
  Build(events, "Pick Attack Effect", CinematicAttackEffect::None, false, std::move(rows));
}

void PickVisitEffectContext::Initialize(FlexEvents& events) {
  std::vector<Row> rows;
  for (int value = 1; value < static_cast<int>(CinematicVisitEffect::Count); ++value) {
    const auto effect = static_cast<CinematicVisitEffect>(value);
    rows.push_back({platform::EnumToString(effect), effect});
  }
  Build(events, "Pick Visit Effect", CinematicVisitEffect::None, false, std::move(rows));
}

void PickAchievementContext::Initialize(FlexEvents& events) {
  std::vector<Row> rows;
  AchievementService& achievements = GameServices::Instance().Achievement();
  for (int32_t id : achievements.GetAllAchivementIds_SlowAlloc()) {
    const std::string title =
        HomeServicesSeams::Localization().GetLocalizedString("GUI_ACHIEVEMENT_TITLE_" + std::to_string(id));
    // The row keeps the pointer obtained now, so the achievement has to outlive this page.
    rows.push_back({std::to_string(id) + ":" + title, achievements.GetAchievement(id)});
  }
  Build(events, "Pick Achivement", nullptr, true, std::move(rows));
}

}  // namespace FlexMenu
