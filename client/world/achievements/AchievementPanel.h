#pragma once
// The achievement cards: when the home server reports an achievement earned in a game, or game
// code asks to show one, a card slides in with its title, description, role picture and Zire
// Points picture, and the current points multiplier when one is active. Up to three cards are
// on screen at once, each for its own time; the others wait in order. A single popup shows one
// achievement for a fixed time (the developer console's achievement command).

#include <cstdint>
#include <deque>
#include <vector>

#include "client/game/AchievementService.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class Image;
class TextLabel;
}  // namespace platform

// The multiplier line from its text ("GUI_TP_MULTIPLIER_SHORT"): "%x%" becomes the multiplier
// plus one; empty when no multiplier is active.
std::string AchievementMultiplierText(int32_t currencyMultiplier, std::string text);

class AchievementItem final : public platform::Component {
 public:
  platform::Ref<platform::TextLabel> title, desciption, multiplier;
  platform::Ref<platform::Image> roleIcon, zeraPointIcon;
  float timeToLive = 5;

  void SetAchievement(const Achievement& achievement);
};

class AchievementPanel final : public platform::Component {
 public:
  int32_t DisplayMax = 3;
  platform::Ref<AchievementItem> ItemTemplate;
  std::vector<platform::Ref<AchievementItem>> items;
  std::deque<Achievement> toShow;
  bool isRunning = false;
  // Where the records come from; none: the game's achievement service.
  AchievementService* achievements = nullptr;

  void Start() override;
  void Update() override;
  void ShowAchievement(const Achievement& achievement);
  void HandleShowAchievement(int32_t achievementId);

 private:
  AchievementService& Service() const;
};

class AchievementPopup final : public platform::Component {
 public:
  platform::Ref<platform::TextLabel> title, desciption;
  platform::Ref<platform::Image> roleIcon, zeraPointIcon;
  float timeToLive = 5;

  void SetAchievement(const Achievement& achievement);
  void Update() override;
};

// The cards' canvas of the game scene.
inline constexpr const char* kAchievementCanvasTemplate = "Achievements/AchievementCanvas";
// Registers that canvas and puts it into every game scene (once per engine).
void InstallAchievementPanel();
