/*
 * Checks how SDL's events become the client's input. The first tests call the pure mappings for
 * keys, modifiers and coordinates and need no window. The event tests push SDL events into SDL's
 * own queue, run the pump, and look at both of its outputs: the interface events taken from the
 * queue and the raw key, button and touch state of the input source. One Pump stands for one frame
 * of that raw state, so a press or release seen in one is gone after the next. The last tests
 * cover the screen size, text input and the clipboard.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <utility>
#include <vector>

#include "platform/sdl/SdlClipboard.h"
#include "platform/sdl/SdlEventPump.h"
#include "platform/sdl/SdlInputSource.h"
#include "platform/sdl/SdlKeys.h"
#include "platform/sdl/SdlTextInputHost.h"
#include "tests/sdl/WindowTesting.h"

namespace {

using platform::KeyModifiers;
using platform::PointerButton;
using platform::UiInputEvent;
using platform::Vector2;
using platform::input::KeyCode;
using Kind = platform::UiInputEvent::Kind;

// ---- pure mappings -------------------------------------------------------------------------

TEST(SdlKeys, KeysMapToTheirFixedNumbers) {
  // Left and right variants keep separate codes, and so do the main and keypad Enter. A key
  // without a code of its own must give None rather than a neighbour's number, which the last row
  // checks.
  const std::pair<SDL_Keycode, KeyCode> cases[] = {
      {SDLK_a, KeyCode::A},           {SDLK_z, KeyCode::Z},           {SDLK_0, KeyCode::Alpha0},
      {SDLK_RETURN, KeyCode::Return}, {SDLK_ESCAPE, KeyCode::Escape}, {SDLK_BACKSPACE, KeyCode::Backspace},
      {SDLK_TAB, KeyCode::Tab},       {SDLK_BACKQUOTE, KeyCode::BackQuote}, {SDLK_SLASH, KeyCode::Slash},
      {SDLK_DELETE, KeyCode::Delete}, {SDLK_KP_ENTER, KeyCode::KeypadEnter}, {SDLK_KP_0, KeyCode::Keypad0},
      {SDLK_UP, KeyCode::UpArrow},    {SDLK_LEFT, KeyCode::LeftArrow}, {SDLK_F12, KeyCode::F12},
      {SDLK_LSHIFT, KeyCode::LeftShift}, {SDLK_RSHIFT, KeyCode::RightShift}, {SDLK_LCTRL, KeyCode::LeftControl},
      {SDLK_RCTRL, KeyCode::RightControl}, {SDLK_LALT, KeyCode::LeftAlt}, {SDLK_CAPSLOCK, KeyCode::CapsLock},
      {SDLK_LGUI, KeyCode::None},     {SDLK_VOLUMEUP, KeyCode::None}, {0x20AC /* a euro-sign key */, KeyCode::None},
  };
  for (const auto& [sdl, ours] : cases)
    EXPECT_EQ(platform::sdl::KeyFromSdl(sdl), ours) << "SDL key " << sdl;
}

