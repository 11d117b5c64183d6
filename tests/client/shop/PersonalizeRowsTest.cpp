// The personalization rows and the skin popup: what a row shows for each kind of option and how
// its button is left, the popup's rows (the owned skins of the current character in the cast's
// order, the current one marked), its answer and its closing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/game/CastService.h"
#include "client/game/GameServices.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"
#include "client/shell/account/HomeUserService.h"
#include "client/shell/catalogs/HomeCustomizationService.h"
#include "client/shop/personalize/DecorationSelectionItem.h"
#include "client/shop/personalize/SkinSelectionPopup.h"
#include "client/ui/TemplateParts.h"
#include "platform/core/GameObject.h"
#include "tests/support/ScreenFixture.h"

namespace {

using namespace Personalization;
using IC = ItemTypeCategory;
using DT = Game::Decorations::DecorationType;

struct PersonalizeRowsTest : testsupport::ScreenFixture {
  PersonalizeRowsTest() {
    RegisterSkinSelectionPopupTemplates();
    root = &platform::GameObject::Create("Canvas");
    // Character 1 has its base skin 1 and skins 11 and 12; character 2 its base skin 2.
    CastOfCharactersFlatpacked cast;
    cast.characterAssets.push_back({"", "", "", "", 1, 11, false, "", 0});
    cast.characterAssets.push_back({"", "", "", "", 1, 1, true, "", 0});
    cast.characterAssets.push_back({"", "", "", "", 2, 2, true, "", 0});
    cast.characterAssets.push_back({"", "", "", "", 1, 12, false, "", 0});
    GameServices::Instance().Cast().SetCatalog(cast);
    GameServices::Instance().Cast().Init();
  }
  ~PersonalizeRowsTest() override { platform::Object::Destroy(root); }

  UserInventory& Inventory() { return Service::Home().UserService().Inventory(); }
  void Select(int32_t character, int32_t skin) {
    PlayerCustomizationSelections& mine = Service::Home().Customizations().myCustomizationSelections.MutableQuietly();
    mine.characterId = character;
    mine.skinId = skin;
  }
  // A row as a template would make it: the button on the picture's parent.
  DecorationSelectionItem* MakeRow() {
    platform::GameObject& object = TemplateParts::Child(*root, "Row", {0, 0}, {300, 80});
    auto* row = object.AddComponent<DecorationSelectionItem>();
    platform::GameObject& holder = TemplateParts::Child(object, "Holder", {0, 0}, {64, 64});
    holder.AddComponent<platform::Image>();
    holder.AddComponent<FWK_Button>();
    row->image = TemplateParts::Child(holder, "Picture", {0, 0}, {64, 64}).AddComponent<platform::Image>();
    row->selectionImage = TemplateParts::Child(object, "Mark", {0, 0}, {8, 8}).AddComponent<platform::Image>();
    row->quantityObj = &TemplateParts::Child(object, "Count", {0, 0}, {60, 30});
    row->quantityText = TemplateParts::Label(*row->quantityObj.Get(), "Text", {0, 0}, {60, 30});
    row->nameText = TemplateParts::Label(object, "Name", {0, 0}, {200, 30});
    row->skinAvailableObj = &TemplateParts::Child(object, "Skins", {0, 0}, {8, 8});
    return row;
  }
  std::vector<int32_t> PopupSkins(const SkinSelectionPopup& popup, std::vector<int32_t>* marked = nullptr) {
    std::vector<int32_t> skins;
    for (const auto& row : popup.skinSelectionItems()) {
      skins.push_back(row.Get()->decorationID);
      if (marked && row.Get()->IsSelected()) marked->push_back(row.Get()->decorationID);
    }
    return skins;
  }

