// The shop's 3D preview: which fields of the player's own look an item of each category sets
// and which camera frames it, a pack's preview items, and the controller in the shop scene
// following the selected item (the changes of a frame rebuilt once, on the next frame) with the
// camera of its kind; on the real look stage the set wears the item and shows the interior or
// the apparatus only in their views.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "client/cinematics/LookStageSet.h"
#include "client/game/GameServices.h"
#include "client/shop/store/Shop3dSceneController.h"
#include "client/shop/store/ShopPreviewRules.h"
#include "client/world/WorldInstall.h"
#include "client/world/cast/CharacterModel.h"
#include "client/world/houses/Houses.h"
#include "platform/core/GameObject.h"
#include "tests/client/shop/ShopSceneFixture.h"
#include "tests/support/PlaceholderCast.h"

namespace {

using shoptest::IC;
using Camera = HxmShopState::CameraChoice;
using ShopPreviewRules::ShownFor;

// Everything but the category and id keeps its default; tests that need a PackInfoId or a
// SimpleModelId set it afterwards.
CommonItemData Item(IC category, int32_t id) {
  CommonItemData d;
  d.Category = category;
  d.id = id;
  return d;
}

// ShownFor takes the account's look as its base and returns a changed copy together with the
// camera, so this test needs neither a scene nor a catalogue of packs.
TEST(ShopPreviewRules, EachCategorySetsItsFieldsOverTheAccountsLookAndPicksItsCamera) {
  PlayerCustomizationSelections mine;
  mine.characterId = mine.skinId = 1;
  mine.houseId = 1;
  mine.mapId = 1;
  struct Case {
    IC category;
    Camera camera;
    // Pointers to members let one loop check different fields. Null means that the category leaves
    // that part of the look alone, as scrolls and potions do.
    int32_t PlayerCustomizationSelections::*field;
    int32_t PlayerCustomizationSelections::*alsoField;
  };
  using S = PlayerCustomizationSelections;
  // Some categories write two fields: a character also sets the skin, a skin also sets the
  // character, and a lawn decoration fills both of its places. A pet, in contrast, changes one
  // field and is still framed by the character's camera.
  const Case cases[] = {
      {IC::Character, Camera::Character, &S::characterId, &S::skinId},
      {IC::CharacterSkin, Camera::Character, &S::skinId, &S::characterId},
      {IC::Pet, Camera::Character, &S::petId, nullptr},
      {IC::LawnDecoration, Camera::Pathway, &S::lawnDecorationA, &S::lawnDecorationB},
      {IC::Pathway, Camera::Pathway, &S::pathwaySelection, nullptr},
      {IC::Wallpaper, Camera::Inside, &S::wallSelection, nullptr},
      {IC::Flooring, Camera::Inside, &S::floorSelection, nullptr},
      {IC::Trim, Camera::Inside, &S::trimSelection, nullptr},
      {IC::WallDecoration, Camera::Wall, &S::wallDecorationA, nullptr},
      {IC::FloorDecoration, Camera::Inside, &S::floorDecoration, nullptr},
      {IC::CornerDecoration, Camera::Corner, &S::cornerA, nullptr},
      {IC::House, Camera::Character, &S::houseId, nullptr},
      {IC::DeathAnimation, Camera::ZeraCenter, &S::deathAnimation, nullptr},
      {IC::Map, Camera::Map, &S::mapId, nullptr},
      {IC::AccountItem, Camera::Pathway, nullptr, nullptr},
      {IC::Scroll, Camera::Character, nullptr, nullptr},
      {IC::Potion, Camera::Character, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.category));
    // The id 7 differs from each value set in `mine`, so a field that was not overwritten cannot
    // pass by chance.
    const CommonItemData item = Item(c.category, 7);
    const ShopPreviewRules::Shown shown = ShownFor(&item, mine, nullptr);
    EXPECT_EQ(shown.camera, c.camera);
    // Starting from a full copy of the account's look makes the comparison strict: a missing
    // change fails, and so does an extra field that was touched.
    S expected = mine;
    if (c.field) expected.*c.field = 7;
    if (c.alsoField) expected.*c.alsoField = 7;
    EXPECT_EQ(shown.selections, expected) << "only the item's own fields change";
  }
  // With no item selected the look comes back unchanged under the character's camera.
  const ShopPreviewRules::Shown none = ShownFor(nullptr, mine, nullptr);
  EXPECT_EQ(none.camera, Camera::Character);
  EXPECT_EQ(none.selections, mine);
}

