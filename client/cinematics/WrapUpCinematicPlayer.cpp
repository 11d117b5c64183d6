/*
 * Shows the end-of-game scenes, unranked and ranked. Each Init first calls SetUpCommon, which
 * resets the clock, makes one line per points entry and brings the local player's character into
 * view, then fills in its own title and panels. With a multiplier above zero, TriggerAnim waits a
 * second and lets Update roll the amounts up from base to total. The unranked scene also moves a
 * trinket XP bar with two tweens, one for fill and one for tint. Cleanup reports the points lines
 * through OnLineShown before destroying them and puts the character back on the outside layer.
 */
#include "client/cinematics/WrapUpCinematicPlayer.h"

#include <algorithm>
#include <cmath>

#include "client/cinematics/CinematicsTextKeys.h"
#include "client/game/Gamewise.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Homewise.h"
#include "client/shell/Service.h"
#include "client/shell/TextKeys.h"
#include "client/shell/account/HomeUserService.h"
#include "client/shell/catalogs/CatalogSupport.h"
#include "client/shell/catalogs/HomeRankedService.h"
#include "client/shell/catalogs/HomeTrinketService.h"
#include "client/world/cast/CastWorld.h"
#include "client/world/cast/HxmCharacter.h"
#include "client/world/layers/Layers.h"
#include "client/world/movement/ICharacterMovement.h"
#include "client/world/presentation/CharacterAnimationController.h"
#include "foundation/extensions/ClientExtensions.h"
#include "foundation/extensions/EngineExtensions.h"
#include "foundation/text/Replace.h"
#include "platform/core/Engine.h"
#include "platform/core/EnumNames.h"
#include "platform/core/GameObject.h"
#include "platform/core/PlatformLog.h"
#include "platform/core/Templates.h"
#include "platform/ui/Animator.h"

namespace {

using Server::Shared::State::CurrencySource;
using Server::Shared::State::CurrencyType;

constexpr const char* kNoSpawnedPlayers = "spawnedPlayers is null in wrapup Init()";

float Delta() { return static_cast<float>(platform::Time::deltaTime()); }

std::string Tr(std::string_view key) { return CinematicPlayer::Localized(key); }

// Replaces the token in the translated text, not in the key, so a translation may place it
// anywhere.
std::string With(std::string_view key, std::string_view token, const std::string& value) {
  return ReplaceAll(Tr(key), token, value);
}

void SetText(const platform::Ref<platform::TextLabel>& label, const std::string& text) {
  if (label) label->SetText(text);
}

void Show(const platform::Ref<platform::TextLabel>& label, bool on) {
  if (label) label->gameObject()->SetActive(on);
}

void Show(const platform::Ref<platform::GameObject>& object, bool on) {
  if (object) object->SetActive(on);
}

void Show(const platform::Ref<platform::CanvasGroup>& group, bool on) {
  if (group) CanvasGroupExtensions::SetIsRenderingAndInteractable(*group, on);
}

// Null when there is no cast or when no spawned character stands at the local position; callers
// check for both with one test.
HxmCharacter* LocalCharacter() {
  CastWorld* cast = CastWorld::Current();
  if (!cast) return nullptr;
  const int32_t me = Gamewise::GetMyPosition();
  for (HxmCharacter* character : cast->GetSpawnedCharacters())
    if (character && character->position() == me) return character;
  return nullptr;
}

// Null when the services do not exist, so callers can leave out the parts that depend on the
// account.
HomeUserService* User() { return Service::Exists() ? &Service::Home().UserService() : nullptr; }

// A copy of the rank's picture under its parent.
void RankPicture(const RankManifest* rank, const platform::Ref<platform::GameObject>& parent) {
  // A rank without a registered template simply gets no picture.
  if (!rank || !parent || rank->Template.empty() || !platform::Templates::IsRegistered(rank->Template)) return;
  platform::Templates::Instantiate(rank->Template, parent->transform());
}

std::string RankName(const RankManifest* rank) { return rank ? Tr(rank->LocKey) : std::string(); }

}  // namespace

