#include "client/shop/ShopInstall.h"

#include "client/shop/cauldron/CauldronReward.h"
#include "client/shop/wardrobe/CustomizationPanel.h"
#include "client/ui/CanvasPanelRegistry.h"

namespace {
// The wardrobe is the only panel of its canvas.
constexpr int kWardrobeOrder = 300;
}  // namespace

void InstallShop() {
  RegisterHxmShopTemplates();
  RegisterHomeFeaturedItemContent();
  RegisterCauldronSceneContent();
  InstallCauldronDebugSeam();
  Personalization::RegisterCustomizationSceneContent();
  AddCanvasPanel(kWardrobeOrder, HudCanvas::LobbyCustomizationElementsCanvas, "CustomizationPanel", Game::Interface::Customization::BuildCustomizationPanel);
}