// On Apple platforms Command sets the control flag in addition to its own, so a shortcut that
// tests for control works there too. KMOD_LGUI gives only command when apple is false, and control
// with command when it is true.
TEST(SdlKeys, CommandCountsAsControlOnlyOnApplePlatforms) {
  struct Case {
    uint16_t mod;
    bool apple;
    KeyModifiers want;
  };
  const Case cases[] = {
      {KMOD_NONE, false, {}},
      {KMOD_LSHIFT, false, {.shift = true}},
      {KMOD_RCTRL, false, {.control = true}},
      {KMOD_LALT | KMOD_RSHIFT, false, {.shift = true, .alt = true}},
      {KMOD_LGUI, false, {.command = true}},
      {KMOD_LGUI, true, {.control = true, .command = true}},
      {KMOD_RGUI | KMOD_SHIFT, true, {.shift = true, .control = true, .command = true}},
      {KMOD_CAPS, false, {.capsLock = true}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(platform::sdl::ModifiersFromSdl(c.mod, c.apple), c.want) << "mod " << c.mod << " apple " << c.apple;
  }
  // Caps Lock alone leaves "no modifiers" true: an Escape with it still closes.
  EXPECT_TRUE(platform::sdl::ModifiersFromSdl(KMOD_CAPS, false).None());
}

// A window point counts from the top left and maps to its centre, half a point in, before scaling
// and flipping. Point (10, 5) of 100x50 on a 200x100 drawable gives x = 10.5 * 2 = 21 and y = 100
// - 5.5 * 2 = 89.
TEST(SdlWindowCoordinates, PointsBecomeBottomLeftPixelsAtTheDensity) {
  using platform::sdl::WindowPointToScreen;
  // 100x50 points on a 1x and a 2x drawable.
  EXPECT_EQ(WindowPointToScreen(0, 0, 100, 50, 100, 50), (Vector2{0.5f, 49.5f}));
  EXPECT_EQ(WindowPointToScreen(99, 49, 100, 50, 100, 50), (Vector2{99.5f, 0.5f}));
  EXPECT_EQ(WindowPointToScreen(10, 5, 100, 50, 200, 100), (Vector2{21, 89}));

  using platform::sdl::ScreenRectToWindow;
  using platform::sdl::WindowRect;
  // The caret rectangle for the IME, back in top-left points.
  EXPECT_EQ(ScreenRectToWindow({10, 30, 2, 10}, 100, 50, 100, 50), (WindowRect{10, 10, 2, 10}));
  // The rectangle's upper edge is at y 60 + 20 = 80, which is 20 pixels below the top of 100, so
  // 10 points at 2x. The other numbers are simply halved. No half point is added here, since this
  // is an area and not a pixel.
  EXPECT_EQ(ScreenRectToWindow({20, 60, 4, 20}, 100, 50, 200, 100), (WindowRect{10, 10, 2, 10}));
}

// ---- pushed SDL events ---------------------------------------------------------------------

class EventPumpTest : public sdltest::WindowTest {
 protected:
  // A skip in the base's SetUp returns only from that function, so it is asked for here before the
  // pump is used.
  void SetUp() override {
    WindowTest::SetUp();
    if (IsSkipped()) return;
    // Whatever the window system said on opening is not the test's.
    SDL_PumpEvents();
    // Three places can hold leftovers: SDL's queue, the pump with its input source, and the
    // interface queue. Each is emptied, because the tests below compare exact event counts and
    // indices.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    pump.Pump();
    queue.Take();
  }

  // SDL_PushEvent returns 1 when the event was queued, 0 when a filter dropped it and a negative
  // number on an error, so anything but 1 fails the test here. SDL copies the event, which lets
  // the tests change and push the same variable again.
  void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
  // The `which` value names the mouse. SDL_TOUCH_MOUSEID there marks a mouse event that SDL made
  // out of a touch.
  void PushMouseButton(bool down, int x, int y, uint8_t button, uint32_t which = 0) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.windowID = window.windowId(), e.button.which = which, e.button.button = button;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED, e.button.x = x, e.button.y = y;
    Push(e);
  }
  void PushKey(bool down, SDL_Keycode key, uint16_t mod, bool repeat = false) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.windowID = window.windowId(), e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.repeat = repeat ? 1 : 0, e.key.keysym.sym = key, e.key.keysym.mod = mod;
    Push(e);
  }
  // Top-left window point to the pixel centre the toolkit sees.
  Vector2 At(int x, int y) const { return window.ToScreen(static_cast<float>(x), static_cast<float>(y)); }

  // The order of these members matters: the pump is built from the input and the queue, so it is
  // declared after them and destroyed before them.
  platform::UiInputQueue queue;
  platform::sdl::SdlInputSource input{&window};
  platform::sdl::SdlEventPump pump{window, input, queue};
};

