/*
 * Runs the registration function of each shop feature in turn, then enters the customization panel
 * in the canvas registry and installs the cauldron's debug seam.
 */
#include "client/shop/ShopInstall.h"

#include "client/shop/cauldron/CauldronReward.h"
#include "client/shop/personalize/SkinSelectionPopup.h"
#include "client/shop/wardrobe/CustomizationPanel.h"
#include "client/ui/CanvasPanelRegistry.h"

namespace {
// The wardrobe is the only panel of its canvas.
constexpr int kWardrobeOrder = 300;
}  // namespace

void InstallShop() {
  using namespace Game::Interface::Customization;
  RegisterHxmShopTemplates();
  RegisterHomeFeaturedItemTemplates();
  RegisterCauldronSceneTemplates();
  Personalization::RegisterCustomizationSceneTemplates();
  Personalization::RegisterSkinSelectionPopupTemplates();
  RegisterCustomizationPanelTemplates();
  // The registry receives the builder function, not a finished panel, together with the order and
  // the canvas it belongs to.
  AddCanvasPanel(kWardrobeOrder, HudCanvas::LobbyCustomizationElementsCanvas, "CustomizationPanel", BuildCustomizationPanel);
  InstallCauldronDebugSeam();
}
