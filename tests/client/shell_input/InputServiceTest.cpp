/*
 * Checks the input service: which requesters a claim silences, how keys and axes are read, how
 * hotkeys are stored and rebound, and how two-finger taps become gesture events. Tests press
 * simulated keys or touches, step the engine so the service sees them, then query it with a
 * requester mask. Hotkeys pass through the shared Storage as one text that is read when a service
 * is constructed, so a saved text must be in place before that. Removed claims are dropped on the
 * engine step and tap series close as engine time passes, so the steps between calls matter.
 */
#include "client/shell/input/InputService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/extensions/InputUtils.h"
#include "foundation/extensions/ServiceRunner.h"
#include "foundation/settings/UserSettings.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "tests/client/shell_input/ShellInputTestSupport.h"

namespace {

using platform::input::KeyCode;
using platform::input::Touch;
using platform::input::TouchPhase;
using testsupport::Level;
using HotKeyType = InputService::HotKeyType;
using Axis = InputService::HotKey::Axis;
using AxisRestriction = InputService::HotKey::AxisRestriction;
using Utils::Storage;

// One class plays both roles: added to the service it is a claimer and its blocked layers count,
// passed to a query it is a requester and its input layer counts.
class Mask : public IInputMask {
 public:
  Mask(InputLayer reads, InputLayer blocks) : reads_(reads), blocks_(blocks) {}
  InputLayer GetBlockedLayersMask() const override { return blocks_; }
  InputLayer GetInputLayer() const override { return reads_; }

