#pragma once

// The home screens' part of the client's scenes: the login scene's controller, the home
// scene's screen and popups. Once per engine (a second call adds nothing).
void InstallHome();

namespace platform {
class GameObject;
}
// The dialog template on a controller's object, so its dialogs have somewhere to come from.
void AddDialogProvider(platform::GameObject& object);

// The login scene's screen: sign-in and the registration panel, in both layouts.
void RegisterLoginSceneContent();
// The home scene's screen: the mode choice, joining and the player's corner.
void RegisterHomeSceneContent();
// The custom-game browser and the role deck preview (the home scene's and the party lobby's).
void RegisterGameBrowserContent();
// Only the templates (under "Home/GameBrowser/..."), for tests that build them alone.
void RegisterGameBrowserTemplates();
