#pragma once
// The developer menu's page that shows achievement pop-ups on demand: one at once, or a queue
// built up first and shown together. Nothing is granted and nothing reaches a server.

#include <vector>

#include "client/tools/devmenu/DevMenuPickers.h"

namespace FlexMenu {

class ShowAchievementsContext : public FlexMenuContext {
 public:
  void Initialize(FlexEvents& events) override;
  void QuickShow(const Achievement* achievement);
  void AddAchievement(const Achievement* achievement);
  void ShowAll();
  void Cancel();

  std::vector<const Achievement*> achievements;
  PickAchievementContext* addButton = nullptr;

 private:
  void LabelAddButton();
};

}  // namespace FlexMenu
