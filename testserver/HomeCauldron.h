#pragma once
// The local home server's cauldron: one seven-day track per account. The day's free potion is
// sold as its shop product (a brew while the cooldown runs, or on a full track, is refused and
// changes nothing); each brew moves the track on, starts the cooldown and grants the day's
// Zire Points; a full track is claimed for the week's package, after which the track waits out
// a cooldown and starts again. Time comes from the clock it is given, so tests can move it.
//
// Not thread-safe: the home server calls it under its own lock.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "foundation/logging/Logging.h"
#include "protocol/home/IncomingShopMessages.h"
#include "testserver/HomeShopSales.h"

namespace testserver {

struct HomeCauldronOptions {
  int32_t progressTarget = 7;
  // Where a new account's track starts: potions already brewed (6: the last day), and the
  // seconds of cooldown still to run (a brew today already).
  int32_t startProgress = 0;
  int32_t startCooldownSeconds = 0;
  int32_t dailyCooldownSeconds = 24 * 60 * 60;
  int32_t weeklyCooldownSeconds = 24 * 60 * 60;
  int32_t dailyZeraPoints = 40;
  int32_t bucketId = 1;
  // The week's package: a character with its own skin (the cast's skin 1; shown once), a
  // wallpaper and points.
  std::vector<Home::Shop::ProductItem> weeklyPackage = {
      {Home::Shared::Enums::ItemTypeCategory::Character, 2, 1},
      {Home::Shared::Enums::ItemTypeCategory::CharacterSkin, 1, 1},
      {Home::Shared::Enums::ItemTypeCategory::Wallpaper, 1, 1},
      {Home::Shared::Enums::ItemTypeCategory::ZeraPoints, 0, 250},
  };
};

class HomeCauldron {
 public:
  using Frame = HomeShopSales::Frame;
  // Seconds on a monotonic clock.
  using Now = std::function<double()>;
  static constexpr int32_t kFreePotionProductId = 11800100;

  HomeCauldron(ILogger& logger, HomeCauldronOptions options, Now now = {});

  // The account's status, with no package.
  Frame Status(const std::string& account);
  // The answer to a PurchaseProduct body when it buys the free potion; none for any other
  // product (the shop answers those).
  std::optional<std::vector<Frame>> Brew(const std::string& account, const std::string& body, HomeShopSales& sales);
  // The answer to RequestCauldronComplete: the package with the completed status, or the plain
  // status when the track is not full.
  std::vector<Frame> Complete(const std::string& account, HomeShopSales& sales);

 private:
  struct Track {
    int32_t progress = 0;
    bool completed = false;
    double readyAt = 0;  // clock seconds from which the next potion can be brewed
  };
  Track& TrackOf(const std::string& account);
  int32_t Cooldown(const Track& track) const;
  Frame StatusFrame(const Track& track, std::vector<Home::Shop::ProductItem> package) const;
  static Frame BalanceFrame(const HomeShopSales& sales, Server::Shared::State::CurrencySource source);

  ILogger& logger_;
  HomeCauldronOptions options_;
  Now now_;
  std::map<std::string, Track> tracks_;
};

}  // namespace testserver
