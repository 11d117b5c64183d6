#include "client/shop/ShopInstall.h"

void InstallShop() {
  RegisterShopSceneContent();
  RegisterHomeFeaturedItemContent();
}
