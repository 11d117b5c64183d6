// The developers' test-bed scenes through the client's --test-scene launch setting: each one
// shows alone and runs a few headless frames without an error line, and a name no scene has
// is refused with a line that lists the ones there are.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "apps/client/ClientApp.h"
#include "client/cinematics/overlays/WhoDiedAndHowPanel.h"
#include "client/roles/RoleCardPanel.h"
#include "client/shell/PlayerLog.h"
#include "client/tools/devscenes/MotionTestBeds.h"
#include "client/tools/devscenes/TestBedScenes.h"
#include "client/tools/devscenes/TextTestBeds.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "rules/roles/RoleExtensions.h"
#include "tests/e2e/InProcessFixture.h"

namespace {

struct TestBedScenes : e2e::InProcessFixture {
  // A headless client asked for `scene`; whether it started.
  bool StartClientOn(const std::string& scene) {
    if (app) app->Shutdown();
    app.reset();
    lines.clear();
    clientapp::ClientSettings settings;
    settings.headless = true;
    settings.contentFolder = ZIRE_CONTENT_ROOT;
    settings.dataFolder = dir.Path() / "data";
    settings.logFolder = dir.Path() / "logs";
    settings.testScene = scene;
    app = std::make_unique<clientapp::ClientApp>(settings, [this](const std::string& line) { lines.push_back(line); });
    return app->Start();
  }
  static TempGear* Gear(const std::string& name) {
    for (TempGear* gear : platform::Object::FindObjectsOfType<TempGear>())
      if (gear->gameObject()->name() == name) return gear;
    return nullptr;
  }
  bool Printed(const std::string& part) const {
    for (const std::string& line : lines)
      if (line.find(part) != std::string::npos) return true;
    return false;
  }
};

TEST_F(TestBedScenes, EachTestBedShowsAloneAndRunsFramesWithoutAnErrorLine) {
  ASSERT_FALSE(DevScenes::TestBedSceneNames().empty());
  for (const std::string& name : DevScenes::TestBedSceneNames()) {
    SCOPED_TRACE(name);
    // What this client logs, its start-up included (the start-up once read the layer table
    // before there was an engine to run the read, and logged an error).
    const std::filesystem::path logFile = dir.Path() / "logs" / PlayerLog::FileName;
    std::error_code error;
    const auto startLines = std::filesystem::file_size(logFile, error);
    ASSERT_TRUE(StartClientOn(name));
    EXPECT_TRUE(Printed("client: showing the test scene " + name));
    for (int i = 0; i < 5; ++i) app->RunFrame();
    EXPECT_NE(app->engine().scenes().GetSceneByName(name), nullptr);
    // The client writes the platform's lines to its player log, errors marked "E ".
    std::ifstream log(logFile);
    log.seekg(static_cast<std::streamoff>(error ? 0 : startLines));
    for (std::string line; std::getline(log, line);) EXPECT_NE(line.rfind("E ", 0), 0u) << line;
  }
}

TEST_F(TestBedScenes, AnUnknownNameIsRefusedWithTheListOfTestScenes) {
  EXPECT_FALSE(StartClientOn("NoSuchTestBed"));
  EXPECT_TRUE(Printed("client: no test scene is called NoSuchTestBed"));
  for (const std::string& name : DevScenes::TestBedSceneNames()) EXPECT_TRUE(Printed(name)) << name;
  EXPECT_TRUE(Printed("InputFieldDemoScene"));
}

TEST_F(TestBedScenes, TheGearSceneBuildsItsTeethAndMeshesNeighboursHalfAToothApart) {
  ASSERT_TRUE(StartClientOn("TempGearScene"));
  app->RunFrame();
  const float step = 360.0f / 12;
  const struct {
    const char* gear;
    float z;  // about the forward axis, degrees
  } cases[] = {{"Gear1", -(step + step * 0.5f)}, {"Gear2", step}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.gear);
    TempGear* gear = Gear(c.gear);
    ASSERT_NE(gear, nullptr);
    EXPECT_EQ(gear->TeethInstances().size(), 12u);
    const platform::Vector3 turned = gear->transform()->localRotation() * platform::Vector3::Right();
    const platform::Vector3 expected = platform::Quaternion::Euler(0, 0, c.z) * platform::Vector3::Right();
    EXPECT_NEAR(turned.x, expected.x, 1e-4);
    EXPECT_NEAR(turned.y, expected.y, 1e-4);
  }
  // Rebuilding drops the old teeth rather than adding to them.
  TempGear* gear = Gear("Gear1");
  ASSERT_NE(gear, nullptr);
  gear->Teeth = 5;
  gear->OnValidate();
  app->RunFrame();
  EXPECT_EQ(gear->TeethInstances().size(), 5u);
  EXPECT_EQ(gear->transform()->childCount(), 2 + 5) << "the two cogs and the new teeth";
}

// The panel beds hold the roles' card and the cinematics' tombstone, which those folders install
// for them, and the card follows the bed's role.
TEST_F(TestBedScenes, ThePanelBedsHoldTheRoleCardAndTheTombstoneTheirFoldersBuild) {
  ASSERT_TRUE(StartClientOn("RoleCardTestScene"));
  for (int i = 0; i < 3; ++i) app->RunFrame();
  RoleCardTest* bed = platform::Object::FindObjectOfType<RoleCardTest>();
  RoleCardPanel* card = platform::Object::FindObjectOfType<RoleCardPanel>();
  ASSERT_NE(bed, nullptr);
  ASSERT_NE(card, nullptr);
  ASSERT_NE(card->myData, nullptr) << "the card shows the bed's first role";
  EXPECT_EQ(card->myData->role, Role::INVESTIGATOR);
  bed->role = Role::SHERIFF;
  app->RunFrame();
  ASSERT_NE(card->myData, nullptr);
  EXPECT_EQ(card->myData->role, Role::SHERIFF);
  ASSERT_TRUE(card->rolecardBG);
  EXPECT_EQ(card->rolecardBG->currentFaction, RoleExtensions::GetFaction(Role::SHERIFF));

  ASSERT_TRUE(StartClientOn("WhoDiedTypewriterTestScene"));
  app->RunFrame();
  auto* tombstone = platform::Object::FindObjectOfType<WhoDiedAndHowTombstonePanel>();
  ASSERT_NE(tombstone, nullptr);
  EXPECT_NE(tombstone->GetComponent<Tests::WhoDiedTypewriterTest>(), nullptr) << "the bed writes on its own object";
}

TEST(CollisionDebuggerLayers, TheHighestSetBitOfAPositiveMaskIsItsLayer) {
  const struct {
    int mask, layer;
  } cases[] = {{0, -1}, {-1, -1}, {1, 0}, {2, 1}, {3, 1}, {1 << 8, 8}, {(1 << 8) | 1, 8}, {0x40000000, 30}};
  for (const auto& c : cases) EXPECT_EQ(CollisionDebugger::LayermaskToLayer(c.mask), c.layer) << c.mask;
}

}  // namespace