TEST_F(EventPumpTest, AClickArrivesAsMoveDownUpAtScreenPixels) {
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.windowID = window.windowId(), motion.motion.x = 10, motion.motion.y = 5;
  Push(motion);
  PushMouseButton(true, 10, 5, SDL_BUTTON_LEFT);
  PushMouseButton(false, 10, 5, SDL_BUTTON_LEFT);
  PushMouseButton(true, 12, 6, SDL_BUTTON_RIGHT);
  pump.Pump();

  const auto events = queue.Take();
  ASSERT_EQ(events.size(), 4u);
  EXPECT_EQ(events[0].kind, Kind::PointerMove);
  EXPECT_EQ(events[1].kind, Kind::PointerDown);
  EXPECT_EQ(events[2].kind, Kind::PointerUp);
  EXPECT_EQ(events[3].kind, Kind::PointerDown);
  EXPECT_EQ(events[3].button, PointerButton::Right);
  // The three left button events share one place, and -1 is the pointer id of the mouse, which
  // keeps it apart from finger ids.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(events[i].position, At(10, 5));
    EXPECT_EQ(events[i].pointerId, -1);
  }
  EXPECT_EQ(events[1].position.y, static_cast<float>(window.heightPixels()) - 5.5f);

  // The raw keys of the same frame: the left button went down and up, the right one is held.
  EXPECT_TRUE(input.GetMouseButtonDown(0));
  // Button 0 and the key Mouse0 are two names for the same state. Press and release came within
  // one Pump, so both edges are reported although the button no longer counts as held.
  EXPECT_TRUE(input.GetKeyUp(KeyCode::Mouse0));
  EXPECT_FALSE(input.GetMouseButton(0));
  EXPECT_TRUE(input.GetKey(KeyCode::Mouse1));
  // A Pump without new events starts a new frame: the edges are cleared, while the right button,
  // never released, stays held.
  pump.Pump();
  EXPECT_FALSE(input.GetMouseButtonDown(0));
  EXPECT_TRUE(input.GetMouseButton(1));
  EXPECT_FALSE(input.GetKeyDown(KeyCode::Mouse1));
}

TEST_F(EventPumpTest, TouchesArePointersOfTheirOwnAndTheirMouseCopiesAreDropped) {
  SDL_Event finger{};
  finger.type = SDL_FINGERDOWN;
  finger.tfinger.fingerId = 7, finger.tfinger.x = 0.25f, finger.tfinger.y = 0.25f;
  Push(finger);
  PushMouseButton(true, 16, 12, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);  // SDL's copy of the tap
  pump.Pump();

  auto events = queue.Take();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].kind, Kind::PointerDown);
  EXPECT_EQ(events[0].pointerId, 7);
  EXPECT_EQ(events[0].button, PointerButton::Left);
  // SDL gives a finger's place as a fraction of the window, counted from the top left. On 200x100
  // pixels, (0.25, 0.25) becomes x = 50 and y = 75 counted from the bottom.
  EXPECT_FLOAT_EQ(events[0].position.x, 0.25f * static_cast<float>(window.widthPixels()));
  EXPECT_FLOAT_EQ(events[0].position.y, 0.75f * static_cast<float>(window.heightPixels()));
  ASSERT_EQ(input.TouchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).phase, platform::input::TouchPhase::Began);
  EXPECT_FALSE(input.GetMouseButtonDown(0));

  // The finger is still down but sent nothing new, so Began lasts one frame and then turns
  // Stationary.
  pump.Pump();
  ASSERT_EQ(input.TouchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).phase, platform::input::TouchPhase::Stationary);

  finger.type = SDL_FINGERUP;
  Push(finger);
  pump.Pump();
  events = queue.Take();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].kind, Kind::PointerUp);
  // An ended touch is still listed for the frame in which it ended, so that a reader polling once
  // a frame can see it. The next Pump removes it.
  ASSERT_EQ(input.TouchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).phase, platform::input::TouchPhase::Ended);
  pump.Pump();
  EXPECT_EQ(input.TouchCount(), 0);
}

