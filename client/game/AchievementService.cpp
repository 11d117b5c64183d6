/*
 * Loads the achievement catalog and answers lookups from it. Preload fills achievementBook_, and
 * Init then derives a map for lookup by id and a list that keeps the catalog's order, so Init has
 * to follow Preload for new data to show. ShowAchievement only raises an event; the display is up
 * to its subscribers.
 */
#include "client/game/AchievementService.h"

#include "client/game/ServiceCallTrace.h"
#include "client/shell/catalogs/CatalogSupport.h"
#include "rules/roles/AchievementData.h"

std::optional<AchievementBook> AchievementBook::FromCatalog(const nlohmann::json& json) {
  return detail::ReadCatalog<AchievementBook>(json, "Achievements", "AchievementBook", [&]() -> std::optional<AchievementBook> {
    AchievementBook book;
    detail::ForEachEntry(json, "Achievements", [&](const nlohmann::json& e) {
      Achievement a;
      detail::Read(e, "id", a.id);
      detail::Read(e, "roleImage", a.roleImage);
      detail::Read(e, "zeraPointImage", a.zeraPointImage);
      book.Achievements.push_back(std::move(a));
    });
    return book;
  });
}

int64_t AchievementService::Preload() {
  PreloadSingleCatalog<AchievementBook>("AchievementBook", detail::StoreIn(achievementBook_));
  return 0;
}

void AchievementService::Init() {
  ServiceCallTrace::Note("AchievementService", "Init");
  detail::CatalogInfo("Initializing AchievementService...");
  achievementMap_.clear();
  bookOrder_.clear();
  if (achievementBook_) {
    for (const Achievement& a : achievementBook_->Achievements) {
      // emplace leaves an existing entry untouched, and the continue keeps the repeated id out of
      // bookOrder_. Ids 3, 5, 3 give the order 3, 5 with the first 3 kept.
      if (!achievementMap_.emplace(a.id, a).second) {
        detail::CatalogWarning("Skipped duplicate achievement " + std::to_string(a.id) + ".");
        continue;
      }
      bookOrder_.push_back(a.id);
    }
  }
  // Set even when no book was loaded; lookups then return null and the id list is empty.
  isReady_ = true;
}

void AchievementService::Start() { ServiceCallTrace::Note("AchievementService", "Start"); }
void AchievementService::Shutdown() { ServiceCallTrace::Note("AchievementService", "Shutdown"); }

const Achievement* AchievementService::GetAchievement(int32_t achievementId) const {
  auto it = achievementMap_.find(achievementId);
  return it == achievementMap_.end() ? nullptr : &it->second;
}

// Needs no loaded book, as the id comes from the static key table.
int32_t AchievementService::GetAchievementIDByName(std::string_view achievementName) {
  return AchievementData::GetValue(achievementName);
}

void AchievementService::ShowAchievement(const Achievement* achievement) {
  if (!achievement) {
    detail::CatalogWarning("ShowAchievement got a null achievement... logic error!");
    return;
  }
  OnShowAchievement.Raise(*achievement);
}

// Returns a copy of the whole list on each call, so callers should hold on to it rather than ask
// every frame.
std::vector<int32_t> AchievementService::GetAllAchivementIds_SlowAlloc() const { return bookOrder_; }
