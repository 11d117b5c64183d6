#pragma once
// The custom-game browser and its role deck preview as the party lobby panel drives them: the
// browser's view switch and selected game, and a preview that shows or forgets a deck. The home
// screens derive the real components from these and register their templates under the keys
// below; a canvas built without them (the HUD's tests, a client without the home screens)
// gets the stand-ins.

#include <cstdint>

#include "client/shell/interface/HomeInterfaceService.h"
#include "client/ui/UIController.h"
#include "rules/decks/RoleDeckBuilder.h"

class IGameBrowserSeam : public UIController {
 public:
  // The party lobby's own browser instance: built under the lobby's browser area.
  static constexpr const char* PartyLobbyTemplateKey = "Home/GameBrowser/PartyLobby";

  virtual void OnViewChanged(HomeView view) = 0;
  // The selected row's game; -1 while none is selected.
  virtual int32_t GetSelectedGameID() const = 0;
};

class IGameBrowserRoleDeckSeam : public UIController {
 public:
  static constexpr const char* TemplateKey = "Home/GameBrowser/RoleDeck";

  virtual void SetData(const RoleDeckBuilder& deck) = 0;
  virtual void ClearItems() = 0;
};
