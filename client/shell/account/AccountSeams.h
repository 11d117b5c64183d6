#pragma once
// What the account service needs from the services beside it in the shell: the platform
// service (home-server endpoint, the sign-in player id, platform achievements, the cauldron
// reminder), the application (which scene is shown, the pending game assignment across a
// return home, the home audio) and the catalog services it writes into (customization
// selections, ranked state, cauldron state). HomeServices wires the real services in; until
// then the stand-ins keep what they are told, so the account service works on its own.
//
// Main thread only.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/home/IncomingGameMessages.h"
#include "protocol/home/IncomingMessages.h"
#include "rules/records/Customization.h"

class IAccountPlatformSeam {
 public:
  virtual ~IAccountPlatformSeam() = default;
  // The home server's address and port for the current realm.
  virtual std::string GetQuarnUrl() const = 0;
  virtual int32_t GetQuarnPort() const = 0;
  // The platform sign-in service's local player id (read when a registration goes out).
  virtual std::string LocalPlayerId() const = 0;
  // Grants the platform achievement of that key.
  virtual void GrantAchievement(std::string_view achievementKey) = 0;
  // (Re)schedules the local reminder that the cauldron is ready.
  virtual void CreateCauldronNotification() = 0;
};

// The loopback home server on port 3900, no signed-in player; remembers what it was asked.
class StandInAccountPlatform : public IAccountPlatformSeam {
 public:
  std::string GetQuarnUrl() const override { return host; }
  int32_t GetQuarnPort() const override { return port; }
  std::string LocalPlayerId() const override { return playerId; }
  void GrantAchievement(std::string_view achievementKey) override { grantedAchievements.emplace_back(achievementKey); }
  void CreateCauldronNotification() override { ++cauldronNotifications; }

  std::string host = "127.0.0.1";
  int32_t port = 3900;
  std::string playerId;
  std::vector<std::string> grantedAchievements;
  int32_t cauldronNotifications = 0;
};

class IAccountApplicationSeam {
 public:
  virtual ~IAccountApplicationSeam() = default;
  // Whether a game scene is shown (a game server assignment then means "the next game").
  virtual bool IsGameScene() const = 0;
  // Keeps the assignment across the return home (the application controller's pending one).
  virtual void KeepPendingConnectToCell(const Home::Messages::Incoming::ConnectToCellPayload& payload) = 0;
  // Returns to the home scene with no lobby code and the pending transition.
  virtual void ReturnToHome() = 0;
  // Plays a sound of the home audio service ("Audio/..." key).
  virtual void PlaySound(std::string_view key, bool randomPitch) = 0;
};

// No game scene; remembers the pending assignment, the returns and the sounds.
class StandInAccountApplication : public IAccountApplicationSeam {
 public:
  bool IsGameScene() const override { return gameScene; }
  void KeepPendingConnectToCell(const Home::Messages::Incoming::ConnectToCellPayload& payload) override {
    pendingConnectToCellInfo = payload;
  }
  void ReturnToHome() override { ++returnsHome; }
  void PlaySound(std::string_view key, bool) override { sounds.emplace_back(key); }

  bool gameScene = false;
  std::optional<Home::Messages::Incoming::ConnectToCellPayload> pendingConnectToCellInfo;
  int32_t returnsHome = 0;
  std::vector<std::string> sounds;
};

class IAccountHomeServicesSeam {
 public:
  virtual ~IAccountHomeServicesSeam() = default;
  // The customization service's current selection record, changed in place without an event.
  virtual PlayerCustomizationSelections& CurrentSelections() = 0;
  // The ranked service's state.
  virtual void SetIsOffseason(bool isOffseason) = 0;
  virtual void SetRankedResultsInfo(const Home::Messages::Incoming::RankedResultsInfoPayload& info) = 0;
  // The cauldron service's state: the server's cool-down (raises its change when it differs),
  // the potions on offer (stored quietly) and the announcement of those potions.
  virtual void SetCauldronTimeRemainingServer(int32_t seconds) = 0;
  virtual void SetAvailablePotionsQuietly(const std::vector<int32_t>& potions) = 0;
  virtual void BroadcastAvailablePotions() = 0;
};

// Keeps every value it is given.
class StandInAccountHomeServices : public IAccountHomeServicesSeam {
 public:
  PlayerCustomizationSelections& CurrentSelections() override { return selections; }
  void SetIsOffseason(bool value) override { isOffseason = value; }
  void SetRankedResultsInfo(const Home::Messages::Incoming::RankedResultsInfoPayload& info) override { rankedResults = info; }
  void SetCauldronTimeRemainingServer(int32_t seconds) override {
    if (cauldronTimeRemainingServer != seconds) ++cauldronTimeChanges;
    cauldronTimeRemainingServer = seconds;
  }
  void SetAvailablePotionsQuietly(const std::vector<int32_t>& potions) override { availablePotions = potions; }
  void BroadcastAvailablePotions() override { ++potionBroadcasts; }

  PlayerCustomizationSelections selections;
  bool isOffseason = false;
  std::optional<Home::Messages::Incoming::RankedResultsInfoPayload> rankedResults;
  int32_t cauldronTimeRemainingServer = 0;
  int32_t cauldronTimeChanges = 0;
  std::vector<int32_t> availablePotions;
  int32_t potionBroadcasts = 0;
};