// Advances the tween and writes the eased value. Returns true while it goes on; the finishing step
// returns false but still writes the end value, and an idle tween leaves `value` untouched.
bool BarTween::Step(float delta, float& value) {
  if (!running) return false;
  elapsed += delta;
  // The clamp holds t at 0 until the delay has passed, so the start value is written meanwhile.
  // With delay 1 and duration 1, an elapsed time of 1.5 gives t = 0.5, which easeOutQuart turns
  // into 1 - 0.5^4 = 0.9375. A duration of zero or less counts as 1 to avoid dividing by zero.
  const float t = std::clamp((elapsed - delay) / (duration > 0 ? duration : 1), 0.0f, 1.0f);
  const float eased = easeOutQuart ? 1 - std::pow(1 - t, 4.0f) : t;
  value = from + (to - from) * eased;
  if (t < 1) return true;
  // Cleared before the callback runs, because the callback may assign a new, running tween to this
  // same object.
  running = false;
  // The callback is moved out first, so it is not destroyed while it runs if it overwrites this
  // tween.
  if (auto done = std::exchange(onComplete, nullptr)) done();
  return false;
}

// ---- the Zire Points lines

platform::Event<const std::string&>& ZeraPointsWrapUpPlayer::OnLineShown() {
  // One event shared by all wrap-up scenes, created on first use.
  static platform::Event<const std::string&> event;
  return event;
}

// The extra share on top of the base: 0 means no bonus, and callers use this value plus one as the
// factor. Never negative, so that factor is at least 1 and can be divided by.
int32_t ZeraPointsWrapUpPlayer::Multiplier() {
  HomeUserService* user = User();
  return user ? std::max(0, user->CurrencyMultiplier.Data()) : 0;
}

// Keeps the order of the sim's list. SetUpCommon, TriggerAfter and RollUp each call this and match
// entry i with line i, so the filter and the order must stay the same for all three.
std::vector<GameSimulation::CurrencyEarned> ZeraPointsWrapUpPlayer::ZeraPointEntries() {
  std::vector<GameSimulation::CurrencyEarned> out;
  if (const GameSimulation* sim = Gamewise::GetCurrentGameSim())
    for (const auto& entry : sim->currencyEarnedThisGame)
      if (entry.type == CurrencyType::ZeraPoints) out.push_back(entry);
  return out;
}

std::string ZeraPointsWrapUpPlayer::LineText(int32_t shown, CurrencySource source) const {
  return With("GUI_TP_AMT_ADDED", "%x%", std::to_string(shown)) + " " +
         Tr(TextKeys::Numbered(CinematicsTextKeys::kCurrencySource, static_cast<int32_t>(source)));
}

// False for a negative position or one past the end of the list, which includes the empty list
// used when there is no record.
bool ZeraPointsWrapUpPlayer::LocalPlayerWon(const std::vector<bool>& didWin) {
  const int32_t me = Gamewise::GetMyPosition();
  return me >= 0 && static_cast<size_t>(me) < didWin.size() && didWin[static_cast<size_t>(me)];
}

