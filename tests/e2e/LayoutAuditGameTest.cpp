// A scripted 15-player game in the headless client, its screen audited at every phase (lobby,
// names, role reveal, day and its popups, voting, trial, night, who died, results) at the window's landscape
// size, the phone's reference resolution, the desktop's, the smallest window we support and a
// large one: no two panels cover each other by accident, no text runs out of its rect, and
// every image shown has its sprite in the atlas.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "apps/client/ClientApp.h"
#include "client/game/Gamewise.h"
#include "client/home/friends/FriendsController.h"
#include "client/home/home/HomeSceneController.h"
#include "client/home/settings/SettingsController.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"
#include "client/shop/cauldron/CauldronSceneController.h"
#include "client/shop/personalize/CustomizationSceneController.h"
#include "client/shop/store/HxmShop.h"
#include "client/ui/LayoutAudit.h"
#include "platform/input/InputSource.h"
#include "platform/render/SpriteAtlas.h"
#include "tests/e2e/DayPopups.h"
#include "tests/e2e/InProcessFixture.h"
#include "tests/e2e/MenuWalk.h"
#include "testserver/ScriptedGame.h"

namespace {

struct Resolution {
  const char* name;
  int32_t width, height;
};
constexpr Resolution kResolutions[] = {
    {"1280x800", 1280, 800},    // the window the client opens on a desktop
    {"1600x1200", 1600, 1200},  // the phone's reference resolution
    {"2048x1536", 2048, 1536},  // the desktop's reference resolution
    {"1024x640", 1024, 640},    // the smallest window we keep readable
    {"2560x1440", 2560, 1440},  // a large one
};

// Findings still open, by phase (empty: any phase) and a part of the finding's line. The table
// shrinks to nothing as the layouts are mended; a fixed entry that still matches nothing is
// reported too, so that it goes.
struct KnownFailure {
  const char* phase;
  const char* part;
};
const std::vector<KnownFailure> kKnownFailures = {};

class LayoutAuditGameTest : public e2e::InProcessFixture {
 protected:
  LayoutAuditGameTest() {
    screen.SetScreen(1280, 800);
    screen.SetSafeArea({0, 0, 1280, 800});
    screen.SetDisplayHeight(800);
    platform::input::SetCurrentInput(&screen);
  }
  ~LayoutAuditGameTest() override {
    if (app) app->Shutdown();
    app.reset();
    platform::input::SetCurrentInput(nullptr);
  }

  // Every resolution in turn, a few frames each so that the canvases and their layouts follow,
  // then the window's size again.
  void AuditAt(const std::string& phase) {
    auto* atlas = dynamic_cast<platform::render::SpriteAtlas*>(platform::CurrentSpriteSource());
    LayoutAuditOptions options;
    if (atlas) options.hasSprite = [atlas](const std::string& name) { return atlas->Contains(name); };
    for (const Resolution& r : kResolutions) {
      screen.SetScreen(r.width, r.height);
      screen.SetSafeArea({0, 0, static_cast<float>(r.width), static_cast<float>(r.height)});
      screen.SetDisplayHeight(r.height);
      for (int i = 0; i < 3; ++i) app->RunFrame();
      std::vector<LayoutPanel> panels;
      const std::vector<LayoutFinding> found = AuditLayout(options, &panels);
      if (std::getenv("ZIRE_LAYOUT_PANELS")) PrintPanels(phase + " @" + r.name, panels);
      for (const LayoutFinding& f : found) {
        const std::string line = f.Describe();
        if (Known(phase, line)) continue;
        findings[phase + " @" + r.name].insert(line);
      }
    }
    screen.SetScreen(1280, 800);
    screen.SetSafeArea({0, 0, 1280, 800});
    audited.insert(phase);
  }

  // Where each panel sits, for a person reading the layout without the window.
  static void PrintPanels(const std::string& where, const std::vector<LayoutPanel>& panels) {
    std::printf("%s\n", where.c_str());
    for (const LayoutPanel& p : panels)
      std::printf("  %-70s %5.0f,%5.0f %5.0fx%-5.0f%s\n", p.name.c_str(), p.extent.xMin(), p.extent.yMin(), p.extent.width,
                  p.extent.height, p.overlay ? " overlay" : "");
  }

  bool Known(const std::string& phase, const std::string& line) {
    for (const KnownFailure& k : kKnownFailures)
      if ((!*k.phase || phase == k.phase) && line.find(k.part) != std::string::npos) {
        usedKnown.insert(k.part);
        return true;
      }
    return false;
  }

