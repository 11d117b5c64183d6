// The personalization scene in the client as the program runs it, against the home test
// server: the player opens it from the home scene, picks a skin and a house, closes it, and the
// home server has the look; a new start of the client signs in again, its account record and
// selections carry that look and the home scene's set shows it.

#include <gtest/gtest.h>

#include "apps/client/ClientApp.h"
#include "client/game/GameServices.h"
#include "client/home/home/HomeSceneController.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Homewise.h"
#include "client/shell/LocalConfig.h"
#include "client/shell/Service.h"
#include "client/shell/account/HomeUserService.h"
#include "client/shop/personalize/CustomizationSceneController.h"
#include "client/shop/personalize/DecorationsPanel.h"
#include "client/world/cast/CharacterModel.h"
#include "client/world/houses/Houses.h"
#include "foundation/settings/Storage.h"
#include "tests/e2e/InProcessFixture.h"

namespace {

using namespace Personalization;
using DT = DecorationType;
using Category = DecorationsPanel::PersonalizationCategoryType;

class PersonalizationSceneServerTest : public e2e::InProcessFixture {
 protected:
  HomeSceneController* WaitForHome() {
    HomeSceneController* home = nullptr;
    Pump([&] {
      home = platform::Object::FindObjectOfType<HomeSceneController>(false);
      return Homewise::IsHomeScene() && home && home->started();
    });
    return home;
  }
  static DecorationSelectionItem* Row(const DecorationsPanel& panel, int32_t id) {
    for (const auto& row : panel.optionsList())
      if (row.Get() && row.Get()->decorationID() == id) return row.Get();
    return nullptr;
  }
  // The client ends and starts again with the same configuration: it signs in anew.
  void RestartClient() {
    app->Shutdown();
    app.reset();
    GameServices::ResetForTests();
    Service::ResetForTests();
    Utils::Storage::Close();
    lines.clear();
    clientapp::ClientSettings settings = clientapp::ClientSettings::Read(LocalConfig::Load(getenv("ZIRE_CLIENT_CONFIG")));
    settings.headless = true;
    app = std::make_unique<clientapp::ClientApp>(settings, [this](const std::string& line) { lines.push_back(line); });
    ASSERT_TRUE(app->Start());
  }
};

TEST_F(PersonalizationSceneServerTest, APickedSkinAndHouseAreTheAccountsLookAtTheNextSignIn) {
  home.wardrobe = true;  // characters 2 to 4 with their skins, house 1
  ASSERT_NO_FATAL_FAILURE(StartServersAndClient(QuickGameOptions()));
  ASSERT_TRUE(WaitForLine("login: completed")) << Dump();
  HomeSceneController* homeScene = WaitForHome();
  ASSERT_NE(homeScene, nullptr) << Dump();
  homeScene->HandleClickCustomization();
  DecorationsPanel* panel = nullptr;
  CustomizationSceneController* scene = nullptr;
  ASSERT_TRUE(Pump([&] {
    panel = platform::Object::FindObjectOfType<DecorationsPanel>(false);
    scene = platform::Object::FindObjectOfType<CustomizationSceneController>(false);
    return panel && scene && !panel->optionsList().empty();
  })) << Dump();

  // Character 3 in its own skin (2), then house 1.
  DecorationSelectionItem* character = Row(*panel, 2);
  ASSERT_NE(character, nullptr);
  character->Button()->ForceButtonClick();
  panel->ShowCategories(Category::EXTERIOR);
  DecorationSelectionItem* house = Row(*panel, 1);
  ASSERT_NE(house, nullptr);
  house->Button()->ForceButtonClick();
  scene->OnClose();
  ASSERT_TRUE(homeServer->WaitForReceived(Home::OutgoingMessageType::CustomizationSettingsMessage));
  ASSERT_NE(WaitForHome(), nullptr) << "the close goes home";

  ASSERT_NO_FATAL_FAILURE(RestartClient());
  ASSERT_TRUE(WaitForLine("login: completed")) << Dump();
  ASSERT_TRUE(Pump([] { return Homewise::AreServicesInitialized(); }));
  const Home::Data::UserInformation& account = Service::Home().UserService().UserInfo();
  EXPECT_EQ(account.CharacterSelection, 3);
  EXPECT_EQ(account.CharacterSkinSelection, 2);
  EXPECT_EQ(account.HouseSelection, 1);
  EXPECT_EQ(Homewise::GetMyCustomizationSelections().skinId, 2);
  EXPECT_EQ(Homewise::GetMyCustomizationSelections().houseId, 1);

  ASSERT_NE(WaitForHome(), nullptr) << Dump();
  const LookStage* set = nullptr;
  ASSERT_TRUE(Pump([&] {
    const auto* corner = platform::Object::FindObjectOfType<HomeScenePersonalizations>(false);
    set = corner ? corner->stage.Get() : nullptr;
    return set && set->Model(LookStagePart::Character) && set->Model(LookStagePart::House);
  })) << "the home scene's set shows the character and the house";
  const auto* skin = set->Model(LookStagePart::Character)->GetComponent<CharacterModel>();
  ASSERT_NE(skin, nullptr);
  EXPECT_EQ(skin->skinId, 2) << "the home scene shows the chosen skin";
  const auto* shownHouse = set->Model(LookStagePart::House)->GetComponent<House>();
  ASSERT_NE(shownHouse, nullptr);
  EXPECT_EQ(shownHouse->houseId, 1) << "the home scene shows the chosen house";
}

}  // namespace