// Returns false when there is no cast, and Init then stops. The clock is set before that check, so
// the scene still ends after its normal length.
bool ZeraPointsWrapUpPlayer::SetUpCommon(const std::vector<bool>& didWin) {
  if (tpWonTemplate) tpWonTemplate->gameObject()->SetActive(false);
  elapsedDuration = 0;
  progress = 0;
  totalDuration = Tuning::WRAPUP_TIME;
  callbackTimers.clear();
  if (roster) roster->Show(Gamewise::GetGameResults());
  if (!CastWorld::Current()) {
    platform::PlatformLog(platform::LogLevel::Error, kNoSpawnedPlayers);
    return false;
  }
  const int32_t m = Multiplier();
  Show(multiplierText, m != 0);
  SetText(multiplierText, With("GUI_TP_MULTIPLIER", "%x%", std::to_string(m + 1)));
  sumEarned_ = 0;
  dailyWin_ = false;
  for (const auto& entry : ZeraPointEntries()) {
    platform::TextLabel* line = nullptr;
    if (tpWonTemplate) {
      platform::Transform* parent = tpContainer ? tpContainer->transform() : tpWonTemplate->transform()->parent();
      platform::GameObject* made = platform::Templates::InstantiateCopy(*tpWonTemplate->gameObject(), parent);
      line = made ? made->GetComponent<platform::TextLabel>() : nullptr;
    }
    if (line) {
      line->gameObject()->SetActive(true);
      line->gameObject()->SetName("TPText");
    }
    // Added even when the line is null or the amount is zero, to keep the list index equal to the
    // entry index.
    tpItemsList.emplace_back(line);
    if (entry.amount <= 0) continue;
    // The stored amount already includes the multiplier, so the base is worked back out: an amount
    // of 20 with m = 1 gives 10, the figure the line starts from.
    const int32_t base = entry.amount / (m + 1);
    // The new-user bonus is shown in full from the start; neither the animation nor the roll-up
    // changes it.
    if (entry.source == CurrencySource::NEW_USER_EXPERIENCE) {
      if (line) line->SetText(LineText(entry.amount, entry.source));
    } else {
      platform::PlatformLog(platform::LogLevel::Info, std::to_string(base) + " with amt:" + std::to_string(entry.amount) +
                                                          " multi:" + std::to_string(m + 1) +
                                                          " source:" + platform::EnumToString(entry.source));
      if (line) line->SetText(LineText(base, entry.source));
    }
    // Sums the full amounts, not the base ones; the unranked scene hides its points panel when the
    // sum is not above zero.
    sumEarned_ += entry.amount;
    dailyWin_ = dailyWin_ || entry.source == CurrencySource::DAILY_WIN;
  }
  if (HxmCharacter* me = LocalCharacter()) {
    const platform::Vector3 spot = characterWrapper ? characterWrapper->transform()->position() : platform::Vector3{};
    if (me->movement) me->movement->Teleport(spot);
    // The character moves to the default layer for the scene; Cleanup moves it to the outside
    // layer.
    ExtensionMethods::SetLayerRecursive(*me->gameObject(), Layers::DefaultLayer);
    if (characterWrapper)
      if (auto* animator = me->gameObject()->GetComponentInChildren<platform::Animator>(true)) characterWrapper->animator = animator;
    // The position is read back after the teleport, so only the height is replaced.
    platform::Vector3 p = me->transform()->position();
    p.y = 2;
    me->transform()->SetPosition(p);
  }
  (void)didWin;
  if (headshot)
    if (const GameSimulation* sim = Gamewise::GetCurrentGameSim()) {
      const std::string picture = sim->GetPlayerHeadshot(Gamewise::GetMyPosition());
      headshot->SetSprite(picture.empty() ? nullptr : platform::Sprite::Create(picture, {96, 96}));
    }
  return true;
}

void ZeraPointsWrapUpPlayer::TriggerAnim(float delay) { StartRoutine(TriggerAfter(delay)); }

// Waits, then sets the lines' animators to state 1 and lets Update start the roll-up. The entries
// are read after the wait, so they match the sim at that moment.
platform::Routine ZeraPointsWrapUpPlayer::TriggerAfter(float delay) {
  co_await platform::WaitSeconds{delay};
  const auto entries = ZeraPointEntries();
  for (size_t i = 0; i < entries.size() && i < tpItemsList.size(); ++i) {
    if (entries[i].source == CurrencySource::NEW_USER_EXPERIENCE || !tpItemsList[i]) continue;
    if (auto* animator = tpItemsList[i]->gameObject()->GetComponent<platform::Animator>()) animator->SetInteger("State", 1);
  }
  shouldRollUpTP = true;
}

// Runs once a frame while shouldRollUpTP is set, and progress goes from 0 to 1 in about a second.
// For a base of 10 and m = 1 the line shows 10 at progress 0, 15 at 0.5 and 20 at 1.
void ZeraPointsWrapUpPlayer::RollUp() {
  const int32_t m = Multiplier();
  const auto entries = ZeraPointEntries();
  for (size_t i = 0; i < entries.size() && i < tpItemsList.size(); ++i) {
    const auto& entry = entries[i];
    if (!tpItemsList[i] || entry.amount <= 0) continue;
    const int32_t base = entry.amount / (m + 1);
    const auto shown = static_cast<int32_t>(static_cast<float>(base) + progress * static_cast<float>(base) * static_cast<float>(m));
    tpItemsList[i]->SetText(LineText(entry.source == CurrencySource::NEW_USER_EXPERIENCE ? entry.amount : shown, entry.source));
  }
  // The exact comparison works because the clamp below yields exactly 1. Progress grows after the
  // texts are written, so the full amount is drawn in the next call before the roll-up stops. The
  // sim's entries are cleared only then, since every call reads them again.
  if (progress == 1.0f) {
    shouldRollUpTP = false;
    if (GameSimulation* sim = Gamewise::GetCurrentGameSim()) sim->ClearCurrencyEarned();
  }
  progress = std::clamp(progress + Delta(), 0.0f, 1.0f);
}

