#pragma once
// Input arbitration by claims. Every requester and claimer is an IInputMask: it reads input on
// some layers (GetInputLayer) and, while it holds a claim, blocks the requesters whose layers
// all lie inside its blocked layers (GetBlockedLayersMask). Both answers are constants of the
// implementing class.

#include <cstdint>
#include <memory>

enum class InputLayer : int32_t {
  NONE = 0,
  GAME = 1,
  MINIGAME = 2,
  UI = 4,
  SETTINGS = 8,
  CUSTOMIZATION = 16,
  SYSTEM = 32,
  ALL = 63,
};

constexpr InputLayer operator|(InputLayer a, InputLayer b) {
  return static_cast<InputLayer>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr InputLayer operator&(InputLayer a, InputLayer b) {
  return static_cast<InputLayer>(static_cast<int32_t>(a) & static_cast<int32_t>(b));
}
constexpr InputLayer operator~(InputLayer a) { return static_cast<InputLayer>(~static_cast<int32_t>(a)); }

class IInputMask {
 public:
  IInputMask() = default;
  // A copy is another mask with a life of its own.
  IInputMask(const IInputMask&) : IInputMask() {}
  IInputMask& operator=(const IInputMask&) { return *this; }
  virtual ~IInputMask() = default;

  // The layers a claim of this mask blocks.
  virtual InputLayer GetBlockedLayersMask() const = 0;
  // The layers this mask reads input on.
  virtual InputLayer GetInputLayer() const = 0;

  // Expires with the mask, so that a claim can tell a mask that went away without removing
  // itself.
  std::weak_ptr<const bool> MaskLife() const { return life_; }

 private:
  std::shared_ptr<const bool> life_ = std::make_shared<const bool>(true);
};

class InputService;

// Claims through the input service in use: the one installed with SetInputService (the input
// service installs itself when it is made). Without one, nothing happens.
class IInputMaskExtentions {
 public:
  IInputMaskExtentions() = delete;

  // Claims unless the mask already holds a live claim.
  static void AddInputMask(IInputMask& mask);
  // Releases only a live claim.
  static void RemoveInputMask(IInputMask& mask);

  static void SetInputService(InputService* service);
  static InputService* GetInputService();
};