TEST(ShopPreviewRules, APackShowsItsPreviewItemsAndAMissingPackTheAccountsLook) {
  PlayerCustomizationSelections mine;
  mine.houseId = 1;
  CatalogOfPacks packs;
  PackCatalogEntry pack;
  pack.CatalogEntryId = 4;
  // The items are applied in order over the same look. Pet 3 is written first and then replaced by
  // pet 5, while the scroll has no field to set.
  pack.PreviewItems = {{IC::CharacterSkin, 101}, {IC::House, 2}, {IC::Pet, 3}, {IC::Pet, 5}, {IC::Scroll, 9}, {IC::AccountItem, 1}};
  packs.Packs.push_back(pack);
  CommonItemData item = Item(IC::Pack, 9);
  // The pack is found by PackInfoId matching CatalogEntryId, 4 and 4 here; the item's own id of 9
  // plays no part in the search.
  item.PackInfoId = 4;
  std::string warning;
  // The warning is an optional out parameter, left out in the test above. It stays empty when the
  // pack is found, so the same string can serve the second call.
  const ShopPreviewRules::Shown shown = ShownFor(&item, mine, &packs, &warning);
  EXPECT_EQ(shown.camera, Camera::Pathway);
  EXPECT_EQ(shown.selections.skinId, 101);
  EXPECT_EQ(shown.selections.houseId, 2);
  EXPECT_EQ(shown.selections.petId, 5) << "a later item of a kind wins";
  EXPECT_TRUE(warning.empty());

  // No entry has the id 40. The preview then falls back to the account's look and reports the id
  // that was searched for.
  item.PackInfoId = 40;
  const ShopPreviewRules::Shown missing = ShownFor(&item, mine, &packs, &warning);
  EXPECT_EQ(missing.selections, mine);
  EXPECT_EQ(warning, "Not a pack for PackInfoId 40");
}

struct Shop3dPreviewTest : shoptest::ShopSceneFixture {};

// The controller does not rebuild inside Set: it takes up the selection on the next frame, so each
// check of the shown look has to follow a Frame().
TEST_F(Shop3dPreviewTest, TheSetFollowsTheSelectedItemOnTheNextFrameWithTheCameraOfItsKind) {
  PlayerCustomizationSelections mine;
  // The house and wall are left at 0 on purpose: later checks read 0 as "not taken from any item".
  mine.characterId = mine.skinId = 1;
  User().PlayerCustomizations.Set(mine);
  Open();
  Shop3dSceneController* set = shop->shop3dScene.Get();
  ASSERT_NE(set, nullptr);
  // Nothing selected: the account's own look under the character's camera.
  State().selectedItem.Set(nullptr);
  Frame();
  EXPECT_EQ(State().cameraChoice.Get(), Camera::Character);
  EXPECT_EQ(set->shownSelections().skinId, 1);

  auto wallpaper = std::make_shared<CommonItemData>(Item(IC::Wallpaper, 1));
  auto house = std::make_shared<CommonItemData>(Item(IC::House, 1));
  State().selectedItem.Set(house);
  // Two picks before one frame: the wallpaper replaces the house, and the rebuild sees the last
  // selection alone.
  State().selectedItem.Set(wallpaper);
  EXPECT_EQ(set->shownSelections().houseId, 0) << "nothing before the next frame";
  EXPECT_EQ(set->shownSelections().wallSelection, 0);
  Frame();
  EXPECT_EQ(State().cameraChoice.Get(), Camera::Inside);
  EXPECT_EQ(set->shownSelections().wallSelection, 1);
  EXPECT_EQ(set->shownSelections().houseId, 0) << "the earlier pick of the frame is gone";
  EXPECT_EQ(set->shownSelections().skinId, 1) << "the character stays the account's";
  // The set keeps one list of cameras for each kind of device, and the checks must read the list
  // in use.
  const auto& cameras = set->usesMobileCameras() ? set->mobileCameraList : set->cameraList;
  ASSERT_EQ(cameras.size(), 7u);
  // The list is indexed by camera choice, and index 2 is the Inside view. Its priority of 10
  // against 0 elsewhere is what selects it, so the previous camera has to be put back to 0.
  for (size_t i = 0; i < cameras.size(); ++i) EXPECT_EQ(cameras[i].Get()->priority(), i == 2 ? 10 : 0) << i;

  // Going back to the house must clear the wallpaper. If a pick were laid over the previous one,
  // wallSelection would still be 1 here.
  State().selectedItem.Set(house);
  Frame();
  EXPECT_EQ(State().cameraChoice.Get(), Camera::Character);
  EXPECT_EQ(set->shownSelections().houseId, 1);
  EXPECT_EQ(set->shownSelections().wallSelection, 0) << "each pick starts from the account's look";
}

