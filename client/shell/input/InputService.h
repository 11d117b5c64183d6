#pragma once
// InputService: the home registry's arbiter of keyboard input, its hotkey table and its
// two-finger tap gestures.
//
// Screens never ask for physical keys: they ask for a hotkey action (HotKeyType, bound to one
// key by the hotkey table) and name themselves as the requester. A claim (AddMask) blocks every
// other requester whose layers all lie inside the claim's blocked layers; a claimer is never
// blocked by its own claim. RemoveMask only marks a claim: it keeps blocking until the next
// per-frame step (Update) drops it, so a screen that closes and reopens within one frame keeps
// one claim.
//
// The hotkey table holds 12 fixed bindings and 17 configurable ones, saved under the user
// setting "Hotkeys" as "action,key" entries joined by ".". A damaged saved text never stops the
// service: a text of the wrong length reverts to the defaults (and is rewritten), and an entry
// that cannot be read is skipped with a warning.
//
// Gestures: two fingers lifted together are one two-finger tap; a run of taps each less than
// multiTapThreshold seconds after the previous one is judged when its window runs out: three
// raise OnTripleDoubleTap, four OnQuadDoubleTap. The window runs on the service runner, so
// scene loads do not cut it.
//
// Made once for the run. The constructor adds an InputServiceBehavior to the service runner
// (which calls Update every frame), loads the hotkeys, and installs the service as the hotkey
// store of the user settings and as the target of IInputMaskExtentions. Main thread only.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/shell/input/InputLayer.h"
#include "foundation/containers/Observable.h"
#include "foundation/extensions/HomeServicesSeams.h"
#include "foundation/logging/Logging.h"
#include "platform/core/Component.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/input/InputSource.h"

class InputServiceBehavior;

#define ZIRE_HOTKEY_TYPES(X) \
  X(NONE, 0)                 \
  X(CLOSE, 1)                \
  X(LEFT_SHIFT, 2)           \
  X(RIGHT_SHIFT, 3)          \
  X(SLASH, 4)                \
  X(FRIENDS, 5)              \
  X(RETURN, 6)               \
  X(TAB, 7)                  \
  X(ADMIN, 8)                \
  X(LAST_WILL, 9)            \
  X(DEATH_NOTE, 10)          \
  X(GRAVEYARD, 11)           \
  X(ROLE_LIST, 12)           \
  X(CHAT, 13)                \
  X(NOTES, 14)               \
  X(SETTINGS, 15)            \
  X(PLAYER_LIST, 16)         \
  X(RETURN_2, 17)            \
  X(ROLEDECK, 18)            \
  X(GAME_OPTIONS, 19)        \
  X(INTERACT, 20)            \
  X(KEYBOARD_UP, 21)         \
  X(KEYBOARD_DOWN, 22)       \
  X(KEYBOARD_LEFT, 23)       \
  X(KEYBOARD_RIGHT, 24)      \
  X(ARROW_UP, 25)            \
  X(ARROW_DOWN, 26)          \
  X(ARROW_LEFT, 27)          \
  X(ARROW_RIGHT, 28)         \
  X(ROLE_CARD, 29)           \
  X(CHAT_LOG, 30)

class InputService final : public HomeServicesSeams::IHotkeysSeam {
 public:
  // One binding of an action to a key. No modifiers: a screen that wants a chord checks Ctrl
  // or Shift itself.
  struct HotKey {
    enum class HotKeyType : int32_t { ZIRE_HOTKEY_TYPES(ZIRE_ENUM_MEMBER) };
    enum class Axis : int32_t { NONE = 0, HORIZONTAL = 1, VERTICAL = 2 };
    // NO_ALPHA leaves the letter keys out of an axis, for screens where the player types.
    enum class AxisRestriction : int32_t { NONE = 0, NO_ALPHA = 1 };

    HotKeyType type = HotKeyType::NONE;
    int32_t keyCode = 0;
    bool configurable = true;
  };
  using HotKeyType = HotKey::HotKeyType;

  // The action's name ("CLOSE"); empty for a number that names no action.
  static std::string_view HotKeyTypeName(HotKeyType type);

  // One registered claim; it refers to its mask and does not own it.
  struct Claim {
    IInputMask* mask = nullptr;
    bool pendingDeletion = false;
    std::string debugName;

    // Whether this claim blocks the requester (logging a missing requester to the logger).
    bool BlocksRequest(const IInputMask* requester, ILogger& logger) const;
    // False once the mask is gone.
    bool IsMaskAlive() const;
    // "InputService Claim (<debugName>)", "... <deleted>" while pending deletion.
    std::string ToString() const;

    // Taken when the claim is made: the mask's constant blocked layers, and what tells that
    // the mask is gone.
    InputLayer blockedLayers = InputLayer::NONE;
    std::weak_ptr<const bool> maskLife;
    platform::Ref<platform::Object> maskObject;
    bool maskIsObject = false;
  };

  InputService(ILogger& logger, const platform::input::IInputSource& input);
  ~InputService() override;
  InputService(const InputService&) = delete;
  InputService& operator=(const InputService&) = delete;