void ZeraPointsWrapUpPlayer::Update() {
  elapsedDuration += Delta();
  // A timer is dropped as soon as its Tick returns true.
  std::erase_if(callbackTimers, [](CallbackTimer& timer) { return timer.Tick(); });
  if (elapsedDuration >= totalDuration) {
    Cleanup();
    return;
  }
  if (shouldRollUpTP) RollUp();
}

void ZeraPointsWrapUpPlayer::Cleanup() {
  if (finished()) return;
  if (!CastWorld::Current()) {
    platform::PlatformLog(platform::LogLevel::Error, kNoSpawnedPlayers);
  } else if (HxmCharacter* me = LocalCharacter()) {
    ExtensionMethods::SetLayerRecursive(*me->gameObject(), Layers::OutsideLayer);
    if (auto* animations = me->GetComponent<CharacterAnimationController>()) animations->SetAnimation(CharacterAnimation::IDLE);
  }
  for (const auto& line : tpItemsList)
    if (line) {
      // The text must be raised before the line is destroyed; lines without text are not reported.
      if (!line->text().empty()) OnLineShown().Raise(line->text());
      platform::Object::Destroy(line->gameObject());
    }
  tpItemsList.clear();
  FinishAndDestroy();
}

// ---- the unranked wrap-up

void WrapupCinematicPlayer::Init(const std::shared_ptr<const ICinematicData>& data) {
  // Hidden first, because SetupTrinket may return early and shows the panel only once it is filled
  // in.
  if (trinketCanvasGroup) CanvasGroupExtensions::DisableRenderingAndInteraction(*trinketCanvasGroup);
  cinematicData = std::dynamic_pointer_cast<const WrapUpCinematicData>(data);
  static const std::vector<bool> kNone;
  const std::vector<bool>& didWin = cinematicData ? cinematicData->didWin : kNone;
  if (!SetUpCommon(didWin)) return;
  PlaySound("Audio/Sfx/ZeraPointAward.wav");
  const bool elder = Gamewise::GetCurrentGameType() == GameType::NewPlayerClassic && Homewise::IsZeraElder();
  if (elder || dailyWin_) {
    Show(winOfTheDayText, true);
    // Both reasons together have their own text; otherwise the daily win or the elder bonus is
    // named alone.
    SetText(winOfTheDayText, Tr(elder && dailyWin_ ? "GUI_FIRST_WIN_AS_ELDER" : dailyWin_ ? "GUI_FIRST_WIN" : "GUI_ELDER_BONUS"));
  } else {
    Show(winOfTheDayText, false);
  }
  const std::string title = Tr(LocalPlayerWon(didWin) ? "GUI_YOU_WON" : "GUI_YOU_LOST");
  if (titleText) titleText->ShowText(title);
  OnLineShown().Raise(title);
  if (zeraPointsEarnedCanvasGroup) zeraPointsEarnedCanvasGroup->SetAlpha(sumEarned_ > 0 ? 1.0f : 0.0f);
  SetupTrinket();
  // Without a multiplier the base already equals the total, so there is nothing to roll up.
  if (Multiplier() + 1 > 1) TriggerAnim(1.0f);
}

// The share of the bar filled after taking off `levels` full bars. With 130 XP of 100, levels 0
// gives 1 after the clamp and levels 1 gives 0.3. A total of zero or less counts as a full bar and
// avoids the division.
float WrapupCinematicPlayer::XPFraction(int levels) const {
  if (totalXPForLevel <= 0) return 1.0f;
  return std::clamp(static_cast<float>(currentXP) / static_cast<float>(totalXPForLevel) - static_cast<float>(levels), 0.0f, 1.0f);
}