TEST_F(EventPumpTest, KeysCarryCodeModifiersAndTheCharactersNoTextEventSends) {
  PushKey(true, SDLK_LCTRL, KMOD_LCTRL);
  PushKey(true, SDLK_c, KMOD_LCTRL);
  PushKey(true, SDLK_c, KMOD_LCTRL, true);  // held: the toolkit repeats, the raw key does not
  PushKey(false, SDLK_c, KMOD_LCTRL);
  PushKey(true, SDLK_RETURN, KMOD_NONE);
  PushKey(true, SDLK_TAB, KMOD_LSHIFT);
  PushKey(true, SDLK_VOLUMEUP, KMOD_NONE);  // no key of ours: nothing
  pump.Pump();

  const auto events = queue.Take();
  // Seven keys were pushed and six events arrive, as the volume key has no code. The held C is a
  // second KeyDown at index 2, which puts its release at 3, Return at 4 and Tab at 5.
  ASSERT_EQ(events.size(), 6u);
  EXPECT_EQ(events[0].key, KeyCode::LeftControl);
  EXPECT_EQ(events[1].kind, Kind::KeyDown);
  EXPECT_EQ(events[1].key, KeyCode::C);
  // With Control held the key is a shortcut and not typing, so it carries no character.
  EXPECT_EQ(events[1].character, 0u);
  EXPECT_EQ(events[1].modifiers, (KeyModifiers{.control = true}));
  EXPECT_EQ(events[2].kind, Kind::KeyDown);
  EXPECT_EQ(events[3].kind, Kind::KeyUp);
  EXPECT_EQ(events[4].key, KeyCode::Return);
  // Return and Tab produce no SDL_TEXTINPUT, so their characters have to travel with the key event
  // or a text field would never get them.
  EXPECT_EQ(events[4].character, static_cast<uint32_t>('\n'));
  EXPECT_TRUE(events[4].modifiers.None());
  EXPECT_EQ(events[5].character, static_cast<uint32_t>('\t'));
  EXPECT_TRUE(events[5].modifiers.shift);

  EXPECT_TRUE(input.GetKey(KeyCode::LeftControl));
  EXPECT_FALSE(input.GetKey(KeyCode::RightControl));
  // C went down and up within this one Pump, so both edges show and it is not held. Left Control
  // was never released and remains held.
  EXPECT_TRUE(input.GetKeyDown(KeyCode::C));
  EXPECT_TRUE(input.GetKeyUp(KeyCode::C));
  EXPECT_FALSE(input.GetKey(KeyCode::C));
}

// No key-up is pushed here, just as a key released over another window would not be reported to
// this one. The pump has to make the release itself, and it shows as an ordinary GetKeyUp, or
// Shift would stay stuck.
TEST_F(EventPumpTest, LosingTheFocusLetsGoOfHeldKeys) {
  PushKey(true, SDLK_LSHIFT, KMOD_LSHIFT);
  pump.Pump();
  ASSERT_TRUE(input.GetKey(KeyCode::LeftShift));
  SDL_Event focus{};
  focus.type = SDL_WINDOWEVENT;
  focus.window.windowID = window.windowId(), focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  Push(focus);
  pump.Pump();
  EXPECT_FALSE(input.GetKey(KeyCode::LeftShift));
  EXPECT_TRUE(input.GetKeyUp(KeyCode::LeftShift));
}

TEST_F(EventPumpTest, TypedAndComposedTextArrivesWithTheCursorInCodePoints) {
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  text.text.windowID = window.windowId();
  SDL_strlcpy(text.text.text, "h\xC3\xA9", sizeof text.text.text);
  Push(text);
  SDL_Event edit{};
  edit.type = SDL_TEXTEDITING;
  edit.edit.windowID = window.windowId();
  SDL_strlcpy(edit.edit.text, "\xE3\x81\x8B\xE3\x81\xAA", sizeof edit.edit.text);  // two kana
  // The cursor counts characters, not bytes: 1 lies between the two kana, although each takes
  // three bytes in UTF-8.
  edit.edit.start = 1, edit.edit.length = 0;
  Push(edit);
  edit.edit.text[0] = '\0', edit.edit.start = 5;  // composition over, a stray cursor
  Push(edit);
  pump.Pump();

  const auto events = queue.Take();
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].kind, Kind::TextInput);
  EXPECT_EQ(events[0].text, "h\xC3\xA9");
  EXPECT_EQ(events[1].kind, Kind::Composition);
  EXPECT_EQ(events[1].text, "\xE3\x81\x8B\xE3\x81\xAA");
  EXPECT_EQ(events[1].compositionCursor, 1);
  EXPECT_EQ(events[2].text, "");
  // The stray cursor 5 is brought back into the empty text, so it becomes 0.
  EXPECT_EQ(events[2].compositionCursor, 0);
}

