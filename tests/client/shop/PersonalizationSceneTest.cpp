// The personalization scene over the shipped decorations on the manual clock: the option
// panel's camera per option type and its ownership table, the current choice marked (the first
// row when it is not owned), one announcement per choice, the map swapped behind the black-out
// one at a time with a choice made mid-swap loaded after, the close that sends one
// CustomizationSettings with every key and goes home, and the game-name rules.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/cinematics/LookStageSet.h"
#include "client/game/CastService.h"
#include "client/game/GameServices.h"
#include "client/shell/navigation/SceneManifest.h"
#include "client/shop/personalize/CustomizationSceneController.h"
#include "client/shop/personalize/DecorationsPanel.h"
#include "client/shop/personalize/SkinSelectionPopup.h"
#include "foundation/json/JsonSerialization.h"
#include "foundation/settings/Storage.h"
#include "protocol/home/OutgoingAccountMessages.h"
#include "client/world/WorldInstall.h"
#include "tests/client/shop/ShopSceneFixture.h"

namespace {

using namespace Personalization;
using DT = DecorationType;
using CCT = CustomizationCameraType;
using Category = DecorationsPanel::PersonalizationCategoryType;
using shoptest::IC;

// Prepares the catalogues and an account, but leaves loading the scene to OpenScene, so a test or
// a derived fixture can still change the setup before the scene reads it.
struct PersonalizationSceneTest : shoptest::ShopSceneFixture {
  PersonalizationSceneTest() {
    // The order matters: the catalogues must be in the content before Preload asks for them, and
    // the frames let that loading run before Init uses the result.
    testsupport::AddShippedCatalogs(content);
    Service::Home().Decorations().Preload();
    Frames(6);
    Service::Home().Decorations().Init();
    CastOfCharactersFlatpacked cast;
    for (int c = 1; c <= 3; ++c) cast.characterAssets.push_back({"", "", "", "", c, c, true, "", 0});
    GameServices::Instance().Cast().SetCatalog(cast);
    GameServices::Instance().Cast().Init();
    // The tests count on exactly these possessions: house 1 makes the one-row house list, maps 1
    // and 2 make the map list, and no pet is given so that only row 0 shows. Adding an item here
    // changes the expected ids below.
    User().Inventory().SetAmount(IC::House, 1, 1);
    User().Inventory().SetAmount(IC::Map, 1, 1);
    User().Inventory().SetAmount(IC::Map, 2, 1);
    User().UserInfo().MapSelection = 1;
    RegisterCustomizationSceneTemplates();
    RegisterSkinSelectionPopupTemplates();
  }
  // Loads the scene; its map loads and unloads are recorded, not run.
  void OpenScene() {
    // A failed ASSERT only returns from this helper, not from the test that called it, which is
    // why the tests wrap the call in ASSERT_NO_FATAL_FAILURE before they use the pointers.
    ASSERT_TRUE(env.engine.scenes().LoadScene(SceneNames::CustomizationScene, platform::LoadSceneMode::Single));
    scene = platform::Object::FindObjectOfType<CustomizationSceneController>(true);
    panel = platform::Object::FindObjectOfType<DecorationsPanel>(true);
    ASSERT_TRUE(scene && panel);
    // The name is logged at the start and the wait follows, so an entry means begun, not finished.
    // An unload and a load together take at least 0.4 seconds of the clock, which leaves a test
    // room to act in mid-swap. The name is taken by value because the routine is suspended and
    // must keep its own copy.
    scene->mapSwap.loadMap = [this](std::string name) -> platform::Routine {
      maps.push_back("load " + name);
      co_await platform::WaitSeconds{0.2};
    };
    scene->mapSwap.unloadMap = [this](std::string name) -> platform::Routine {
      maps.push_back("unload " + name);
      co_await platform::WaitSeconds{0.2};
    };
    // Going home is only counted, so the scene stays loaded and can still be examined after the
    // close.
    scene->goHome = [this] { ++wentHome; };
    Frames(2);
  }
  static HomeCustomizationService& Looks() { return Service::Home().Customizations(); }
  // Keeps the order of the rows on screen, so comparing the result checks both which options are
  // offered and their order.
  std::vector<int32_t> Ids() const {
    std::vector<int32_t> ids;
    for (const auto& row : panel->optionsList()) ids.push_back(row.Get()->decorationID());
    return ids;
  }
  // Gives null when no row has that id. The tests use the result at once, so the list shown has to
  // contain the id.
  DecorationSelectionItem* Row(int32_t id) const {
    for (const auto& row : panel->optionsList())
      if (row.Get()->decorationID() == id) return row.Get();
    return nullptr;
  }

