/*
 * Tests content keys, the folder-backed content system and a fake one whose steps can be slowed or
 * made to fail. Asynchronous calls return an operation that moves forward as the engine steps, so
 * a typical test starts one, steps, then reads its status and result. The fixtures supply the
 * engine and a log capture, and the fake's fixture also installs it as the current content.
 * Releasing an operation invalidates its handle and clears its result or counts.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "platform/content/ContentSystem.h"
#include "platform/content/FakeContentSystem.h"
#include "platform/content/LocalContentSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"
#include "platform/core/Scene.h"
#include "tests/support/EngineScope.h"
#include "tests/support/TestEnv.h"

namespace {

using namespace platform::content;
namespace fs = std::filesystem;

// Routines are started on a component, so this one exists just to host them.
class Runner : public platform::Component {};

void Write(const fs::path& path, const std::string& text) {
  // An output stream does not create missing folders, so they are made first.
  fs::create_directories(path.parent_path());
  // The temporary stream is closed at the end of the statement, so the text is on disk before
  // anything reads it.
  std::ofstream(path, std::ios::binary) << text;
}

struct ContentFixture : ::testing::Test {
  // Declared before the engine, so the capture is already listening when the engine starts and
  // still there when it shuts down.
  testsupport::PlatformLogCapture logs;
  testsupport::EngineScope env;
  bool Logged(const std::string& part) const { return testsupport::HasLine(logs, part); }
  // Steps until the operation ends or the limit is reached. Hitting the limit is not a failure in
  // itself; it keeps a stuck operation from hanging the run and leaves the caller's status check
  // to fail.
  template <typename Op>
  void RunUntilDone(const std::shared_ptr<Op>& op, int limit = 50) {
    for (int i = 0; i < limit && !op->IsDone(); ++i) env.engine.Step();
  }
};

TEST(ContentKeys, OnlyPlainRelativeKeysAreValid) {
  struct Case {
    const char* key;
    bool valid;
  };
  const std::vector<Case> cases = {
      {"ShopData", true},
      {"XML/StringTable.en.xml", true},
      {"Audio/UI/ClickSound.wav", true},
      {"Scenes/HomeScene", true},
      {"", false},
      {"/etc/passwd", false},
      {"../secret", false},
      {"Audio/../../secret", false},
      {"Audio//Ding.wav", false},
      {"Audio/./Ding.wav", false},
      {"Audio\\Ding.wav", false},
      {"C:/Windows", false},
      {"Audio/", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsValidContentKey(c.key), c.valid) << c.key;
  // The explicit length keeps the embedded zero byte. Built from the literal alone, the string
  // would end at a, which is a valid key.
  EXPECT_FALSE(IsValidContentKey(std::string("a\0b", 3)));
}

struct LocalContent : ContentFixture {
  testsupport::TempDir dir;
  // Uses dir and is used by local, so these three members must keep their order.
  fs::path root = dir.Path() / "content";
  LocalContentSystem local{root};

  LocalContent() {
    Write(root / "ShopData.json", R"({"Packs":[{"id":1}]})");
    Write(root / "XML/StringTable.en.xml", "<StringTable/>");
    Write(root / "Audio/UI/Ding.wav", "RIFF");
    Write(root / "Broken.json", "{not json");
    Write(root / ".hidden", "x");
    // A real file just outside the root: "../outside.txt" would find it if keys were joined to the
    // path unchecked, so the refusal tested later cannot be mistaken for a missing file.
    Write(dir.Path() / "outside.txt", "must not be served");
  }
};

TEST_F(LocalContent, InitializationListsEveryKey) {
  auto init = local.InitializeAsync();
  // Even local work is not reported as done until a frame has run, so callers can subscribe after
  // starting it.
  EXPECT_FALSE(init->IsDone());
  env.engine.Step();
  ASSERT_TRUE(init->IsDone());
  EXPECT_EQ(init->Status(), OperationStatus::Succeeded);
  ASSERT_EQ(local.ResourceLocators().size(), 1u);
  const ResourceLocator& locator = local.ResourceLocators()[0];
  EXPECT_TRUE(locator.IsContentCatalog);
  // A JSON file is listed both with and without its extension, other files by full name only. The
  // hidden file and the one outside the root do not appear, and the keys are sorted.
  EXPECT_EQ(locator.Keys, (std::vector<std::string>{"Audio/UI/Ding.wav", "Broken", "Broken.json", "ShopData",
                                                    "ShopData.json", "XML/StringTable.en.xml"}));
  EXPECT_EQ(locator.Locations.at("ShopData").front().PrimaryKey, "ShopData");
}

TEST_F(LocalContent, LoadsTextAndCatalogsAtOnceOrOnTheNextFrame) {
  EXPECT_EQ(local.LoadText("XML/StringTable.en.xml"), std::optional<std::string>("<StringTable/>"));
  auto catalog = local.LoadCatalog("ShopData");
  ASSERT_TRUE(catalog.has_value());
  EXPECT_EQ((*catalog)["Packs"][0]["id"], 1);

  auto op = local.LoadTextAsync("Audio/UI/Ding.wav");
  bool completed = false;
  // Subscribing after the start is early enough, because completion waits for the next step.
  auto sub = op->Completed.Subscribe([&](platform::AsyncOperation&) { completed = true; });
  EXPECT_FALSE(completed);
  env.engine.Step();
  EXPECT_TRUE(completed);
  EXPECT_EQ(op->Status(), OperationStatus::Succeeded);
  EXPECT_EQ(op->Result(), "RIFF");
  op->Release();
  EXPECT_FALSE(op->IsValid());
  // After the release the result reads as empty instead of keeping the loaded text.
  EXPECT_EQ(op->Result(), "");
}

TEST_F(LocalContent, BadKeysAndBadFilesFailWithALogLine) {
  struct Case {
    const char* key;
    const char* error;
  };
  // Three separate ways to fail: no such file, a key refused by its form, and a file that is found
  // but does not parse.
  const std::vector<Case> cases = {
      {"Missing", "No content under key 'Missing'."},
      {"../outside.txt", "Content key '../outside.txt' is not a valid key."},
      {"Broken", "Catalog 'Broken' is not valid JSON"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    auto op = local.LoadCatalogAsync(c.key);
    env.engine.Step();
    ASSERT_TRUE(op->IsDone());
    EXPECT_EQ(op->Status(), OperationStatus::Failed);
    // Looks for a part of the message, so further detail may follow it.
    EXPECT_NE(op->OperationException().find(c.error), std::string::npos) << op->OperationException();
    EXPECT_TRUE(Logged(c.error));
  }
  // The immediate call refuses the key too, and answers with nullopt in place of a failed
  // operation.
  EXPECT_EQ(local.LoadText("../outside.txt"), std::nullopt);
}

TEST_F(LocalContent, NothingToDownloadAndAMissingFolderFailsInitialization) {
  auto size = local.GetDownloadSizeAsync(std::vector<std::string>{"ShopData", "XML/StringTable.en.xml"});
  // The last argument asks for the handle to be released on completion. Its status can still be
  // read afterwards, though the handle is no longer valid.
  auto download = local.DownloadDependenciesAsync(std::vector<std::string>{"ShopData"}, MergeMode::Union, true);
  env.engine.Step();
  EXPECT_EQ(size->Status(), OperationStatus::Succeeded);
  EXPECT_EQ(size->Result(), 0);
  EXPECT_EQ(download->Status(), OperationStatus::Succeeded);
  EXPECT_FALSE(download->IsValid()) << "released when done";

  // Constructing over a missing folder is allowed; the error comes out at initialization.
  LocalContentSystem missing(dir.Path() / "nowhere");
  auto init = missing.InitializeAsync();
  env.engine.Step();
  EXPECT_EQ(init->Status(), OperationStatus::Failed);
  EXPECT_NE(init->OperationException().find("does not exist"), std::string::npos);
  EXPECT_FALSE(missing.IsInitialized());
}

struct FakeContent : ContentFixture {
  FakeContentSystem fake;
  // Declared after the fake, so the current content is put back before the fake is destroyed.
  CurrentContentScope use{fake};
  static constexpr int64_t kBytes = 5'242'880;

  FakeContent() {
    fake.AddCatalog("ShopData", nlohmann::json{{"Packs", nlohmann::json::array()}});
    fake.AddPack("Scene_HomeScene", kBytes, {"Scenes/HomeScene"});
    // Shares the scene key with the pack above, so one key needs two packs and sizes must not be
    // counted per key.
    fake.AddPack("Shared", 1000, {"Scenes/HomeScene", "ShopData"});
  }
  // The initial-download pattern: every location of every content catalog.
  std::vector<ResourceLocation> AllLocations() {
    // Contains one entry for each key and pack pairing, so a key held by two packs appears twice.
    std::vector<ResourceLocation> all;
    for (const auto& locator : fake.ResourceLocators())
      if (locator.IsContentCatalog)
        for (const auto& [key, list] : locator.Locations) all.insert(all.end(), list.begin(), list.end());
    return all;
  }
};

TEST_F(FakeContent, DrivesADownloadWithProgressAndThenAFailureAndARetry) {
  auto init = CurrentContent().InitializeAsync();
  RunUntilDone(init);
  ASSERT_EQ(init->Status(), OperationStatus::Succeeded);
  const auto locations = AllLocations();
  EXPECT_EQ(locations.size(), 3u) << "ShopData in its pack, the scene key in two packs";

  fake.SetFrames(ContentStep::SizeQuery, 2);
  auto size = fake.GetDownloadSizeAsync(locations);
  // With two frames set, the first step leaves the query pending and the second completes it.
  env.engine.Step();
  EXPECT_FALSE(size->IsDone());
  env.engine.Step();
  ASSERT_TRUE(size->IsDone());
  // Three locations lead to only two packs: 5,242,880 + 1,000 = 5,243,880 bytes.
  EXPECT_EQ(size->Result(), kBytes + 1000) << "a pack counts once";

  // A first attempt that fails on its third frame, keeping what it had.
  fake.SetFrames(ContentStep::Download, 4);
  fake.Fail(ContentStep::Download, "connection lost");
  auto failed = fake.DownloadDependenciesAsync(locations);
  RunUntilDone(failed);
  EXPECT_EQ(failed->Status(), OperationStatus::Failed);
  EXPECT_EQ(failed->OperationException(), "connection lost");
  EXPECT_TRUE(Logged("Content operation failed: connection lost"));
  EXPECT_EQ(fake.PendingBytes({"Scenes/HomeScene"}), kBytes + 1000) << "nothing counted as downloaded";

  // The failure set above stays in force until healed, so without this the retry would fail as
  // well.
  fake.Heal(ContentStep::Download);
  auto download = fake.DownloadDependenciesAsync(locations);
  std::vector<int64_t> seen;
  std::vector<float> percent;
  while (!download->IsDone()) {
    env.engine.Step();
    seen.push_back(download->GetDownloadStatus().DownloadedBytes);
    percent.push_back(download->PercentComplete());
  }
  const int64_t total = kBytes + 1000;
  EXPECT_EQ(download->GetDownloadStatus().TotalBytes, total);
  // Over four frames the 5,243,880 bytes arrive in equal steps of 1,310,970, a division without
  // remainder, so exact values can be compared.
  EXPECT_EQ(seen, (std::vector<int64_t>{total / 4, total / 2, total * 3 / 4, total}));
  EXPECT_EQ(percent, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f}));
  EXPECT_EQ(download->Status(), OperationStatus::Succeeded);
  EXPECT_TRUE(fake.FindPack("Scene_HomeScene")->Downloaded);

  auto again = fake.GetDownloadSizeAsync(std::string("Scenes/HomeScene"));
  RunUntilDone(again);
  // Both packs that hold the key are now downloaded, so nothing is left to fetch.
  EXPECT_EQ(again->Result(), 0);
}

TEST_F(FakeContent, AnyStepCanFail) {
  // Failures are set per step and do not replace one another, so all three operations fail in the
  // same frame, each with its own message.
  fake.Fail(ContentStep::Initialize, "no catalog");
  fake.Fail(ContentStep::SizeQuery, "no size");
  fake.Fail(ContentStep::Load, "no asset");
  auto init = fake.InitializeAsync();
  auto size = fake.GetDownloadSizeAsync(std::string("ShopData"));
  auto catalog = fake.LoadCatalogAsync("ShopData");
  env.engine.Step();
  EXPECT_EQ(init->OperationException(), "no catalog");
  EXPECT_EQ(size->OperationException(), "no size");
  EXPECT_EQ(catalog->OperationException(), "no asset");
  EXPECT_EQ(size->Result(), 0);
  // The immediate load obeys the same failure setting as the asynchronous one.
  EXPECT_FALSE(fake.LoadCatalog("ShopData").has_value());
  fake.Heal(ContentStep::Load);
  EXPECT_TRUE(fake.LoadCatalog("ShopData").has_value());
}

TEST_F(FakeContent, ReleasedDownloadHandleKeepsNoCounts) {
  auto download = fake.DownloadDependenciesAsync(std::vector<std::string>{"ShopData"}, MergeMode::Union, true);
  // The total is known as soon as the download starts, before any frame has run.
  EXPECT_EQ(download->GetDownloadStatus().TotalBytes, 1000);
  EXPECT_TRUE(download->IsValid());
  // Starts at a value that is not the expected status, so the later check also proves that the
  // handler ran.
  int status = -1;
  auto sub = download->Completed.Subscribe([&](platform::AsyncOperation& op) {
    // Handlers see the result before the automatic release.
    status = static_cast<int>(static_cast<ContentOperation&>(op).Status());
    EXPECT_TRUE(static_cast<ContentOperation&>(op).IsValid());
  });
  env.engine.Step();
  EXPECT_EQ(status, static_cast<int>(OperationStatus::Succeeded));
  EXPECT_FALSE(download->IsValid());
  EXPECT_EQ(download->GetDownloadStatus().TotalBytes, 0);
  EXPECT_EQ(download->GetDownloadStatus().DownloadedBytes, 0);
}

TEST_F(FakeContent, RoutineWaitsForContent) {
  auto* host = platform::GameObject::Create("Runner").AddComponent<Runner>();
  fake.SetFrames(ContentStep::Load, 3);
  std::string text;
  uint64_t at = 0;
  // The lambda captures nothing and takes its state as parameters. Reference parameters stay
  // usable in the coroutine after it suspends, while captures would live in a lambda object that
  // is gone once this statement ends.
  host->StartRoutine([](platform::Engine& e, std::string& out, uint64_t& frame) -> platform::Routine {
    auto op = CurrentContent().LoadTextAsync("ShopData");
    co_await op;
    out = op->Result();
    frame = e.frameCount();
  }(env.engine, text, at));
  env.engine.StepFrames(4);
  EXPECT_EQ(text, R"({"Packs":[]})");
  // The load takes three frames and the routine resumes within the third, not one frame later,
  // though four are run.
  EXPECT_EQ(at, 3u);
}

TEST_F(FakeContent, ScenesLoadByContentKeyWithOrWithoutActivation) {
  auto& sm = env.engine.scenes();
  sm.RegisterScene("HomeScene", [](platform::Scene&) { platform::GameObject::Create("HomeRoot"); });
  sm.RegisterScene("Map1Assets", [](platform::Scene&) { platform::GameObject::Create("MapRoot"); });
  // Loaded first so that the additive load has a scene to join, which makes the later count 2.
  ASSERT_TRUE(sm.LoadScene("HomeScene"));

  // The key's last part, "Map1Assets", is the registered scene name. The final false holds back
  // activation, so the handle finishes while its scene is still null.
  auto handle = fake.LoadSceneAsync("Scenes/Map1Assets", platform::LoadSceneMode::Additive, false);
  env.engine.Step();
  ASSERT_TRUE(handle->IsDone());
  EXPECT_EQ(handle->Status(), OperationStatus::Succeeded);
  EXPECT_EQ(handle->Result().scene(), nullptr) << "loaded, not yet activated";
  auto activation = handle->Result().ActivateAsync();
  ASSERT_NE(activation, nullptr);
  env.engine.Step();
  EXPECT_TRUE(activation->IsDone());
  ASSERT_NE(handle->Result().scene(), nullptr);
  EXPECT_EQ(handle->Result().scene()->name(), "Map1Assets");
  EXPECT_EQ(sm.sceneCount(), 2);

  auto unload = fake.UnloadSceneAsync(handle);
  RunUntilDone(unload);
  EXPECT_EQ(unload->Status(), OperationStatus::Succeeded);
  EXPECT_EQ(sm.GetSceneByName("Map1Assets"), nullptr);
  EXPECT_FALSE(handle->IsValid()) << "released with the unload";
  // The first unload released the handle, so using it again gives a failed operation.
  auto again = fake.UnloadSceneAsync(handle);
  RunUntilDone(again);
  EXPECT_EQ(again->Status(), OperationStatus::Failed);

  auto unknown = fake.LoadSceneAsync("Scenes/Nowhere");
  RunUntilDone(unknown);
  EXPECT_EQ(unknown->OperationException(), "No scene under content key 'Scenes/Nowhere'.");
}

// Uses the plain fixture and a heap-allocated fake, because the fake has to be destroyed in the
// middle of the test.
TEST_F(ContentFixture, AnOperationThatOutlivesItsContentSystemFailsInsteadOfReachingIt) {
  auto fake = std::make_unique<FakeContentSystem>();
  fake->AddText("A", "a");
  fake->AddPack("Pack", 100, {"A"});
  // Two frames keep both operations pending, so they are still unfinished when the fake goes away.
  fake->SetFrames(ContentStep::Load, 2);
  fake->SetFrames(ContentStep::Download, 2);
  auto text = fake->LoadTextAsync("A");
  auto download = fake->DownloadDependenciesAsync(std::vector<std::string>{"A"});
  fake.reset();
  RunUntilDone(text);
  RunUntilDone(download);
  // The casts to the common base give both list elements one type, which the braced list needs.
  for (const ContentOperation* op : {static_cast<ContentOperation*>(text.get()), static_cast<ContentOperation*>(download.get())}) {
    EXPECT_EQ(op->Status(), OperationStatus::Failed);
    EXPECT_EQ(op->OperationException(), "The content system that started the operation is gone.");
  }
}

TEST(ContentWithoutEngine, OperationsFailClearly) {
  testsupport::PlatformLogCapture logs;
  FakeContentSystem fake;
  fake.AddText("A", "a");
  auto op = fake.LoadTextAsync("A");
  // With no engine to step it, the operation comes back already failed instead of waiting forever.
  ASSERT_TRUE(op->IsDone());
  EXPECT_EQ(op->OperationException(), "Content operations need a platform::Engine to run them.");
}

TEST(ContentDefaults, CurrentContentIsTheLocalFolderUnlessReplaced) {
  const char* env = std::getenv("ZIRE_CONTENT_DIR");
  // A variable that is set but empty counts as unset, so both cases fall back to "content".
  EXPECT_EQ(DefaultContentRoot(), env && *env ? std::string(env) : std::string("content"));
  EXPECT_NE(dynamic_cast<LocalContentSystem*>(&CurrentContent()), nullptr);
  FakeContentSystem fake;
  {
    CurrentContentScope use(fake);
    EXPECT_EQ(&CurrentContent(), &fake);
  }
  EXPECT_NE(&CurrentContent(), &fake);
}

}  // namespace
