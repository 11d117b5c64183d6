/*
 * Offers two ways to show achievement pop-ups: one picker shows its choice at once, the other adds
 * choices to a queue that is shown in order and emptied. The queue holds plain pointers, so the
 * achievements must outlive it. Its size appears in the add row's label, which is rewritten after
 * every change.
 */
#include "client/tools/devmenu/ShowAchievementsContext.h"

#include "client/game/AchievementService.h"
#include "client/game/GameServices.h"

namespace FlexMenu {

void ShowAchievementsContext::Initialize(FlexEvents& events) {
  Label = "Show Achievements";
  FlexMenuContext::Initialize(events);
  AddEntry("Cancel", [this] { Cancel(); });
  AddEntry("Close", [this] { Close(); });
  auto& quick = AddEntry(std::make_unique<PickAchievementContext>());
  quick.Label = "Quick Pick 1";
  quick.OnPickAchievement.Add([this](const Achievement* picked) { QuickShow(picked); });
  // The page's entry list owns the picker, and this pointer merely refers to it.
  addButton = &AddEntry(std::make_unique<PickAchievementContext>());
  addButton->OnPickAchievement.Add([this](const Achievement* picked) { AddAchievement(picked); });
  LabelAddButton();
  AddEntry("Show All", [this] { ShowAll(); });
}

void ShowAchievementsContext::QuickShow(const Achievement* achievement) {
  if (achievement != nullptr) GameServices::Instance().Achievement().ShowAchievement(achievement);
}

void ShowAchievementsContext::AddAchievement(const Achievement* achievement) {
  if (achievement == nullptr) return;
  achievements.push_back(achievement);
  LabelAddButton();
}

void ShowAchievementsContext::ShowAll() {
  AchievementService& service = GameServices::Instance().Achievement();
  // The queue is moved to a local list first, so the member is already empty while the pop-ups are
  // being shown.
  const std::vector<const Achievement*> queued = std::move(achievements);
  achievements.clear();
  for (const Achievement* achievement : queued) service.ShowAchievement(achievement);
  LabelAddButton();
  Invalidate();
}

void ShowAchievementsContext::Cancel() {
  achievements.clear();
  LabelAddButton();
  GoBack();
}

void ShowAchievementsContext::LabelAddButton() {
  if (addButton) addButton->Label = "Add Achievement: (+" + std::to_string(achievements.size()) + ")";
}

}  // namespace FlexMenu
