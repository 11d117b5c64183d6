/*
 * Runs the engine's scene manager through loading, additive loading, activation and unloading, and
 * checks the outcome by the order of component callbacks. Builders registered by the fixture fill
 * each scene with probes, which append their callbacks to one shared log. Synchronous loads finish
 * inside the call, while unload and async operations finish when the engine is stepped. Tests
 * therefore compare the log, the list of loaded scenes and the captured platform log before and
 * after a step. Clearing the log midway limits a comparison to what follows.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"
#include "platform/core/Scene.h"
#include "tests/support/EngineScope.h"
#include "tests/support/TestEnv.h"

namespace {

using platform::Component;
using platform::GameObject;
using platform::LoadSceneMode;
using platform::Object;
using platform::Ref;
using platform::Routine;
using platform::Scene;
using platform::SceneManager;
using Log = std::vector<std::string>;

// Notes its callbacks with the active scene's name at awake time.
class Probe : public Component {
 public:
  // Keeps a reference to the caller's log, so that log must outlive the component, including its
  // OnDestroy.
  explicit Probe(Log& log) : log_(log) {}
  void Awake() override {
    auto& sm = gameObject()->engine().scenes();
    log_.push_back(name() + ".Awake(active=" + sm.GetActiveScene().name() + ")");
  }
  void Start() override { log_.push_back(name() + ".Start"); }
  void Update() override {
    log_.push_back(name() + ".Update");
    // Calls a copy, because the callback may unload the scene this probe belongs to. The running
    // closure then stays valid even if the member goes away with the probe, and nothing here
    // touches the probe after the call.
    if (auto f = onUpdate) f();
  }
  void OnDestroy() override { log_.push_back(name() + ".OnDestroy"); }
  // Empty unless a test sets it, in which case it runs after the Update line has been logged.
  std::function<void()> onUpdate;

 private:
  Log& log_;
};

// Members are destroyed in reverse order, so the engine in env goes before log and logs. Probes
// destroyed with the engine can still write their OnDestroy lines; moving log below env would
// leave them a dangling reference.
struct Scenes : ::testing::Test {
  testsupport::PlatformLogCapture logs;
  Log log;
  testsupport::EngineScope env;
  SceneManager& sm = env.engine.scenes();

  Scenes() {
    env.engine.SetFixedDeltaTime(1000);
    // Each scene makes one object per name given, with a Probe.
    for (const char* scene : {"LoginScene", "HomeScene", "Map1Assets", "GameSceneBase"}) {
      // The scene name is captured as a pointer by value. It points at a string literal, so it
      // stays valid however late the builder runs.
      sm.RegisterScene(scene, [this, scene](Scene&) {
        // Makes two objects per scene, numbered from 1: "HomeScene" gives HomeScene1 and
        // HomeScene2. The expected logs rely on this creation order.
        for (int i = 1; i <= 2; ++i) GameObject::Create(std::string(scene) + std::to_string(i)).AddComponent<Probe>(log);
      });
    }
    // LoginScene gets build index 0. The other scenes are registered but not listed, so they can
    // be loaded by name and report index -1.
    sm.AddToBuild("Assets/Scenes/LoginScene.scene");
  }
  bool Logged(const std::string& part) const { return testsupport::HasLine(logs, part); }
  // Names come in the manager's index order, so comparisons check load order as well as
  // membership.
  std::vector<std::string> LoadedNames() const {
    std::vector<std::string> out;
    for (int i = 0; i < sm.sceneCount(); ++i) out.push_back(sm.GetSceneAt(i)->name());
    return out;
  }
};

TEST_F(Scenes, BuildListAndNamesFromPaths) {
  EXPECT_EQ(sm.sceneCountInBuildSettings(), 1);
  EXPECT_EQ(sm.GetScenePathByBuildIndex(0), "Assets/Scenes/LoginScene.scene");
  EXPECT_EQ(sm.GetScenePathByBuildIndex(1), "");
  EXPECT_EQ(sm.GetScenePathByBuildIndex(-1), "");
  // Just the last extension is cut, so the earlier dot stays in the name.
  EXPECT_EQ(SceneManager::SceneNameFromPath("Assets/Scenes/Home.v2.scene"), "Home.v2");
  EXPECT_EQ(SceneManager::SceneNameFromPath("Plain"), "Plain");
  // A dot in a folder name doesn't count as an extension.
  EXPECT_EQ(SceneManager::SceneNameFromPath("a.dir/File"), "File");

  ASSERT_TRUE(sm.LoadScene(0));
  EXPECT_EQ(sm.GetActiveScene().name(), "LoginScene");
  EXPECT_EQ(sm.GetActiveScene().buildIndex(), 0);
  EXPECT_EQ(sm.GetActiveScene().path(), "Assets/Scenes/LoginScene.scene");
  EXPECT_EQ(sm.GetSceneByBuildIndex(0), &sm.GetActiveScene());
  ASSERT_TRUE(sm.LoadScene("HomeScene"));
  EXPECT_EQ(sm.GetActiveScene().buildIndex(), -1) << "not in the build list";
}

TEST_F(Scenes, UnknownScenesAreRefusedWithALogLine) {
  EXPECT_FALSE(sm.LoadScene("Nowhere"));
  EXPECT_TRUE(Logged("Scene 'Nowhere' couldn't be loaded: no builder is registered for it."));
  EXPECT_FALSE(sm.LoadScene(7));
  EXPECT_TRUE(Logged("build index 7"));
  EXPECT_EQ(sm.LoadSceneAsync("Nowhere"), nullptr);
  // Takes build index 1 but has no builder, so being in the build list is not enough to load. The
  // log line gives both the name and the index.
  sm.AddToBuild("Assets/Scenes/Unregistered.scene");
  EXPECT_FALSE(sm.LoadScene(1));
  EXPECT_TRUE(Logged("Scene 'Unregistered' (build index 1) couldn't be loaded"));
  // After the refusals, the scene that was there at the start is still the one loaded.
  EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"Untitled"}));
}

TEST_F(Scenes, AwakeOfTheWholeSceneBeforeAnyStart) {
  ASSERT_TRUE(sm.LoadScene("LoginScene"));
  // Both Awake calls have run by the time LoadScene returns; Start waits for the next step, where
  // both Starts come before the first Update.
  EXPECT_EQ(log, (Log{"LoginScene1.Awake(active=LoginScene)", "LoginScene2.Awake(active=LoginScene)"}));
  env.engine.Step();
  EXPECT_EQ(log, (Log{"LoginScene1.Awake(active=LoginScene)", "LoginScene2.Awake(active=LoginScene)", "LoginScene1.Start",
                      "LoginScene2.Start", "LoginScene1.Update", "LoginScene2.Update"}));
}

TEST_F(Scenes, SingleLoadActivatesFirstUnloadsEverySceneAndKeepsPersistentObjects) {
  ASSERT_TRUE(sm.LoadScene("LoginScene"));
  ASSERT_TRUE(sm.LoadScene("Map1Assets", LoadSceneMode::Additive));
  EXPECT_EQ(sm.GetActiveScene().name(), "LoginScene") << "additive loads leave the active scene";
  GameObject& app = GameObject::Create("App");
  app.AddComponent<Probe>(log);
  // Without this, App would belong to the active LoginScene and be destroyed by the single load
  // below.
  Object::DontDestroyOnLoad(app);
  int ticks = 0;
  // The counter is a parameter, not a capture: the lambda is a temporary, and a coroutine reading
  // captures after its first suspension would use a destroyed closure. The parameter is a
  // reference, so ticks must outlive the routine.
  auto appRoutine = app.GetComponent<Probe>()->StartRoutine([](int& n) -> Routine {
    while (true) {
      ++n;
      co_await platform::NextFrame{};
    }
  }(ticks));
  Ref<GameObject> loginObject(sm.GetSceneByName("LoginScene")->GetRootGameObjects().front());

  std::vector<std::string> unloaded;
  auto sub = sm.OnSceneUnloaded.Subscribe([&](const Scene& s) {
    // By the time the event fires, the scene already counts as unloaded, though its name can still
    // be read.
    EXPECT_FALSE(s.isLoaded());
    unloaded.push_back(s.name());
  });
  std::vector<std::string> loaded;
  auto sub2 = sm.OnSceneLoaded.Subscribe(
      [&](Scene& s, LoadSceneMode m) { loaded.push_back(s.name() + "/" + platform::LoadSceneModeName(m)); });
  log.clear();

  ASSERT_TRUE(sm.LoadScene("HomeScene"));
  EXPECT_EQ(unloaded, (std::vector<std::string>{"LoginScene", "Map1Assets"}));
  EXPECT_EQ(loaded, (std::vector<std::string>{"HomeScene/Single"}));
  EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"HomeScene"}));
  // Old objects are destroyed in scene order before the new ones awake, and the new scene is
  // already active in those Awakes. No App line appears, since the persistent object is left
  // alone.
  EXPECT_EQ(log, (Log{"LoginScene1.OnDestroy", "LoginScene2.OnDestroy", "Map1Assets1.OnDestroy", "Map1Assets2.OnDestroy",
                      "HomeScene1.Awake(active=HomeScene)", "HomeScene2.Awake(active=HomeScene)"}));
  EXPECT_FALSE(loginObject);
  EXPECT_TRUE(app.IsAlive());
  EXPECT_TRUE(app.IsPersistent());
  env.engine.StepFrames(2);
  EXPECT_TRUE(appRoutine.IsRunning());
  // One tick from starting the routine plus one for each of the two frames gives 3.
  EXPECT_EQ(ticks, 3);
  env.engine.routines().Stop(appRoutine);  // it refers to this test's locals
}

TEST_F(Scenes, AdditiveLoadAndActiveSceneChoice) {
  ASSERT_TRUE(sm.LoadScene("HomeScene"));
  std::vector<std::string> loaded;
  auto sub = sm.OnSceneLoaded.Subscribe(
      [&](Scene& s, LoadSceneMode m) { loaded.push_back(s.name() + "/" + platform::LoadSceneModeName(m)); });
  ASSERT_TRUE(sm.LoadScene("Map1Assets", LoadSceneMode::Additive));
  EXPECT_EQ(loaded, (std::vector<std::string>{"Map1Assets/Additive"}));
  EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"HomeScene", "Map1Assets"}));
  Scene* map = sm.GetSceneByName("Map1Assets");
  ASSERT_NE(map, nullptr);
  EXPECT_TRUE(map->isLoaded());
  // The builder's objects landed in Map1Assets although HomeScene was active during the additive
  // load.
  EXPECT_EQ(map->rootCount(), 2);
  EXPECT_TRUE(sm.SetActiveScene(*map));
  EXPECT_EQ(&sm.GetActiveScene(), map);
  EXPECT_EQ(GameObject::Create("Made").scene(), map) << "new objects go to the active scene";

  // Unloading the active scene makes the first remaining scene active.
  auto op = sm.UnloadSceneAsync("Map1Assets");
  ASSERT_NE(op, nullptr);
  EXPECT_FALSE(op->IsDone());
  EXPECT_TRUE(map->isLoaded()) << "unloads happen on the next frame";
  // The scene is gone after this step, so map must not be dereferenced from here on.
  env.engine.Step();
  EXPECT_TRUE(op->IsDone());
  EXPECT_EQ(sm.GetSceneByName("Map1Assets"), nullptr);
  EXPECT_EQ(sm.GetActiveScene().name(), "HomeScene");
}

TEST_F(Scenes, UnloadRefusalsAreLogged) {
  ASSERT_TRUE(sm.LoadScene("HomeScene"));
  EXPECT_EQ(sm.UnloadSceneAsync("HomeScene"), nullptr);
  EXPECT_TRUE(Logged("Unloading the last loaded scene 'HomeScene' is not supported."));
  EXPECT_EQ(sm.UnloadSceneAsync("Map1Assets"), nullptr);
  EXPECT_TRUE(Logged("No loaded scene is named 'Map1Assets'; nothing to unload."));
  EXPECT_EQ(sm.UnloadSceneAsync(3), nullptr);
  // A second loaded scene is needed here, because unloading the last one is refused. The same call
  // by index then succeeds.
  ASSERT_TRUE(sm.LoadScene(0, LoadSceneMode::Additive));
  auto op = sm.UnloadSceneAsync(0);
  ASSERT_NE(op, nullptr);
  env.engine.Step();
  EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"HomeScene"}));
}

TEST_F(Scenes, AsyncLoadReportsProgressAndWaitsForActivationInOrder) {
  ASSERT_TRUE(sm.LoadScene("LoginScene"));
  sm.SetAsyncLoadFrames(3);
  auto home = sm.LoadSceneAsync("HomeScene");
  auto map = sm.LoadSceneAsync("Map1Assets", LoadSceneMode::Additive);
  ASSERT_TRUE(home && map);
  // Holds back just the first load. The second keeps its permission but still has to wait behind
  // it.
  home->allowSceneActivation = false;
  EXPECT_EQ(home->Progress(), 0.0f);
  std::vector<float> progress;
  for (int i = 0; i < 4; ++i) {
    env.engine.Step();
    progress.push_back(home->Progress());
  }
  // Loading fills the range up to 0.9 in equal parts over the 3 frames set above: 0.9 / 3 = 0.3
  // per step. The last 0.1 comes with activation.
  EXPECT_NEAR(progress[0], 0.3f, 1e-6);
  EXPECT_NEAR(progress[1], 0.6f, 1e-6);
  EXPECT_NEAR(progress[2], 0.9f, 1e-6);
  EXPECT_NEAR(progress[3], 0.9f, 1e-6) << "held at 0.9 until activation is allowed";
  EXPECT_FALSE(home->IsDone());
  EXPECT_FALSE(map->IsDone()) << "a later load waits for the earlier one's activation";
  EXPECT_EQ(home->scene(), nullptr);
  // Returns false and logs instead of blocking, since activation is still disallowed.
  EXPECT_FALSE(home->WaitForCompletion());
  EXPECT_TRUE(Logged("cannot complete while blocking"));

  home->allowSceneActivation = true;
  log.clear();
  // One step finishes both loads, in request order. Reversed, HomeScene's single load would unload
  // Map1Assets again.
  env.engine.Step();
  EXPECT_TRUE(home->IsDone());
  EXPECT_TRUE(map->IsDone());
  EXPECT_EQ(home->Progress(), 1.0f);
  ASSERT_NE(home->scene(), nullptr);
  EXPECT_EQ(home->scene()->name(), "HomeScene");
  EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"HomeScene", "Map1Assets"}));
  // Activated in the operation step: the new objects start in the same frame, after every awake.
  EXPECT_EQ(log, (Log{"LoginScene1.OnDestroy", "LoginScene2.OnDestroy", "HomeScene1.Awake(active=HomeScene)",
                      "HomeScene2.Awake(active=HomeScene)", "Map1Assets1.Awake(active=HomeScene)",
                      "Map1Assets2.Awake(active=HomeScene)", "HomeScene1.Start", "HomeScene2.Start", "Map1Assets1.Start",
                      "Map1Assets2.Start", "HomeScene1.Update", "HomeScene2.Update", "Map1Assets1.Update",
                      "Map1Assets2.Update"}));
}

TEST_F(Scenes, RoutineAwaitsALoadAndCompletionRunsOnTheFrame) {
  GameObject& app = GameObject::Create("Runner");
  auto* host = app.AddComponent<Probe>(log);
  // The load is a single one, so a host left in the old scene would be destroyed before its
  // routine could resume.
  Object::DontDestroyOnLoad(app);
  bool completed = false;
  auto op = sm.LoadSceneAsync("GameSceneBase");
  auto sub = op->Completed.Subscribe([&](platform::AsyncOperation&) { completed = true; });
  std::string seen;
  // The operation is passed by value, so the coroutine frame shares ownership of it while
  // suspended. The manager and the string are references and must live until the routine ends,
  // which happens in the step below.
  host->StartRoutine([](std::shared_ptr<platform::SceneLoadOperation> load, SceneManager& s, std::string& out) -> Routine {
    co_await load;
    out = s.GetActiveScene().name();
  }(op, sm, seen));
  EXPECT_FALSE(completed);
  env.engine.Step();
  EXPECT_TRUE(completed);
  EXPECT_EQ(seen, "GameSceneBase");
}

TEST_F(Scenes, UnloadingTheSceneOfTheRunningUpdateIsSafe) {
  ASSERT_TRUE(sm.LoadScene("LoginScene"));
  auto roots = sm.GetActiveScene().GetRootGameObjects();
  auto* first = roots[0]->GetComponent<Probe>();
  // Gets the Start calls and a first Update out of the way, so the log below holds a single frame.
  env.engine.Step();
  log.clear();
  // The load destroys the probe whose Update is still running, so first must not be used after the
  // next step.
  first->onUpdate = [&] { sm.LoadScene("HomeScene"); };
  env.engine.Step();
  // The second LoginScene object was destroyed before its turn; the new scene starts next frame.
  EXPECT_EQ(log, (Log{"LoginScene1.Update", "LoginScene1.OnDestroy", "LoginScene2.OnDestroy",
                      "HomeScene1.Awake(active=HomeScene)", "HomeScene2.Awake(active=HomeScene)"}));
}

TEST_F(Scenes, BuilderExceptionIsLoggedAndTheSceneKeepsWhatWasBuilt) {
  sm.RegisterScene("Broken", [](Scene&) {
    GameObject::Create("Made");
    throw std::runtime_error("no more");
  });
  // A throwing builder does not fail the load: the call returns true, the scene becomes active,
  // and the object made before the throw remains.
  ASSERT_TRUE(sm.LoadScene("Broken"));
  EXPECT_TRUE(Logged("Exception in the builder of scene 'Broken': no more"));
  EXPECT_EQ(sm.GetActiveScene().name(), "Broken");
  EXPECT_EQ(sm.GetActiveScene().rootCount(), 1);
}

TEST_F(Scenes, UnloadUnusedAssetsCompletesOnTheNextFrame) {
  auto op = env.engine.UnloadUnusedAssets();
  EXPECT_FALSE(op->IsDone());
  EXPECT_EQ(op->Progress(), 0.0f);
  env.engine.Step();
  EXPECT_TRUE(op->IsDone());
  EXPECT_EQ(op->Progress(), 1.0f);
  // A finished operation is also dropped from the engine's pending count.
  EXPECT_EQ(env.engine.pendingOperations(), 0u);
}

}  // namespace
