/*
 * Answers whether a hotkey is pressed for a requester, once no claim blocks the layers it reads. A
 * query with a requester passes through Blocked, then BoundKey, which turns the hotkey type into a
 * key code from the binding list, then the input source. Claims enter through AddMask and are
 * marked by RemoveMask, but leave the list in Update, which a behaviour component drives each
 * frame. Bindings are loaded from storage or the default table, changed in memory and written back
 * by SaveHotkeys. Update also counts two-finger taps, which a timed routine judges once they stop.
 */
#include "client/shell/input/InputService.h"

#include <algorithm>
#include <array>

#include "foundation/extensions/ServiceRunner.h"
#include "foundation/settings/Storage.h"
#include "foundation/text/NumberText.h"
#include "foundation/settings/UserSettings.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

using Storage = Utils::Storage;
using HotKeyType = InputService::HotKeyType;
using platform::input::KeyCode;

namespace {

// Not owned. The service's constructor sets it and its destructor clears it, so mask calls made
// outside a service's life do nothing.
InputService* g_maskTarget = nullptr;

struct Binding {
  HotKeyType type;
  KeyCode key;
};

// Loaded first and marked not configurable; their keys form the disallowed list. Two actions may
// share a key here: Escape serves both CLOSE and SETTINGS.
constexpr std::array<Binding, 12> kFixedHotKeys = {{
    {HotKeyType::CLOSE, KeyCode::Escape},
    {HotKeyType::LEFT_SHIFT, KeyCode::LeftShift},
    {HotKeyType::RIGHT_SHIFT, KeyCode::RightShift},
    {HotKeyType::SLASH, KeyCode::Slash},
    {HotKeyType::RETURN, KeyCode::Return},
    {HotKeyType::RETURN_2, KeyCode::KeypadEnter},
    {HotKeyType::ADMIN, KeyCode::Home},
    {HotKeyType::SETTINGS, KeyCode::Escape},
    {HotKeyType::ARROW_DOWN, KeyCode::DownArrow},
    {HotKeyType::ARROW_UP, KeyCode::UpArrow},
    {HotKeyType::ARROW_LEFT, KeyCode::LeftArrow},
    {HotKeyType::ARROW_RIGHT, KeyCode::RightArrow},
}};

// Used when nothing is stored or the stored count does not fit. These are marked configurable, and
// their keys stay out of the disallowed list.
constexpr std::array<Binding, 17> kDefaultHotKeys = {{
    {HotKeyType::KEYBOARD_UP, KeyCode::W},
    {HotKeyType::KEYBOARD_DOWN, KeyCode::S},
    {HotKeyType::KEYBOARD_LEFT, KeyCode::A},
    {HotKeyType::KEYBOARD_RIGHT, KeyCode::D},
    {HotKeyType::LAST_WILL, KeyCode::L},
    {HotKeyType::DEATH_NOTE, KeyCode::T},
    {HotKeyType::FRIENDS, KeyCode::F},
    {HotKeyType::GRAVEYARD, KeyCode::G},
    {HotKeyType::ROLE_LIST, KeyCode::R},
    {HotKeyType::CHAT, KeyCode::C},
    {HotKeyType::NOTES, KeyCode::N},
    {HotKeyType::PLAYER_LIST, KeyCode::P},
    {HotKeyType::ROLEDECK, KeyCode::K},
    {HotKeyType::GAME_OPTIONS, KeyCode::O},
    {HotKeyType::INTERACT, KeyCode::E},
    {HotKeyType::ROLE_CARD, KeyCode::B},
    {HotKeyType::CHAT_LOG, KeyCode::U},
}};

// The keys that GetAxis reports as +1; the other keys of each axis give -1.
constexpr std::array<HotKeyType, 2> kUpKeys = {HotKeyType::KEYBOARD_UP, HotKeyType::ARROW_UP};
constexpr std::array<HotKeyType, 2> kRightKeys = {HotKeyType::KEYBOARD_RIGHT, HotKeyType::ARROW_RIGHT};

std::string HotkeysKey() { return UserSettings::StorageKey(UserSettings::Type::Hotkeys); }

// Keeps empty parts, so n separators give n + 1 parts and even an empty text gives one; callers
// may read the first part unchecked. The parts are views into the text, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (true) {
    const size_t at = text.find(separator, start);
    parts.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) return parts;
    start = at + 1;
  }
}

bool Contains(const auto& list, HotKeyType type) { return std::find(list.begin(), list.end(), type) != list.end(); }

}  // namespace

// ---- IInputMaskExtentions -----------------------------------------------------------------

