// The lobby wardrobe built from its template in a running lobby: opening and closing by the
// interface triggers on both layouts and on a game-information update, the offered characters
// with the ones other seats hold greyed and the local one marked from the observations, and the
// bytes of what a character, pet, scroll and trinket choice sends.

#include <gtest/gtest.h>

#include "client/game/CastService.h"
#include "client/game/GameInterfaceService.h"
#include "client/game/GameModelWrites.h"
#include "client/game/GameObservations.h"
#include "client/game/GameServices.h"
#include "client/game/GameSimulation.h"
#include "client/shell/HomeApplicationService.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"
#include "client/shell/account/HomeUserService.h"
#include "client/shell/catalogs/HomeCustomizationService.h"
#include "client/shop/personalize/SkinSelectionPopup.h"
#include "client/shop/wardrobe/CustomizationPanel.h"
#include "client/ui/Tooltips.h"
#include "platform/core/GameObject.h"
#include "tests/support/Bytes.h"
#include "tests/support/ScreenFixture.h"

namespace {

using namespace Game::Interface::Customization;
using IC = ItemTypeCategory;
using T = InterfaceTrigger;

std::string BodyHex(const testsupport::GameMessageRecorder::Sent& sent) {
  const ByteArray body(sent.bytes.begin() + GameMessage::HeaderByteCount, sent.bytes.end() - GameMessage::FooterByteCount);
  return testsupport::ToHex(body);
}

struct CustomizationPanelTest : testsupport::ScreenFixture {
  CustomizationPanelTest() {
    HomeServices& home = Service::Home();
    home.ApplicationService().SetIsServiceInitializationComplete(true);
    StartGame();
    SetGamePhase(GamePhase::LOBBY);
    // Characters 1 to 3, each with its own skin of the same id; skin 101 is character 1's other skin.
    CastOfCharactersFlatpacked cast;
    for (int c = 1; c <= 3; ++c) cast.characterAssets.push_back({"", "", "", "", c, c, true, "", 0});
    cast.characterAssets.push_back({"", "", "", "", 1, 101, false, "", 0});
    cast.petAssets.push_back({"", 7, "", ""});
    GameServices::Instance().Cast().SetCatalog(cast);
    GameServices::Instance().Cast().Init();
    UserInventory& inventory = home.UserService().Inventory();
    for (int c = 1; c <= 3; ++c) inventory.SetAmount(IC::Character, c, 1);
    inventory.SetAmount(IC::Pet, 7, 1);
    home.UserService().UserInfo().TrinketRoleSelection = 17;
    home.UserService().UserInfo().IncreaseScrollEquip1 = 4;
    sim()->myPosition = 0;
    Seat(0, 101, 7);
    Seat(2, 2, 0);
    root = &platform::GameObject::Create("Canvas");
    RegisterCustomizationPanelTemplates();
    Personalization::RegisterSkinSelectionPopupTemplates();
    BuildCustomizationPanel(*root, false);
    panel = root->GetComponentInChildren<CustomizationPanel>(true);
    panel->isMobilePlatform = [this] { return phone; };
    Frames(2);
    gameMessages.Clear();
  }
  ~CustomizationPanelTest() override { platform::Object::Destroy(root); }

  void Seat(int32_t position, int32_t skin, int32_t pet) {
    auto state = std::make_shared<DiscussionPlayerState>();
    state->position = position;
    state->valid = true;
    store().discussionPlayers[static_cast<size_t>(position)].Data = state;
    auto look = std::make_shared<PlayerCustomizationSelections>();
    look->playerPosition = position;
    look->skinId = skin;
    look->petId = pet;
    store().playerCustomizationSelectionsObservations[static_cast<size_t>(position)].SetData(look);
  }
  CustomizationCharacterItem* Row(int32_t skin) {
    for (const auto& r : panel->characterInstances())
      if (r.Get() && r.Get()->skinId == skin) return r.Get();
    return nullptr;
  }
  void Trigger(T t) { GameServices::Instance().Interface().OnTrigger.Raise(t); }

