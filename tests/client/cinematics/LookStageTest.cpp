// The look stage behind its seam: the stand-in builds nothing and says so once; the real stage
// dresses every part of the first look, then only the parts whose fields change, and an id the
// cast or the catalogue lacks is told and shows nothing on its part.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "client/cinematics/LookStageSet.h"
#include "client/game/GameServices.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"
#include "client/shell/catalogs/DecorationService.h"
#include "client/world/WorldInstall.h"
#include "client/world/cast/CharacterModel.h"
#include "client/world/decorations/DeathAnimation.h"
#include "client/world/houses/Houses.h"
#include "platform/content/FakeContentSystem.h"
#include "platform/core/GameObject.h"
#include "platform/render/CameraRig.h"
#include "platform/ui/Camera.h"
#include "tests/support/PlaceholderCast.h"
#include "tests/support/ScreenFixture.h"
#include "tests/support/ShippedContent.h"

namespace {

using P = LookStagePart;

// Sets up a small known world for the stage tests: placeholder houses, characters and a pet, so
// that both known ids and missing ones can be asked for. The house template lookup is shared state
// reached by reference, so the constructor saves it and the destructor puts it back.
struct LookStageTest : testsupport::ScreenFixture {
  LookStageTest() {
    RegisterWorldTemplates();
    savedHouseTemplate = HouseSpotSlot::HouseTemplate();
    // Ids below 10 get the placeholder and others an empty name, so houses 1 and 2 can be built
    // while 97 cannot.
    HouseSpotSlot::HouseTemplate() = [](int32_t id) { return id < 10 ? std::string(kHousePlaceholder) : std::string(); };
    testsupport::UsePlaceholderCast({1, 2}, {1});
  }
  ~LookStageTest() override { HouseSpotSlot::HouseTemplate() = savedHouseTemplate; }

  // Gives every part a place of its own, so a test can drop one by resetting its field. The second
  // view lies at z = -300, where the interior stands.
  static LookStagePlan FullPlan() {
    LookStagePlan plan;
    plan.character = platform::Vector3{-10, 0, 0};
    plan.pet = platform::Vector3{-16, 0, 0};
    plan.house = platform::Vector3{0, 0, -4};
    plan.interior = platform::Vector3{0, 0, -300};
    plan.gallows = platform::Vector3{200, 0, 0};
    plan.simpleModel = platform::Vector3{10, 0, 0};
    plan.views = {LookStageView{}, LookStageView{{0, 0, -300}}};
    return plan;
  }
  // The starting look uses ids that the placeholder cast and houses have; fields not set here keep
  // their defaults.
  static PlayerCustomizationSelections Look() {
    PlayerCustomizationSelections s;
    s.characterId = s.skinId = 1;
    s.petId = 1;
    s.houseId = 1;
    return s;
  }
  // Returns -1 when nothing stands on the part or the model has no CharacterModel, so a missing
  // character shows up as a failed comparison and not as a crash.
  static int32_t Skin(const LookStage& stage) {
    const platform::GameObject* model = stage.Model(P::Character);
    const CharacterModel* character = model ? model->GetComponent<CharacterModel>() : nullptr;
    return character ? character->skinId : -1;
  }

