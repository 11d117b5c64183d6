#pragma once
// The wrap-up's roster: who was what at the end of the game, one cell a player in seat order,
// each with the figure of the player's skin, the name, the role in its faction's colour and a
// mark under the winners; the others' figures are dim. The results come from the game the
// client follows; a wrap-up without them shows no roster.

#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

class AnimationWrapper;
struct GameResults;
namespace platform {
class GameObject;
class Image;
class TextLabel;
}  // namespace platform

class WrapUpRoster final : public platform::Component {
 public:
  static constexpr size_t kSlots = 15;

  struct Slot {
    platform::Ref<platform::GameObject> cell;
    platform::Ref<AnimationWrapper> figure;
    platform::Ref<platform::TextLabel> name, role;
    platform::Ref<platform::Image> winnerMark;
  };
  std::vector<Slot> slots;

  // Fills a cell for each entry of `results` (at most kSlots, in seat order) and hides the
  // rest; entries with a seat outside the game's are dropped with a log line.
  void Show(const GameResults* results);
  // How many cells show a player.
  size_t shown() const { return shown_; }

 private:
  size_t shown_ = 0;
};
