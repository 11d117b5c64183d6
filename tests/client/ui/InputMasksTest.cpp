/*
 * Sends simulated keys, clicks and pointer moves to the components that steer focus, block game
 * input and report clicks, then checks what ends up selected, claimed or counted. Input is
 * followed by frames, because several of these components act in their update and not at the
 * moment of the input. The table-driven tests keep one set of objects for all rows, so each row
 * first sets its own selection or clears its counters. Blocking is watched from two sides: a
 * requester on the game layer, and a probe that samples the claim within the frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"
#include "client/shell/input/InputService.h"
#include "client/ui/FWK_InputField.h"
#include "client/ui/InputMasks.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "tests/client/ui/ScreenCanvas.h"

namespace {

using platform::PointerButton;
using platform::input::KeyCode;

struct InputMasksTest : uitest::ScreenCanvasFixture {};

// ---- TabBehavior

struct TabCase {
  const char* name;
  // The start and the expected end are object names, since the table is static and the objects are
  // created by the test. The loop finds the object by name before each row.
  const char* from;
  KeyCode key;
  bool shift;
  bool mentionOpen;
  const char* expected;
};

TEST_F(InputMasksTest, TabMovesTheFocusThroughTheActiveEntries) {
  auto entry = [](const std::string& name) { return platform::GameObject::Create(name).AddComponent<platform::Button>(); };
  platform::Button* a = entry("A");
  platform::Button* b = entry("B");
  platform::Button* c = entry("C");
  entry("Outside");
  // With B inactive, A and C are neighbours in both directions, so every move that is allowed goes
  // from one to the other. "Outside" is selectable too but not in TabbableObjects, so Tab from it
  // must leave the selection alone.
  b->gameObject()->SetActive(false);
  auto* tabs = platform::GameObject::Create("Form").AddComponent<TabBehavior>();
  tabs->TabbableObjects = {a, b, c};
  tabs->allowUpDownArrows = true;
  tabs->allowMoveNextOnEnter = true;
  Frame();

  const TabCase cases[] = {
      {"Tab skips the inactive entry", "A", KeyCode::Tab, false, false, "C"},
      {"Shift+Tab skips it backwards", "C", KeyCode::Tab, true, false, "A"},
      {"Tab wraps", "C", KeyCode::Tab, false, false, "A"},
      {"Up goes back, wrapping", "A", KeyCode::UpArrow, false, false, "C"},
      {"Down goes on", "A", KeyCode::DownArrow, false, false, "C"},
      {"Return goes on", "C", KeyCode::Return, false, false, "A"},
      {"keypad Enter goes on", "A", KeyCode::KeypadEnter, false, false, "C"},
      {"Tab with the mention list open", "A", KeyCode::Tab, false, true, "A"},
      {"Down with the mention list open", "A", KeyCode::DownArrow, false, true, "A"},
      {"Return with the mention list open", "A", KeyCode::Return, false, true, "A"},
      {"a selection outside the list", "Outside", KeyCode::Tab, false, false, "Outside"},
  };
  for (const TabCase& t : cases) {
    SCOPED_TRACE(t.name);
    // While the mention list is open, Tab, Down and Return are left to it, so the selection has to
    // stay where it was.
    tabs->isMentionPanelOpen = t.mentionOpen;
    platform::GameObject* from = nullptr;
    for (platform::Button* s : platform::Object::FindObjectsOfType<platform::Button>(true))
      if (s->name() == t.from) from = s->gameObject();
    ASSERT_NE(from, nullptr);
    events->SetSelectedGameObject(from);
    if (t.shift)
      Tap(t.key, {KeyCode::LeftShift});
    else
      Tap(t.key);
    Frame();  // the releases
    ASSERT_NE(events->currentSelectedGameObject(), nullptr);
    EXPECT_EQ(events->currentSelectedGameObject()->name(), t.expected);
  }

  // The mention list is closed first, so that the two switches below are the only reason left for
  // the keys to be ignored.
  tabs->isMentionPanelOpen = false;
  tabs->allowUpDownArrows = false;
  tabs->allowMoveNextOnEnter = false;
  events->SetSelectedGameObject(a->gameObject());
  Tap(KeyCode::DownArrow);
  Tap(KeyCode::Return);
  Frame();
  EXPECT_EQ(events->currentSelectedGameObject(), a->gameObject()) << "arrows and Enter switched off";
}

TEST_F(InputMasksTest, TabIntoATextFieldActivatesIt) {
  auto* first = platform::GameObject::Create("First").AddComponent<platform::Button>();
  auto* field = platform::GameObject::Create("Field").AddComponent<FWK_InputField>();
  auto* tabs = platform::GameObject::Create("Form").AddComponent<TabBehavior>();
  tabs->TabbableObjects = {first, field};
  tabs->moveToEndOfField = true;
  Frame();
  events->SetSelectedGameObject(first->gameObject());
  Tap(KeyCode::Tab);
  Frame();
  EXPECT_EQ(events->currentSelectedGameObject(), field->gameObject());
  // Being selected is not enough to type into a field: it must also be activated, which moving the
  // focus there has to do itself.
  EXPECT_TRUE(field->isFocused());
}

// ---- InputMaskController

class Requester final : public IInputMask {
 public:
  // Blocks nothing itself and asks from the game layer, so it is masked only when another claim
  // blocks InputLayer::GAME.
  InputLayer GetBlockedLayersMask() const override { return InputLayer::NONE; }
  InputLayer GetInputLayer() const override { return InputLayer::GAME; }
};

// Reads the claim after every update of the frame.
class ClaimProbe final : public platform::Component {
 public:
  void LateUpdate() override { seen.push_back(service->HasMask(mask)); }
  InputService* service = nullptr;
  const IInputMask* mask = nullptr;
  // One entry per frame, so the length of the list also tells how many frames were sampled.
  std::vector<bool> seen;
};

TEST_F(InputMasksTest, AFocusedFieldBlocksGameInputUntilTheEndOfTheFrameItLosesFocus) {
  InputService& service = Service::Home().InputService();
  platform::GameObject& object = platform::GameObject::Create("ChatInput");
  auto* field = object.AddComponent<FWK_InputField>();
  auto* mask = object.AddComponent<InputMaskController>();
  mask->inputLayer = InputLayer::UI;
  // inputLayer is where the field itself belongs, LayerMask is what it blocks while focused. GAME
  // is in the mask, so the movement requester is shut out.
  mask->LayerMask = InputLayer::GAME | InputLayer::MINIGAME;
  auto* probe = platform::GameObject::Create("Probe").AddComponent<ClaimProbe>();
  probe->service = &service;
  probe->mask = mask;
  Requester movement;
  Frame();
  EXPECT_FALSE(service.HasMask(mask));

  events->SetSelectedGameObject(&object);
  field->ActivateInputField();
  Frames(2);
  ASSERT_TRUE(field->isFocused());
  EXPECT_TRUE(mask->isInputFieldFocused);
  EXPECT_TRUE(service.HasMask(mask));
  EXPECT_TRUE(service.IsMasked(&movement));

  // Drops the samples taken while the field was gaining focus, so that exactly one entry is
  // expected after the next frame.
  probe->seen.clear();
  events->SetSelectedGameObject(nullptr);
  // The field has already lost focus here, before any frame runs, but the claim must outlast it.
  // The probe still sees it late in the next frame and it is gone once that frame is over, so a
  // key that ends the typing cannot also act on the game in the same frame.
  ASSERT_FALSE(field->isFocused());
  Frame();
  EXPECT_EQ(probe->seen, std::vector<bool>{true}) << "the claim lasts to the end of the frame";
  EXPECT_FALSE(service.HasMask(mask));
  EXPECT_FALSE(mask->isInputFieldFocused);
  Frame();
  EXPECT_FALSE(service.IsMasked(&movement));
}

// ---- clicks

struct RightClickCase {
  const char* name;
  PointerButton button;
  // Seconds the button stays down. The rows place the long-press limit above 0.5 and no later than
  // 1.0.
  double held;
  int left;
  int right;
};

TEST_F(InputMasksTest, ALongPressIsARightClick) {
  // A long left press counts as a right click, and its release must not add a left click, hence 0
  // and 1. A long right press counts twice: once for the hold and once for the ordinary click on
  // release.
  const RightClickCase cases[] = {
      {"left, short", PointerButton::Left, 0.5, 1, 0},
      {"left, long", PointerButton::Left, 1.0, 0, 1},
      {"right, short", PointerButton::Right, 0.2, 0, 1},
      {"right, long: the long press and the click", PointerButton::Right, 1.0, 0, 2},
      {"middle", PointerButton::Middle, 0.2, 0, 0},
  };
  platform::GameObject& object = Box("Player", {100, 100}, {200, 100});
  auto* clickable = object.AddComponent<RightClickable>();
  int left = 0, right = 0;
  platform::Subscription l = clickable->onLeftClick().Subscribe([&] { ++left; });
  platform::Subscription r = clickable->onRightClick().Subscribe([&] { ++right; });
  const platform::Vector2 at{150, 150};
  for (const RightClickCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The same object serves every row, so the counters start from zero each time.
    left = right = 0;
    uiInput.PointerMove(at);
    uiInput.PointerDown(at, c.button);
    // Time has to pass with the button still down for the hold to be noticed.
    RunFor(c.held);
    uiInput.PointerUp(at, c.button);
    Frame();
    EXPECT_EQ(left, c.left);
    EXPECT_EQ(right, c.right);
  }
}

TEST_F(InputMasksTest, APressOutsideTheObjectIsReported) {
  platform::GameObject& popup = Box("Popup", {100, 100}, {200, 200});
  auto* outside = popup.AddComponent<RaiseEventIfClickedOutside>();
  int reports = 0;
  outside->SetOnClickedOutside([&] { ++reports; });
  Frame();

  // The pointer has not been moved onto the popup yet, so the very first press already counts as
  // outside.
  Tap(KeyCode::Mouse0);
  EXPECT_EQ(reports, 1);
  uiInput.PointerMove({150, 150});
  // A press is judged by the MouseOnObject state, which needs a frame to follow the pointer, so
  // each move is followed by one before the next press.
  Frame();
  EXPECT_TRUE(outside->MouseOnObject);
  Tap(KeyCode::Mouse0);
  EXPECT_EQ(reports, 1) << "a press on the object";
  uiInput.PointerMove({700, 700});
  Frame();
  // The pointer is outside by now, so only the choice of button keeps this press from being
  // reported. The primary press after it, at the same spot, is.
  Tap(KeyCode::Mouse1);
  EXPECT_EQ(reports, 1) << "only the primary button counts";
  Tap(KeyCode::Mouse0);
  EXPECT_EQ(reports, 2);
}

TEST_F(InputMasksTest, ClicksPlayTheSoundAndToggleClicksAreReportedEvenWithoutAChange) {
  platform::GameObject& sounding = Box("Sounding", {0, 0}, {100, 100});
  sounding.AddComponent<PlayClickSoundOnPointerClick>();
  Frame();
  Click({50, 50});
  Click({50, 50});
  Frame();
  EXPECT_EQ(sounds.Played(), (std::vector<std::string>{"Audio/UI/ClickSound.wav", "Audio/UI/ClickSound.wav"}));

  auto* group = platform::GameObject::Create("Tabs").AddComponent<platform::ToggleGroup>();
  platform::GameObject& tab = Box("Tab", {300, 0}, {100, 100});
  auto* toggle = tab.AddComponent<ToggleCustomClick>();
  toggle->SetGroup(group);
  // Switched on before the subscription below, so the list records nothing but the click.
  toggle->SetIsOn(true);
  std::vector<bool> reported;
  platform::Subscription s = toggle->OnToggleClicked.Subscribe([&](ToggleCustomClick& t) { reported.push_back(t.isOn()); });
  Frame();
  // The toggle is the only one in its group and already on, so the click cannot change its value.
  // An event raised on value changes would stay silent here, while OnToggleClicked must still fire
  // once, with the toggle on.
  Click({350, 50});
  Frame();
  EXPECT_EQ(reported, std::vector<bool>{true}) << "the group kept its only toggle on and the click was still reported";
}

}  // namespace
