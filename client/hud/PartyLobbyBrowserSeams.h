#pragma once
// The little of the home scene's custom-game browser and deck preview that the party lobby
// drives, until the browser lands: the browser's view switch and selected game, and the role
// deck preview that shows or forgets a deck.

#include <cstdint>
#include <optional>

#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"
#include "client/shell/account/HomeUserService.h"
#include "client/shell/interface/HomeInterfaceService.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "rules/decks/RoleDeckBuilder.h"

class Hxm2GameBrowserController : public platform::Component {
 public:
  // The browser's entries are chosen by the browser itself; -1 while none is.
  int32_t selectedGameId = -1;
  HomeView view = HomeView::DEFAULT;

  // The browser shows only in its own view, and asks the home server for the list as it opens.
  void OnViewChanged(HomeView next) {
    view = next;
    if (gameObject()) gameObject()->SetActive(next == HomeView::BROWSER);
    if (next == HomeView::BROWSER && Service::Exists()) Service::Home().UserService().RequestGameBrowserInfo();
  }
  int32_t GetSelectedGameID() const { return selectedGameId; }
};

class GameBrowserRoleDeck : public platform::Component {
 public:
  void SetData(const RoleDeckBuilder& deck) { shownDeck = deck; }
  void ClearItems() { shownDeck.reset(); }

  // The deck the rows show; none when they were cleared.
  std::optional<RoleDeckBuilder> shownDeck;
};
