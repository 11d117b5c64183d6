/*
 * Keeps one brewing track per account and turns each request into the frames that answer it. Every
 * request first goes through TrackOf, which creates the track or restarts a claimed one, so there
 * is no timer and time is only noticed when someone asks. Brew moves the track on by one and
 * Complete claims it when full; both write the rewards to the shared sales object before reading
 * the new balance from it. Each track has a single ready time, which serves both the wait between
 * brews and the wait after a claim.
 */
#include "testserver/HomeCauldron.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

#include "foundation/json/JsonSerialization.h"
#include "protocol/home/OutgoingShopMessages.h"

namespace testserver {

namespace in = Home::Messages::Incoming;
namespace out = Home::Messages::Outgoing;
using Home::Shop::ResultCode;
using IC = Home::Shared::Enums::ItemTypeCategory;
using Source = Server::Shared::State::CurrencySource;

HomeCauldron::HomeCauldron(ILogger& logger, HomeCauldronOptions options, Now now)
    : logger_(logger), options_(std::move(options)), now_(std::move(now)) {
  if (!now_)
    now_ = [] { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); };
  // The target is raised to at least 1 first, because the clamp below needs an upper bound that is
  // not under 0. A target of 7 with a start of 9 begins at 7, a full track.
  options_.progressTarget = std::max(options_.progressTarget, 1);
  options_.startProgress = std::clamp(options_.startProgress, 0, options_.progressTarget);
}

// Even a status request creates the track, so a new account's starting cooldown counts from its
// first request of any kind. The reference stays valid when other accounts are added, as map
// entries do not move.
HomeCauldron::Track& HomeCauldron::TrackOf(const std::string& account) {
  auto [it, added] = tracks_.try_emplace(account);
  if (added) {
    it->second.progress = options_.startProgress;
    it->second.readyAt = now_() + std::max(options_.startCooldownSeconds, 0);
  }
  Track& track = it->second;
  // A claimed week starts again once its cooldown is over.
  if (track.completed && Cooldown(track) <= 0) track = Track{0, false, track.readyAt};
  return track;
}

int32_t HomeCauldron::Cooldown(const Track& track) const {
  // Rounds up so that 0 is reported only when the wait is truly over: 0.2 seconds left gives 1,
  // and a brew is still refused. The cap keeps the conversion to a 32-bit integer in range.
  const double left = std::ceil(track.readyAt - now_());
  return left <= 0 ? 0 : static_cast<int32_t>(std::min<double>(left, std::numeric_limits<int32_t>::max()));
}

HomeCauldron::Frame HomeCauldron::StatusFrame(const Track& track, std::vector<Home::Shop::ProductItem> package) const {
  in::CauldronStatusPayloadPod status;
  status.BucketID = options_.bucketId;
  status.Cooldown = Cooldown(track);
  status.Progress = track.progress;
  status.ProgressTarget = options_.progressTarget;
  status.IsCompleted = track.completed;
  status.ValidPotions = {options_.bucketId};
  status.PackageItems = std::move(package);
  return {Home::IncomingMessageType::CauldronStatus, JsonSerialization::Serialize(status)};
}

HomeCauldron::Frame HomeCauldron::BalanceFrame(const HomeShopSales& sales, Source source) {
  in::UpdateZeraPointsPayloadPod points;
  // The balance is wider than the field it is sent in, so it is held between 0 and the largest
  // 32-bit value instead of wrapping.
  points.ZeraPoints = static_cast<int32_t>(std::clamp<int64_t>(sales.Balance(), 0, std::numeric_limits<int32_t>::max()));
  points.Source = static_cast<int32_t>(source);
  points.Type = 1;
  return {Home::IncomingMessageType::UpdateZeraPoints, JsonSerialization::Serialize(points)};
}

HomeCauldron::Frame HomeCauldron::Status(const std::string& account) { return StatusFrame(TrackOf(account), {}); }