void IInputMaskExtentions::AddInputMask(IInputMask& mask) {
  // HasMask ignores a claim already marked for deletion, so a mask released and added again before
  // the next Update gets through to AddMask, which revives the old claim.
  if (g_maskTarget && !g_maskTarget->HasMask(&mask)) g_maskTarget->AddMask(&mask);
}

void IInputMaskExtentions::RemoveInputMask(IInputMask& mask) {
  if (g_maskTarget && g_maskTarget->HasMask(&mask)) g_maskTarget->RemoveMask(&mask);
}

void IInputMaskExtentions::SetInputService(InputService* service) { g_maskTarget = service; }
InputService* IInputMaskExtentions::GetInputService() { return g_maskTarget; }

// ---- Claim --------------------------------------------------------------------------------

bool InputService::Claim::BlocksRequest(const IInputMask* requester, ILogger& logger) const {
  if (!requester) {
    logger.LogError("Input Service got a null requeter!");
    return false;
  }
  // A request is blocked only when every layer it reads is blocked. A requester on GAME and UI (1
  // | 4 = 5) against a claim blocking UI (4) leaves 5 & ~4 = 1 and passes; a requester on UI alone
  // leaves 0 and is blocked. A requester on NONE also leaves 0, so any other mask's claim blocks
  // it.
  const InputLayer layer = requester->GetInputLayer();
  // A mask is not blocked by its own claim, so a screen can claim the very layer it reads.
  if (requester == mask) return false;
  return (layer & ~blockedLayers) == InputLayer::NONE;
}

bool InputService::Claim::IsMaskAlive() const {
  // The life token tells of a destroyed mask without touching the mask pointer, which may dangle
  // by then. A mask that is also a platform object must pass the object reference's check as well.
  if (!mask || maskLife.expired()) return false;
  return !maskIsObject || static_cast<bool>(maskObject);
}

std::string InputService::Claim::ToString() const {
  return "InputService Claim (" + debugName + (pendingDeletion ? ") <deleted>" : ")");
}

// ---- construction -------------------------------------------------------------------------

std::string_view InputService::HotKeyTypeName(HotKeyType type) { return platform::EnumName(type); }

InputService::InputService(ILogger& logger, const platform::input::IInputSource& input)
    : logger_(logger), input_(input) {
  // Without an engine the service still answers key queries, but Update has to be called by hand,
  // or released claims stay in the list and go on blocking.
  if (platform::Engine::TryCurrent()) {
    ServiceRunner& runner = ServiceRunner::Instance();
    InputServiceBehavior* behaviour = runner.gameObject()->AddComponent<InputServiceBehavior>();
    if (behaviour) behaviour->SetInputService(this);
    behaviour_ = behaviour;
  } else {
    logger_.LogWarning("InputService: no engine is running, so nothing advances the input service each frame.");
  }
  // Bindings are in place before the service is published through the two globals below.
  LoadHotKeys();
  HomeServicesSeams::SetHotkeys(this);
  IInputMaskExtentions::SetInputService(this);
}

InputService::~InputService() {
  // Each global and the behaviour are cleared only if they still point here, so destroying an old
  // service does not unhook a newer one.
  if (&HomeServicesSeams::Hotkeys() == this) HomeServicesSeams::SetHotkeys(nullptr);
  if (g_maskTarget == this) g_maskTarget = nullptr;
  if (InputServiceBehavior* b = behaviour_.Get(); b && b->inputService == this) b->SetInputService(nullptr);
  // The waiting tap routine uses this service's members when it resumes, so it must not outlive
  // the service.
  if (platform::Component* host = tapHost_.Get()) host->StopRoutine(tapWindow_);
}

// ---- claims -------------------------------------------------------------------------------

void InputService::AddMask(IInputMask* masker) {
  if (!masker) {
    logger_.LogError("Error: Tried to add a null mask to Input Service");
    return;
  }
  bool revived = false;
  // Keeps one claim per mask. A claim waiting for deletion is revived in place; adding a live one
  // logs an error and changes nothing.
  for (Claim& claim : claims_) {
    if (claim.mask != masker) continue;
    if (!claim.pendingDeletion)
      logger_.LogError("InputService :: Tried to add a mask that was already added for " +
                       platform::TypeName(typeid(*masker)));
    claim.pendingDeletion = false;
    revived = true;
  }
  if (revived) return;
  Claim claim;
  claim.mask = masker;
  claim.debugName = platform::TypeName(typeid(*masker));
  // The blocked layers are copied once, so later queries need not call into a mask that may be
  // gone.
  claim.blockedLayers = masker->GetBlockedLayersMask();
  claim.maskLife = masker->MaskLife();
  // The cast goes sideways from the mask interface to the platform object base, and gives null for
  // masks that are plain classes.
  if (auto* object = dynamic_cast<platform::Object*>(masker)) {
    claim.maskIsObject = true;
    claim.maskObject = object;
  }
  claims_.push_back(std::move(claim));
}

