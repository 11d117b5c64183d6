#pragma once
// The cauldron scene's decisions as plain functions over the server's status, so each is a table
// that a test reads without a scene: which state every potion on the shelf takes, how the
// witch stands, what she says and which buttons she offers, whether a granted package is the
// day's Zire Points or a reward to reveal, what the caption of a revealed item says, and how
// far a decoration is scaled and moved to sit in the reward box.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "client/shell/catalogs/HomeCauldronService.h"
#include "platform/core/Math.h"
#include "protocol/home/IncomingShopMessages.h"

namespace CauldronSceneRules {

using Status = Home::Messages::Incoming::CauldronStatusPayload;
using Item = Home::Shop::ProductItem;
using Category = Home::Shared::Enums::ItemTypeCategory;

// ---- shelf and witch

// A potion of another bucket than the ones on offer is used up; otherwise its day decides:
// today's is brewable, later days are to come, earlier days are done.
PotionState PotionStateFor(const Status& status, int32_t potionBucketId, int32_t freePotionProgress);
// The witch animator's "State": 0 at the start of a cycle with the potion ready, 1 while a
// cycle is under way (2, during a reveal, is set by the reveals themselves).
int32_t WitchState(const Status& status);
constexpr int32_t kWitchRevealState = 2;

// ---- the witch's dialogue

enum class DialogueState { DAILYBREWCOMPLETE, CLAIMREWARD, STARTBREW, INPROGRESS, LASTDAY, WELCOMEBACK };

struct DialogueRow {
  DialogueState state;
  const char* headerKey;
  const char* bodyKey;
  bool freePotionShown;
  bool claimShown;
};

// The first row whose condition the status meets.
const DialogueRow& ChooseDialogue(const Status& status);

struct DialogueTexts {
  DialogueState state = DialogueState::WELCOMEBACK;
  std::string header, body, potionName;
  // Today's potion's picture; empty: the timer picture.
  std::string potionSprite;
  bool freePotionShown = false, claimShown = false;
};

// The texts of the dialogue, localised through `l10n`: today's potion and the bucket's from
// the list, the brew type, the body's placeholders filled.
DialogueTexts ComposeDialogue(const Status& status, const std::vector<PotionRenderData>& potions,
                              const std::function<std::string(std::string_view)>& l10n);

// ---- granted items

// Items of the day's brew: the first is Zire Points and the cycle is not done, and either not
// full or full by the brew that waits for its answer (the last day's brew fills the track, and
// its points are still the day's, not a week's reward). They are counted by the banner, not
// revealed.
bool IsDailyZeraPoints(const std::vector<Item>& items, const Status& status, bool brewPending = false);
// The reveal queue of a package: a copy of the items without the base skin of any character
// the package grants too (that character is shown once, not once more as its skin). The
// package itself is left whole, so the status record and the inventory keep every item.
// `baseSkinOf` answers a character's own skin id, -1 when unknown.
std::vector<Item> RevealQueue(const std::vector<Item>& items, const std::function<int32_t(int32_t)>& baseSkinOf);

// ---- captions

enum class CaptionKind { Amount, Single, Category };
CaptionKind CaptionKindOf(Category category);
// The caption of a revealed item from the display name and the category's own text.
std::string RewardCaption(Category category, int32_t quantity, const std::string& displayName,
                          const std::function<std::string(std::string_view)>& l10n);

// What the brew's pop-up says of the day's Zire Points: "GUI_YOU_EARNED_ZERA_POINTS" with the
// amount, whatever it is; empty for an amount below one.
std::string BrewedPointsText(int32_t amount, const std::function<std::string(std::string_view)>& l10n);

// ---- fitting a decoration into the reward box

struct BoxFit {
  bool fits = false;  // false: too small to measure; nothing changes
  float scale = 1;
};
// The uniform scale that makes `object` fit inside `target` on its tightest axis.
BoxFit FitScale(const platform::Bounds& target, const platform::Bounds& object);
// The move that puts the (already scaled) object's centre on the target's.
platform::Vector3 CentreOffset(const platform::Bounds& target, const platform::Bounds& scaledObject);

// ---- the debug panel's item types

// "{number} - {name}" for every item category, in ascending number.
std::vector<std::string> ItemTypeOptions();

}  // namespace CauldronSceneRules
