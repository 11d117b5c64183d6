#pragma once
// The achievement book (every achievement with its pictures) by id, achievement ids by their
// platform key, and the event that asks the game scene to show an achievement.
//
// An achievement's id is the index of its key in AchievementData::achievements.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/shell/ServiceBase.h"
#include "platform/core/Event.h"

struct Achievement {
  int32_t id = 0;
  std::string roleImage;       // content keys of the pictures
  std::string zeraPointImage;
};

// The catalog "AchievementBook".
struct AchievementBook {
  std::vector<Achievement> Achievements;
  static std::optional<AchievementBook> FromCatalog(const nlohmann::json& json);
};

class AchievementService : public ServiceBase {
 public:
  int64_t Preload() override;
  // Rebuilds the map from empty, in book order; a repeated id keeps its first entry.
  void Init() override;
  void Start();
  void Shutdown();

  // Pointers into the lookups stay valid until the next Init.
  const Achievement* GetAchievement(int32_t achievementId) const;
  static int32_t GetAchievementIDByName(std::string_view achievementName);
  // Null only logs: there is nothing to show.
  void ShowAchievement(const Achievement* achievement);
  std::vector<int32_t> GetAllAchivementIds_SlowAlloc() const;

  platform::Event<const Achievement&> OnShowAchievement;

 private:
  std::optional<AchievementBook> achievementBook_;
  std::map<int32_t, Achievement> achievementMap_;
  std::vector<int32_t> bookOrder_;
};