void InputService::RemoveMask(IInputMask* masker) {
  if (!masker) {
    logger_.LogError("Error: Tried to remove a null mask from Input Service");
    return;
  }
  // Marks instead of erasing. Blocked does not look at the mark, so the released claim keeps
  // blocking its layers until the next Update sweeps it.
  for (Claim& claim : claims_)
    if (claim.mask == masker) claim.pendingDeletion = true;
}

bool InputService::HasMask(const IInputMask* masker) const {
  return std::any_of(claims_.begin(), claims_.end(),
                     [&](const Claim& c) { return c.mask == masker && !c.pendingDeletion; });
}

bool InputService::Blocked(const IInputMask* requester) const {
  // A null requester is not blocked; it logs one error per claim and its key is then read as
  // usual.
  for (const Claim& claim : claims_)
    if (claim.BlocksRequest(requester, logger_)) return true;
  return false;
}

bool InputService::IsMasked(const IInputMask* requester) const { return Blocked(requester); }

void InputService::Update() {
  for (size_t i = 0; i < claims_.size();) {
    // After an erase the next claim slides into index i, so i advances only when a claim is kept.
    // A released claim goes quietly; a mask that died while still claiming is logged.
    if (claims_[i].pendingDeletion) {
      claims_.erase(claims_.begin() + static_cast<std::ptrdiff_t>(i));
    } else if (!claims_[i].IsMaskAlive()) {
      logger_.LogError("InputService::Update has an invalid mask for claim " + claims_[i].ToString());
      claims_.erase(claims_.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      ++i;
    }
  }
  CountTaps();
}

// ---- keys ---------------------------------------------------------------------------------

bool InputService::BoundKey(HotKeyType type, int32_t& keyCode) const {
  const HotKey* hotKey = FindHotKey(type);
  if (!hotKey) return false;
  keyCode = hotKey->keyCode;
  return true;
}

bool InputService::Held(HotKeyType type) const {
  int32_t code = 0;
  // Does not look at claims; callers check them first. An action without a binding counts as not
  // held.
  return BoundKey(type, code) && input_.GetKey(static_cast<KeyCode>(code));
}

bool InputService::GetKey(HotKeyType key, const IInputMask* requester) const {
  if (Blocked(requester)) return false;
  return Held(key);
}

bool InputService::GetKeyDown(HotKeyType key, const IInputMask* requester) const {
  // Asked by many screens every frame: most frames have no key going down at all.
  if (!input_.AnyKeyDown()) return false;
  if (Blocked(requester)) return false;
  int32_t code = 0;
  return BoundKey(key, code) && input_.GetKeyDown(static_cast<KeyCode>(code));
}

bool InputService::GetKeyUp(HotKeyType key, const IInputMask* requester) const {
  if (Blocked(requester)) return false;
  int32_t code = 0;
  return BoundKey(key, code) && input_.GetKeyUp(static_cast<KeyCode>(code));
}

bool InputService::GetKeyIfNoClaims(HotKeyType key) const {
  // Any claim counts here, whatever layers it blocks and even if it is marked for deletion, unless
  // the key is on the bypass list.
  if (!claims_.empty() && !Contains(bypassClaims_, key)) return false;
  return Held(key);
}

void InputService::RemoveBypass(HotKeyType key) {
  // Removes one entry at most; a key listed twice still bypasses.
  auto it = std::find(bypassClaims_.begin(), bypassClaims_.end(), key);
  if (it != bypassClaims_.end()) bypassClaims_.erase(it);
}

float InputService::GetAxis(HotKey::Axis axis, const IInputMask* requester,
                            HotKey::AxisRestriction restriction) const {
  if (!requester) {
    logger_.LogError("GetAxis requested from a null requester");
    return 0;
  }
  if (Blocked(requester)) return 0;
  // Letter keys fill the first two places of the order and arrows the last two, so NO_ALPHA is
  // served by starting at index 2.
  const bool letters = restriction != HotKey::AxisRestriction::NO_ALPHA;
  std::array<HotKeyType, 4> order{};
  const std::array<HotKeyType, 2>* positive = nullptr;
  switch (axis) {
    case HotKey::Axis::VERTICAL:
      order = {HotKeyType::KEYBOARD_UP, HotKeyType::KEYBOARD_DOWN, HotKeyType::ARROW_UP, HotKeyType::ARROW_DOWN};
      positive = &kUpKeys;
      break;
    case HotKey::Axis::HORIZONTAL:
      order = {HotKeyType::KEYBOARD_LEFT, HotKeyType::KEYBOARD_RIGHT, HotKeyType::ARROW_LEFT, HotKeyType::ARROW_RIGHT};
      positive = &kRightKeys;
      break;
    default:
      logger_.LogWarning("Unhandled Axis");
      return 0;
  }
  // The last held key in the order wins.
  std::optional<HotKeyType> last;
  // With W and the down arrow held on VERTICAL, indexes 0 and 3 match, ARROW_DOWN is kept and the
  // result is -1. Opposite keys therefore do not cancel out: left and right arrows together give
  // +1.
  for (size_t i = letters ? 0 : 2; i < order.size(); ++i)
    if (Held(order[i])) last = order[i];
  if (!last) return 0;
  return Contains(*positive, *last) ? 1.0f : -1.0f;
}

std::string InputService::GetKeyLabel(HotKeyType type, bool shortVersion) const {
  int32_t code = 0;
  if (!BoundKey(type, code)) return {};
  std::string name(platform::input::KeyName(static_cast<KeyCode>(code)));
  if (shortVersion) return name.size() > 3 ? name.substr(0, 3) : name;
  // Drops the prefix of digit key names, so Alpha1 is shown as 1.
  for (size_t at = name.find("Alpha"); at != std::string::npos; at = name.find("Alpha")) name.erase(at, 5);
  return name;
}

// ---- hotkeys ------------------------------------------------------------------------------

const InputService::HotKey* InputService::FindHotKey(HotKeyType type) const {
  // The pointer leads into the binding list, so it is good only until a binding is added or the
  // list is cleared.
  for (const HotKey& h : hotKeys_)
    if (h.type == type) return &h;
  return nullptr;
}

void InputService::SetHotKey(HotKey hotKey) {
  // Replaces in place or appends, which keeps one binding per action.
  for (HotKey& h : hotKeys_)
    if (h.type == hotKey.type) {
      h = hotKey;
      return;
    }
  hotKeys_.push_back(hotKey);
}

void InputService::UseDefaultHotkeys() {
  for (const Binding& b : kDefaultHotKeys) SetHotKey({b.type, static_cast<int32_t>(b.key), true});
}

void InputService::LoadHotKeys() {
  if (loaded_) return;
  loaded_ = true;
  for (const Binding& b : kFixedHotKeys) SetHotKey({b.type, static_cast<int32_t>(b.key), false});
  disallowedHotkeys_.clear();
  // Must run while the list holds just the fixed bindings. After the defaults or saved keys are
  // added, it would forbid every configurable key too.
  for (const HotKey& h : hotKeys_) disallowedHotkeys_.push_back(h.keyCode);
  disallowedHotkeys_.push_back(static_cast<int32_t>(KeyCode::Mouse0));
  disallowedHotkeys_.push_back(static_cast<int32_t>(KeyCode::Mouse1));

  const std::string key = HotkeysKey();
  if (!Storage::HasKey(key)) {
    UseDefaultHotkeys();
    return;
  }
  const std::string saved = Storage::GetString(key);
  const std::vector<std::string_view> pieces = Split(saved, '.');
  // The saved text holds the fixed bindings as well, so the expected count is the fixed ones
  // already loaded plus the defaults.
  if (pieces.size() != hotKeys_.size() + static_cast<size_t>(GetCountOfDefaultHotKeys())) {
    logger_.LogWarning(
        "Hotkeys retrieved from saved settings does not match the count of expected hotkeys. Reverting to default "
        "hotkeys.");
    UseDefaultHotkeys();
    SaveHotkeys();
    return;
  }
  for (std::string_view piece : pieces) {
    const std::vector<std::string_view> parts = Split(piece, ',');
    std::optional<int32_t> action = NumberText::ParseInt32(parts[0]);
    if (!action) {
      logger_.LogWarning("Hotkey type could not be parsed from saved settings.");
      action = 0;
    }
    std::optional<int32_t> code = parts.size() > 1 ? NumberText::ParseInt32(parts[1]) : std::nullopt;
    if (!code) {
      logger_.LogWarning("Hotkey key code could not be parsed from saved settings.");
      code = 0;
    }
    const auto type = static_cast<HotKeyType>(*action);
    if (type == HotKeyType::NONE) continue;
    // The store is outside input: a number that names no action (or TAB, which never gets a
    // binding) would otherwise become a binding nothing reads and be saved back forever.
    if (HotKeyTypeName(type).empty() || type == HotKeyType::TAB) {
      logger_.LogWarning("Hotkey type " + std::to_string(*action) + " from saved settings is not a bindable hotkey; skipped.");
      continue;
    }
    if (FindHotKey(type)) continue;  // fixed bindings win; an action stored twice keeps its first key
    hotKeys_.push_back({type, *code, true});
  }
}

std::string InputService::HotkeysText() const {
  std::string text;
  for (const HotKey& h : hotKeys_) {
    if (!text.empty()) text += '.';
    // Writes type,code pairs joined by dots, the form LoadHotKeys splits: bindings (1, 119) and
    // (2, 115) become 1,119.2,115.
    text += std::to_string(static_cast<int32_t>(h.type)) + ',' + std::to_string(h.keyCode);
  }
  return text;
}

void InputService::SaveHotkeys() { Storage::SetString(HotkeysKey(), HotkeysText()); }

void InputService::ResetHotkeysToDefault() {
  // The stored text must go first, or LoadHotKeys would read the old choice back. The loaded flag
  // must be cleared as well, or it would return at once and leave the list empty.
  Storage::DeleteKey(HotkeysKey());
  hotKeys_.clear();
  disallowedHotkeys_.clear();
  loaded_ = false;
  LoadHotKeys();
  ForceHotKeyUpdate.ForceSet(true);
}

bool InputService::UpdateHotKey(HotKeyType type, int32_t key, bool configurable) {
  // Changes only an action that already has a binding, and answers false otherwise. It neither
  // checks HotKeyIsAllowed nor saves; both are left to the caller.
  for (HotKey& h : hotKeys_) {
    if (h.type != type) continue;
    h = HotKey{type, key, configurable};
    RecentlyChangedHotKey.ForceSet(type);
    return true;
  }
  return false;
}

bool InputService::HotKeyIsAllowed(int32_t keyCode, HotKeyType hotKeyType, std::string& feedback) const {
  // Checked before the action's own key, so a fixed key such as Escape is refused even for the
  // action that holds it.
  if (std::find(disallowedHotkeys_.begin(), disallowedHotkeys_.end(), keyCode) != disallowedHotkeys_.end()) {
    feedback = "GUI_SETTINGS_KEYBINDING_FEEDBACK_0";
    return false;
  }
  // Must precede the search of all bindings, which would find this action's own key and call it
  // taken. With the defaults, choosing W for KEYBOARD_UP is accepted here, while S is refused
  // below because KEYBOARD_DOWN holds it.
  if (const HotKey* own = FindHotKey(hotKeyType); own && own->keyCode == keyCode) {
    feedback = "GUI_SETTINGS_KEYBINDING_FEEDBACK_3";
    return true;
  }
  if (std::any_of(hotKeys_.begin(), hotKeys_.end(), [&](const HotKey& h) { return h.keyCode == keyCode; })) {
    feedback = "GUI_SETTINGS_KEYBINDING_FEEDBACK_1";
    return false;
  }
  feedback = "GUI_SETTINGS_KEYBINDING_FEEDBACK_3";
  return true;
}

// ---- gestures -----------------------------------------------------------------------------

void InputService::CountTaps() {
  using platform::input::TouchPhase;
  if (input_.TouchCount() != 2) return;
  // Both fingers must lift in the same frame for the tap to count.
  if (input_.GetTouch(0).phase != TouchPhase::Ended || input_.GetTouch(1).phase != TouchPhase::Ended) return;
  // Each further tap cancels the running wait and starts a new one, so the time is measured from
  // the latest tap, not the first.
  if (twoTouchTapCount_ > 0)
    if (platform::Component* host = tapHost_.Get()) host->StopRoutine(tapWindow_);
  ++twoTouchTapCount_;
  if (!platform::Engine::TryCurrent()) return;
  ServiceRunner& runner = ServiceRunner::Instance();
  tapHost_ = &runner;
  tapWindow_ = runner.StartRoutine(TapWindow());
}

platform::Routine InputService::TapWindow() {
  co_await platform::WaitSeconds{multiTapThreshold};
  // The count is judged only after a pause, so four quick taps raise the quad event alone, without
  // a triple on the way.
  if (twoTouchTapCount_ == 3) RaiseOnTripleDoubleTap();
  if (twoTouchTapCount_ == 4) RaiseOnQuadDoubleTap();
  // Every judged series closes, however long it was: a count left standing after five taps
  // would make every later series miss its three or four.
  twoTouchTapCount_ = 0;
}

// ---- behaviour ----------------------------------------------------------------------------

void InputServiceBehavior::Update() {
  // The service sets this pointer to null when it is destroyed, after which the component idles.
  if (inputService) inputService->Update();
}