  // ---- claims ---------------------------------------------------------------------------
  void AddMask(IInputMask* masker);
  void RemoveMask(IInputMask* masker);
  // A live claim of the mask exists (one pending deletion does not count).
  bool HasMask(const IInputMask* masker) const;
  // Some claim blocks the requester.
  bool IsMasked(const IInputMask* requester) const;
  const std::vector<Claim>& claims() const { return claims_; }

  // ---- keys -----------------------------------------------------------------------------
  // The bound key is held / went down in this frame / was released in this frame, and no claim
  // blocks the requester. Unbound actions answer false.
  bool GetKey(HotKeyType key, const IInputMask* requester) const;
  bool GetKeyDown(HotKeyType key, const IInputMask* requester) const;
  bool GetKeyUp(HotKeyType key, const IInputMask* requester) const;
  // Held, and only while no claim exists (claims pending deletion count) or the action is
  // bypassed.
  bool GetKeyIfNoClaims(HotKeyType key) const;
  void AddBypass(HotKeyType key) { bypassClaims_.push_back(key); }
  // Removes one occurrence.
  void RemoveBypass(HotKeyType key);
  void ClearBypass() { bypassClaims_.clear(); }

  // -1, 0 or +1 from the held direction keys; the later key in the order keyboard up, down,
  // arrow up, down (left, right for HORIZONTAL) wins.
  float GetAxis(HotKey::Axis axis, const IInputMask* requester, HotKey::AxisRestriction restriction) const;
  // The bound key's name: the full form without "Alpha" ("5" for the digit 5), the short form
  // its first three characters. Empty for an unbound action.
  std::string GetKeyLabel(HotKeyType type, bool shortVersion) const;

  // The per-frame step: drops released claims and claims whose mask is gone, then counts taps.
  void Update();

  // ---- hotkeys --------------------------------------------------------------------------
  // The binding table in its order (the saved text and the settings list follow it).
  const std::vector<HotKey>& HotKeys() const { return hotKeys_; }
  const HotKey* FindHotKey(HotKeyType type) const;
  const std::vector<int32_t>& DisallowedHotkeys() const { return disallowedHotkeys_; }
  bool loaded() const { return loaded_; }

  // Fills the table once per run (until ResetHotkeysToDefault).
  void LoadHotKeys() override;
  // Writes the table to the store (the settings save that calls it flushes).
  void SaveHotkeys() override;
  void UseDefaultHotkeys();
  static int32_t GetCountOfDefaultHotKeys() { return 17; }
  // Deletes the saved text, reinstalls the fixed bindings and the defaults, and force-sets
  // ForceHotKeyUpdate.
  void ResetHotkeysToDefault();
  // Rebinds an action that has a binding (keeping its place); false for an unbound one.
  bool UpdateHotKey(HotKeyType type, int32_t key, bool configurable);
  // Whether the action may take the key; `feedback` gets the localisation key to show.
  bool HotKeyIsAllowed(int32_t keyCode, HotKeyType hotKeyType, std::string& feedback) const;
  // The saved text of the current table.
  std::string HotkeysText() const;

  StateProperty<HotKeyType> RecentlyChangedHotKey{HotKeyType::NONE};
  StateProperty<bool> ForceHotKeyUpdate{false};

  // ---- gestures -------------------------------------------------------------------------
  platform::Event<> OnTripleDoubleTap;
  platform::Event<> OnQuadDoubleTap;
  void RaiseOnTripleDoubleTap() { OnTripleDoubleTap.Raise(); }
  void RaiseOnQuadDoubleTap() { OnQuadDoubleTap.Raise(); }
  float multiTapThreshold = 0.5f;
  int32_t twoTouchTapCount() const { return twoTouchTapCount_; }

  // The behaviour that pumps this service, none without an engine.
  InputServiceBehavior* behaviour() const { return behaviour_.Get(); }

 private:
  bool Blocked(const IInputMask* requester) const;
  bool BoundKey(HotKeyType type, int32_t& keyCode) const;
  bool Held(HotKeyType type) const;
  void SetHotKey(HotKey hotKey);
  void CountTaps();
  platform::Routine TapWindow();

  ILogger& logger_;
  const platform::input::IInputSource& input_;
  std::vector<Claim> claims_;
  std::vector<HotKeyType> bypassClaims_;
  std::vector<HotKey> hotKeys_;
  std::vector<int32_t> disallowedHotkeys_;
  bool loaded_ = false;
  int32_t twoTouchTapCount_ = 0;
  platform::RoutineHandle tapWindow_;
  platform::Ref<platform::Component> tapHost_;
  platform::Ref<InputServiceBehavior> behaviour_;
};

// The hotkey actions' names, through the engine's enumeration names.
ZIRE_ENUM_TABLE(InputService::HotKeyType, ZIRE_HOTKEY_TYPES)

// Advances its input service once per frame. Lives on the service runner for the whole run.
class InputServiceBehavior final : public platform::Component {
 public:
  void SetInputService(InputService* service) { inputService = service; }
  void Update() override;

  InputService* inputService = nullptr;
};