  // Frames of the client and turns of the server until `done`; the game's clock steps a frame's
  // time only once the client shows the server's phase and has audited it. The real-time limit
  // only bounds a failing test.
  bool PumpOnTheGameClock(const std::function<bool()>& done) {
    const auto deadline = e2e::Clock::now() + std::chrono::seconds(240);
    while (!done()) {
      if (e2e::Clock::now() >= deadline) return false;
      app->RunFrame();
      gameServer->Poll();
      scripted->Update();
      const bool caughtUp = Gamewise::IsGameInfoAvailable() && Gamewise::GetCurrentGamePhase() == scripted->Phase() &&
                            Gamewise::GetCurrentPlayPhase() == scripted->CurrentPlayPhase();
      const std::string phase = e2e::PhaseName();
      if (scripted->Phase() == GamePhase::NONE || (caughtUp && (phase.empty() || audited.contains(phase))))
        gameClock.Advance(1.0 / 30);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }

  static bool Settled() { return e2e::MenuWalk::Settled(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      app->RunFrame();
      gameServer->Poll();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  std::string Report() const {
    std::string report;
    for (const auto& [where, lines] : findings) {
      report += where + ":\n";
      for (const std::string& line : lines) report += "  " + line + "\n";
    }
    return report;
  }

  platform::ManualClock gameClock;
  platform::input::ScriptedInputSource screen;
  std::map<std::string, std::set<std::string>> findings;
  std::set<std::string> audited;
  std::set<std::string> usedKnown;
};

TEST_F(LayoutAuditGameTest, EveryPhaseOfAFifteenPlayerGameLaysOutCleanly) {
  // The scripted game runs on a manual clock that moves only while the client shows the phase
  // the server is in and that phase has been audited, so every phase waits for its audit
  // however slowly the machine runs.
  scriptClock = &gameClock;
  const testserver::ScriptedGameOptions options = FullGameOptions(1.5);
  ASSERT_NO_FATAL_FAILURE(StartServersAndClient(options));
  ASSERT_NO_FATAL_FAILURE(SignInAndRequestClassicGame());

  // A phase is audited once, after it has shown for a few frames.
  std::string current;
  int framesIn = 0;
  ASSERT_TRUE(PumpOnTheGameClock([&] {
    const std::string phase = e2e::PhaseName();
    if (phase != current) current = phase, framesIn = 0;
    if (!phase.empty() && !audited.contains(phase) && ++framesIn == 8) {
      AuditAt(phase);
      // The day's popups over it, with their long texts: a role's abilities, a player's lines.
      if (phase == "day") e2e::OpenThePopupsOfTheDay(*app, [&](const std::string& popup) { AuditAt("day+" + popup); });
    }
    return scripted->GamesFinished() == 1 && audited.contains("results");
  })) << Dump();

  for (const char* phase : {"lobby", "names", "role-reveal", "day", "day+popup-player", "day+popup-role-card",
                            "day+popup-will", "voting", "trial", "night", "who-died", "results"})
    EXPECT_TRUE(audited.contains(phase)) << "the game never showed " << phase;
  std::string report;
  for (const auto& [where, lines] : findings) {
    report += where + ":\n";
    for (const std::string& line : lines) report += "  " + line + "\n";
  }
  EXPECT_TRUE(findings.empty()) << report;
  for (const KnownFailure& k : kKnownFailures)
    EXPECT_TRUE(usedKnown.contains(k.part)) << "mended, take it out of the table: " << k.part;
}

// The home scene before a game, then with the mode popup and the mode's description open: the
// popups open beside the Play and join buttons and the featured item, never over them.
TEST_F(LayoutAuditGameTest, TheHomeSceneAndItsModePopupLayOutCleanly) {
  ASSERT_NO_FATAL_FAILURE(StartServersAndClient(QuickGameOptions()));
  ASSERT_TRUE(WaitForLine("home: reached as LocalPlayer")) << Dump();
  // Past the scene transition's fade, which covers everything while it runs.
  HomeSceneController* home = nullptr;
  ASSERT_TRUE(Pump([&] {
    home = platform::Object::FindObjectOfType<HomeSceneController>(false);
    return home && home->started() && Settled();
  })) << Dump();
  AuditAt("home");
  home->HandleClickPlay();
  home->SetSelectedGameMode(GameType::Classic);
  for (int i = 0; i < 10; ++i) app->RunFrame();
  AuditAt("home+modes");

  std::string report;
  for (const auto& [where, lines] : findings) {
    report += where + ":\n";
    for (const std::string& line : lines) report += "  " + line + "\n";
  }
  EXPECT_TRUE(findings.empty()) << report;
}

// The menus a player walks before a game, each audited once it has settled: the login, the
// registration's welcome and its form, home and its mode popup, the settings popup, the friends
// panel, the custom games, the shop, the personalization scene and the cauldron.
TEST_F(LayoutAuditGameTest, TheMenusLayOutCleanly) {
  home.unregisteredPlayerIds = {"e2e-player"};
  ASSERT_NO_FATAL_FAILURE(StartServersAndClient(QuickGameOptions()));
  e2e::MenuWalk walk([this](const std::function<bool()>& done) { return Pump(done); });
  LoginSceneController* login = walk.LoginAwaitingAClick();
  ASSERT_NE(login, nullptr) << Dump();
  Frames(5);
  AuditAt("login");

  RegistrationController* registration = walk.OpenRegistration(*login);
  ASSERT_NE(registration, nullptr) << Dump();
  Frames(5);
  AuditAt("registration");
  registration->HandleClickShowRegistrationForm();
  Frames(5);
  AuditAt("registration+form");
  e2e::MenuWalk::Register(*registration, "LocalPlayer");

  ASSERT_TRUE(WaitForLine("home: reached as LocalPlayer")) << Dump();
  HomeSceneController* homeScene = walk.SettledHome();
  ASSERT_NE(homeScene, nullptr) << Dump();
  Frames(5);
  AuditAt("home");
  homeScene->HandleClickPlay();
  homeScene->SetSelectedGameMode(GameType::Classic);
  Frames(10);
  AuditAt("home+modes");
  homeScene->CloseGameModeSelectionPopup();
  Frames(10);

  auto* settings = platform::Object::FindObjectOfType<SettingsPopupOpener>(false);
  ASSERT_NE(settings, nullptr);
  settings->Toggle();
  Frames(10);
  AuditAt("settings");
  settings->Toggle();
  Frames(10);

  auto* friends = platform::Object::FindObjectOfType<FriendsController>(false);
  ASSERT_NE(friends, nullptr);
  friends->Show();
  Frames(10);
  AuditAt("friends");
  friends->Hide();
  Frames(10);

  ASSERT_NE(walk.OpenCustomGames(), nullptr) << Dump();
  Frames(10);
  AuditAt("custom-games");
  Service::Home().Interface().View.Set(HomeView::DEFAULT);
  Frames(10);

  homeScene->HandleClickShop();
  ASSERT_TRUE(Pump([&] {
    const auto* shop = platform::Object::FindObjectOfType<HxmShop>(false);
    return shop && shop->itemsPanel.Get() && !shop->itemsPanel.Get()->shopListItems.Get()->items().empty() && Settled();
  })) << Dump();
  Frames(10);
  AuditAt("shop");

  // Back home through the shop's own button, then the personalization scene and the cauldron.
  platform::Object::FindObjectOfType<HxmShop>(false)->bannerPanel.Get()->HandleClickClose();
  homeScene = walk.SettledHome();
  ASSERT_NE(homeScene, nullptr) << Dump();
  homeScene->HandleClickCustomization();
  Personalization::CustomizationSceneController* looks = nullptr;
  ASSERT_TRUE(Pump([&] {
    looks = platform::Object::FindObjectOfType<Personalization::CustomizationSceneController>(false);
    return looks && !looks->IsSwapping() && Settled();
  })) << Dump();
  Frames(10);
  AuditAt("personalization");
  looks->OnClose();
  homeScene = walk.SettledHome();
  ASSERT_NE(homeScene, nullptr) << Dump();
  homeScene->HandleClickCauldron();
  ASSERT_TRUE(Pump([&] {
    const auto* cauldron = platform::Object::FindObjectOfType<CauldronSceneController>(false);
    return cauldron && cauldron->_dialogueController.Get() && cauldron->_dialogueController.Get()->IsOpen() && Settled();
  })) << Dump();
  Frames(10);
  AuditAt("cauldron");

  for (const char* menu : {"login", "registration", "registration+form", "home", "home+modes", "settings", "friends",
                           "custom-games", "shop", "personalization", "cauldron"})
    EXPECT_TRUE(audited.contains(menu)) << menu;
  EXPECT_TRUE(findings.empty()) << Report();
}

}  // namespace
