/*
 * Looks up ranks by Elo and works out what the ranked queue panel says and asks. Preload requests
 * the catalog, and both lookups scan its ranks in catalog order, giving null while none is stored.
 * The queue timer has two modes that hang on one shared time: ShowRankedTimer stamps it,
 * UpdateTimerText counts down from it and later resets it, which brings the queue time back.
 * Dialogs are only described here, as keys and presets, and the answer methods turn a button into
 * a response that the caller has to send.
 */
#include "client/shell/catalogs/HomeRankedService.h"

#include <cmath>
#include <set>

#include "client/shell/catalogs/CatalogSupport.h"
#include "foundation/text/Replace.h"
#include "foundation/text/TimeUtils.h"

using detail::Read;

std::optional<CatalogOfRanks> CatalogOfRanks::FromCatalog(const nlohmann::json& json) {
  return detail::ReadCatalog<CatalogOfRanks>(json, "Ranks", "CatalogOfRanks", [&]() -> std::optional<CatalogOfRanks> {
    CatalogOfRanks c;
    detail::ForEachEntry(json, "Ranks", [&](const nlohmann::json& e) {
      RankManifest r;
      Read(e, "MinimumElo", r.MinimumElo);
      Read(e, "MaximumElo", r.MaximumElo);
      Read(e, "RankIcon", r.RankIcon);
      Read(e, "LocKey", r.LocKey);
      Read(e, "RankIndex", r.RankIndex);
      Read(e, "Template", r.Template);
      c.Ranks.push_back(std::move(r));
    });
    return c;
  });
}

int64_t HomeRankedService::Preload() {
  PreloadSingleCatalog<CatalogOfRanks>("CatalogOfRanks", detail::StoreIn(CatalogOfRanks_));
  return 0;
}

void HomeRankedService::Init() {
  // The rank below is found by index: a repeated index would make it ambiguous.
  if (CatalogOfRanks_) {
    std::set<int32_t> indexes;
    for (const auto& r : CatalogOfRanks_->Ranks)
      if (!indexes.insert(r.RankIndex).second) detail::CatalogWarning("Skipped duplicate rank index " + std::to_string(r.RankIndex) + ".");
  }
  isReady_ = true;
}

// The first matching range wins, so overlapping ranges resolve by catalog order and an Elo in a
// gap gives null. The pointer leads into the stored catalog and is good only as long as that is
// kept.
const RankManifest* HomeRankedService::GetRankByElo(int32_t elo) const {
  if (!CatalogOfRanks_) return nullptr;
  for (const auto& r : CatalogOfRanks_->Ranks)
    if (r.MinimumElo <= elo && r.MaximumElo >= elo) return &r;
  return nullptr;
}

const RankManifest* HomeRankedService::GetPreviousRankByElo(int32_t elo) const {
  const RankManifest* current = GetRankByElo(elo);
  if (!current) return nullptr;
  // The lowest rank counts as its own predecessor. Null therefore means that no rank covers the
  // Elo or that the index below is absent.
  if (current->RankIndex == 1) return current;
  for (const auto& r : CatalogOfRanks_->Ranks)
    if (r.RankIndex == current->RankIndex - 1) return &r;
  return nullptr;
}

// ---- queue panel ----

namespace {
// Fractions are cut toward zero, so 9.9 seconds count as 9. The clamp comes before the cast
// because converting a double outside the int32_t range is undefined.
int32_t WholeSecondsBetween(platform::DateTime from, platform::DateTime to) {
  const double s = std::trunc(to.SecondsSince(from));
  if (s > INT32_MAX) return INT32_MAX;
  if (s < INT32_MIN) return INT32_MIN;
  return static_cast<int32_t>(s);
}
}  // namespace

std::string RankedQueueTimer::TimerText::Compose(std::string_view localized) const {
  return ReplaceAll(std::string(localized), "%x%", duration);
}

bool RankedQueueTimer::Validate(const QueueInfo& info) {
  isRunning = info.IsInRankedQueue;
  return isRunning;
}

RankedQueueTimer::TimerText RankedQueueTimer::UpdateTimerText(const QueueInfo& info, platform::DateTime now) {
  const int32_t elapsed = WholeSecondsBetween(info.QueueStartTime, now);
  TimerText out;
  int32_t value = elapsed;
  if (IsWaitingForOthers()) {
    // Four seconds after the stamp this gives 10 - 4 = 6, and at ten seconds 0, still waiting. At
    // eleven it gives -1: the stamp is reset, this call still shows 0 under the waiting key, and
    // the next call shows the queue time.
    value = kAcceptSeconds - WholeSecondsBetween(waitingForOthersSince, now);
    if (value < 0) waitingForOthersSince = platform::DateTime{};
    out.key = "GUI_RANKED_TIMER_PANEL_BODY_WAITING";
  } else {
    out.key = "GUI_RANKED_TIMER_PANEL_BODY";
  }
  out.seconds = value < 0 ? 0 : value;
  out.duration = TimeUtils::ConvertToDHMSwLargestTwoElements(out.seconds, true, false);
  return out;
}

std::optional<RankedQueueTimer::DialogRequest> RankedQueueTimer::OnQueueInfoChanged(const QueueInfo& info) {
  std::optional<DialogRequest> dialog;
  if (info.IsAutoRequeue && info.IsInRankedQueue)
    dialog = DialogRequest{"GUI_REQUEUE_RANKED_HEADER", "GUI_REQUEUE_RANKED_BODY", "NONE", "OK", 0};
  Validate(info);
  return dialog;
}

RankedQueueTimer::DialogRequest RankedQueueTimer::ShowRankedTimer(platform::DateTime now, int32_t durationSeconds) {
  waitingForOthersSince = now;
  return DialogRequest{"GUI_RANKED_JOIN_HEADER", "GUI_RANKED_JOIN_BODY", "DEFAULT", "YES_NO", durationSeconds};
}

std::optional<RankedQueueTimer::ResponseType> RankedQueueTimer::AcceptDialogAnswer(int32_t button) {
  if (button == kYes) return ResponseType::AcceptQueue;
  if (button == kNo) return ResponseType::LeaveQueue;
  return std::nullopt;
}

RankedQueueTimer::DialogRequest RankedQueueTimer::CancelDialog() {
  return DialogRequest{"GUI_LEAVE_RANKED_HEADER", "GUI_LEAVE_RANKED_BODY", "QUESTION", "YES_NO", 0};
}

std::optional<RankedQueueTimer::ResponseType> RankedQueueTimer::CancelDialogAnswer(int32_t button) {
  if (button != kYes) return std::nullopt;
  detail::CatalogInfo("Leave Ranked Queue via cancel button!");
  return ResponseType::LeaveQueue;
}