void WrapupCinematicPlayer::SetupTrinket() {
  HomeUserService* user = User();
  // The cached result is used up by this method, so a second call without a new result stops here.
  if (!user || !user->Inventory().OwnsTrinket() || !user->cachedTrinketInfo) return;
  HomeTrinketService& trinkets = Service::Home().TrinketService();
  const Trinket& trinket = user->Inventory().GetTrinket();
  const TrinketManifest* manifest = trinkets.GetMyTrinketManifest();
  auto picture = [this](const std::string& key) {
    if (trinketImage) trinketImage->SetSprite(key.empty() ? nullptr : platform::Sprite::Create(key, {128, 128}));
  };
  if (manifest) picture(manifest->TrinketClosedAsset);
  SetText(trinketLevelText, With("GUI_TRINKET_LEVEL", "%level%", std::to_string(trinket.Level)));
  Show(trinketTierText, trinket.Tier >= 1);
  if (trinket.Tier >= 1) SetText(trinketTierText, Tr(TextKeys::Numbered("GUI_TRINKET_TIER_", trinket.Tier)));
  // At the top level there is no next level to progress to, so the XP texts are hidden and the bar
  // gets no tween.
  if (trinkets.IsMaxLevel()) {
    for (const auto& label : {trinketProgressXPText, trinketEarnedXPText, trinketBonusXPText, trinketLevelUpText, trinketTierUpText})
      Show(label, false);
    Show(trinketLevelUpGO, false);
    Show(trinketTierUpGO, false);
    user->cachedTrinketInfo.reset();
    Show(trinketCanvasGroup, true);
    return;
  }
  const auto& results = *user->cachedTrinketInfo;
  currentXP = results.CurrentProgressXP;
  totalXPForLevel = HomeTrinketService::GetXPForNextLevel(trinket.Level);
  xpGainedThisRound = results.BaseXPGained + results.BoostedXPGained;
  // Reads the fields when called, so the evolving branch can call it again after replacing the
  // total.
  auto progressText = [this] {
    SetText(trinketProgressXPText,
            ReplaceAll(With("GUI_TRINKET_XP", "%current%", std::to_string(currentXP)), "%total%", std::to_string(totalXPForLevel)));
  };
  progressText();
  SetText(trinketEarnedXPText, With("GUI_TRINKET_XP_EARNED", "%xp%", std::to_string(results.BaseXPGained)));
  Show(trinketBonusXPText, results.BoostedXPGained >= 1);
  if (results.BoostedXPGained >= 1) {
    std::string bonus = With("GUI_TRINKET_XP_EARNED_BONUS", "%xp%", std::to_string(results.BoostedXPGained));
    bonus = ReplaceAll(bonus, "%bonus%", std::to_string(results.BoostedXPMultiplier * 100));
    SetText(trinketBonusXPText, ReplaceAll(bonus, "%remaining%", std::to_string(results.BoostedXPRemaining)));
  }
  Show(trinketLevelUpText, false);
  Show(trinketTierUpText, false);
  Show(trinketTierUpGO, false);
  const bool evolving = trinkets.IsEvolvingTier();
  SetText(trinketThisTierIncreaseText, trinkets.GetIncreaseTotalString() + "x");
  SetText(trinketThisLevelIncreaseText, trinkets.GetIncreaseTotalString() + "x");
  SetText(trinketNextTierIncreaseText, trinkets.GetRelativeIncreaseString(evolving) + "x");
  SetText(trinketNextLevelIncreaseText, trinkets.GetRelativeIncreaseString(false) + "x");
  if (evolving) {
    if (manifest) picture(manifest->TrinketEvolvingClosedAsset);
    // While the trinket evolves, the bar measures progress to the next tier, so the level total
    // set above is replaced before the text and the fraction are worked out.
    totalXPForLevel = HomeTrinketService::GetXPForNextEvolution(trinket.Tier);
    progressText();
    SetText(trinketTierUpText, Tr("GUI_TRINKET_TIERING_UP"));
    Show(trinketTierUpText, true);
    Show(trinketTierUpGO, true);
    Show(trinketLevelUpGO, false);
  } else {
    if (results.LevelUp) {
      SetText(trinketLevelUpText, Tr("GUI_TRINKET_LEVELED_UP"));
      Show(trinketLevelUpText, true);
    }
    if (results.TierEvolution) {
      SetText(trinketTierUpText, Tr("GUI_TRINKET_TIERED_UP"));
      Show(trinketTierUpText, true);
      Show(trinketTierUpGO, false);
    }
  }
  // Copied because `results` refers into the cached record, which the next line discards.
  const bool levelUp = results.LevelUp;
  user->cachedTrinketInfo.reset();
  Show(trinketCanvasGroup, true);
  const float fraction = XPFraction();
  platform::PlatformLog(platform::LogLevel::Info,
                        "Trinket progress setting fill, trinket level: " + std::to_string(trinket.Level) +
                            ", levelup: " + (levelUp ? "True" : "False") + ", current: " + std::to_string(currentXP) +
                            ", total: " + std::to_string(totalXPForLevel) + ", percent: " + std::to_string(fraction));
  // The texts are already complete here; only the tweens need the bar.
  if (!ProgressXPBarProgress) return;
  const float startFill = ProgressXPBarProgress->fillAmount();
  const platform::Color startColor = ProgressXPBarProgress->color();
  // The tint eases from the bar's colour: its green and blue channels carry the progress.
  if (totalXPForLevel > 0 && currentXP >= totalXPForLevel) {
    // Enough XP for a full bar takes two runs: up to the end, then from empty to what is left
    // over. With 130 of 100 the fill goes to 1, then from 0 to 0.3.
    fill_ = {startFill, 1, 1, 1, 0, true, false, [this] { NextTrinketXPFillAmountTween(); }};
    tint_ = {startColor.g, 0.725f, 1, 1, 0, true, false, [this] { NextTrinketXPColorTween(); }};
  } else {
    fill_ = {startFill, fraction, 1, 1, 0, true, true, nullptr};
    // Green runs from 1 at empty to 0.725 at full, so a fraction of 0.5 ends at 0.8625.
    tint_ = {startColor.g, 1 - 0.275f * fraction, 1, 1, 0, true, true, nullptr};
  }
}

