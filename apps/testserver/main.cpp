// zire_testserver: the local home server (TCP) and game server (reliable UDP) for running the
// client against, on loopback. One line per noteworthy event; SIGINT or SIGTERM stops both.
//
//   zire_testserver [--home-port N] [--game-port N] [--bots N] [--seed N] [--phase-seconds S] [--lobby-seconds S]
//                   [--voting-days N] [--key PATH] [--account NAME] [--map-id N]
//                   [--unregistered PLAYER_ID] [--custom-lobby] [--ghost] [--night-scene] [--execution-scene] [--hangman-trial] [--proposal]
//                   [--end-scenes] [--ranked] [--town-props] [--verbose]
//                   [--refuse-games REASON] [--demand-name-change] [--taken-name NAME] [--refused-name NAME]
//                   [--special-role ROLE_NUMBER] [--special-uses N] [--duel attacker|defender]
//                   [--login-popup TYPE] [--new-user-package ID] [--referred-friend] [--friends-referred N]
//                   [--staff-file PATH] [--user-level N] [--developer ACCOUNT]
//                   [--zera-points N] [--own-character ID] [--own-skin ID] [--own-scroll ID:QUANTITY] [--scripted-friend NAME]
//                   [--shop-data PATH] [--creator-key-file PATH] [--cauldron-last-day] [--cauldron-cooldown S] [--wardrobe]

#include <atomic>
#include <chrono>
#include <csignal>
#include <fstream>
#include <iostream>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include "foundation/logging/Logging.h"
#include "platform/core/Clock.h"
#include "testserver/GameTestServer.h"
#include "testserver/HomeShopSales.h"
#include "testserver/HomeTestServer.h"
#include "testserver/ScriptedGame.h"

namespace {

std::atomic<bool> g_stop{false};

void OnSignal(int) { g_stop.store(true); }

// One line per event on standard output; the home server logs from its own thread.
class PrintingLogger : public ILogger {
 public:
  bool verbose = false;
  std::string TimeStampedLoggingPrefix() const override { return ""; }
  ILogger& Init(std::string_view) override { return *this; }
  ILogger& ChangePrefix(std::string_view) override { return *this; }
  void Log(std::string_view m) override { Print("", m); }
  void LogVerbose(std::string_view m) override {
    if (verbose) Print("", m);
  }
  void LogWarning(std::string_view m) override { Print("warning: ", m); }
  void LogError(std::string_view m) override { Print("error: ", m); }
  void LogException(const std::exception& e) override { Print("exception: ", e.what()); }