// The real stage: world templates, a cast with the account's skin and the item's.
struct Shop3dStageTest : Shop3dPreviewTest {
  // The stage and the house template live outside the fixture and outlast a test, so whatever is
  // replaced here has to be put back by the destructor.
  Shop3dStageTest() {
    RegisterWorldTemplates();
    InstallLookStage();
    // HouseTemplate() hands out a reference to the shared function, so the old value must be saved
    // before the next line overwrites it.
    savedHouseTemplate = HouseSpotSlot::HouseTemplate();
    HouseSpotSlot::HouseTemplate() = [](int32_t) { return std::string(kHousePlaceholder); };
    // Skin 1 is the account's and 101 the selected item's; both must exist in the cast for a model
    // to be built.
    testsupport::UsePlaceholderCast({1, 101});
  }
  // This body runs before the base fixture is torn down. Left installed, the stage and the
  // placeholder houses would reach tests that expect neither.
  ~Shop3dStageTest() override {
    ILookStageSeam::Install(nullptr);
    HouseSpotSlot::HouseTemplate() = savedHouseTemplate;
  }
  // Returns -1 when the stage has no character, or a model without the component, so a missing
  // figure fails the comparison instead of crashing the test.
  static int32_t Skin(const LookStage& stage) {
    const platform::GameObject* model = stage.Model(LookStagePart::Character);
    const CharacterModel* character = model ? model->GetComponent<CharacterModel>() : nullptr;
    return character ? character->skinId : -1;
  }
  std::function<std::string(int32_t)> savedHouseTemplate;
};

TEST_F(Shop3dStageTest, TheSetWearsTheSelectedItemAndShowsTheInteriorOrTheApparatusInTheirViews) {
  PlayerCustomizationSelections mine;
  mine.characterId = mine.skinId = 1;
  mine.houseId = 1;
  User().PlayerCustomizations.Set(mine);
  Open();
  Shop3dSceneController* set = shop->shop3dScene.Get();
  ASSERT_NE(set, nullptr);
  LookStage* stage = set->stage.Get();
  ASSERT_NE(stage, nullptr);
  ASSERT_EQ(set->cameraList.size(), 7u);
  // Both sides are compared as pointers: the set must use the very cameras of the stage, not
  // copies with the same pose.
  EXPECT_EQ(set->cameraList[0].Get(), stage->views()[0].Get()) << "the choices' cameras are the stage's poses";

  struct Case {
    IC category;
    int32_t id;
    Camera camera;
    bool interior, apparatus;
    int32_t skin;
  };
  // The order is part of the test. The wallpaper after skin 101 shows that the character returns
  // to skin 1, and the house at the end shows that both the interior and the apparatus are hidden
  // again after views that used them.
  const Case cases[] = {
      {IC::CharacterSkin, 101, Camera::Character, false, false, 101},
      {IC::Wallpaper, 1, Camera::Inside, true, false, 1},
      {IC::CornerDecoration, 2, Camera::Corner, true, false, 1},
      {IC::DeathAnimation, 1, Camera::ZeraCenter, false, true, 1},
      {IC::House, 1, Camera::Character, false, false, 1},
  };
  for (const Case& c : cases) {
    State().selectedItem.Set(std::make_shared<CommonItemData>(Item(c.category, c.id)));
    Frame();
    const std::string name = platform::EnumToString(c.category);
    EXPECT_EQ(State().cameraChoice.Get(), c.camera) << name;
    EXPECT_EQ(stage->IsPartShown(LookStagePart::Interior), c.interior) << name;
    EXPECT_EQ(stage->IsPartShown(LookStagePart::Gallows), c.apparatus) << name;
    EXPECT_EQ(Skin(*stage), c.skin) << name << ": the character on the account's look or the item's skin";
    EXPECT_TRUE(stage->IsPartShown(LookStagePart::Character)) << name;
  }

  // An item with a simple model puts it on the stand; one the cast lacks leaves the stand empty
  // and says so.
  EXPECT_FALSE(stage->IsPartShown(LookStagePart::SimpleModel)) << "no stand without a simple model";
  auto simple = std::make_shared<CommonItemData>(Item(IC::AccountItem, 3));
  // The test cast has no simple model 77, so this selection takes the path of a model that cannot
  // be found.
  simple->SimpleModelId = 77;
  State().selectedItem.Set(simple);
  Frame();
  // The requested id is kept even though no model came of it. Likewise the part counts as shown
  // while Model() is null, so code using the stand must check the model separately.
  EXPECT_EQ(set->shownSimpleCharacter(), 77);
  EXPECT_TRUE(stage->IsPartShown(LookStagePart::SimpleModel));
  EXPECT_EQ(stage->Model(LookStagePart::SimpleModel), nullptr);
  // The count is exact: one selection gives one line, so a lookup repeated within the rebuild
  // would fail here.
  EXPECT_EQ(EngineLogCount("Look stage: no simple model 77"), 1u);
}

}  // namespace