  platform::GameObject* root = nullptr;
  CustomizationPanel* panel = nullptr;
  bool phone = false;
};

TEST_F(CustomizationPanelTest, TriggersOpenAndCloseItByLayoutAndAGameInfoUpdateClosesIt) {
  struct Case {
    bool phone;
    T other;
    bool closes;
  };
  const Case cases[] = {{false, T::TOGGLE_CHAT_LOG, true}, {true, T::TOGGLE_CHAT_LOG, false}, {true, T::TOGGLE_FRIENDS, true}};
  for (const Case& c : cases) {
    phone = c.phone;
    ASSERT_FALSE(panel->IsOpen());
    Trigger(T::TOGGLE_WARDROBE);
    EXPECT_TRUE(panel->IsOpen());
    Trigger(c.other);
    EXPECT_EQ(panel->IsOpen(), !c.closes) << c.phone << " " << static_cast<int>(c.other);
    panel->Hide();
  }
  phone = false;
  Trigger(T::TOGGLE_WARDROBE);
  Trigger(T::TOGGLE_WARDROBE);
  EXPECT_FALSE(panel->IsOpen());
  Trigger(T::TOGGLE_WARDROBE);
  SetGamePhase(GamePhase::LOBBY);
  EXPECT_FALSE(panel->IsOpen());
}

TEST_F(CustomizationPanelTest, OwnedCharactersAreOfferedTakenOnesGreyedAndMineMarked) {
  ASSERT_EQ(panel->characterInstances().size(), 3u);
  CustomizationCharacterItem* mine = Row(1);
  CustomizationCharacterItem* taken = Row(2);
  CustomizationCharacterItem* free = Row(3);
  ASSERT_TRUE(mine && taken && free);
  EXPECT_TRUE(mine->button.Get()->selected());
  EXPECT_EQ(mine->nameText.Get()->text(), "SKIN_101");  // the skin the server reports for me
  EXPECT_FALSE(taken->button.Get()->interactable());
  EXPECT_EQ(taken->background.Get()->color(), CustomizationCharacterItem::kDisabled);
  EXPECT_TRUE(free->button.Get()->interactable());
  // The other seat moves to character 3: 2 frees up, 3 greys.
  Seat(2, 3, 0);
  EXPECT_TRUE(taken->button.Get()->interactable());
  EXPECT_FALSE(free->button.Get()->interactable());
}

TEST_F(CustomizationPanelTest, ChoicesSendTheirMessagesAndWaitForTheServer) {
  Row(3)->button.Get()->ForceButtonClick();
  ASSERT_EQ(gameMessages.sent.size(), 1u);
  EXPECT_EQ(gameMessages.sent[0].type, MessageType::PLAYER_CUSTOMIZATION);
  EXPECT_EQ(BodyHex(gameMessages.sent[0]), "03 00 07 00");  // the clicked skin, the pet the server reports
  EXPECT_FALSE(Row(3)->button.Get()->selected());
  gameMessages.Clear();
  panel->HandleClickPet(7);
  EXPECT_EQ(BodyHex(gameMessages.sent.at(0)), "65 00 07 00");  // the skin the server reports, not the click
  gameMessages.Clear();

  // The slots come from the stored account; a scroll click sends all ten.
  panel->HandleClickSlot(6);
  panel->HandleClickScroll(ScrollEquipSelection::EQUIP_DECREASE_SCROLL2, 103);
  ASSERT_EQ(gameMessages.sent.size(), 1u);
  EXPECT_EQ(gameMessages.sent[0].type, MessageType::SCROLL_EQUIP);
  EXPECT_EQ(BodyHex(gameMessages.sent[0]),
            "05 04 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
            "05 00 00 00 00 67 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00");
  EXPECT_EQ(Service::Home().UserService().UserInfo().DecreaseScrollEquip2, 0);  // untouched until the echo
  // A short echo is ignored; a full one is taken into both records.
  GameModelWrites::Of(sim()->equippedScrollIDs).ForceSet({1, 2});
  EXPECT_EQ(Service::Home().UserService().UserInfo().IncreaseScrollEquip1, 4);
  GameModelWrites::Of(sim()->equippedScrollIDs).ForceSet({4, 0, 0, 0, 0, 0, 103, 0, 0, 0});
  EXPECT_EQ(Service::Home().UserService().UserInfo().DecreaseScrollEquip2, 103);
  gameMessages.Clear();

  // Opening the trinket tab sends the stored role without a click.
  panel->OnClickTrinketTab();
  ASSERT_EQ(gameMessages.sent.size(), 1u);
  EXPECT_EQ(gameMessages.sent[0].type, MessageType::TRINKET_EQUIP);
  EXPECT_EQ(BodyHex(gameMessages.sent[0]), "11 00 00 00");
}

TEST_F(CustomizationPanelTest, ACharacterWithAnotherOwnedSkinSendsItsOwnSkinAndOffersThePopupWhosePickFollows) {
  Personalization::SkinSelectionPopup* popup = panel->skinSelectionPanel.Get();
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(popup->IsOpen()) << "closed when the wardrobe starts";
  // Only the base skin of character 3: its own skin goes, no popup.
  Row(3)->button.Get()->ForceButtonClick();
  EXPECT_FALSE(popup->IsOpen());
  EXPECT_FALSE(Row(3)->skinAvailableGO.Get()->activeSelf());
  gameMessages.Clear();

  Service::Home().UserService().Inventory().SetAmount(IC::CharacterSkin, 101, 1);
  Service::Home().UserService().Inventory().SetAmount(IC::CharacterSkin, 1, 1);
  panel->HandleClickCharacter(1);
  ASSERT_EQ(gameMessages.sent.size(), 1u);
  EXPECT_EQ(BodyHex(gameMessages.sent[0]), "01 00 07 00");  // the character's own skin at once
  ASSERT_TRUE(popup->IsOpen());
  ASSERT_EQ(popup->skinSelectionItems().size(), 2u);
  EXPECT_EQ(popup->skinSelectionItems()[0].Get()->decorationID, 1);
  EXPECT_EQ(popup->skinSelectionItems()[1].Get()->decorationID, 101);
  popup->skinSelectionItems()[1].Get()->OnClick();
  EXPECT_FALSE(popup->IsOpen());
  ASSERT_EQ(gameMessages.sent.size(), 2u);
  EXPECT_EQ(BodyHex(gameMessages.sent[1]), "65 00 07 00");  // then the picked skin
}

}  // namespace

namespace {

TEST_F(CustomizationPanelTest, ASlotsTooltipNamesTheRoleOfItsScrollOrSaysTheSlotIsLocked) {
  Service::Home().UserService().Inventory().SetAmount(IC::AccountItem, 1, 1);  // one blessed slot
  panel->HandleClickSlot(0);
  const auto key = [&](size_t slot) -> std::string {
    const CustomizationScrollItem* item = panel->scrollOptionsButtons.at(slot).Get();
    const TooltipTrigger* tooltip = item ? item->gameObject()->GetComponentInChildren<TooltipTrigger>(true) : nullptr;
    return tooltip ? tooltip->LookupKey : "no tooltip";
  };
  EXPECT_EQ(key(0).rfind("GUI_ROLENAME_", 0), 0u) << key(0);
  for (size_t slot = 1; slot < 10; ++slot) EXPECT_EQ(key(slot), "GUI_LOCKED") << "slot " << slot;
}

}  // namespace
