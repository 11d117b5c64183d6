#pragma once
// Every holder of a seam that falls back on a stand-in keeps a Slot while it lives: the seam's
// interface name, the stand-in's class name and a question "is the stand-in answering now?".
// The running client can then list which seams still answer with their stand-in, so a seam
// left unwired shows up in a check instead of silently doing nothing for the player.
//
//   const SeamSlots::Slot slot{"IHotkeysSeam", "StandInHotkeys", [] { return installed == nullptr; }};
//
// A component that is itself a stand-in holds a slot that always answers yes. Main thread only.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace SeamSlots {

struct StandInInUse {
  std::string seam;
  std::string standIn;
  bool operator==(const StandInInUse&) const = default;
  auto operator<=>(const StandInInUse&) const = default;
};

class Slot {
 public:
  Slot(std::string_view seam, std::string_view standIn, std::function<bool()> onStandIn);
  // A slot that is always on its stand-in, for components that are the stand-in themselves.
  Slot(std::string_view seam, std::string_view standIn);
  ~Slot();
  Slot(const Slot&) = delete;
  Slot& operator=(const Slot&) = delete;

  const std::string& seam() const { return seam_; }
  const std::string& standIn() const { return standIn_; }
  bool OnStandIn() const { return !onStandIn_ || onStandIn_(); }

 private:
  std::string seam_;
  std::string standIn_;
  std::function<bool()> onStandIn_;
};

// The live slots now answering with their stand-in, sorted, each pair once.
std::vector<StandInInUse> StandInsInUse();
// How many slots are alive, whatever they answer.
size_t LiveSlotCount();

}  // namespace SeamSlots