TEST_F(EventPumpTest, TheWheelScrollsWhereTheMouseIs) {
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.windowID = window.windowId(), motion.motion.x = 3, motion.motion.y = 4;
  Push(motion);
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  // The wheel event is given no position, so the one expected below can only come from the motion
  // before it. Both the whole and the precise amount are set to the same step.
  wheel.wheel.windowID = window.windowId(), wheel.wheel.y = 1, wheel.wheel.preciseY = 1;
  Push(wheel);
  // FLIPPED means that SDL reports the amounts with the opposite sign, so the same 1 must arrive
  // as -1.
  wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
  Push(wheel);
  pump.Pump();
  const auto events = queue.Take();
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[1].kind, Kind::Scroll);
  EXPECT_EQ(events[1].position, At(3, 4));
  EXPECT_EQ(events[1].scrollDelta, (Vector2{0, 1}));
  EXPECT_EQ(events[2].scrollDelta, (Vector2{0, -1}));
}

// The window's own close event is enough to set the request, with no SDL_QUIT pushed.
TEST_F(EventPumpTest, ClosingTheWindowAsksToQuit) {
  EXPECT_FALSE(pump.quitRequested());
  SDL_Event close{};
  close.type = SDL_WINDOWEVENT;
  close.window.windowID = window.windowId(), close.window.event = SDL_WINDOWEVENT_CLOSE;
  Push(close);
  pump.Pump();
  EXPECT_TRUE(pump.quitRequested());
}

TEST_F(EventPumpTest, TheInputSourceDescribesTheWholeWindow) {
  EXPECT_EQ(input.ScreenWidth(), window.widthPixels());
  EXPECT_EQ(input.ScreenHeight(), window.heightPixels());
  EXPECT_EQ(input.SafeArea(), (platform::input::ScreenRect{0, 0, static_cast<float>(window.widthPixels()),
                                                            static_cast<float>(window.heightPixels())}));
  EXPECT_FALSE(input.IsKeyboardVisible());
}

TEST_F(EventPumpTest, AResizeReachesTheScreenSizeInPixels) {
  const float density = window.pixelDensity();
  std::vector<std::pair<int32_t, int32_t>> resizes;
  auto sub = pump.OnScreenResized.Subscribe([&](int32_t w, int32_t h) { resizes.emplace_back(w, h); });
  SDL_SetWindowSize(window.handle(), 96, 72);
  // The window system answers in its own time; wait for it with a generous limit.
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (resizes.empty() && std::chrono::steady_clock::now() < until) pump.Pump();
  ASSERT_FALSE(resizes.empty()) << "the window system never reported the new size";
  // SDL_SetWindowSize takes points while the pump reports pixels, so at a density of 2 the 96 x 72
  // window is expected as 192 x 144.
  const auto want = std::make_pair(static_cast<int32_t>(96 * density), static_cast<int32_t>(72 * density));
  // Only the last report is compared, because the window system may pass through other sizes on
  // the way.
  EXPECT_EQ(resizes.back(), want);
  EXPECT_EQ(input.ScreenWidth(), want.first);
  EXPECT_EQ(input.ScreenHeight(), want.second);
}

TEST_F(EventPumpTest, TextInputRunsOnlyWhileAFieldAsksForIt) {
  platform::sdl::SdlTextInputHost host(window);
  EXPECT_FALSE(host.IsTextInputActive());  // a fresh window types nowhere
  host.StartTextInput({10, 10, 2, 12});
  EXPECT_TRUE(host.IsTextInputActive());
  // Moving the rectangle, as a caret does while typing, happens within a running session, and a
  // single stop ends it.
  host.SetTextInputRect({20, 10, 2, 12});
  host.StopTextInput();
  EXPECT_FALSE(host.IsTextInputActive());
}

TEST_F(EventPumpTest, TheClipboardRoundTrips) {
  platform::sdl::SdlClipboard clipboard;
  clipboard.SetText("lobby \xE2\x9C\x93 ABC123");
  EXPECT_EQ(clipboard.GetText(), "lobby \xE2\x9C\x93 ABC123");
  input.SetClipboard("second");
  EXPECT_EQ(input.GetClipboard(), "second");
  // The input source and SdlClipboard reach the same system clipboard, so text set through one is
  // read through the other and replaces what was there.
  EXPECT_EQ(clipboard.GetText(), "second");
}

}  // namespace