void WrapupCinematicPlayer::NextTrinketXPFillAmountTween() {
  if (ProgressLevelUpParticles) ProgressLevelUpParticles->SetActive(true);
  // Starts the second run from an empty bar, with one full bar taken off the XP.
  fill_ = {0, XPFraction(1), 0.25f, 1, 0, true, true, nullptr};
}

void WrapupCinematicPlayer::NextTrinketXPColorTween() {
  // White is the tint of an empty bar, matching the fill that starts again from 0.
  if (ProgressXPBarProgress) ProgressXPBarProgress->SetColor(platform::Color::White());
  tint_ = {1, 1 - 0.275f * XPFraction(1), 0.25f, 1, 0, true, true, nullptr};
}

void WrapupCinematicPlayer::Update() {
  if (auto* bar = ProgressXPBarProgress.Get()) {
    const float delta = Delta();
    float fill = bar->fillAmount();
    // The second test catches the finishing step, which returns false but has written the end
    // value. If the callback has just started a second run, neither test holds and the old end
    // value is not written over it.
    if (fill_.Step(delta, fill) || !fill_.running) bar->SetFillAmount(fill);
    float green = bar->color().g;
    if (tint_.Step(delta, green) || !tint_.running) {
      // Green falls by 0.275 and blue by 1 over the same progress: blue follows from green.
      const float progressed = (1 - green) / 0.275f;
      bar->SetColor({1, green, std::clamp(1 - progressed, 0.0f, 1.0f), 1});
    }
  }
  // Comes last because it can end the scene through Cleanup.
  ZeraPointsWrapUpPlayer::Update();
}

// ---- the ranked wrap-up