 private:
  InputLayer reads_, blocks_;
};

// A screen that claims while it is open: the settings popup.
class SettingsPopupMask final : public platform::Component, public IInputMask {
 public:
  InputLayer GetBlockedLayersMask() const override { return InputLayer::ALL; }
  InputLayer GetInputLayer() const override { return InputLayer::SETTINGS; }
};

const std::string kHotkeysKey = "UserSettingV2.Hotkeys";

// The service is built on the first call to Service(), not in the constructor, so tests that need
// several services, or a saved text in place first, can build their own local one instead.
struct InputServiceTest : shellinput::EngineFixture {
  InputService& Service() {
    if (!service) service = std::make_unique<InputService>(log, input);
    return *service;
  }
  // A simulated press reaches the service with a step, and key-down lasts just that one frame, so
  // checks must follow directly.
  void PressAndStep(KeyCode key) {
    input.Press(key);
    env.engine.Step();
  }
  std::unique_ptr<InputService> service;
};

// ---- claims and masks ---------------------------------------------------------------------

struct BlockCase {
  const char* what;
  InputLayer claimReads, claimBlocks, requesterReads;
  bool blocked;
};

// A requester is blocked when no layer it reads lies outside the claim's blocked set. A reader on
// GAME and UI survives a claim that blocks GAME, because UI is left over, but not one that blocks
// GAME, UI and SETTINGS. A requester on NONE has nothing left over, so any claim blocks it.
TEST_F(InputServiceTest, AClaimBlocksRequestersWhoseLayersAllLieInsideIt) {
  const InputLayer report = InputLayer::GAME | InputLayer::UI | InputLayer::SETTINGS;
  const std::vector<BlockCase> cases = {
      {"settings popup silences a UI field", InputLayer::SETTINGS, InputLayer::ALL, InputLayer::UI, true},
      {"settings popup silences the debug HUD", InputLayer::SETTINGS, InputLayer::ALL, InputLayer::SYSTEM, true},
      {"chat field stops walking", InputLayer::UI, InputLayer::GAME, InputLayer::GAME, true},
      {"chat field leaves HUD buttons", InputLayer::UI, InputLayer::GAME, InputLayer::UI, false},
      {"chat field leaves a reader on GAME and UI", InputLayer::UI, InputLayer::GAME,
       InputLayer::GAME | InputLayer::UI, false},
      {"report dialog silences GAME and UI together", InputLayer::MINIGAME, report,
       InputLayer::GAME | InputLayer::UI, true},
      {"report dialog leaves SYSTEM", InputLayer::MINIGAME, report, InputLayer::SYSTEM, false},
      {"a requester on NONE is blocked by any claim", InputLayer::UI, InputLayer::NONE, InputLayer::NONE, true},
  };
  for (const BlockCase& c : cases) {
    InputService local(log, input);
    Mask claimer(c.claimReads, c.claimBlocks);
    Mask requester(c.requesterReads, InputLayer::NONE);
    local.AddMask(&claimer);
    EXPECT_EQ(local.IsMasked(&requester), c.blocked) << c.what;
    // SETTINGS lies inside ALL, so by the layer rule alone the popup would silence itself; the
    // service has to leave out a requester's own claim.
    EXPECT_FALSE(local.IsMasked(&claimer)) << c.what << ": a claimer is never blocked by its own claim";
  }
}

// Holding a claim gives no protection from other claims. The chat field reads UI, which the
// popup's ALL covers, so it goes silent, while the popup is exempt from its own claim and chat
// blocks only GAME.
TEST_F(InputServiceTest, AUiClaimerIsBlockedWhileTheSettingsPopupIsOpen) {
  Mask chat(InputLayer::UI, InputLayer::GAME);
  Mask settings(InputLayer::SETTINGS, InputLayer::ALL);
  Service().AddMask(&chat);
  EXPECT_FALSE(Service().IsMasked(&chat));
  Service().AddMask(&settings);
  EXPECT_TRUE(Service().IsMasked(&chat));
  EXPECT_FALSE(Service().IsMasked(&settings));
}

TEST_F(InputServiceTest, WhileAChatFieldClaimsTheInteractKeyStopsButHudButtonsAnswer) {
  Mask chat(InputLayer::UI, InputLayer::GAME);
  Mask decoration(InputLayer::GAME, InputLayer::NONE);
  Mask hudButton(InputLayer::UI, InputLayer::NONE);
  Service().AddMask(&chat);
  // E is bound to INTERACT and L to LAST_WILL. Both go down in the same frame, so the different
  // answers come from the requesters' layers and not from timing.
  input.Press(KeyCode::E);
  input.Press(KeyCode::L);
  env.engine.Step();
  EXPECT_FALSE(Service().GetKeyDown(HotKeyType::INTERACT, &decoration));
  EXPECT_FALSE(Service().GetKey(HotKeyType::INTERACT, &decoration));
  EXPECT_TRUE(Service().GetKeyDown(HotKeyType::LAST_WILL, &hudButton));
  EXPECT_TRUE(Service().GetKey(HotKeyType::LAST_WILL, &hudButton));
  // Down holds for one frame only; held stays.
  env.engine.Step();
  EXPECT_FALSE(Service().GetKeyDown(HotKeyType::LAST_WILL, &hudButton));
  EXPECT_TRUE(Service().GetKey(HotKeyType::LAST_WILL, &hudButton));
  input.Release(KeyCode::L);
  env.engine.Step();
  EXPECT_TRUE(Service().GetKeyUp(HotKeyType::LAST_WILL, &hudButton));
  EXPECT_FALSE(Service().GetKey(HotKeyType::LAST_WILL, &hudButton));
  // A masked read is a normal outcome and must not log, since such queries may run every frame.
  EXPECT_TRUE(log.lines.empty()) << log.Dump();
}

// Removal only marks the claim, and adding the same mask before the next step takes the mark back.
// The step in between would otherwise drop the claim, so the count is checked after it.
TEST_F(InputServiceTest, RemovingAndReAddingWithinAFrameKeepsOneClaimQuietly) {
  Mask chat(InputLayer::UI, InputLayer::GAME);
  Service().AddMask(&chat);
  Service().RemoveMask(&chat);
  Service().AddMask(&chat);
  env.engine.Step();
  ASSERT_EQ(Service().claims().size(), 1u);
  EXPECT_TRUE(Service().HasMask(&chat));
  EXPECT_TRUE(log.lines.empty()) << log.Dump();
}

// Unlike a mask whose removal is pending, one that is still live may not be added twice. The
// second call is logged and ignored, so a single RemoveMask is still enough to end the claim.
TEST_F(InputServiceTest, AddingALiveMaskAgainLogsAndKeepsOneClaim) {
  Mask chat(InputLayer::UI, InputLayer::GAME);
  Service().AddMask(&chat);
  Service().AddMask(&chat);
  EXPECT_EQ(Service().claims().size(), 1u);
  EXPECT_TRUE(log.Has(Level::Error, "InputService :: Tried to add a mask that was already added for Mask")) << log.Dump();
}

TEST_F(InputServiceTest, ARemovedClaimBlocksUntilTheNextFrameStep) {
  Mask chat(InputLayer::UI, InputLayer::GAME);
  Mask walker(InputLayer::GAME, InputLayer::NONE);
  input.Press(KeyCode::W);
  env.engine.Step();
  Service().AddMask(&chat);
  Service().RemoveMask(&chat);
  // HasMask already ignores the removed claim while IsMasked still honours it. The key that closes
  // a screen can therefore not reach the game in the same frame.
  EXPECT_FALSE(Service().HasMask(&chat));
  EXPECT_TRUE(Service().IsMasked(&walker));
  EXPECT_EQ(Service().claims()[0].ToString(), "InputService Claim (Mask) <deleted>");
  // Pending claims still count for GetKeyIfNoClaims, unless the action is bypassed.
  EXPECT_FALSE(Service().GetKeyIfNoClaims(HotKeyType::KEYBOARD_UP));
  Service().AddBypass(HotKeyType::KEYBOARD_UP);
  EXPECT_TRUE(Service().GetKeyIfNoClaims(HotKeyType::KEYBOARD_UP));
  Service().RemoveBypass(HotKeyType::KEYBOARD_UP);
  EXPECT_FALSE(Service().GetKeyIfNoClaims(HotKeyType::KEYBOARD_UP));
  env.engine.Step();
  EXPECT_TRUE(Service().claims().empty());
  EXPECT_FALSE(Service().IsMasked(&walker));
  EXPECT_TRUE(Service().GetKeyIfNoClaims(HotKeyType::KEYBOARD_UP));
}

TEST_F(InputServiceTest, AClaimWhoseScreenWasDestroyedIsDroppedWithAnError) {
  platform::GameObject& popup = platform::GameObject::Create("SettingsPopup");
  auto* settings = popup.AddComponent<SettingsPopupMask>();
  Mask walker(InputLayer::GAME, InputLayer::NONE);
  IInputMaskExtentions::AddInputMask(*settings);  // through the installed service
  Service();
  IInputMaskExtentions::AddInputMask(*settings);
  ASSERT_EQ(Service().claims().size(), 1u);
  EXPECT_TRUE(log.lines.empty()) << "an existing live claim is not added again: " << log.Dump();
  // The component dies with its object without ever calling RemoveMask. From here on the claim may
  // not call into the mask and has to work from what it stored.
  platform::Object::DestroyImmediate(popup);
  // Still blocks (the claim kept the blocked layers) until the frame step drops it.
  EXPECT_TRUE(Service().IsMasked(&walker));
  env.engine.Step();
  EXPECT_TRUE(Service().claims().empty());
  // The message still names the mask's type although the mask is gone, so that name has to be
  // stored with the claim when it is added.
  EXPECT_TRUE(log.Has(Level::Error, "InputService::Update has an invalid mask for claim InputService Claim (SettingsPopupMask)"))
      << log.Dump();
}

TEST_F(InputServiceTest, MissingMasksAndRequestersAreLoggedAndNeverBlocked) {
  // Both claims block ALL, so a real requester would be silenced. With a null requester each claim
  // is examined, logs one error and lets the read through, which gives two lines and a successful
  // key-down.
  Mask a(InputLayer::UI, InputLayer::ALL), b(InputLayer::UI, InputLayer::ALL);
  Service().AddMask(nullptr);
  Service().RemoveMask(nullptr);
  EXPECT_TRUE(log.Has(Level::Error, "Error: Tried to add a null mask to Input Service"));
  EXPECT_TRUE(log.Has(Level::Error, "Error: Tried to remove a null mask from Input Service"));
  Service().AddMask(&a);
  Service().AddMask(&b);
  log.Clear();
  PressAndStep(KeyCode::Escape);
  EXPECT_TRUE(Service().GetKeyDown(HotKeyType::CLOSE, nullptr));
  EXPECT_EQ(log.Count(Level::Error), 2u) << "one line per claim examined: " << log.Dump();
  EXPECT_TRUE(log.Has(Level::Error, "Input Service got a null requeter!"));
  // Axes treat null differently from keys: the result is 0 and the error is a separate one.
  EXPECT_EQ(Service().GetAxis(Axis::VERTICAL, nullptr, AxisRestriction::NONE), 0.0f);
  EXPECT_TRUE(log.Has(Level::Error, "GetAxis requested from a null requester"));
}

// ---- axes and labels ----------------------------------------------------------------------

TEST_F(InputServiceTest, AxesTakeTheLaterHeldKeyInTheirOrder) {
  Mask walker(InputLayer::GAME, InputLayer::NONE);
  struct AxisCase {
    std::vector<KeyCode> held;
    Axis axis;
    AxisRestriction restriction;
    float expected;
  };
  // The keys are looked at in a set order, for the vertical axis W, S, UpArrow, DownArrow, and the
  // last one held decides. Opposite keys do not cancel out: S with UpArrow gives 1, W with S gives
  // -1. NO_ALPHA leaves the letters out, so W alone reads 0 while the arrows still count.
  const std::vector<AxisCase> cases = {
      {{KeyCode::W, KeyCode::DownArrow}, Axis::VERTICAL, AxisRestriction::NONE, -1},
      {{KeyCode::S, KeyCode::UpArrow}, Axis::VERTICAL, AxisRestriction::NONE, 1},
      {{KeyCode::W}, Axis::VERTICAL, AxisRestriction::NO_ALPHA, 0},
      {{KeyCode::W, KeyCode::S}, Axis::VERTICAL, AxisRestriction::NONE, -1},
      {{KeyCode::UpArrow, KeyCode::DownArrow}, Axis::VERTICAL, AxisRestriction::NO_ALPHA, -1},
      {{}, Axis::VERTICAL, AxisRestriction::NONE, 0},
      {{KeyCode::D, KeyCode::LeftArrow}, Axis::HORIZONTAL, AxisRestriction::NONE, -1},
      {{KeyCode::A, KeyCode::RightArrow}, Axis::HORIZONTAL, AxisRestriction::NONE, 1},
      {{KeyCode::D}, Axis::HORIZONTAL, AxisRestriction::NONE, 1},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    for (KeyCode k : cases[i].held) input.Press(k);
    env.engine.Step();
    EXPECT_EQ(Service().GetAxis(cases[i].axis, &walker, cases[i].restriction), cases[i].expected) << "case " << i;
    for (KeyCode k : cases[i].held) input.Release(k);
    // Lets the releases take effect, so no key from this case is still held in the next one.
    env.engine.Step();
  }
  EXPECT_EQ(Service().GetAxis(Axis::NONE, &walker, AxisRestriction::NONE), 0.0f);
  EXPECT_TRUE(log.Has(Level::Warning, "Unhandled Axis"));
  // A blocked requester reads 0.
  Mask chat(InputLayer::UI, InputLayer::GAME);
  // Added only after the table has run, because this claim blocks GAME and would turn every walker
  // reading into 0.
  Service().AddMask(&chat);
  PressAndStep(KeyCode::W);
  EXPECT_EQ(Service().GetAxis(Axis::VERTICAL, &walker, AxisRestriction::NONE), 0.0f);
}

TEST_F(InputServiceTest, KeyLabelsNameTheBoundKey) {
  ASSERT_TRUE(Service().UpdateHotKey(HotKeyType::FRIENDS, static_cast<int32_t>(KeyCode::Alpha5), true));
  // The long label drops the prefix of digit keys, so Alpha5 shows as 5. The short label instead
  // cuts the raw key name to three characters, which gives Alp for the same key and Lef for
  // LeftArrow. An action without a binding has an empty label in both forms.
  EXPECT_EQ(Service().GetKeyLabel(HotKeyType::FRIENDS, false), "5");
  EXPECT_EQ(Service().GetKeyLabel(HotKeyType::FRIENDS, true), "Alp");
  EXPECT_EQ(Service().GetKeyLabel(HotKeyType::ARROW_LEFT, true), "Lef");
  EXPECT_EQ(Service().GetKeyLabel(HotKeyType::ARROW_LEFT, false), "LeftArrow");
  EXPECT_EQ(Service().GetKeyLabel(HotKeyType::RETURN_2, false), "KeypadEnter");
  EXPECT_EQ(Service().GetKeyLabel(HotKeyType::KEYBOARD_UP, true), "W");
  EXPECT_EQ(Service().GetKeyLabel(HotKeyType::TAB, false), "");
  EXPECT_EQ(Service().GetKeyLabel(HotKeyType::TAB, true), "");
}

TEST(InputServiceNames, EveryActionPrintsItsMemberNameAndOtherNumbersNone) {
  const struct {
    int32_t number;
    std::string_view name;
  } cases[] = {{0, "NONE"}, {1, "CLOSE"}, {7, "TAB"}, {17, "RETURN_2"}, {30, "CHAT_LOG"}, {31, ""}, {-1, ""}};
  for (const auto& c : cases)
    EXPECT_EQ(InputService::HotKeyTypeName(static_cast<HotKeyType>(c.number)), c.name) << c.number;
}

// ---- hotkeys ------------------------------------------------------------------------------

std::string DefaultText() {
  // The saved form is a list of action,key pairs joined by dots, so "1,27" binds action 1 to key
  // 27. The pairs follow the order of the binding list and not the action numbers. There are 29 of
  // them because action 7, TAB, has no binding. The literals are split in the middle of a pair,
  // which has no meaning.
  return "1,27.2,304.3,303.4,47.6,13.17,271.8,278.15,27.26,274.25,273.27,276.28,275."
         "21,119.22,115.23,97.24,100.9,108.10,116.5,102.11,103.12,114.13,99.14,110.16,112.18,107.19,111.20,101."
         "29,98.30,117";
}

TEST_F(InputServiceTest, WithoutASavedTextTheDefaultsApplyAndNothingIsWritten) {
  EXPECT_TRUE(Service().loaded());
  EXPECT_EQ(Service().HotKeys().size(), 29u);
  EXPECT_FALSE(Storage::HasKey(kHotkeysKey));
  EXPECT_EQ(Service().HotkeysText(), DefaultText());
  EXPECT_FALSE(Service().FindHotKey(HotKeyType::CLOSE)->configurable);
  EXPECT_TRUE(Service().FindHotKey(HotKeyType::CHAT)->configurable);
  EXPECT_EQ(Service().FindHotKey(HotKeyType::TAB), nullptr);
  // These are the keys of the first twelve bindings in list order, followed by the two refused
  // mouse buttons. Key 27 appears twice because actions 1 and 15 share it.
  const std::vector<int32_t> disallowed = {27, 304, 303, 47, 13, 271, 278, 27, 274, 273, 276, 275, 323, 324};
  EXPECT_EQ(Service().DisallowedHotkeys(), disallowed);
  // A second load does nothing.
  Service().LoadHotKeys();
  EXPECT_EQ(Service().HotKeys().size(), 29u);
}

// The settings object is never handed a service; it finds the installed one through
// HomeServicesSeams. Constructing the service installs it and destroying it takes it out again.
// After that Hotkeys() still refers to some object, while GetInputService() returns null, so
// callers of the latter must check.
TEST_F(InputServiceTest, TheUserSettingsSaveWritesTheHotkeysThroughTheInstalledService) {
  Service();
  EXPECT_EQ(&HomeServicesSeams::Hotkeys(), service.get());
  UserSettings settings;
  settings.SaveSettingsLocal();
  EXPECT_EQ(Storage::GetString(kHotkeysKey), DefaultText());
  service.reset();
  EXPECT_NE(&HomeServicesSeams::Hotkeys(), nullptr);
  EXPECT_EQ(IInputMaskExtentions::GetInputService(), nullptr);
}

TEST_F(InputServiceTest, ASavedTextOfTheWrongLengthRevertsToTheDefaultsAndIsRewritten) {
  // Cutting at the last dot leaves 28 entries, and appending one makes 30. Either count differs
  // from the expected 29, so the whole text is rejected, not just the odd entry.
  for (int extra : {-1, 1}) {
    std::string text = DefaultText();
    text = extra < 0 ? text.substr(0, text.rfind('.')) : text + ".31,120";
    Storage::SetString(kHotkeysKey, text);
    log.Clear();
    // Loading happens in the constructor, so the service must be built after the text is stored
    // and the log is cleared.
    InputService local(log, input);
    EXPECT_TRUE(log.Has(Level::Warning,
                        "Hotkeys retrieved from saved settings does not match the count of expected hotkeys. "
                        "Reverting to default hotkeys."))
        << log.Dump();
    EXPECT_EQ(local.HotkeysText(), DefaultText());
    EXPECT_EQ(Storage::GetString(kHotkeysKey), DefaultText()) << "rewritten at once";
  }
}

TEST_F(InputServiceTest, SavedEntriesNeverOverrideFixedBindingsAndBadEntriesAreSkipped) {
  std::string text = DefaultText();
  // Swaps one entry for another and so keeps the total at 29; with a different count the service
  // would fall back to the defaults and never look at the single entries. If the pattern is
  // absent, find returns npos and std::string::replace throws, so a changed default text cannot
  // slip by unnoticed.
  auto replace = [&](const std::string& from, const std::string& to) { text.replace(text.find(from), from.size(), to); };
  replace("1,27.", "1,65.");         // CLOSE stays on Escape
  replace("9,108.", "9,zz.");        // LAST_WILL: key code unreadable -> bound to 0
  replace("10,116.", "x,116.");      // DEATH_NOTE: action unreadable -> skipped, left unbound
  replace("5,102.", "7,102.");       // TAB never gets a binding; FRIENDS left unbound
  replace("11,103.", "99,103.");     // no such action
  replace("12,114.", "21,114.");     // KEYBOARD_UP stored twice keeps its first key
  Storage::SetString(kHotkeysKey, text);
  InputService local(log, input);
  EXPECT_EQ(local.FindHotKey(HotKeyType::CLOSE)->keyCode, 27);
  ASSERT_NE(local.FindHotKey(HotKeyType::LAST_WILL), nullptr);
  EXPECT_EQ(local.FindHotKey(HotKeyType::LAST_WILL)->keyCode, 0);
  EXPECT_EQ(local.FindHotKey(HotKeyType::DEATH_NOTE), nullptr);
  EXPECT_EQ(local.FindHotKey(HotKeyType::TAB), nullptr);
  EXPECT_EQ(local.FindHotKey(HotKeyType::FRIENDS), nullptr);
  EXPECT_EQ(local.FindHotKey(HotKeyType::GRAVEYARD), nullptr);
  // 119 is the default W, read from the first entry for this action; the later 21,114 is ignored.
  // Its original action thereby stays unbound too, as no default fills the gap.
  EXPECT_EQ(local.FindHotKey(HotKeyType::KEYBOARD_UP)->keyCode, 119);
  EXPECT_TRUE(log.Has(Level::Warning, "Hotkey type could not be parsed from saved settings.")) << log.Dump();
  EXPECT_TRUE(log.Has(Level::Warning, "Hotkey key code could not be parsed from saved settings.")) << log.Dump();
  EXPECT_TRUE(log.HasPrefix(Level::Warning, "Hotkey type 7 from saved settings")) << log.Dump();
  EXPECT_TRUE(log.HasPrefix(Level::Warning, "Hotkey type 99 from saved settings")) << log.Dump();
  // An unbound action reads false and has no label.
  Mask hud(InputLayer::UI, InputLayer::NONE);
  // T is key 116, the default for DEATH_NOTE. Pressing it shows that an action whose entry was
  // skipped does not quietly fall back to its default key.
  PressAndStep(KeyCode::T);
  EXPECT_FALSE(local.GetKeyDown(HotKeyType::DEATH_NOTE, &hud));
  EXPECT_EQ(local.GetKeyLabel(HotKeyType::DEATH_NOTE, false), "");
  EXPECT_FALSE(local.UpdateHotKey(HotKeyType::DEATH_NOTE, 116, true));
}

TEST_F(InputServiceTest, HotKeyIsAllowedRefusesFixedTakenAndMouseKeys) {
  struct AllowCase {
    KeyCode key;
    bool allowed;
    const char* feedback;
  };
  // Fixed keys and mouse buttons give feedback 0, a key held by another action gives 1, an
  // accepted key gives 3. F is accepted although it is in use, because it is the current key of
  // FRIENDS itself; W belongs to KEYBOARD_UP.
  const std::vector<AllowCase> cases = {
      {KeyCode::Escape, false, "GUI_SETTINGS_KEYBINDING_FEEDBACK_0"},
      {KeyCode::Mouse0, false, "GUI_SETTINGS_KEYBINDING_FEEDBACK_0"},
      {KeyCode::Mouse1, false, "GUI_SETTINGS_KEYBINDING_FEEDBACK_0"},
      {KeyCode::W, false, "GUI_SETTINGS_KEYBINDING_FEEDBACK_1"},
      {KeyCode::F, true, "GUI_SETTINGS_KEYBINDING_FEEDBACK_3"},
      {KeyCode::Z, true, "GUI_SETTINGS_KEYBINDING_FEEDBACK_3"},
  };
  for (const AllowCase& c : cases) {
    std::string feedback;
    EXPECT_EQ(Service().HotKeyIsAllowed(static_cast<int32_t>(c.key), HotKeyType::FRIENDS, feedback), c.allowed)
        << platform::input::KeyName(c.key);
    EXPECT_EQ(feedback, c.feedback) << platform::input::KeyName(c.key);
  }
}

TEST_F(InputServiceTest, UpdateHotKeyRebindsInPlaceAndAnnouncesTheAction) {
  std::vector<HotKeyType> announced;
  auto sub = Service().RecentlyChangedHotKey.OnChanged.Subscribe([&](HotKeyType t) { announced.push_back(t); });
  EXPECT_TRUE(Service().UpdateHotKey(HotKeyType::FRIENDS, 122, true));
  // Binding the same key again still succeeds and is announced again, so listeners cannot take the
  // event as proof of a different key. TAB has no binding to change, so it returns false and
  // announces nothing.
  EXPECT_TRUE(Service().UpdateHotKey(HotKeyType::FRIENDS, 122, true));
  EXPECT_FALSE(Service().UpdateHotKey(HotKeyType::TAB, 120, true));
  EXPECT_EQ(announced, (std::vector<HotKeyType>{HotKeyType::FRIENDS, HotKeyType::FRIENDS}));
  UserSettings settings;
  settings.SaveSettingsLocal();
  std::string expected = DefaultText();
  // Only the key number changes and the pair keeps its place, so a rebind must edit the existing
  // entry and not remove and append it.
  expected.replace(expected.find("5,102"), 5, "5,122");
  EXPECT_EQ(Storage::GetString(kHotkeysKey), expected);
  Mask hud(InputLayer::UI, InputLayer::NONE);
  PressAndStep(KeyCode::Z);
  EXPECT_TRUE(Service().GetKeyDown(HotKeyType::FRIENDS, &hud));
}

TEST_F(InputServiceTest, ResetDeletesTheSavedTextAndRestoresTheDefaults) {
  Service().UpdateHotKey(HotKeyType::CHAT, 122, true);
  // Saved first so that there is a stored text for the reset to delete.
  Service().SaveHotkeys();
  int forced = 0;
  auto sub = Service().ForceHotKeyUpdate.OnChanged.Subscribe([&](bool v) { forced += v ? 1 : 0; });
  Service().ResetHotkeysToDefault();
  EXPECT_FALSE(Storage::HasKey(kHotkeysKey));
  EXPECT_EQ(Service().HotkeysText(), DefaultText());
  // Still 14 entries: the reset has to empty this list before filling it with the defaults, or it
  // would grow with every reset.
  EXPECT_EQ(Service().DisallowedHotkeys().size(), 14u);
  EXPECT_EQ(forced, 1);
}

// ---- gestures -----------------------------------------------------------------------------

struct GestureTest : InputServiceTest {
  // Service() is called here, so the service exists and is subscribed to before the first tap.
  // Both events write to one list, which lets a test prove that one was raised and the other was
  // not.
  GestureTest() {
    subs += Service().OnTripleDoubleTap.Subscribe([this] { raised.push_back("triple"); });
    subs += Service().OnQuadDoubleTap.Subscribe([this] { raised.push_back("quad"); });
  }
  void TwoFingerTap() {
    // Both fingers must end in the same frame to count as one tap, so they are set together before
    // a single step.
    input.SetTouches({Touch{0, {}, TouchPhase::Ended}, Touch{1, {}, TouchPhase::Ended}});
    env.engine.Step();
  }
  void Taps(int count, double apart) {
    for (int i = 0; i < count; ++i) {
      // Waits only between taps and not after the last, so the time a test runs afterwards is
      // measured from the final tap.
      if (i > 0) env.engine.RunFor(apart);
      TwoFingerTap();
    }
  }
  std::vector<std::string> raised;
  platform::SubscriptionSet subs;
};

// The series closes half a second after its last tap: nothing at 0.45, the event by 0.55. The
// first and third taps are already 0.6 apart, so every tap has to restart the window. The count
// then returns to 0, which keeps the event from being raised again.
TEST_F(GestureTest, ThreeTapsRaiseOneTripleHalfASecondAfterTheLast) {
  Taps(3, 0.3);
  env.engine.RunFor(0.45);
  EXPECT_TRUE(raised.empty());
  env.engine.RunFor(0.1);
  EXPECT_EQ(raised, std::vector<std::string>{"triple"});
  EXPECT_EQ(Service().twoTouchTapCount(), 0);
  env.engine.RunFor(2);
  EXPECT_EQ(raised.size(), 1u);
}

// A third tap may not raise the triple at once, because a fourth can still follow. The decision
// waits until the window has run out and looks at the final count.
TEST_F(GestureTest, FourTapsRaiseOnlyTheQuad) {
  Taps(4, 0.3);
  env.engine.RunFor(1);
  EXPECT_EQ(raised, std::vector<std::string>{"quad"});
}

TEST_F(GestureTest, TwoTapsOrAGapRaiseNothing) {
  Taps(2, 0.3);
  env.engine.RunFor(1);
  EXPECT_TRUE(raised.empty());
  Taps(2, 0.3);
  // 0.6 is longer than the half-second window, so the two earlier taps are closed and forgotten.
  // The next one counts as 1 and does not complete a triple.
  env.engine.RunFor(0.6);
  TwoFingerTap();  // opens a new series
  EXPECT_EQ(Service().twoTouchTapCount(), 1);
  env.engine.RunFor(1);
  EXPECT_TRUE(raised.empty());
}

// A tap needs exactly two touches, both ending in the same frame. The first frame has one finger
// still down, the second has a single touch and the third has three, so the count never leaves 0.
TEST_F(GestureTest, FingersLiftedOneAfterTheOtherOrWithOthersDownAreNoTap) {
  input.SetTouches({Touch{0, {}, TouchPhase::Ended}, Touch{1, {}, TouchPhase::Stationary}});
  env.engine.Step();
  input.SetTouches({Touch{1, {}, TouchPhase::Ended}});
  env.engine.Step();
  input.SetTouches({Touch{0, {}, TouchPhase::Ended}, Touch{1, {}, TouchPhase::Ended}, Touch{2, {}, TouchPhase::Ended}});
  env.engine.Step();
  EXPECT_EQ(Service().twoTouchTapCount(), 0);
}

// Six taps match neither three nor four, so nothing is raised. The count must still be reset when
// the window closes; if it stayed at 6, later taps would go on from there and a triple could not
// be reached again.
TEST_F(GestureTest, ALongSeriesClosesAndDoesNotDisableTheGesture) {
  Taps(6, 0.2);
  env.engine.RunFor(1);
  EXPECT_TRUE(raised.empty());
  EXPECT_EQ(Service().twoTouchTapCount(), 0);
  Taps(3, 0.2);
  env.engine.RunFor(1);
  EXPECT_EQ(raised, std::vector<std::string>{"triple"});
}

TEST_F(GestureTest, TheTapWindowSurvivesASceneLoadAndTapsCountOverClaims) {
  // Blocks ALL layers, and the taps still count, so gesture detection must not go through the mask
  // check used for keys.
  Mask settings(InputLayer::SETTINGS, InputLayer::ALL);
  Service().AddMask(&settings);
  env.engine.scenes().RegisterScene("HomeScene", [](platform::Scene&) { platform::GameObject::Create("Menu"); });
  Taps(3, 0.2);
  // The load falls inside the half-second window after the third tap. The pending series therefore
  // has to live outside the scene that is being replaced.
  ASSERT_TRUE(env.engine.scenes().LoadScene("HomeScene"));
  env.engine.RunFor(1);
  EXPECT_EQ(raised, std::vector<std::string>{"triple"});
}

TEST_F(InputServiceTest, TheBehaviourOnTheServiceRunnerAdvancesTheService) {
  ASSERT_NE(Service().behaviour(), nullptr);
  EXPECT_EQ(Service().behaviour()->gameObject(), ServiceRunner::Instance().gameObject());
  EXPECT_EQ(Service().behaviour()->inputService, service.get());
  Mask chat(InputLayer::UI, InputLayer::GAME);
  Service().AddMask(&chat);
  Service().RemoveMask(&chat);
  env.engine.Step();
  EXPECT_TRUE(Service().claims().empty());
  // Kept as a raw pointer because calling Service() after the reset would build a new service. The
  // component sits on the runner's object and outlives the service, which must clear the back
  // pointer when it is destroyed.
  InputServiceBehavior* behaviour = Service().behaviour();
  service.reset();
  EXPECT_EQ(behaviour->inputService, nullptr);
  // The component is still stepped without a service, so its update has to cope with the null
  // pointer.
  env.engine.Step();
}

// ---- mouse buttons ------------------------------------------------------------------------

TEST_F(InputServiceTest, GetMouseButtonPressedReportsRightBeforeMiddleAndNeverLeft) {
  // GetMouseButtonPressed takes no input argument and reads whichever input is current, so the
  // simulated one has to be made current for the length of the test.
  platform::input::CurrentInputScope current(input);
  struct MouseCase {
    std::vector<KeyCode> down;
    int32_t expected;
  };
  // The result 0 means both no button and the left button, so a caller cannot tell these apart.
  // When right and middle go down together, right wins and the result is 1.
  const std::vector<MouseCase> cases = {
      {{}, 0}, {{KeyCode::Mouse0}, 0}, {{KeyCode::Mouse1}, 1}, {{KeyCode::Mouse2}, 2}, {{KeyCode::Mouse1, KeyCode::Mouse2}, 1}};
  for (const MouseCase& c : cases) {
    for (KeyCode k : c.down) input.Press(k);
    env.engine.Step();
    EXPECT_EQ(InputUtils::GetMouseButtonPressed(), c.expected);
    env.engine.Step();  // held, no longer down
    EXPECT_EQ(InputUtils::GetMouseButtonPressed(), 0);
    for (KeyCode k : c.down) input.Release(k);
    env.engine.Step();
  }
}

}  // namespace