  // Gathers the engine's log lines about the swap, to be printed when the count of map loads is
  // wrong.
  std::string SwapLog() const {
    std::string all;
    for (const auto& line : engineLog.lines)
      if (line.text.find("SwapMapAsync") != std::string::npos) all += line.text + "\n";
    return all;
  }

  // Both pointers are null until OpenScene finds the objects; the fixture does not own or delete
  // them.
  CustomizationSceneController* scene = nullptr;
  DecorationsPanel* panel = nullptr;
  std::vector<std::string> maps;
  int wentHome = 0;
};

// Uses plain TEST because both tables are static and need no scene.
TEST(DecorationsPanelTables, EachOptionTypeHasItsCameraAndItsInventoryCategory) {
  struct Case {
    DT type;
    CCT camera;
    std::optional<IC> owned;
  };
  // An empty category means the type has no entry in the ownership table. The letters do not
  // follow one side: wall decoration A is on the left and C on the right, but corner C is on the
  // right and D on the left. None and the unknown value 40 fall back to the inside camera with no
  // category.
  const Case cases[] = {
      {DT::Character, CCT::Outside, IC::Character},     {DT::Skin, CCT::Inside, std::nullopt},
      {DT::Pet, CCT::Outside, IC::Pet},                 {DT::Wallpaper, CCT::Inside, IC::Wallpaper},
      {DT::Wall_DecorationA, CCT::InsideLeft, IC::WallDecoration}, {DT::Wall_DecorationC, CCT::InsideRight, IC::WallDecoration},
      {DT::CornerC, CCT::InsideRight, IC::CornerDecoration},   {DT::CornerD, CCT::InsideLeft, IC::CornerDecoration},
      {DT::House, CCT::Outside, IC::House},             {DT::Pathway, CCT::Pathway, IC::Pathway},
      {DT::IncreaseScroll1, CCT::Outside, IC::Scroll},  {DT::DecreaseScroll5, CCT::Outside, IC::Scroll},
      {DT::DeathAnimation, CCT::ZeraCenter, IC::DeathAnimation}, {DT::AlternativeDeathAnimation, CCT::Inside, std::nullopt},
      {DT::Map, CCT::Map, IC::Map},                     {DT::Trinket, CCT::Outside, std::nullopt},
      {DT::None, CCT::Inside, std::nullopt},            {static_cast<DT>(40), CCT::Inside, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    EXPECT_EQ(DecorationsPanel::CameraFor(c.type), c.camera);
    const auto& map = DecorationsPanel::DecorationToItemTypeMap();
    const auto found = map.find(c.type);
    // A missing entry is turned into an empty optional, so types with and without a category go
    // through the same comparison.
    EXPECT_EQ(found == map.end() ? std::nullopt : std::optional<IC>(found->second), c.owned);
  }
}

TEST_F(PersonalizationSceneTest, TheCurrentChoiceIsMarkedTheFirstRowWhenNotOwnedAndEachChoiceIsOneAnnouncement) {
  ASSERT_NO_FATAL_FAILURE(OpenScene());
  ASSERT_EQ(panel->currentCategory, Category::CHARACTER);
  EXPECT_EQ(Looks().cameraType.Get(), CCT::Outside);
  // No pet owned: the no-pet row alone, marked.
  panel->ShowCategories(Category::PET);
  EXPECT_EQ(Ids(), std::vector<int32_t>{0});
  EXPECT_TRUE(Row(0)->IsSelected());

  panel->ShowCategories(Category::EXTERIOR);
  // Opening the category also picks its first option type, so the house list is there without a
  // click on a type.
  EXPECT_EQ(panel->currentDecorationOptionType, DT::House);
  ASSERT_EQ(Ids(), std::vector<int32_t>{1});
  EXPECT_TRUE(Row(1)->IsSelected()) << "house 0 is not owned: the first row";
  int announced = 0;
  // Subscribed after the list is built, so anything announced while opening it is not counted and
  // the number belongs to the click alone.
  auto count = Looks().myCustomizationSelections.OnChanged.Subscribe([&](const PlayerCustomizationSelections&) { ++announced; });
  Row(1)->Button()->ForceButtonClick();
  EXPECT_EQ(announced, 1);
  EXPECT_EQ(Looks().myCustomizationSelections.Get().houseId, 1);
  EXPECT_EQ(User().UserInfo().HouseSelection, 1) << "the account record follows";

  // The map list marks the account's map; the camera follows the type.
  panel->OnClickedType(DT::Map);
  EXPECT_EQ(Looks().cameraType.Get(), CCT::Map);
  // Both maps are owned, so the mark on row 1 comes from the account's MapSelection of 1 and not
  // from the first-row fallback alone.
  EXPECT_EQ(Ids(), (std::vector<int32_t>{1, 2}));
  EXPECT_TRUE(Row(1)->IsSelected());
  EXPECT_FALSE(Row(2)->IsSelected());
  panel->OnClickedType(DT::DeathAnimation);
  EXPECT_EQ(Looks().cameraType.Get(), CCT::ZeraCenter);
}

TEST_F(PersonalizationSceneTest, AMapChosenDuringASwapIsLoadedAfterItBehindTheBlackOut) {
  ASSERT_NO_FATAL_FAILURE(OpenScene());
  // The account's map is up once the panel has taken the account's look.
  RunFor(3);
  ASSERT_FALSE(maps.empty());
  ASSERT_EQ(maps.back(), "load " + scene->currentlyLoadedMapName());
  // The loaded map's name is remembered and the log emptied, so the entries checked below belong
  // to the two clicks only.
  const std::string first = scene->currentlyLoadedMapName();
  maps.clear();
  panel->ShowCategories(Category::EXTERIOR);
  panel->OnClickedType(DT::Map);
  Row(2)->Button()->ForceButtonClick();
  // Two frames are enough to start the swap but too short to finish it, so the next click lands in
  // the middle.
  Frames(2);
  EXPECT_TRUE(scene->IsSwapping());
  // Here and at the end only the opposite state is ruled out, so a black-out still on its way
  // between the two would pass.
  EXPECT_NE(scene->sceneChangeUiBlackout.Get()->behavior, SceneChangeUiBlackout::Behavior::Hidden);
  // Mid-swap the player goes back to the first map: it waits for the swap to end.
  Row(1)->Button()->ForceButtonClick();
  RunFor(3);
  // Four entries are expected: unload first, load second, unload second, load first. Their waits
  // add up to 0.8 seconds, well within the 3 that were run. This is an ASSERT because the lines
  // below index the list.
  ASSERT_EQ(maps.size(), 4u) << testing::PrintToString(maps) << SwapLog();
  EXPECT_EQ(maps[0], "unload " + first);
  // Dropping the five characters of "load " leaves the second map's name, so the test need not
  // know it and still proves that what was loaded is what gets unloaded.
  EXPECT_EQ(maps[2], "unload " + maps[1].substr(5));
  EXPECT_EQ(maps[3], "load " + first);
  EXPECT_EQ(scene->currentlyLoadedMapName(), first);
  EXPECT_FALSE(scene->IsSwapping());
  EXPECT_NE(scene->sceneChangeUiBlackout.Get()->behavior, SceneChangeUiBlackout::Behavior::Showing);
}

TEST_F(PersonalizationSceneTest, ClosingSendsOneCustomizationSettingsWithEveryKeyAndGoesHome) {
  ASSERT_NO_FATAL_FAILURE(OpenScene());
  panel->ShowCategories(Category::EXTERIOR);
  Row(1)->Button()->ForceButtonClick();
  // Clears what was sent while opening and choosing, so the count below covers the close alone.
  homeMessages->sent.clear();
  scene->OnClose();
  // The second call checks that closing again neither sends another message nor goes home twice.
  scene->OnClose();
  ASSERT_EQ(homeMessages->sent.size(), 1u);
  EXPECT_EQ(static_cast<Home::OutgoingMessageType>(homeMessages->sent[0][0]), Home::OutgoingMessageType::CustomizationSettingsMessage);
  // The first byte holds the message type and the last one is not part of the text either, so both
  // are cut off before the body is searched.
  const std::string body(homeMessages->sent[0].begin() + 1, homeMessages->sent[0].end() - 1);
  // The quotes are part of the search, so a key cannot be found inside a longer one. Options the
  // player never touched, such as the pet, have to be in the message too.
  for (const char* key : {"CharacterSelection", "CharacterSkinSelection", "HouseSelection", "MapSelection", "PetSelection",
                          "PathwaySelection", "DeathAnimationSelection", "StreamerMode", "IncreaseScrollEquip1",
                          "DecreaseScrollEquip5", "TrinketRoleSelection", "CornerDecorationDSelection"})
    EXPECT_NE(body.find(std::string("\"") + key + "\""), std::string::npos) << key << " in " << body;
  EXPECT_NE(body.find("\"HouseSelection\":1"), std::string::npos) << body;
  EXPECT_EQ(wentHome, 1);
  // The close also writes the choice to the account's own PlayerCustomizations, apart from the
  // message.
  EXPECT_EQ(User().PlayerCustomizations.Get().houseId, 1);
}

TEST_F(PersonalizationSceneTest, AGameNameIsStoredTrimmedAndOneWithTagsIsRefused) {
  ASSERT_NO_FATAL_FAILURE(OpenScene());
  auto* names = platform::Object::FindObjectOfType<CustomizationNamePanel>(true);
  ASSERT_NE(names, nullptr);
  names->HandleSubmitName("  Moth Lantern ");
  EXPECT_EQ(Utils::Storage::GetString(Utils::Storage::Key::GameName, ""), "Moth Lantern");
  // The field is rewritten with the trimmed name, so the player sees what was stored.
  EXPECT_EQ(names->nameInput.Get()->text(), "Moth Lantern");
  // Forgets the sounds of the accepted name, so the last one played belongs to the refusal.
  sounds.Clear();
  names->HandleSubmitName("<b>Moth</b>");
  // A refused name leaves the stored one as it was.
  EXPECT_EQ(Utils::Storage::GetString(Utils::Storage::Key::GameName, ""), "Moth Lantern");
  EXPECT_EQ(sounds.Played().back(), std::string(UIController::kErrorSound));
  EXPECT_EQ(names->nameInput.Get()->characterLimit, CustomizationNamePanel::kMaxLength);
}

// The base constructor has run by now but the scene is not loaded yet, so the stage is installed
// in time for OpenScene to pick it up.
struct PersonalizationStageTest : PersonalizationSceneTest {
  PersonalizationStageTest() {
    RegisterWorldTemplates();
    InstallLookStage();
  }
  // The installed stage is shared beyond this fixture, so it is taken out again; otherwise later
  // tests would open their scene with it.
  ~PersonalizationStageTest() override { ILookStageSeam::Install(nullptr); }
};

TEST_F(PersonalizationStageTest, EachViewHasItsPoseAndPartsAndAChoiceReDressesOnlyItsPart) {
  ASSERT_NO_FATAL_FAILURE(OpenScene());
  LookStage* stage = scene->stage.Get();
  ASSERT_NE(stage, nullptr);
  ASSERT_EQ(scene->cameras.size(), 7u);
  struct Case {
    CCT view;
    bool interior, apparatus;
  };
  // The cameras are indexed by the view's enum value, so both have to keep the same order. Each
  // round checks all seven: the chosen one has priority 10 and the rest 0, which also proves that
  // the previous view was lowered again.
  for (const Case& c : {Case{CCT::Outside, false, false}, Case{CCT::Inside, true, false}, Case{CCT::Pathway, false, false},
                        Case{CCT::InsideLeft, true, false}, Case{CCT::InsideRight, true, false}, Case{CCT::ZeraCenter, false, true},
                        Case{CCT::Map, false, false}}) {
    Looks().cameraType.Set(c.view);
    Frame();
    const auto index = static_cast<size_t>(c.view);
    for (size_t i = 0; i < scene->cameras.size(); ++i)
      EXPECT_EQ(scene->cameras[i].Get()->priority(), i == index ? 10 : 0) << index << ": camera " << i;
    EXPECT_EQ(scene->cameras[index].Get(), stage->views()[index].Get()) << index << ": the stage's own pose";
    EXPECT_EQ(stage->IsPartShown(LookStagePart::Interior), c.interior) << index;
    EXPECT_EQ(stage->IsPartShown(LookStagePart::Gallows), c.apparatus) << index;
  }

  // The counts are taken as a baseline because the views above have already dressed the stage;
  // only the difference matters.
  const int character = stage->DressCount(LookStagePart::Character), interior = stage->DressCount(LookStagePart::Interior);
  PlayerCustomizationSelections s = Looks().myCustomizationSelections.Get();
  // Adding one makes sure the floor differs from the current one, whatever that is, while every
  // other field keeps its value.
  s.floorSelection += 1;
  Looks().myCustomizationSelections.Set(s);
  Frame();
  // Exactly one more dressing is expected: none would leave the old floor standing, and two would
  // mean the work was done twice for one choice.
  EXPECT_EQ(stage->DressCount(LookStagePart::Interior), interior + 1);
  EXPECT_EQ(stage->DressCount(LookStagePart::Character), character) << "the character stays as it is";
}

}  // namespace
