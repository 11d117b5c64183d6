#pragma once
// The stand-ins of the custom-game browser and its deck preview for a party lobby built without
// the home screens: the browser follows the view switch and asks for the list, the preview
// only remembers the deck it was given. The lobby panel holds them through the seams of
// client/ui/seams/GameBrowserSeams.h, so the real home components take their place when registered.

#include <cstdint>
#include <optional>

#include "client/hud/HudGame.h"
#include "client/shell/account/HomeUserService.h"
#include "client/ui/seams/GameBrowserSeams.h"
#include "foundation/extensions/SeamSlots.h"
#include "platform/core/GameObject.h"

class StandInGameBrowser final : public IGameBrowserSeam {
 public:
  // No rows here: the selection is set from outside; -1 while none is.
  int32_t selectedGameId = -1;
  HomeView view = HomeView::DEFAULT;

  void OnViewChanged(HomeView next) override {
    view = next;
    if (gameObject()) gameObject()->SetActive(next == HomeView::BROWSER);
    if (next == HomeView::BROWSER && HudGame().HasHome()) HudGame().User().RequestGameBrowserInfo();
  }
  int32_t GetSelectedGameID() const override { return selectedGameId; }

 private:
  const SeamSlots::Slot slot_{"IGameBrowserSeam", "StandInGameBrowser"};
};

class StandInGameBrowserRoleDeck final : public IGameBrowserRoleDeckSeam {
 public:
  void SetData(const RoleDeckBuilder& deck) override { shownDeck = deck; }
  void ClearItems() override { shownDeck.reset(); }

  // The deck the rows would show; none when they were cleared.
  std::optional<RoleDeckBuilder> shownDeck;

 private:
  const SeamSlots::Slot slot_{"IGameBrowserRoleDeckSeam", "StandInGameBrowserRoleDeck"};
};