  platform::GameObject* root = nullptr;
};

TEST_F(PersonalizeRowsTest, ARowShowsTheOwnedCountOnlyForScrollSlotsAndInitLeavesItPressable) {
  Inventory().SetAmount(IC::Scroll, 3, 3);
  struct Case {
    const char* what;
    DT type;
    int32_t id;
    bool skins;
    bool countShown;
    const char* count;
  };
  const Case cases[] = {
      {"a scroll owned three times", DT::IncreaseScroll2, 3, false, true, "x3"},
      {"the empty scroll in a decrease slot", DT::DecreaseScroll5, 0, false, true, "x0"},
      {"a trinket role", DT::Trinket, 3, false, false, ""},
      {"a house", DT::House, 1, false, false, ""},
      {"a character with other skins", DT::Character, 1, true, false, ""},
  };
  DecorationSelectionItem* row = MakeRow();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    row->SetSelected(true);
    row->DisableSelection();
    row->Init("Scrolls/Blessed1.png", c.type, 4, c.id, "Name", c.skins, c.type == DT::Trinket ? 9 : 0);
    EXPECT_TRUE(row->Button()->interactable());
    EXPECT_FALSE(row->IsSelected());
    EXPECT_EQ(row->quantityObj.Get()->activeSelf(), c.countShown);
    if (c.countShown) {
      EXPECT_EQ(row->quantityText.Get()->text(), c.count);
    }
    EXPECT_EQ(row->skinAvailableObj.Get()->activeSelf(), c.skins);
    EXPECT_EQ(row->nameText.Get()->text(), "Name");
    EXPECT_EQ(row->decorationType, c.type);
    EXPECT_EQ(row->selectionIndex(), 4);
    EXPECT_EQ(row->decorationID(), c.id);
    EXPECT_EQ(row->roleID(), c.type == DT::Trinket ? 9 : 0);
    EXPECT_TRUE(row->image.Get()->gameObject()->activeSelf());
  }
  // No picture: the row shows none rather than a placeholder.
  row->OverrideImage("");
  EXPECT_FALSE(row->image.Get()->gameObject()->activeSelf());
}

TEST_F(PersonalizeRowsTest, ThePopupListsTheOwnedSkinsOfTheCurrentCharacterAndHandsThePickBack) {
  SkinSelectionPopup* popup = BuildSkinSelectionPopup(*root);
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(popup->IsOpen());
  Inventory().SetAmount(IC::CharacterSkin, 11, 1);
  Inventory().SetAmount(IC::CharacterSkin, 12, 1);
  Select(1, 12);
  std::vector<std::pair<int32_t, int32_t>> picks;
  const auto handler = [&](int32_t skin, int32_t character) { picks.emplace_back(skin, character); };

  // The base skin is not owned as a skin item, so it is not offered; twice open is one list.
  popup->ShowSkinsForCharacter(1, handler);
  popup->ShowSkinsForCharacter(1, handler);
  ASSERT_TRUE(popup->IsOpen());
  std::vector<int32_t> marked;
  EXPECT_EQ(PopupSkins(*popup, &marked), (std::vector<int32_t>{11, 12}));
  EXPECT_EQ(marked, std::vector<int32_t>{12});
  EXPECT_EQ(popup->skinSelectionItems()[0].Get()->skinText.Get()->text(), "SKIN_11");

  // Closing without a pick calls nothing.
  popup->OnClose();
  EXPECT_FALSE(popup->IsOpen());
  EXPECT_TRUE(picks.empty());

  // The owned base skin joins in the cast's order; a current skin of another character marks none.
  Inventory().SetAmount(IC::CharacterSkin, 1, 1);
  Select(1, 2);
  popup->ShowSkinsForCharacter(1, handler);
  marked.clear();
  EXPECT_EQ(PopupSkins(*popup, &marked), (std::vector<int32_t>{11, 1, 12}));
  EXPECT_TRUE(marked.empty());
  popup->skinSelectionItems()[1].Get()->Button()->ForceButtonClick();
  EXPECT_EQ(picks, (std::vector<std::pair<int32_t, int32_t>>{{1, 1}}));
  EXPECT_FALSE(popup->IsOpen());
}

}  // namespace
