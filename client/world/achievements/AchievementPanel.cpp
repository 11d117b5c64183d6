/*
 * Queues earned achievements and shows them as cards that expire by themselves. Service events and
 * direct calls append to toShow; Update turns at most one queued record per frame into a card,
 * counts the cards' time down and destroys those that run out. The isRunning flag lets Update
 * return at once while there is nothing to show. The popup shares the code that fills a card but
 * has no queue and no multiplier line.
 */
#include "client/world/achievements/AchievementPanel.h"

#include "client/game/GameServices.h"
#include "client/game/GameTextKeys.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"
#include "client/shell/TextKeys.h"
#include "client/shell/account/HomeUserService.h"
#include "client/world/props/PropSupport.h"
#include "foundation/text/Replace.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/core/Transform.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/TextLabel.h"

namespace {

// An empty key gives a null sprite, and the callers assign it all the same, so an earlier
// achievement's picture is replaced too.
std::shared_ptr<platform::Sprite> Picture(const std::string& contentKey) {
  constexpr platform::Vector2 kPictureSize{128, 128};
  return contentKey.empty() ? nullptr : platform::Sprite::Create(contentKey, kPictureSize);
}

// Title, description and the two pictures, shared by the card and the single popup.
void FillAchievement(const Achievement& achievement, platform::TextLabel* title, platform::TextLabel* description,
                     platform::Image* roleIcon, platform::Image* zeraPointIcon) {
  if (title) title->SetText(props::Localized(TextKeys::Numbered(GameTextKeys::kAchievementTitle, achievement.id)));
  if (description)
    description->SetText(props::Localized(TextKeys::Numbered(GameTextKeys::kAchievementDescription, achievement.id)));
  if (roleIcon) roleIcon->SetSprite(Picture(achievement.roleImage));
  if (zeraPointIcon) zeraPointIcon->SetSprite(Picture(achievement.zeraPointImage));
}

// Without the home services or a user service the answer is 0, which AchievementMultiplierText
// treats as no multiplier. Exists is asked first because the second test already goes through
// Home.
int32_t CurrencyMultiplier() {
  if (!::Service::Exists() || !::Service::Home().HasUserService()) return 0;
  return ::Service::Home().UserService().CurrencyMultiplier.Get();
}

}  // namespace

std::string AchievementMultiplierText(int32_t currencyMultiplier, std::string text) {
  if (currencyMultiplier <= 0) return {};
  // A currencyMultiplier of 1 puts "2" in place of "%x%".
  return ReplaceAll(text, "%x%", std::to_string(currencyMultiplier + 1));
}

void AchievementItem::SetAchievement(const Achievement& achievement) {
  platform::TextLabel* line = multiplier.Get();
  // Hidden before anything else, so a line left active by the template or an earlier call does not
  // stay when the multiplier text comes back empty.
  if (line) line->gameObject()->SetActive(false);
  FillAchievement(achievement, title.Get(), desciption.Get(), roleIcon.Get(), zeraPointIcon.Get());
  const std::string text = AchievementMultiplierText(CurrencyMultiplier(), props::Localized("GUI_TP_MULTIPLIER_SHORT"));
  if (line && !text.empty()) {
    line->SetText(text);
    line->gameObject()->SetActive(true);
  }
}

// Inside this class the plain name Service means this method, which is why the global class is
// written ::Service.
AchievementService& AchievementPanel::Service() const {
  return achievements ? *achievements : GameServices::Instance().Achievement();
}

void AchievementPanel::Start() {
  Listen(Service().OnShowAchievement, [this](const Achievement& a) { ShowAchievement(a); });
  if (::Service::Exists() && ::Service::Home().HasUserService()) {
    Listen(::Service::Home().UserService().OnEarnedAchievementReceived,
           [this](AchievementData::Achievements id) { HandleShowAchievement(static_cast<int32_t>(id)); });
  }
  // The template is only the source of copies; Update activates each copy once it is filled.
  if (AchievementItem* item = ItemTemplate.Get()) item->gameObject()->SetActive(false);
}

void AchievementPanel::ShowAchievement(const Achievement& achievement) {
  toShow.push_back(achievement);
  isRunning = true;
}

void AchievementPanel::HandleShowAchievement(int32_t achievementId) {
  const Achievement* achievement = Service().GetAchievement(achievementId);
  if (!achievement) {
    props::Warn("AchievementPanel: no achievement " + std::to_string(achievementId) + " in the book; nothing to show");
    return;
  }
  ShowAchievement(*achievement);
}

void AchievementPanel::Update() {
  if (!isRunning) return;
  bool added = false;
  AchievementItem* original = ItemTemplate.Get();
  if (!toShow.empty() && static_cast<int32_t>(items.size()) < DisplayMax && original) {
    // Taken by value, because pop_front destroys the element that front refers to.
    const Achievement next = toShow.front();
    toShow.pop_front();
    platform::GameObject* copy =
        platform::Templates::InstantiateCopy(*original->gameObject(), original->transform()->parent());
    if (AchievementItem* item = copy ? copy->GetComponent<AchievementItem>() : nullptr) {
      item->SetAchievement(next);
      copy->SetActive(true);
      items.emplace_back(item);
      added = true;
    }
  }
  if (!items.empty()) {
    const float dt = static_cast<float>(platform::Time::deltaTime());
    std::erase_if(items, [dt](platform::Ref<AchievementItem>& ref) {
      AchievementItem* item = ref.Get();
      // A card destroyed from elsewhere gives a null reference; dropping it here frees its place
      // for the next record.
      if (!item) return true;
      item->timeToLive -= dt;
      if (item->timeToLive >= 0) return false;
      platform::Object::Destroy(item->gameObject());
      return true;
    });
  }
  // With timeToLive at 5 and a frame of 6 seconds, a new card expires in the frame that made it.
  // The added flag keeps the panel running then, so the next queued record still gets its turn.
  if (items.empty() && !added) isRunning = false;
}

void AchievementPopup::SetAchievement(const Achievement& achievement) {
  FillAchievement(achievement, title.Get(), desciption.Get(), roleIcon.Get(), zeraPointIcon.Get());
}

// Counts down from the first update and removes the whole object, not just this component.
void AchievementPopup::Update() {
  timeToLive -= static_cast<float>(platform::Time::deltaTime());
  if (timeToLive < 0) platform::Object::Destroy(gameObject());
}
