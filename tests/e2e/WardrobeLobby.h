#pragma once
// The client in this process in the local lobby with an account stocked for the wardrobe
// (characters 1 to 4, scrolls, slots, the trinket), and its wardrobe once it offers `rows`
// characters. The bots of seats 1 up wear characters 2 up.

#include <gtest/gtest.h>

#include "client/shop/wardrobe/CustomizationPanel.h"
#include "platform/core/Object.h"
#include "tests/e2e/InProcessFixture.h"

namespace e2e {

// Base: the in-process fixture or one built on it (the window's).
template <class Base = InProcessFixture>
class WardrobeLobbyFixture : public Base {
 protected:
  void JoinWardrobeLobby(int bots, size_t rows) {
    this->home.wardrobe = true;
    testserver::ScriptedGameOptions options;
    options.bots = bots;
    options.lobbySeconds = 120;
    ASSERT_NO_FATAL_FAILURE(this->StartServersAndClient(options));
    ASSERT_NO_FATAL_FAILURE(this->JoinLobby(GameType::Classic));
    ASSERT_TRUE(this->Pump([&] {
      panel = platform::Object::FindObjectOfType<Game::Interface::Customization::CustomizationPanel>(true);
      return panel != nullptr && panel->characterInstances().size() == rows;
    })) << this->Dump();
  }
  Game::Interface::Customization::CustomizationPanel* panel = nullptr;
};

}  // namespace e2e
