// The shop drawn in a window over the client and the test servers in this process: the player
// reaches the home scene, presses its Shop button and the shop opens. Probe pixels inside the
// list's first tile and inside the information panel and its buy button show their own grounds
// (the row's grey, the panel's dark, the buy button's green), never the empty background, an
// unloaded white or the missing-picture magenta. A purchase result the server sends while the
// shop is open draws its dialog over the shop, its panel in its own ground.
#include <gtest/gtest.h>

#include <string>

#include "client/home/home/HomeSceneController.h"
#include "client/shell/ApplicationController.h"
#include "client/shell/Homewise.h"
#include "client/shell/navigation/TransitionOverlay.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"
#include "client/shell/account/HomeUserService.h"
#include "client/shop/store/HxmShop.h"
#include "client/shop/store/Shop3dSceneController.h"
#include "client/ui/DialogController.h"
#include "client/world/cast/CharacterModel.h"
#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"
#include "tests/sdl/InProcessWindowFixture.h"
#include "tests/sdl/LookProbe.h"
#include "tests/sdl/Screenshot.h"

namespace {

using platform::render::FrameImage;

struct Pixel {
  int r = 0, g = 0, b = 0;
  std::string Text() const { return std::to_string(r) + "/" + std::to_string(g) + "/" + std::to_string(b); }
};

class ShopWindowTest : public sdltest::InProcessWindowFixture {
 protected:
  // The pixel at a fraction of an object's rect (0, 0 its lower left corner).
  static Pixel At(const FrameImage& image, const platform::Component& part, float fx, float fy) {
    const auto* rect = dynamic_cast<const platform::RectTransform*>(part.transform());
    if (!rect) return {};
    const auto corners = rect->GetWorldCorners();  // lower left first, upper right third
    const int x = static_cast<int>(corners[0].x + (corners[2].x - corners[0].x) * fx);
    const int y = static_cast<int>(corners[0].y + (corners[2].y - corners[0].y) * fy);
    const uint32_t p = image.At(x, y);
    return {static_cast<int>(p & 0xff), static_cast<int>(p >> 8 & 0xff), static_cast<int>(p >> 16 & 0xff)};
  }
  // Signs in, presses the home scene's Shop button and waits until the shop shows its list,
  // with the scene change's overlay gone; null (the failure reported) when it does not.
  HxmShop* OpenShop() {
    StartServersAndClient(QuickGameOptions());
    if (HasFatalFailure()) return nullptr;
    EXPECT_TRUE(WaitForLine("login: completed")) << Dump();
    HomeSceneController* home = nullptr;
    if (!Pump([&] {
          home = platform::Object::FindObjectOfType<HomeSceneController>(false);
          return Homewise::IsHomeScene() && home && home->started();
        }))
      return nullptr;
    home->HandleClickShop();
    HxmShop* shop = nullptr;
    if (!Pump([&] {
          shop = platform::Object::FindObjectOfType<HxmShop>(false);
          return shop && shop->itemsPanel.Get() && !shop->itemsPanel.Get()->shopListItems.Get()->items().empty();
        }))
      return nullptr;
    // The shop takes the scene change's overlay down a moment after it shows; its fade goes on
    // the real clock.
    const bool settled = Pump([] {
      const ApplicationController* context = ApplicationController::ApplicationContext.Get();
      return context && context->TransitionOverlay && !context->TransitionOverlay->isActive();
    });
    return settled ? shop : nullptr;
  }
  static void ExpectDrawn(const Pixel& p, const char* what) {
    EXPECT_FALSE(p.r == 0 && p.g == 0 && p.b == 0) << what << ": the empty background";
    EXPECT_FALSE(p.r > 240 && p.g > 240 && p.b > 240) << what << ": white, a picture without its pixels";
    EXPECT_FALSE(p.r > 200 && p.g < 60 && p.b > 200) << what << ": magenta, a missing picture";
  }
};

TEST_F(ShopWindowTest, TheShopOpensFromHomeAndDrawsItsListAndTheInformationPanel) {
  if (!probe.Open()) GTEST_SKIP() << "no window with GL can be opened here";
  // Character 2, sold under its skin 1: its tile is marked as owned.
  home.ownedCharacters = {2};
  HxmShop* shop = OpenShop();
  ASSERT_NE(shop, nullptr) << Dump();
  Pump([] { return false; }, 500);
  const FrameImage frame = DrawFrame();
  ASSERT_FALSE(frame.rgba.empty());
  sdltest::KeepScreenshot(frame, "00-shop");

  const HxmShopItemButton* tile = shop->itemsPanel.Get()->shopListItems.Get()->items().front().Get();
  ASSERT_NE(tile, nullptr);
  // Below the name, beside the picture: the tile's own grey row.
  const Pixel row = At(frame, *tile, 0.35f, 0.08f);
  ExpectDrawn(row, "the first tile");
  EXPECT_LT(row.r + row.g + row.b, 3 * 128) << row.Text();

  // The owned character's tile: its portrait drawn (the face's skin tone in the middle) and
  // its owned mark in place of a price.
  const HxmShopItemButton* owned = nullptr;
  for (const auto& ref : shop->itemsPanel.Get()->shopListItems.Get()->items())
    if (ref.Get() && ref.Get()->itemData()->Category == ItemTypeCategory::Character && ref.Get()->itemData()->id == 1) owned = ref.Get();
  ASSERT_NE(owned, nullptr);
  EXPECT_TRUE(owned->alreadyOwnedPurchaseElements.Get()->activeSelf());
  EXPECT_FALSE(owned->canPurchaseElements.Get()->activeSelf());
  ASSERT_NE(owned->headhsot.Get(), nullptr);
  const Pixel face = At(frame, *owned->headhsot.Get(), 0.5f, 0.55f);
  ExpectDrawn(face, "the owned character's portrait");
  EXPECT_GT(face.r, face.b + 30) << "a face's skin tone: " << face.Text();

  HxmShopSelectedItemInfoPanel* info = shop->infoPanel.Get();
  ASSERT_NE(info, nullptr);
  const Pixel ground = At(frame, *info, 0.5f, 0.3f);
  ExpectDrawn(ground, "the information panel");
  EXPECT_LT(ground.r + ground.g + ground.b, 3 * 100) << ground.Text();
  // The buy button's corner, away from its caption, shows its green.
  const Pixel buy = At(frame, *info->buyButton.Get(), 0.08f, 0.5f);
  ExpectDrawn(buy, "the buy button");
  EXPECT_GT(buy.g, buy.r + 40) << buy.Text();
  EXPECT_GT(buy.g, buy.b + 40) << buy.Text();

  // A skin selected: the set between the list and the panel shows the player's character in
  // it, in that skin's colour.
  const int32_t own = Service::Home().UserService().PlayerCustomizations.Get().skinId;
  auto skin = std::make_shared<CommonItemData>();
  skin->Category = ItemTypeCategory::CharacterSkin;
  skin->id = own == 2 ? 1 : 2;
  shop->hxmShopState().selectedItem.Set(skin);
  Pump([] { return false; }, 800);
  const FrameImage shown = DrawFrame();
  sdltest::KeepScreenshot(shown, "00-shop-preview");
  const Shop3dSceneController* set = shop->shop3dScene.Get();
  ASSERT_NE(set, nullptr);
  ASSERT_NE(set->stage.Get(), nullptr) << "the client installs the look stage";
  EXPECT_EQ(set->shownSelections().skinId, skin->id);
  const sdltest::FigureProbe mine = sdltest::ProbeFigure(shown, *set->stage.Get(), LookStagePart::Character);
  const platform::GameObject* figure = set->stage->Model(LookStagePart::Character);
  ASSERT_NE(figure, nullptr);
  ASSERT_NE(figure->GetComponent<CharacterModel>(), nullptr);
  EXPECT_EQ(figure->GetComponent<CharacterModel>()->skinId, skin->id) << "the figure wears the selected skin";
  ASSERT_TRUE(mine.found);
  EXPECT_TRUE(mine.drawn.Near(mine.sprite)) << "the character: " << mine.drawn.Text() << ", its skin " << mine.sprite.Text();
}

TEST_F(ShopWindowTest, APurchaseResultDrawsItsDialogOverTheShop) {
  if (!probe.Open()) GTEST_SKIP() << "no window with GL can be opened here";
  ASSERT_NE(OpenShop(), nullptr) << Dump();
  // Not available: the failure dialog with its own text.
  ASSERT_TRUE(homeServer->SendRaw(Home::IncomingMessageType::ProductPurchaseResult,
                                  R"({"ProductID":1001,"Quantity":1,"Source":1,"Result":7,"PackageItems":[]})"));
  DialogController* dialog = nullptr;
  ASSERT_TRUE(Pump([&] {
    dialog = platform::Object::FindObjectOfType<DialogController>(false);
    return dialog != nullptr;
  })) << Dump();
  Pump([] { return false; }, 300);
  const FrameImage frame = DrawFrame();
  ASSERT_FALSE(frame.rgba.empty());
  sdltest::KeepScreenshot(frame, "01-shop-purchase-result");
  EXPECT_EQ(dialog->message.Get()->text(), "This item is not available right now.");
  // Between the text and the button: the dialog panel's own ground, over the shop.
  const platform::Transform* panel = dialog->message.Get()->transform()->parent();
  ASSERT_NE(panel, nullptr);
  const Pixel ground = At(frame, *panel, 0.5f, 0.3f);
  ExpectDrawn(ground, "the result dialog");
}

}  // namespace