void RankedWrapUpCinematicPlayer::Init(const std::shared_ptr<const ICinematicData>& data) {
  cinematicData = std::dynamic_pointer_cast<const RankedWrapUpCinematicData>(data);
  static const std::vector<bool> kNone;
  const std::vector<bool>& didWin = cinematicData ? cinematicData->didWin : kNone;
  if (!SetUpCommon(didWin)) return;
  const bool won = LocalPlayerWon(didWin);
  const bool noWinner = !cinematicData || cinematicData->winningFaction == FactionType::NONE;
  // A win counts first. Without one, a missing record or a winning faction of NONE makes the game
  // a draw, and anything else is a loss.
  result = won ? Result::Won : noWinner ? Result::Drawn : Result::Lost;
  // A copy, so a default payload can stand in when the services do not exist.
  const Home::Messages::Incoming::RankedResultsInfoPayload info = Service::Exists() ? Service::Home().RankedService().RankedResultsInfo.Data() : Home::Messages::Incoming::RankedResultsInfoPayload{};
  const HomeRankedService* ranked = Service::Exists() ? &Service::Home().RankedService() : nullptr;
  const RankManifest* rank = ranked ? ranked->GetRankByElo(info.CurrentELO) : nullptr;
  SetText(currentRankText, With("GUI_RANKED_CURRENT_RANK", "%name%", RankName(rank)));
  RankPicture(rank, currentRankAssetParent);
  const std::string change = std::to_string(info.ELOChange);
  const std::string title =
      Tr(result == Result::Won ? "GUI_RANKED_YOU_WON" : result == Result::Drawn ? "GUI_RANKED_YOU_DRAW" : "GUI_RANKED_YOU_LOST");
  if (titleText) titleText->ShowText(title);
  OnLineShown().Raise(title);
  Show(eloChangedPositive, result == Result::Won);
  Show(eloChangedNegative, result != Result::Won);
  // Only the gain gets a sign added, as a negative number brings its own minus. Both texts are
  // filled, but just one of the two panels is shown.
  SetText(eloChangedPositiveText, "+" + change);
  SetText(eloChangedNegativeText, change);
  Show(winsChanged, result == Result::Won);
  Show(drawsChanged, result == Result::Drawn);
  Show(lossesChanged, result == Result::Lost);
  // True only for the game that completes the placements, when the player's new rank is shown even
  // without a rank-up.
  const bool lastPlacement = info.SeasonGamesPlayed == info.PlacementGamesRequired;
  if (info.RankedUp || lastPlacement) {
    Show(rankUpElements, true);
    RankPicture(rank, rankUpNextRankAssetParent);
    SetText(rankUpNextRankText, With("GUI_RANKED_NEW_RANK", "%name%", RankName(rank)));
    // After the last placement game without a rank-up, the new rank appears alone, with no
    // previous one beside it.
    const bool withPrevious = info.RankedUp;
    Show(rankUpText, withPrevious);
    Show(rankUpPreviousRankText, withPrevious);
    if (withPrevious) {
      const RankManifest* previous = ranked ? ranked->GetPreviousRankByElo(info.CurrentELO) : nullptr;
      RankPicture(previous, rankUpPreviousRankAssetParent);
      SetText(rankUpPreviousRankText, With("GUI_RANKED_CURRENT_RANK", "%name%", RankName(previous)));
    }
  } else {
    Show(rankUpElements, false);
  }
  // True only once more games have been played than the placements need. With 5 required, the 5th
  // game still gives 0 < 0, so the placement count is shown and the rating stays hidden; the 6th
  // shows the rating.
  const bool placed = info.PlacementGamesRequired - info.SeasonGamesPlayed < 0;
  Show(placementGamesTextElements, !placed);
  Show(eloTextElements, placed);
  Show(currentRankElements, placed);
  SetText(placementGamesText, ReplaceAll(With("GUI_RANKED_PLACEMENT_GAMES_PLAYED", "%x%", std::to_string(info.SeasonGamesPlayed)),
                                                   "%y%", std::to_string(info.PlacementGamesRequired)));
  SetText(eloTotalText, With("GUI_RANKED_TOTAL_RATING", "%amount%", std::to_string(info.CurrentELO)));
  SetText(seasonHighEloTotalText, With("GUI_RANKED_SEASON_HIGH_RATING", "%amount%", std::to_string(info.SeasonHighELO)));
  if (eloTotalText) OnLineShown().Raise(eloTotalText->text());
  if (currentRankText) OnLineShown().Raise(currentRankText->text());
  if (HomeUserService* user = User()) {
    const auto& stats = user->UserStats.Data();
    SetText(totalWinsText, With("GUI_RANKED_END_GAME_WINS", "%amount%", std::to_string(stats.RankedGamesWon)));
    SetText(totalLossesText, With("GUI_RANKED_END_GAME_LOSSES", "%amount%", std::to_string(stats.RankedGamesLost)));
    SetText(totalDrawsText, With("GUI_RANKED_END_GAME_DRAWS", "%amount%", std::to_string(stats.RankedGamesDrawn)));
  }
  if (Multiplier() + 1 > 1) TriggerAnim(1.0f);
}

// Reveals the rating and rank that Init left hidden after the last placement game. For any other
// number of games it changes nothing, as Init has already chosen the right panels.
void RankedWrapUpCinematicPlayer::ShowEloTextAfterRankIfPlacements() {
  if (!Service::Exists()) return;
  const Home::Messages::Incoming::RankedResultsInfoPayload& info = Service::Home().RankedService().RankedResultsInfo.Data();
  if (info.SeasonGamesPlayed != info.PlacementGamesRequired) return;
  Show(eloTextElements, true);
  Show(currentRankElements, true);
}
