#pragma once
// The sending side of the game connection, as the protocol code and the screens see it.
// The connection itself lives in the game layer and implements this.

#include "protocol/game/GameMessage.h"

class INetworkService {
 public:
  virtual ~INetworkService() = default;
  // Reliable-ordered. Returns false when nothing was sent: no connection or peer, or a message
  // over the 4000-byte limit (which is refused with an error log, never sent).
  virtual bool Send(GameMessage& message) = 0;
  // Sequenced: newer packets may overtake older ones, which are then dropped.
  virtual bool SendUnreliable(GameMessage& message) = 0;
};
