/*
 * Turns the server's cauldron status and a list of granted items into what the scene shows,
 * through plain functions that keep no state between calls. ComposeDialogue is the longest path:
 * it finds today's potion, lets ChooseDialogue walk a fixed table with Matches, then localises the
 * chosen row's keys and fills their placeholders. Granted items pass the daily-points test or the
 * reveal queue, and a caption is put together for a revealed one. The two fitting functions have
 * an order: FitScale first, then CentreOffset on bounds measured after the scaling.
 */
#include "client/shop/cauldron/CauldronSceneRules.h"

#include <algorithm>
#include <limits>

#include "client/shop/ShopTextKeys.h"
#include "foundation/text/Replace.h"
#include "platform/core/EnumNames.h"

namespace CauldronSceneRules {

// The cooldown plays no part here. With Progress 3 and a valid bucket, day 3 is Active, day 5 is
// Idle and day 1 is Disabled.
PotionState PotionStateFor(const Status& status, int32_t potionBucketId, int32_t freePotionProgress) {
  const auto& valid = status.ValidPotions;
  if (std::find(valid.begin(), valid.end(), potionBucketId) == valid.end()) return PotionState::Disabled;
  if (freePotionProgress == status.Progress) return PotionState::Active;
  return freePotionProgress > status.Progress ? PotionState::Idle : PotionState::Disabled;
}

int32_t WitchState(const Status& status) {
  if (status.Cooldown >= 1) return 1;
  // Any progress gives 1 by itself; the first test changes the result only when the target is 1,
  // where a Progress of 0 is already the last day.
  return status.Progress == status.ProgressTarget - 1 || status.Progress != 0 ? 1 : 0;
}

namespace {

using D = DialogueState;
// In the order the conditions are tried; the last row is the fallback.
constexpr DialogueRow kRows[] = {
    {D::DAILYBREWCOMPLETE, "GUI_CAULDRON_DIALOGUE_DAILYBREWCOMPLETE_HEADER", "GUI_CAULDRON_DIALOGUE_DAILYBREWCOMPLETE_BODY", false, false},
    {D::CLAIMREWARD, "GUI_CAULDRON_DIALOGUE_CLAIMREWARD_HEADER", "GUI_CAULDRON_DIALOGUE_CLAIMREWARD_BODY", false, true},
    {D::STARTBREW, "GUI_CAULDRON_DIALOGUE_STARTBREW_HEADER", "GUI_CAULDRON_DIALOGUE_STARTBREW_BODY", true, false},
    {D::INPROGRESS, "GUI_CAULDRON_DIALOGUE_INPROGRESS_HEADER", "GUI_CAULDRON_DIALOGUE_INPROGRESS_BODY", false, false},
    {D::LASTDAY, "GUI_CAULDRON_DIALOGUE_LASTDAY_HEADER", "GUI_CAULDRON_DIALOGUE_LASTDAY_BODY", true, false},
    {D::WELCOMEBACK, "GUI_CAULDRON_DIALOGUE_WELCOMEBACK_HEADER", "GUI_CAULDRON_DIALOGUE_WELCOMEBACK_BODY", true, false},
};

// The conditions overlap, so the table's order decides. At 3 of 7 with a cooldown INPROGRESS wins;
// at 6 of 7 without one LASTDAY does. A completed cycle on cooldown has to be caught first, or its
// full progress would show the claim button.
bool Matches(D state, const Status& s) {
  switch (state) {
    case D::DAILYBREWCOMPLETE: return s.IsCompleted && s.Cooldown >= 1;
    case D::CLAIMREWARD: return s.Progress >= s.ProgressTarget;
    case D::STARTBREW: return s.Progress == 0;
    case D::INPROGRESS: return s.Cooldown >= 1;
    case D::LASTDAY: return s.Progress == s.ProgressTarget - 1;
    case D::WELCOMEBACK: return true;
  }
  return true;
}

// The result points into the caller's vector and lasts only while that vector is unchanged; null
// means no potion has the bucket.
const PotionRenderData* FirstOfBucket(const std::vector<PotionRenderData>& potions, int32_t bucket) {
  for (const auto& p : potions)
    if (p.PotionBucketID == bucket) return &p;
  return nullptr;
}

}  // namespace

const DialogueRow& ChooseDialogue(const Status& status) {
  for (const DialogueRow& row : kRows)
    if (Matches(row.state, status)) return row;
  return kRows[std::size(kRows) - 1];
}

DialogueTexts ComposeDialogue(const Status& status, const std::vector<PotionRenderData>& potions,
                              const std::function<std::string(std::string_view)>& l10n) {
  const PotionType todayType = PotionRenderData::FreeProgressToPotionType(status.Progress);
  const PotionRenderData* today = nullptr;
  for (const auto& p : potions)
    if (p.PotionType == todayType) {
      today = &p;
      break;
    }
  const PotionRenderData* bucket = FirstOfBucket(potions, status.BucketID);

  DialogueTexts out;
  if (today) {
    out.potionName = l10n(today->LocKey);
    out.potionSprite = today->UISprite;
  }
  std::string brewType;
  // Bucket 1 is named by today's potion, another bucket by its first potion in the list. If
  // neither is found the brew type stays empty and the placeholder is replaced by nothing.
  if (status.BucketID == 1 && today)
    brewType = l10n(today->LocKeyBucketName);
  else if (bucket)
    brewType = l10n(bucket->LocKeyBucketName);

  const DialogueRow& row = ChooseDialogue(status);
  out.state = row.state;
  out.header = l10n(row.headerKey);
  out.body = l10n(row.bodyKey);
  if (row.state != D::DAILYBREWCOMPLETE) out.body = ReplaceAll(out.body, "%cauldronbrewtype%", brewType);
  // The number is the brews still to do: 3 of 7 gives 4.
  if (row.state == D::WELCOMEBACK) out.body = ReplaceAll(out.body, "%number%", std::to_string(status.ProgressTarget - status.Progress));
  out.freePotionShown = row.freePotionShown;
  out.claimShown = row.claimShown;
  return out;
}

bool IsDailyZeraPoints(const std::vector<Item>& items, const Status& status, bool brewPending) {
  return !items.empty() && items.front().ItemType == Category::ZeraPoints && !status.IsCompleted &&
         (status.Progress < status.ProgressTarget || brewPending);
}

std::vector<Item> RevealQueue(const std::vector<Item>& items, const std::function<int32_t(int32_t)>& baseSkinOf) {
  std::vector<Item> queue = items;
  // The loop walks the untouched original, because erasing from the list being walked would
  // invalidate its iterators.
  for (const Item& item : items) {
    if (item.ItemType != Category::Character) continue;
    const int32_t skin = baseSkinOf(item.ItemID);
    std::erase_if(queue, [skin](const Item& i) { return i.ItemType == Category::CharacterSkin && i.ItemID == skin; });
  }
  return queue;
}

CaptionKind CaptionKindOf(Category category) {
  switch (category) {
    case Category::ZeraPoints: return CaptionKind::Amount;
    case Category::LawnDecoration:
    case Category::Wallpaper:
    case Category::Flooring:
    case Category::Trim:
    case Category::WallDecoration:
    case Category::FloorDecoration:
    case Category::CornerDecoration: return CaptionKind::Category;
    default: return CaptionKind::Single;
  }
}

std::string RewardCaption(Category category, int32_t quantity, const std::string& displayName,
                          const std::function<std::string(std::string_view)>& l10n) {
  const std::string amount = std::to_string(quantity);
  // Zero also takes the plural texts. A single Zire Point falls through to the plain single
  // caption.
  if (quantity != 1) {
    if (category == Category::ZeraPoints) return ReplaceAll(l10n("GUI_YOU_EARNED_ZERA_POINTS"), "%AMOUNT%", amount);
    return ReplaceAll(ReplaceAll(l10n("GUI_CAULDRON_REWARD_DESC_MULTIPLE"), "%item%", displayName), "%amount%", amount);
  }
  if (CaptionKindOf(category) == CaptionKind::Category) {
    const std::string categoryText = l10n(ShopTextKeys::ItemCategoryKey(category));
    return ReplaceAll(ReplaceAll(l10n("GUI_CAULDRON_REWARD_DESC_SINGLE_CATEGORY"), "%item%", displayName), "%name2%", categoryText);
  }
  return ReplaceAll(l10n("GUI_CAULDRON_REWARD_DESC_SINGLE"), "%item%", displayName);
}

std::string BrewedPointsText(int32_t amount, const std::function<std::string(std::string_view)>& l10n) {
  if (amount < 1) return {};
  return ReplaceAll(l10n("GUI_YOU_EARNED_ZERA_POINTS"), "%AMOUNT%", std::to_string(amount));
}

BoxFit FitScale(const platform::Bounds& target, const platform::Bounds& object) {
  const platform::Vector3 e = object.extents;
  // Extents are half sizes, so this turns away objects whose half diagonal is under about 0.03,
  // which would otherwise get a huge scale.
  if (object.empty || e.x * e.x + e.y * e.y + e.z * e.z < 0.001f) return {};
  const platform::Vector3 t = target.size(), o = object.size();
  float scale = std::numeric_limits<float>::infinity();
  // A flat object (no depth on one axis) is limited by the other two.
  if (o.x > 0) scale = std::min(scale, t.x / o.x);
  // The smallest ratio wins, and small objects grow: in a 1.4 cube an object of 2.8 x 0.7 x 0.7
  // gets 0.5, a 0.7 cube gets 2.
  if (o.y > 0) scale = std::min(scale, t.y / o.y);
  if (o.z > 0) scale = std::min(scale, t.z / o.z);
  return {true, scale};
}

platform::Vector3 CentreOffset(const platform::Bounds& target, const platform::Bounds& scaledObject) {
  return target.center - scaledObject.center;
}

std::vector<std::string> ItemTypeOptions() {
  std::vector<std::string> out;
  for (const auto& entry : platform::EnumEntries<Category>())
    out.push_back(std::to_string(static_cast<int32_t>(entry.value)) + " - " + std::string(entry.name));
  return out;
}

}  // namespace CauldronSceneRules
