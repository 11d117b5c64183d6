// The house looks of our shipped catalog: every house id builds its own exterior, in a shape of
// its own that fits its slot beside the figures, and a slot whose owner chose an id without a
// built house stands the catalog's first house with a warning instead of an empty plot.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "client/shell/catalogs/DecorationService.h"
#include "client/ui/AnimatorControllerBuilder.h"
#include "client/world/cast/FigureSize.h"
#include "client/world/houses/Houses.h"
#include "platform/core/Templates.h"
#include "platform/core/Transform.h"
#include "platform/render/WorldRenderers.h"
#include "tests/client/world/DecorationFixture.h"

namespace {

using platform::GameObject;
using platform::Vector3;

class HouseLooksTest : public worldtest::DecorationFixture {
 protected:
  DecorationService& Decorations() { return Service::Home().Decorations(); }
  std::vector<int32_t> ShippedHouseIds() {
    std::vector<int32_t> ids;
    if (const DecorationService::SortedAssets* houses = Decorations().GetAllDecorationAssetsByType(DecorationType::House))
      for (const auto& [id, asset] : *houses) ids.push_back(id);
    return ids;
  }
  // The decoration service on `catalog` instead of the shipped one.
  void LoadCatalog(const nlohmann::json& catalog) {
    content.AddCatalog("CatalogOfDecorationsFlatpacked", catalog);
    Decorations().Preload();
    env.engine.StepFrames(6);
    Decorations().Init();
    env.engine.StepFrames(4);
  }
  int Warnings(const std::string& part) const {
    int n = 0;
    for (const auto& l : logs.lines) n += l.text.find(part) != std::string::npos ? 1 : 0;
    return n;
  }
};

TEST_F(HouseLooksTest, EveryHouseOfTheCatalogBuildsItsOwnShapeThatFitsItsPlot) {
  const std::vector<int32_t> ids = ShippedHouseIds();
  ASSERT_GE(ids.size(), 4u) << "a cottage, a tower, a townhouse and a porch house at least";
  std::set<std::string> templates;
  std::vector<Vector3> sizes;
  for (const int32_t id : ids) {
    SCOPED_TRACE("house " + std::to_string(id));
    const std::string key = HouseSpotSlot::HouseTemplate()(id);
    const std::optional<PropDecoration> decoration = Decorations().GetPropDecorationByType(DecorationType::House, id);
    ASSERT_TRUE(decoration.has_value());
    EXPECT_EQ(key, decoration->prop) << "the exterior its catalog entry names";
    templates.insert(key);
    GameObject* made = platform::Templates::Instantiate(key);
    ASSERT_NE(made, nullptr);
    House* house = made->GetComponent<House>();
    ASSERT_NE(house, nullptr);
    ASSERT_NE(house->animator.Get(), nullptr);
    // A door that swings, windows that light, a chimney.
    for (const char* part : {"DoorHinge", "Windows", "Chimney", "Walls", "Roof"})
      EXPECT_NE(made->transform()->Find(part), nullptr) << part;
    const Vector3 size = platform::render::BoundsUnder(*made, true).size();
    EXPECT_LE(size.x, HouseSpotSlot::kPlotWidth) << "its neighbours stand a plot's width apart";
    EXPECT_LE(size.z, HouseSpotSlot::kPlotWidth);
    EXPECT_GE(size.x, FigureSize::kWidth * 2) << "a house, not a hut";
    EXPECT_LE(FigureSize::kHeight, size.y * 0.75f) << "a figure stands at most a little over half its height";
    sizes.push_back(size);
  }
  EXPECT_EQ(templates.size(), ids.size()) << "no two ids share an exterior";
  // Not the same box in other colours: no two are of one size.
  for (size_t a = 0; a < sizes.size(); ++a)
    for (size_t b = a + 1; b < sizes.size(); ++b) {
      const Vector3 d = sizes[a] - sizes[b];
      EXPECT_GT(std::max({std::abs(d.x), std::abs(d.y), std::abs(d.z)}), 0.4f) << "houses " << ids[a] << " and " << ids[b];
    }
  EXPECT_EQ(Warnings("house"), 0);
}

TEST_F(HouseLooksTest, AnIdWithoutABuiltHouseStandsNoneWithAWarningAndNoneChosenStandsTheFirst) {
  // One more entry, naming an exterior nobody builds.
  std::ifstream in(testsupport::ShippedContentRoot() / "CatalogOfDecorationsFlatpacked.json");
  nlohmann::json catalog = nlohmann::json::parse(in, nullptr, false);
  catalog["decorationDefinitions"].push_back(
      {{"templateKey", "Decorations/Props/House8"}, {"baseDecoration", {{"decorationType", "House"}, {"decorationID", 8}}}});
  content.AddCatalog("Decorations/Props/House8", nlohmann::json{{"propDecoration", {{"prop", "Houses/NotBuilt"}}}});
  LoadCatalog(catalog);
  const std::vector<int32_t> ids = ShippedHouseIds();
  ASSERT_FALSE(ids.empty());
  const std::string first = HouseSpotSlot::HouseTemplate()(ids.front());
  ASSERT_FALSE(first.empty());

  struct Case {
    int32_t id;
    bool first;           // the catalog's first house; else none
    const char* warning;  // none: silent
  };
  const Case cases[] = {
      {0, true, nullptr},  // chose none: the first house
      {99, false, nullptr},
      {-4, false, nullptr},
      {8, false, "House 8 names the exterior \"Houses/NotBuilt\", which is not built."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    logs.lines.clear();
    EXPECT_EQ(HouseSpotSlot::HouseTemplate()(c.id), c.first ? first : std::string());
    if (c.warning) {
      EXPECT_TRUE(testsupport::HasLine(logs, c.warning));
    } else {
      EXPECT_EQ(Warnings("house"), 0);
    }
  }

  // A slot whose owner chose an unknown house says so and stands none: its empty plot and its
  // base are left as they are.
  GameObject& slotObject = GameObject::Create("HouseSpot0");
  auto* slot = slotObject.AddComponent<HouseSpotSlot>();
  slot->houseBaseAnimator = AnimatorControllerBuilder("Base").Int("State", 1).AddTo(slotObject);
  slot->emptySlotCollision = &GameObject::Create("EmptySlot", *slotObject.transform());
  logs.lines.clear();
  slot->SetHouseIsSpawned(99);
  EXPECT_FALSE(slot->HasHouse());
  EXPECT_TRUE(testsupport::HasLine(logs, "Failed to find house with id 99."));
  EXPECT_TRUE(slot->emptySlotCollision->activeSelf());

  // With no house in the catalog at all there is none to stand in: the slot stays empty, as a
  // slot with a missing house does.
  nlohmann::json& entries = catalog["decorationDefinitions"];
  for (auto it = entries.begin(); it != entries.end();)
    it = (*it)["baseDecoration"]["decorationType"] == "House" ? entries.erase(it) : it + 1;
  LoadCatalog(catalog);
  EXPECT_EQ(HouseSpotSlot::HouseTemplate()(1), "");
  EXPECT_EQ(HouseSpotSlot::HouseTemplate()(0), "");
}

}  // namespace
