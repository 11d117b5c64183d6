#pragma once
// What the developer menu may do with the cauldron, whose scene belongs to the shop folder
// beside the tools: list the item types its debug panel offers, and show one item of a type
// on an open cauldron scene's reward stage. Until the shop installs its seam, the stand-in
// lists nothing and shows nothing.

#include <cstdint>
#include <string>
#include <vector>

class ICauldronDebugSeam {
 public:
  virtual ~ICauldronDebugSeam() = default;
  // "{number} - {name}" of every item type, in ascending number.
  virtual std::vector<std::string> ItemTypeOptions() const = 0;
  // Shows one item of the type on the reward stage of the open cauldron scene; false when no
  // cauldron scene is open.
  virtual bool TestReward(int32_t itemType, int32_t itemId) = 0;

  // The installed seam, else the stand-in; null puts the stand-in back.
  static ICauldronDebugSeam& Current();
  static void Install(ICauldronDebugSeam* seam);
};

class StandInCauldronDebug final : public ICauldronDebugSeam {
 public:
  std::vector<std::string> ItemTypeOptions() const override { return {}; }
  bool TestReward(int32_t, int32_t) override { return false; }
};
