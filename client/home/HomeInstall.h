#pragma once

// The home screens' part of the client's scenes: the login scene's controller, the home
// scene's screen and popups. Once per engine (a second call adds nothing).
void InstallHome();

// The login scene's screen: sign-in and the registration panel, in both layouts.
void RegisterLoginSceneContent();
// The home scene's screen (the mode choice, joining) and the player's own set in its map scene.
void RegisterHomeSceneContent();
void RegisterHomeSetContent();
// The custom-game browser and the role deck preview (the home scene's and the party lobby's).
void RegisterGameBrowserContent();
// Only the templates (under "Home/GameBrowser/..."), for tests that build them alone.
void RegisterGameBrowserTemplates();
// The friends panel, its message window and badges (the home scene's and the game scene's).
void RegisterFriendsContent();
void RegisterFriendsTemplates();
