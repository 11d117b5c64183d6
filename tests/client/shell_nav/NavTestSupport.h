/*
 * Builds the process-wide service registry anew for each navigation test and clears it afterwards,
 * so that services, store and callbacks of one test do not reach the next. The constructor
 * installs the doubles and subscribes the recorders; a test then usually calls StartClient, which
 * loads the first scene and returns the running controller. Engine scene loads and game-service
 * calls share one event list, which shows their order, while the shell's own scene announcements
 * go to a second list.
 */
#pragma once
// A whole client shell on the manual clock: the scenes registered, the login scene loaded (so
// the application object starts the client as it does in the executable), fake content with a
// small string table, a scripted keyboard, a recording game registry and a capturing home
// logger.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "client/shell/ApplicationController.h"
#include "client/shell/HomeServices.h"
#include "client/shell/NavigationController.h"
#include "client/shell/Service.h"
#include "client/shell/account/HomeUserService.h"
#include "client/shell/audio/HomeAudioService.h"
#include "client/shell/interface/HomeInterfaceService.h"
#include "client/shell/navigation/SceneTemplates.h"
#include "foundation/settings/Storage.h"
#include "platform/audio/Audio.h"
#include "platform/content/FakeContentSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/input/InputSource.h"
#include "tests/client/shell/InstantServices.h"
#include "tests/support/CapturingLogger.h"
#include "tests/support/EngineScope.h"
#include "tests/support/ShippedContent.h"

namespace navtest {

using shelltest::InstantAudio;
using shelltest::InstantInterface;

// Counts the whole-registry calls the shell makes of the game side; `events` is shared with
// the fixture so the order against scene loads shows.
class RecordingGameServices final : public IGameServicesSeam {
 public:
  explicit RecordingGameServices(std::vector<std::string>& events) : events_(events) {}
  std::vector<ServiceBase*> PreloadServices() override { return {}; }
  void Init() override { events_.push_back("GameServices.Init"); }
  void Shutdown() override { events_.push_back("GameServices.Shutdown"); }

 private:
  // Shared by each instance the factory creates, so counts in a test cover the game services of
  // all its games together.
  std::vector<std::string>& events_;
};

using Announcement = std::pair<SceneType, platform::LoadSceneMode>;

class ShellFixture : public ::testing::Test {
 protected:
  ShellFixture() {
    // Comes first, because services installed before a reset would be lost.
    Service::ResetForTests();
    Service::InstallGameServices([this] { return std::make_unique<RecordingGameServices>(events); });
    Utils::Storage::OpenAt(dir.Path() / "store.db");
    // The language code "en" has to match the string table's file name, StringTable.en.xml.
    content.AddText("XML/GameLanguages.xml",
                    R"(<GameLanguages><GameLanguage name="English" uiText="English" id="0" code="en" active="true" queueActive="true"/></GameLanguages>)");
    testsupport::AddShippedCatalogs(content);
    content.AddText("XML/StringTable.en.xml", R"(<StringTable>
      <Entry key="GUI_PLEASE_WAIT">Please wait</Entry>
      <Entry key="GUI_LOADINGTIP_1">Tip one</Entry>
      <Entry key="GUI_LOADINGTIP_2">Tip two</Entry>
      <Entry key="GUI_LOADINGTIP_3">Tip three</Entry>
      <Entry key="GUI_EXCESSIVE_TRANSITION_TIME">Taking too long</Entry>
      <Entry key="GUI_LOADING_CUTOUT_TEXT_10">Joining ranked</Entry>
      <Entry key="GUI_LOADING_SCENE">Loading</Entry>
    </StringTable>)");
    // The members are built before this body runs, so useKeys is already in force and the
    // interface service receives the scripted input.
    Service::Home().Install(std::make_unique<InstantInterface>(quiet, platform::input::CurrentInput()));
    Service::Home().Install(std::make_unique<InstantAudio>(quiet, silent));
    Service::Home().LoggingService().logger = &homeLog;
    keys.AttachTo(env.engine);
    announcements_ = Service::Home().ApplicationService().OnSceneLoaded.Subscribe(
        [this](SceneType t, platform::LoadSceneMode m) { announced.emplace_back(t, m); });
    engineLoads_ = env.engine.scenes().OnSceneLoaded.Subscribe(
        [this](platform::Scene& s, platform::LoadSceneMode) { events.push_back("loaded " + s.name()); });
    RegisterShellScenes();
  }
  // The subscriptions end first, since their callbacks write into the lists. The registry is reset
  // while the loggers and the silent audio backend it refers to still exist, and the store is
  // closed before its temporary directory goes.
  ~ShellFixture() override {
    announcements_.Reset();
    Service::ResetForTests();
    Service::InstallGameServices(nullptr);
    Utils::Storage::Close();
  }

  // Loads the first scene and runs start-up to its end.
  ApplicationController& StartClient() {
    env.engine.scenes().LoadScene("LoginScene");
    // Start-up has to fit into two simulated seconds; the readiness check below fails if it does
    // not.
    env.engine.RunFor(2.0);
    ApplicationController* app = ApplicationController::ApplicationContext.Get();
    EXPECT_NE(app, nullptr);
    EXPECT_TRUE(ApplicationController::IsReadyServices());
    return *app;
  }
  NavigationController& Nav() { return *ApplicationController::ApplicationContext->navigationController; }
  // Selects the map whose scene is "Map<n>Assets" (the shipped map decorations count from 0).
  void SetMap(int32_t n) {
    auto selections = Service::Home().UserService().PlayerCustomizations.Get();
    // SetMap(2) stores mapId 1, which selects Map2Assets. The selections are read, changed and
    // written back whole, so the other choices keep their values.
    selections.mapId = n - 1;
    Service::Home().UserService().PlayerCustomizations.SetQuietly(selections);
  }
  bool Loaded(std::string_view name) const {
    const platform::Scene* s = env.engine.scenes().GetSceneByName(name);
    return s && s->isLoaded();
  }
  std::string Active() const { return env.engine.scenes().GetActiveScene().name(); }
  int Count(std::string_view event) const {
    int n = 0;
    // The comparison counts as 1 or 0, so this adds up exact matches; a part of an event's text
    // does not count.
    for (const auto& e : events) n += e == event;
    return n;
  }
  void Run(double seconds) { env.engine.RunFor(seconds); }

  std::vector<std::string> events;
  std::vector<Announcement> announced;
  NullLogger quiet;
  platform::audio::NullAudioBackend silent;
  testsupport::CapturingLogger homeLog;
  testsupport::TempDir dir;
  testsupport::PlatformLogCapture logs;
  testsupport::EngineScope env;
  platform::input::ScriptedInputSource keys;
  // Declared after keys, so it is destroyed before the source it points to. The content scope
  // below depends on its order in the same way.
  platform::input::CurrentInputScope useKeys{keys};
  platform::content::FakeContentSystem content;
  platform::content::CurrentContentScope useContent{content};

 private:
  platform::Subscription announcements_, engineLoads_;
};

}  // namespace navtest
