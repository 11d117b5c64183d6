#pragma once
// The popups of the day a player opens most, one after another over the day's panels: another
// player's popup, the role card of the own role, the will. `look(name)` runs while each is
// open (named "popup-player", "popup-role-card", "popup-will"), after a few frames; a click on
// the role closes the player's popup, a second click closes the card, and the will closes last.

#include <cstdint>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "client/game/GameInterfaceService.h"
#include "client/game/GameServices.h"
#include "client/game/Gamewise.h"
#include "apps/client/ClientApp.h"

namespace e2e {

inline void OpenThePopupsOfTheDay(clientapp::ClientApp& app, const std::function<void(const std::string&)>& look) {
  auto frames = [&app] {
    for (int i = 0; i < 10; ++i) app.RunFrame();
  };
  GameInterfaceService& hub = GameServices::Instance().Interface();
  const DiscussionPlayerState* other = nullptr;
  for (int32_t seat = 0; seat < 16 && !other; ++seat)
    if (const DiscussionPlayerState* p = Gamewise::GetDiscussionPlayerByPosition(seat); p && p->valid && !Gamewise::CheckIfThisIsMe(seat))
      other = p;
  ASSERT_NE(other, nullptr) << "no other player sits in the game";
  PlayerClickData click;
  click.discussionPlayerState = *other;
  hub.BroadcastPlayerClicked(click);
  frames();
  look("popup-player");

  RoleClickData role;
  role.role = Gamewise::GetMyRole();
  hub.BroadcastRoleClicked(role);
  frames();
  look("popup-role-card");
  hub.BroadcastRoleClicked(role);

  hub.IsLastWillOpen.Set(true);
  frames();
  look("popup-will");
  hub.IsLastWillOpen.Set(false);
  frames();
}

}  // namespace e2e
