#pragma once
// The shop folder's one door: registers the shop scene's content and its templates.

// The "ShopScene" interface and its tile templates.
void RegisterShopSceneContent();
// The featured shop item on the home scene.
void RegisterHomeFeaturedItemContent();
// The "CauldronScene": the cauldron, its shelf, the reward stage and their interface.
void RegisterCauldronSceneContent();
// The "CustomizationScene" interface: the personalization scene.
namespace Personalization {
void RegisterCustomizationSceneContent();
}
// Everything the shop folder adds to the client; once per engine.
void InstallShop();