  std::function<std::string(int32_t)> savedHouseTemplate;
};

TEST_F(LookStageTest, TheStandInBuildsNothingAndSaysSoOnce) {
  StandInLookStage standIn;
  platform::GameObject& parent = platform::GameObject::Create("Parent");
  EXPECT_EQ(standIn.Build(parent, FullPlan()), nullptr);
  EXPECT_EQ(standIn.Build(parent, FullPlan()), nullptr);
  // Both builds above returned null, yet the message is expected once, not once per call.
  EXPECT_EQ(EngineLogCount("Look stage: none is installed"), 1u);
  EXPECT_EQ(parent.transform()->childCount(), 0u);
  InstallLookStage();
  EXPECT_NE(ILookStageSeam::Current().Build(parent, FullPlan()), nullptr) << "the installed stage builds";
  // The current stage is global, so the one installed here is withdrawn and does not stay in place
  // for later tests.
  ILookStageSeam::Install(nullptr);
}

TEST_F(LookStageTest, EachChangeReDressesOnlyItsPartAndAnUnknownIdShowsNone) {
  platform::GameObject& parent = platform::GameObject::Create("Parent");
  LookStage* stage = LookStageSet::Build(parent, FullPlan());
  ASSERT_NE(stage, nullptr);
  ASSERT_NE(stage->camera(), nullptr);
  ASSERT_EQ(stage->views().size(), 2u);
  EXPECT_EQ(stage->views()[0]->priority(), 10) << "the first view is live";
  EXPECT_EQ(stage->views()[1]->priority(), 0);

  // The simple model is left out of the list below because a look does not dress it; it has its
  // own call, ShowSimpleModel.
  stage->Show(Look());
  for (P part : {P::Character, P::Pet, P::House, P::Interior, P::Gallows})
    EXPECT_EQ(stage->DressCount(part), 1) << static_cast<int>(part) << ": the first look dresses every part";
  EXPECT_EQ(Skin(*stage), 1);
  ASSERT_NE(stage->Model(P::Pet), nullptr);
  ASSERT_NE(stage->Model(P::House), nullptr);
  EXPECT_EQ(stage->Model(P::House)->GetComponent<House>()->houseId, 1);
  EXPECT_NE(stage->Model(P::Interior), nullptr);

  using S = PlayerCustomizationSelections;
  // One changed field and the parts that must be dressed again for it. The changes pile up on a
  // single look, so each row has to set a value that differs from the one the look holds by then.
  struct Case {
    const char* name;
    void (*change)(S&);
    // None: no part shows the field.
    std::optional<P> dressed;
    // Also dressed by the change (the apparatus holds the player's own character).
    std::optional<P> alsoDressed;
  };
  const Case cases[] = {
      {"skin", [](S& s) { s.skinId = 2; }, P::Character, P::Gallows},
      {"pet", [](S& s) { s.petId = 0; }, P::Pet, std::nullopt},
      {"house", [](S& s) { s.houseId = 2; }, P::House, std::nullopt},
      {"lawn", [](S& s) { s.lawnDecorationA = 4; }, P::House, std::nullopt},
      {"pathway", [](S& s) { s.pathwaySelection = 3; }, P::House, std::nullopt},
      {"wallpaper", [](S& s) { s.wallSelection = 2; }, P::Interior, std::nullopt},
      {"corner", [](S& s) { s.cornerB = 5; }, P::Interior, std::nullopt},
      {"death animation", [](S& s) { s.deathAnimation = 7; }, P::Gallows, std::nullopt},
      {"map", [](S& s) { s.mapId = 2; }, P::Gallows, std::nullopt},
      {"scroll", [](S& s) { s.increaseScrollEquip1 = 3; }, std::nullopt, std::nullopt},
  };
  S look = Look();
  for (const Case& c : cases) {
    int before[kLookStagePartCount];
    // The counts are taken afresh for each row because they keep growing over the stage's life;
    // only the difference tells what this change did.
    for (size_t i = 0; i < kLookStagePartCount; ++i) before[i] = stage->DressCount(static_cast<P>(i));
    c.change(look);
    stage->Show(look);
    // Showing the same look a second time must dress nothing, so the count expected below rises by
    // one, not two.
    stage->Show(look);
    for (size_t i = 0; i < kLookStagePartCount; ++i) {
      const P part = static_cast<P>(i);
      // An empty optional equals no part. For the scroll row both are empty, so every part must
      // keep its count; for the skin row Character and Gallows each gain one.
      const bool dressed = part == c.dressed || part == c.alsoDressed;
      EXPECT_EQ(stage->DressCount(part), before[i] + (dressed ? 1 : 0)) << c.name << ": part " << i;
    }
  }
  // These are the piled-up results of the rows above: skin 2, pet 0 and house 2 are still in the
  // look after the later changes.
  EXPECT_EQ(Skin(*stage), 2);
  EXPECT_EQ(stage->Model(P::Pet), nullptr) << "no pet";
  EXPECT_EQ(stage->Model(P::House)->GetComponent<House>()->houseId, 2);

  // Ids nobody knows: told, and nothing stands on the part.
  look.skinId = 99;
  // The 0 set earlier chose no pet, whereas 98 asks for one the cast lacks, which is reported.
  look.petId = 98;
  look.houseId = 97;
  stage->Show(look);
  EXPECT_EQ(stage->Model(P::Character), nullptr);
  EXPECT_EQ(stage->Model(P::Pet), nullptr);
  EXPECT_EQ(EngineLogCount("Look stage: no character of skin 99"), 1u);
  EXPECT_EQ(EngineLogCount("Look stage: no pet 98"), 1u);
  EXPECT_EQ(EngineLogCount("Failed to find house with id 97"), 1u);
  stage->ShowSimpleModel(41);
  EXPECT_EQ(stage->Model(P::SimpleModel), nullptr);
  EXPECT_EQ(EngineLogCount("Look stage: no simple model 41"), 1u);
  // A known look again puts the character back.
  look.skinId = 1;
  // Pet 98 and house 97 are still in the look, so the character has to come back even while other
  // parts stay unknown.
  stage->Show(look);
  EXPECT_EQ(Skin(*stage), 1);
}

TEST_F(LookStageTest, PartsShowAndHideByThemselves) {
  platform::GameObject& parent = platform::GameObject::Create("Parent");
  LookStagePlan plan = FullPlan();
  // An empty place takes the part out of the plan. The look shown below would otherwise dress the
  // gallows, as the full plan's first look does.
  plan.gallows.reset();
  LookStage* stage = LookStageSet::Build(parent, plan);
  stage->Show(Look());
  stage->SetPartShown(P::Interior, false);
  EXPECT_FALSE(stage->IsPartShown(P::Interior));
  // Hiding keeps the model and makes it inactive, so Model still returns it and it can be shown
  // again without another Show.
  EXPECT_FALSE(stage->Model(P::Interior)->activeInHierarchy());
  EXPECT_TRUE(stage->Model(P::Character)->activeInHierarchy()) << "the rest stays";
  stage->SetPartShown(P::Interior, true);
  EXPECT_TRUE(stage->Model(P::Interior)->activeInHierarchy());
  // A part the plan left out is never built, shown or dressed.
  stage->SetPartShown(P::Gallows, true);
  EXPECT_FALSE(stage->IsPartShown(P::Gallows));
  EXPECT_EQ(stage->DressCount(P::Gallows), 0);
  EXPECT_EQ(stage->Model(P::Gallows), nullptr);
}

// The shipped decorations, so the apparatus has its templates and the maps their defaults.
struct LookStageApparatusTest : LookStageTest {
  // The base constructor has already set the house template and cast, and the content scope below
  // is active before this body runs. Init comes after Preload and a few frames, so that the
  // preloaded content has frames in which to arrive.
  LookStageApparatusTest() {
    testsupport::AddShippedCatalogs(content);
    Service::Home().Decorations().Preload();
    Frames(6);
    Service::Home().Decorations().Init();
  }
  // Returns -1 for no apparatus, because 0 is a real id here: it is the map's default in the test
  // below.
  static int32_t Apparatus(const LookStage& stage) {
    const platform::GameObject* model = stage.Model(P::Gallows);
    const DeathAnimation* shown = model ? model->GetComponent<DeathAnimation>() : nullptr;
    return shown ? shown->decorationId : -1;
  }
  platform::content::FakeContentSystem content;
  // Declared after `content` because it refers to it: the scope is set up second and ends first,
  // while the content still exists.
  platform::content::CurrentContentScope useContent{content};
};

TEST_F(LookStageApparatusTest, TheApparatusIsTheLooksOwnOrTheMapsDefaultWithoutAFigure) {
  ASSERT_TRUE(Service::Home().HasDecorations());
  platform::GameObject& parent = platform::GameObject::Create("Parent");
  LookStagePlan plan = FullPlan();
  LookStage* own = LookStageSet::Build(parent, plan);
  // Set after `own` is built, so the two stages are planned alike except for this flag and any
  // difference under the same look comes from it.
  plan.mapDefaultApparatus = true;
  LookStage* corner = LookStageSet::Build(parent, plan);
  PlayerCustomizationSelections look = Look();
  look.deathAnimation = 1;
  own->Show(look);
  corner->Show(look);
  EXPECT_EQ(Apparatus(*own), 1) << "the look's own death animation";
  EXPECT_EQ(Apparatus(*corner), 0) << "the map's default, whatever the look chose";
  // The spot is a component on the object that the model hangs from, not on the model itself,
  // hence the step up to the parent.
  const auto* spot = corner->Model(P::Gallows)->transform()->parent()->gameObject()->GetComponent<DecorationDeathAnimationSpot>();
  ASSERT_NE(spot, nullptr);
  EXPECT_EQ(spot->character.Get(), nullptr) << "no figure on the home corner's apparatus";
  // A death animation the catalogue lacks is told and shows none.
  look.deathAnimation = 404;
  // Only `own` is shown this look. `corner` takes the map's default and is not part of this check.
  own->Show(look);
  EXPECT_EQ(own->Model(P::Gallows), nullptr);
  EXPECT_EQ(EngineLogCount("Failed to find death animation 404"), 1u);
}

}  // namespace