// An empty optional means the request is not for this class, which differs from a refusal: a
// refusal returns one result frame and leaves track and balance alone.
std::optional<std::vector<HomeCauldron::Frame>> HomeCauldron::Brew(const std::string& account, const std::string& body,
                                                                   HomeShopSales& sales) {
  std::optional<out::PurchaseProductPayload> request;
  try {
    request = JsonSerialization::Deserialize<out::PurchaseProductPayload>(body);
  } catch (const JsonError&) {
  }
  // What does not read is the shop's to refuse and log.
  if (!request || request->ProductID != kFreePotionProductId) return std::nullopt;
  Track& track = TrackOf(account);
  in::ProductPurchaseResultPod result;
  result.ProductID = request->ProductID;
  result.Quantity = request->Quantity;
  result.Source = static_cast<int32_t>(Home::Shop::ResultSource::Shop);
  ResultCode code = ResultCode::Eligible;
  // Quantity is judged first, so a request for 2 during the cooldown is answered with MaxQuantity,
  // not NotAvailable. A full track must be claimed before it can be brewed again.
  if (request->Quantity != 1)
    code = ResultCode::MaxQuantity;
  else if (track.completed || track.progress >= options_.progressTarget || Cooldown(track) > 0)
    code = ResultCode::NotAvailable;
  result.Result = static_cast<int32_t>(code);
  std::vector<Frame> frames;
  if (code != ResultCode::Eligible) {
    logger_.Log("HomeCauldron: refused a brew of " + account + ": " + Home::Shop::ToString(code) + ", cooldown " +
                std::to_string(Cooldown(track)) + " s, progress " + std::to_string(track.progress));
    frames.push_back({Home::IncomingMessageType::ProductPurchaseResult, JsonSerialization::Serialize(result)});
    return frames;
  }
  // With the default options, a brew at progress 3 gives 4, a cooldown of 86400 seconds and 40
  // more points.
  ++track.progress;
  track.readyAt = now_() + options_.dailyCooldownSeconds;
  sales.Credit(options_.dailyZeraPoints);
  logger_.Log("HomeCauldron: " + account + " brewed day " + std::to_string(track.progress) + " of " + std::to_string(options_.progressTarget));
  frames.push_back({Home::IncomingMessageType::ProductPurchaseResult, JsonSerialization::Serialize(result)});
  // The status frame lists the points just granted, while the balance frame carries the account's
  // new total, so it must be built after the credit.
  frames.push_back(StatusFrame(track, {{IC::ZeraPoints, 0, options_.dailyZeraPoints}}));
  frames.push_back(BalanceFrame(sales, Source::CAULDRON_DAILY));
  return frames;
}

std::vector<HomeCauldron::Frame> HomeCauldron::Complete(const std::string& account, HomeShopSales& sales) {
  Track& track = TrackOf(account);
  // The cooldown is not checked: with a target of 7, the seventh brew makes the package claimable
  // at once. A repeated claim stops here, so the rewards are not granted twice.
  if (track.completed || track.progress < options_.progressTarget) {
    logger_.Log("HomeCauldron: " + account + " asked to complete a track at " + std::to_string(track.progress) + " of " +
                std::to_string(options_.progressTarget));
    return {StatusFrame(track, {})};
  }
  track.completed = true;
  // Replaces what was left of the last brew's cooldown. Progress stays full and the track stays
  // completed until TrackOf finds this time has passed.
  track.readyAt = now_() + options_.weeklyCooldownSeconds;
  bool points = false;
  for (const Home::Shop::ProductItem& item : options_.weeklyPackage) {
    // Points go to the balance and other items to the owned list. The flag lets several point
    // entries share one balance frame with the final total.
    if (item.ItemType == IC::ZeraPoints)
      sales.Credit(item.ItemQuantity), points = true;
    else
      sales.Own(item.ItemType, item.ItemID, item.ItemQuantity);
  }
  logger_.Log("HomeCauldron: " + account + " claimed the week's package of " + std::to_string(options_.weeklyPackage.size()) + " items");
  std::vector<Frame> frames = {StatusFrame(track, options_.weeklyPackage)};
  if (points) frames.push_back(BalanceFrame(sales, Source::CAULDRON_WEEKLY));
  return frames;
}

}  // namespace testserver