 private:
  void Print(std::string_view level, std::string_view text) {
    std::lock_guard lock(mutex_);
    std::cout << level << text << std::endl;
  }
  std::mutex mutex_;
};

void Usage() {
  std::cerr << "usage: zire_testserver [--home-port N] [--game-port N] [--bots N] [--seed N] [--phase-seconds S]\n"
               "                       [--lobby-seconds S]\n"
               "                       [--voting-days N] [--key PATH] [--account NAME] [--map-id N]\n"
               "                       [--unregistered PLAYER_ID] [--custom-lobby] [--ghost] [--night-scene] [--execution-scene] [--hangman-trial] [--proposal]\n"
               "                       [--end-scenes] [--ranked] [--town-props] [--verbose]\n"
               "                       [--refuse-games REASON] [--demand-name-change] [--taken-name NAME] [--refused-name NAME]\n"
               "                       [--special-role ROLE_NUMBER] [--special-uses N] [--duel attacker|defender]\n"
               "                       [--login-popup TYPE] [--new-user-package ID] [--referred-friend]\n"
               "                       [--friends-referred N] [--staff-file PATH]\n"
               "                       [--user-level N] [--developer ACCOUNT]\n"
               "                       [--zera-points N] [--own-character ID] [--own-skin ID] [--own-scroll ID:QUANTITY]\n"
               "                       [--scripted-friend NAME] [--shop-data PATH]\n"
               "                       [--creator-key-file PATH] [--cauldron-last-day] [--cauldron-cooldown S] [--wardrobe]\n";
}

bool ReadNumber(const std::string& text, long long min, long long max, long long& value) {
  try {
    size_t used = 0;
    value = std::stoll(text, &used);
    return used == text.size() && value >= min && value <= max;
  } catch (const std::exception&) {
    return false;
  }
}

// The shop's flags: the balance and what the account owns. Handled when the flag is one of
// them; `ok` says whether its value was good.
bool ReadShopFlag(const std::string& flag, const std::string& value, testserver::HomeTestServerOptions& home, bool& ok) {
  long long number = 0;
  if (flag == "--zera-points") {
    ok = ReadNumber(value, 0, 0x7FFFFFFF, number);
    home.zeraPoints = static_cast<int32_t>(number);
  } else if (flag == "--own-character") {
    ok = ReadNumber(value, 1, 0x7FFFFFFF, number);
    home.ownedCharacters.insert(static_cast<int32_t>(number));
  } else if (flag == "--own-skin") {
    ok = ReadNumber(value, 1, 0x7FFFFFFF, number);
    home.ownedSkins.insert(static_cast<int32_t>(number));
  } else if (flag == "--own-scroll") {
    // ID:QUANTITY
    const size_t colon = value.find(':');
    long long quantity = 0;
    ok = colon != std::string::npos && ReadNumber(value.substr(0, colon), 1, 0x7FFFFFFF, number) &&
         ReadNumber(value.substr(colon + 1), 1, 1000, quantity);
    if (ok) home.ownedScrolls[static_cast<int32_t>(number)] = static_cast<int32_t>(quantity);
  } else {
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  PrintingLogger logger;
  testserver::HomeTestServerOptions home;
  home.port = 3900;
  testserver::GameTestServerOptions game;
  game.port = 3901;
  testserver::ScriptedGameOptions script = testserver::ScriptedGameOptions::Realistic();
  // The person at the client plays along: the vote and night lists, the trial's will, and the
  // chat the phase allows.
  script.targetLists = true;
  script.chatByPhase = true;
  // The coven's picks to a coven player, the ghosts' bets to a dead one.
  script.teamAndBetLines = true;
  // Once dead, the person can bet with the house.
  script.ghostBets.enabled = true;
  // and now and then a dead bot challenges the person to a guess or a duel.
  script.ghostBets.botChallengeChance = 0.5;
  std::string keyPath = ZIRE_DEFAULT_HOME_KEY;
  // The catalogue the home server sells from: the client's own.
  std::string shopDataPath = ZIRE_DEFAULT_SHOP_DATA;
  testserver::CreatorListOptions creators;
  creators.names = {"Moth Lantern", "Reed Whistle", "Ember Quill"};

  for (int i = 1; i < argc; ++i) {
    const std::string flag = argv[i];
    if (flag == "--verbose") {
      logger.verbose = true;
      continue;
    }
    if (flag == "--custom-lobby") {
      // A custom lobby the player hosts: deck edits, host options, repick votes and the start.
      script.customLobby.enabled = true;
      continue;
    }
    if (flag == "--town-props") {
      script.townProps = true;
      continue;
    }
    if (flag == "--night-scene") {
      script.nightScene = true;
      continue;
    }
    if (flag == "--execution-scene" || flag == "--hangman-trial" || flag == "--proposal") {
      // The trial's scenes: the execution after a guilty verdict, trials the hangman opens, and
      // a proposal to the player at the first night.
      script.trialScenes.execution |= flag == "--execution-scene";
      script.trialScenes.hangman |= flag == "--hangman-trial";
      script.trialScenes.proposal |= flag == "--proposal";
      continue;
    }
    if (flag == "--end-scenes" || flag == "--ranked") {
      // The victory scene and the wrap-up after the results (the ranked one with --ranked), the
      // meetings of the first day, and the awards of each game from the home server.
      script.endScenes.enabled = true;
      script.endScenes.ranked = script.endScenes.ranked || flag == "--ranked";
      continue;
    }
    if (flag == "--ghost") {
      // The player dies the first night and plays on as a ghost: bets with the house and the
      // dead bots' challenges.
      script.killHumanAtFirstNight = true;
      continue;
    }
    if (flag == "--wardrobe") {
      // Characters, skins, pets, scrolls, slots and the trinket for the wardrobe's choices.
      home.wardrobe = true;
      continue;
    }
    if (flag == "--referred-friend") {
      // A friend the player referred joins: the refer-a-friend popup after the home page.
      home.referredFriendPackage = true;
      continue;
    }
    if (flag == "--cauldron-last-day") {
      // The cauldron's track starts one potion from the week's claim.
      home.cauldron.startProgress = home.cauldron.progressTarget - 1;
      continue;
    }
    if (flag == "--demand-name-change") {
      // Every login ends with a demand for a new account name, until one is changed.
      home.demandNameChange = true;
      continue;
    }
    if (flag == "--help" || flag == "-h") {
      Usage();
      return 0;
    }
    if (i + 1 >= argc) {
      std::cerr << "missing value after " << flag << "\n";
      Usage();
      return 2;
    }
    const std::string value = argv[++i];
    long long number = 0;
    bool ok = true;
    if (ReadShopFlag(flag, value, home, ok)) {
    } else if (flag == "--cauldron-cooldown") {
      // The cauldron starts in a cooldown of S seconds (a potion brewed today already).
      ok = ReadNumber(value, 0, 7 * 24 * 60 * 60, number);
      home.cauldron.startCooldownSeconds = static_cast<int32_t>(number);
    } else if (flag == "--home-port") {
      ok = ReadNumber(value, 0, 65535, number);
      home.port = static_cast<int>(number);
    } else if (flag == "--game-port") {
      ok = ReadNumber(value, 0, 65535, number);
      game.port = static_cast<int>(number);
    } else if (flag == "--bots") {
      ok = ReadNumber(value, 0, 14, number);
      script.bots = static_cast<int>(number);
    } else if (flag == "--login-popup") {
      // The login popup type (100 refer-a-friend, 300 staff package, ...) sent after the home page.
      ok = ReadNumber(value, 0, 100000, number);
      home.loginPopup = static_cast<int32_t>(number);
    } else if (flag == "--new-user-package") {
      // A new-user reward reached (601800, 603400, 603500, 100700): the new-user popup.
      ok = ReadNumber(value, 1, 0x7FFFFFFFll, number);
      home.newUserPackage = static_cast<int32_t>(number);
    } else if (flag == "--friends-referred") {
      ok = ReadNumber(value, 0, 1000, number);
      home.friendsReferred = static_cast<int32_t>(number);
    } else if (flag == "--seed") {
      ok = ReadNumber(value, 0, 0xFFFFFFFFll, number);
      script.seed = static_cast<uint32_t>(number);
    } else if (flag == "--phase-seconds") {
      try {
        const double seconds = std::stod(value);
        ok = seconds > 0 && seconds < 3600;
        if (ok) script.SetAllPhaseSeconds(seconds);
      } catch (const std::exception&) {
        ok = false;
      }
    } else if (flag == "--lobby-seconds") {
      // After --phase-seconds: the lobby alone lasts longer, so more clients can join it.
      ok = ReadNumber(value, 1, 3600, number);
      if (ok) script.lobbySeconds = static_cast<double>(number);
    } else if (flag == "--voting-days") {
      ok = ReadNumber(value, 1, 10, number);
      script.votingDays = static_cast<int>(number);
    } else if (flag == "--key") {
      keyPath = value;
    } else if (flag == "--shop-data") {
      shopDataPath = value;
    } else if (flag == "--creator-key-file") {
      // Serves a creator list for the shop's creator codes to requests with this shared key,
      // read from a file so the key stands on no command line.
      std::ifstream file(value);
      std::getline(file, creators.key);
      ok = static_cast<bool>(file) && !creators.key.empty();
    } else if (flag == "--account") {
      home.accountName = value;
    } else if (flag == "--scripted-friend") {
      // An always-online account that accepts the player's friend request, answers a message
      // and invites the player to its custom game.
      home.friends.scriptedFriend = value;
    } else if (flag == "--map-id") {
      ok = ReadNumber(value, 0, 0x7FFFFFFF, number);
      home.mapSelection = static_cast<int32_t>(number);
    } else if (flag == "--unregistered") {
      home.unregisteredPlayerIds.insert(value);
    } else if (flag == "--refuse-games") {
      // Every game request is answered with a failure of this reason (a ConnectMessageReason).
      ok = ReadNumber(value, 0, 14, number);
      home.refuseGameRequests = static_cast<Home::Shared::Enums::ConnectMessageReason>(number);
    } else if (flag == "--taken-name") {
      home.takenNames.insert(value);
    } else if (flag == "--refused-name") {
      home.refusedNames.insert(value);
    } else if (flag == "--user-level") {
      // The level of the account a platform login gets (staff from 3 on this server).
      ok = ReadNumber(value, 0, 100, number);
      home.userLevel = static_cast<int32_t>(number);
    } else if (flag == "--developer") {
      // An account whose console commands, role requests and resets the game server takes.
      game.accountUserLevels[value] = testserver::ScriptedGame::kDeveloperUserLevel;
    } else if (flag == "--staff-file") {
      // The accounts the admin scene's developer login may use, one NAME:PASSWORD:LEVEL a line
      // ('#' starts a comment), read from a file so no password stands on a command line.
      std::ifstream file(value);
      ok = static_cast<bool>(file);
      std::string line;
      int lineNumber = 0;
      while (ok && std::getline(file, line)) {
        ++lineNumber;
        if (line.empty() || line[0] == '#') continue;
        const std::optional<testserver::StaffAccount> account = testserver::ParseStaffAccount(line);
        if (account)
          home.staffAccounts.push_back(*account);
        else
          std::cerr << value << ":" << lineNumber << ": not NAME:PASSWORD:LEVEL; skipped\n";
      }
    } else if (flag == "--special-role") {
      ok = ReadNumber(value, 1, 55, number);
      script.special.role = static_cast<Role>(number);
    } else if (flag == "--special-uses") {
      ok = ReadNumber(value, 0, 5, number);
      script.special.uses = static_cast<int>(number);
    } else if (flag == "--duel") {
      ok = value == "attacker" || value == "defender";
      script.special.duel = value == "attacker" ? testserver::ScriptedGameOptions::Duel::Attacker
                                                : testserver::ScriptedGameOptions::Duel::Defender;
    } else {
      std::cerr << "unknown flag " << flag << "\n";
      Usage();
      return 2;
    }
    if (!ok) {
      std::cerr << "bad value for " << flag << "\n";
      return 2;
    }
  }

  std::ifstream keyFile(keyPath);
  if (!keyFile) {
    logger.LogError("cannot read the home server key at " + keyPath);
    return 1;
  }
  std::stringstream pem;
  pem << keyFile.rdbuf();
  home.privateKeyPem = pem.str();

  if (std::ifstream shopFile(shopDataPath); shopFile) {
    std::stringstream catalogue;
    catalogue << shopFile.rdbuf();
    home.shopCatalogue = catalogue.str();
  } else {
    logger.LogWarning("cannot read the shop catalogue at " + shopDataPath + "; the shop sells nothing");
  }

  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);

  platform::RealClock clock;
  testserver::GameTestServer gameServer(logger, game);
  if (!gameServer.Start()) return 1;
  home.gameServerPort = gameServer.Port();
  testserver::HomeTestServer homeServer(logger, home);
  if (!homeServer.Start()) return 1;
  testserver::ScriptedGame scripted(gameServer, logger, clock, script);
  // Each game's awards reach the account as its first discussion begins, before its wrap-up.
  const platform::Subscription awards = scripted.OnPhaseChanged.Subscribe([&](GamePhase, PlayPhase play) {
    if (script.endScenes.enabled && play == PlayPhase::FIRST_DISCUSSION) homeServer.SendGameAwards(script.endScenes.ranked);
  });
  std::optional<testserver::CreatorListService> creatorList;
  if (!creators.key.empty()) {
    creatorList.emplace(logger, creators);
    if (!creatorList->Start()) return 1;
    logger.Log("zire_testserver: creator service on " + creatorList->Address() + " for the group " + creators.groupId);
  }
  logger.Log("zire_testserver: home server on 127.0.0.1:" + std::to_string(homeServer.Port()) + ", game server on 127.0.0.1:" +
             std::to_string(gameServer.Port()) + ", " + std::to_string(script.bots) + " bots; Ctrl+C stops");

  while (!g_stop.load()) {
    gameServer.Poll();
    scripted.Update();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  logger.Log("zire_testserver: stopping");
  if (creatorList) creatorList->Stop();
  homeServer.Stop();
  gameServer.Stop();
  return 0;
}
