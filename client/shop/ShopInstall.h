#pragma once
// The shop folder's one door: registers the shop scene's content and its templates.

// The shop scene's interface, whose root is HxmShop, and its tile templates.
void RegisterHxmShopTemplates();
// The featured shop item on the home scene.
void RegisterHomeFeaturedItemContent();
// The cauldron scene: the cauldron, its shelf, the reward stage and their interface.
void RegisterCauldronSceneContent();
// The customization scene's interface: the personalization scene.
namespace Personalization {
void RegisterCustomizationSceneContent();
}
// Everything the shop folder adds to the client; once per engine.
void InstallShop();
