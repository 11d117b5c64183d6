#pragma once
// The shop folder's one door: registers the shop's scenes, its panels and their templates.

// The shop scene's interface, whose root is HxmShop, and its tile templates.
void RegisterHxmShopTemplates();
// The featured shop item on the home scene.
void RegisterHomeFeaturedItemTemplates();
// The cauldron scene: the cauldron, its shelf, the reward stage and their interface.
void RegisterCauldronSceneTemplates();
// The customization scene's interface: the personalization scene, with its option rows.
namespace Personalization {
void RegisterCustomizationSceneTemplates();
}
// Everything the shop folder adds to the client; once per engine.
void InstallShop();
