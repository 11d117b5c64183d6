/*
 * Builds a small shell around a connection watch, so that tests can drive it through plain flags
 * and read its effects from plain lists. The fixture's constructor resets the two global service
 * locators, opens a store in a temporary directory and wires up texts, application context,
 * navigation and HUD subscription. A test then calls AddWatch, flips the bool fields that the
 * watch's hooks read, and moves time on with Run. What the watch does lands in the navigation's
 * records and in hud, heartbeat and sounds. The destructor undoes the global state, so one test
 * leaves nothing behind for the next.
 */
#pragma once
// The shell as far as the connection watch needs it: a fresh locator with a loaded string
// table, the application and account services on a home connection, a navigation that records
// the scenes it is asked to show, the HUD messages sent, and a watch with recording hooks.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/game/ConnectDisconnectListener.h"
#include "client/game/GameServices.h"
#include "client/shell/ApplicationController.h"
#include "client/shell/HomeLocalizationService.h"
#include "client/shell/HomeServices.h"
#include "client/shell/NavigationController.h"
#include "client/shell/Service.h"
#include "client/shell/account/HomeUserService.h"
#include "foundation/settings/Storage.h"
#include "platform/content/FakeContentSystem.h"
#include "platform/core/GameObject.h"
#include "protocol/home/HomeNetworkService.h"
#include "tests/support/CapturingLogger.h"
#include "tests/support/EngineScope.h"

namespace watchtest {

class RecordingNavigation : public NavigationController {
 public:
  void ShowScene(SceneType type) override { shown.push_back(type); }
  void ReloadLoginScene() override { ++loginReloads; }
  std::vector<SceneType> shown;
  int loginReloads = 0;
};


// A fresh locator, store and engine per test; the string table has the watch's texts.
class ShellFixture : public ::testing::Test {
 protected:
  // The locators are reset before the first service is fetched, because a service left over from
  // an earlier test would otherwise receive this test's logger and texts.
  ShellFixture() {
    Service::ResetForTests();
    GameServices::ResetForTests();
    Utils::Storage::OpenAt(dir.Path() / "store.db");
    content.AddText("XML/StringTable.en.xml",
                    R"(<StringTable>)"
                    R"(<Entry key="GUI_RECONNECT_LOST_CONNECTION">Connection lost, attempt %num%.</Entry>)"
                    R"(<Entry key="GUI_MAX_CONNECTIONS_ATTEMPTED">Giving up.</Entry>)"
                    R"(<Entry key="GUI_RECONNECT_MESSAGE_0">Reconnected.</Entry>)"
                    R"(<Entry key="GUI_RECONNECT_MESSAGE_3">Logged in elsewhere.</Entry>)"
                    R"(<Entry key="GUI_RECONNECT_MESSAGE_4"></Entry>)"
                    R"(</StringTable>)");
    auto& languagesObject = platform::GameObject::Create("Languages");
    languages = languagesObject.AddComponent<GameLanguagesDataController>();
    XMLGameLanguage::GameLanguage english;
    english.id = "0";
    english.code = "en";
    english.active = true;
    // The single language has id "0" and code "en", which fits both the 0 passed to Init below and
    // the "en" in the string table's file name.
    languages->languages.GameLanguage = {english};
    Service::Home().LoggingService().logger = &homeLog;
    Service::Home().LocalizationService().Init(0, languages, &homeLog);
    env.engine.StepFrames(4);

    // The application context, without running start-up: its object stays inactive.
    auto& appObject = platform::GameObject::Create("ApplicationController");
    // This has to come before AddComponent: on an active object the controller would begin its
    // start-up as soon as it was added.
    appObject.SetActive(false);
    context = appObject.AddComponent<ApplicationController>();
    ApplicationController::ApplicationContext = context;
    navigation = platform::GameObject::Create("Navigation").AddComponent<RecordingNavigation>();
    context->navigationController = navigation;

    // The lambda captures this fixture, so the subscription must end before the fixture's lists
    // do; the destructor drops it first.
    hudSubscription = GameServices::Instance().HudMessage().OnHudMessageSent.Subscribe([this](const HudMessage& m) { hud.push_back(m); });
  }
  ~ShellFixture() override {
    hudSubscription.Reset();
    ApplicationController::ApplicationContext = nullptr;
    GameServices::ResetForTests();
    Service::ResetForTests();
    Utils::Storage::Close();
  }

  // The watch on its own object, with recording hooks; its listeners wait for start-up.
  ConnectDisconnectListener& AddWatch() {
    watch = platform::GameObject::Create("ConnectDisconnectListener").AddComponent<ConnectDisconnectListener>();
    // The hooks capture the fixture and read its flags when they are called, so a test may change
    // gameScene or loginScene after AddWatch and the watch sees the new value on its next query.
    watch->isGameScene = [this] { return gameScene; };
    watch->isGameReconnecting = [this] { return gameReconnecting; };
    watch->isGameConnected = [this] { return gameConnected; };
    watch->isLoginScene = [this] { return loginScene; };
    watch->enableHeartbeat = [this] { heartbeat.push_back("on"); };
    watch->disableHeartbeat = [this] { heartbeat.push_back("off"); };
    // The sound name arrives as a view, so it is copied into a string that can outlive the call.
    watch->playSound = [this](std::string_view s) { sounds.emplace_back(s); };
    return *watch;
  }

  void Run(double seconds) { env.engine.RunFor(seconds); }

  std::vector<std::string> HudTexts() const {
    std::vector<std::string> out;
    for (const HudMessage& m : hud) out.push_back(m.Text);
    return out;
  }

  // Members are destroyed in reverse order, so the directory, declared first, goes last, after the
  // destructor body has closed the store inside it.
  testsupport::TempDir dir;
  testsupport::PlatformLogCapture platformLogs;
  testsupport::EngineScope env;
  testsupport::CapturingLogger homeLog;
  platform::content::FakeContentSystem content;
  // Declared after content because it is bound to it: it must be built later and destroyed
  // earlier.
  platform::content::CurrentContentScope useContent{content};
  GameLanguagesDataController* languages = nullptr;
  ApplicationController* context = nullptr;
  RecordingNavigation* navigation = nullptr;
  ConnectDisconnectListener* watch = nullptr;
  platform::Subscription hudSubscription;
  std::vector<HudMessage> hud;
  std::vector<std::string> heartbeat;
  std::vector<std::string> sounds;
  bool gameScene = false;
  bool gameReconnecting = false;
  bool gameConnected = false;
  bool loginScene = false;
  SharedInfoProfile profile;
};

}  // namespace watchtest
