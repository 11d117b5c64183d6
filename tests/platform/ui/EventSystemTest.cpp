/*
 * Feeds queued pointer, wheel, key and text input to an event system and checks which object hears
 * of it, in what order. Input put in the queue takes effect when Frame() runs: the topmost graphic
 * under the pointer is found, and the event goes to it or to the nearest parent that handles it,
 * while keys and text go to the selected object. Recording components append to one shared log, so
 * comparing the log checks order and absence together. Further tests cover selectable looks and
 * the listener lists behind buttons, partly without a scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/platform/ui/UiTestScene.h"

namespace uitest {
namespace {

using Log = std::vector<std::string>;

// Writes every event it gets as "<object> <event>".
class Recorder final : public Component,
                       public IPointerEnterHandler,
                       public IPointerExitHandler,
                       public IPointerDownHandler,
                       public IPointerUpHandler,
                       public IPointerClickHandler,
                       public ISelectHandler,
                       public IDeselectHandler,
                       public ISubmitHandler,
                       public IUpdateSelectedHandler,
                       public IKeyHandler,
                       public ITextInputHandler,
                       public ICompositionHandler,
                       public IScrollHandler {
 public:
  // Both arguments serve the whole life of the component: the log is kept by reference and must
  // outlive it, and useReturn makes this object mark the Return key as used.
  explicit Recorder(Log& log, bool useReturn = false) : log_(log), useReturn_(useReturn) {}
  void OnPointerEnter(PointerEventData&) override { Write("enter"); }
  void OnPointerExit(PointerEventData&) override { Write("exit"); }
  void OnPointerDown(PointerEventData&) override { Write("down"); }
  void OnPointerUp(PointerEventData&) override { Write("up"); }
  void OnPointerClick(PointerEventData& e) override {
    // The button is written as its number, so a single left click reads "click 0 x1".
    Write("click " + std::to_string(static_cast<int>(e.button)) + " x" + std::to_string(e.clickCount));
  }
  void OnSelect(BaseEventData&) override { Write("select"); }
  void OnDeselect(BaseEventData&) override { Write("deselect"); }
  void OnSubmit(BaseEventData&) override { Write("submit"); }
  // Counted rather than logged: this arrives with the frame, not with an input, and would
  // otherwise turn up among the expected lines.
  void OnUpdateSelected(BaseEventData&) override { ++updates; }
  void OnKey(KeyEventData& e) override {
    // The character part appears for a nonzero character and the modifier part for control, so A
    // typed plainly gives "key A 'a'" and V with control and no character gives "key V ctrl". The
    // cast to char suits the ASCII characters used here.
    Write(std::string(e.down ? "key " : "key up ") + std::string(input::KeyName(e.key)) + (e.character ? " '" + std::string(1, static_cast<char>(e.character)) + "'" : "") +
          (e.modifiers.control ? " ctrl" : ""));
    // Using the key is what holds back the submit that otherwise follows Return.
    if (useReturn_ && e.key == input::KeyCode::Return) e.Use();
  }
  void OnTextInput(TextEventData& e) override { Write("text " + e.text); }
  void OnComposition(TextEventData& e) override { Write("composition " + e.text + " @" + std::to_string(e.compositionCursor)); }
  void OnScroll(PointerEventData& e) override { Write("scroll " + std::to_string(static_cast<int>(e.scrollDelta.y))); }
  int updates = 0;

 private:
  void Write(const std::string& what) { log_.push_back(name() + " " + what); }
  Log& log_;
  bool useReturn_;
};

// Takes drags, and writes them.
class DragRecorder final : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
 public:
  explicit DragRecorder(Log& log) : log_(log) {}
  // The x position alone is enough to tell the moves apart in the expected log.
  void OnBeginDrag(PointerEventData& e) override { log_.push_back(name() + " begin drag " + std::to_string(static_cast<int>(e.position.x))); }
  void OnDrag(PointerEventData& e) override { log_.push_back(name() + " drag " + std::to_string(static_cast<int>(e.position.x))); }
  void OnEndDrag(PointerEventData&) override { log_.push_back(name() + " end drag"); }

 private:
  Log& log_;
};

// The log outlives the scene: tearing the scene down still sends exits.
struct LogHolder {
  Log log;
};

// Bases are built in the order listed and destroyed in reverse, so LogHolder has to stay before
// UiScene for the log to be there while the scene goes down.
struct Events : LogHolder, UiScene {
  EventSystem* events = nullptr;
  Canvas* canvas = nullptr;
  Events() {
    events = &Events::MakeEvents();
    canvas = &MakeCanvas("Canvas");
  }
  // Inside this struct the bare name Events means the struct itself, so the base's method needs
  // its qualified name. A second call gives a further event system, which
  // OneEventSystemIsCurrentAtATime relies on.
  EventSystem& MakeEvents() { return UiScene::Events(); }
  // The listener keeps a reference to the counter, so the counter must live as long as the button
  // can be clicked. The image gives the button something to be hit on; the test of looks also
  // reads it back as targetGraphic() without setting it.
  Button& MakeButton(Component& parent, const std::string& name, Vector2 corner, Vector2 size, int& clicks) {
    RectTransform& rt = Box(parent, name, corner, size);
    rt.gameObject()->AddComponent<Image>();
    auto* b = rt.gameObject()->AddComponent<Button>();
    b->onClick.AddListener([&clicks] { ++clicks; });
    return *b;
  }
};

TEST_F(Events, AClickPassesAHiddenCanvasGroupToTheObjectBeneath) {
  int below = 0, above = 0;
  MakeButton(*canvas, "Below", {100, 100}, {200, 200}, below);
  // Covers 0..800 by 0..600, and with it both buttons, which share the square 100..300.
  RectTransform& overlay = Box(*canvas, "Overlay", {0, 0}, {800, 600});
  auto* group = overlay.gameObject()->AddComponent<CanvasGroup>();
  overlay.gameObject()->AddComponent<Image>();
  MakeButton(overlay, "Above", {100, 100}, {200, 200}, above);

  // The three settings change together, so this shows the effect of a fully hidden group, not
  // which of the settings lets the click through.
  group->SetAlpha(0), group->SetBlocksRaycasts(false), group->SetInteractable(false);
  queue.Click({150, 150});
  Frame();
  EXPECT_EQ(below, 1);
  EXPECT_EQ(above, 0);
  EXPECT_EQ(events->currentRaycastObject()->name(), "Below");

  group->SetAlpha(1), group->SetBlocksRaycasts(true), group->SetInteractable(true);
  queue.Click({150, 150});
  Frame();
  EXPECT_EQ(below, 1) << "a shown overlay takes the click";
  EXPECT_EQ(above, 1);

  // On the overlay but outside the buttons' 100..300 square, so the overlay's own image is the
  // thing hit.
  queue.Click({500, 500});
  Frame();
  EXPECT_EQ(events->currentRaycastObject()->name(), "Overlay") << "the overlay's own image blocks";
  EXPECT_EQ(below + above, 2);
}

TEST_F(Events, AClickIsAReleaseOverThePressedObjectThatNeverLeftIt) {
  auto& a = *Box(*canvas, "A", {0, 0}, {100, 100}).gameObject();
  a.AddComponent<Image>();
  a.AddComponent<Recorder>(log);
  auto& b = *Box(*canvas, "B", {200, 0}, {100, 100}).gameObject();
  b.AddComponent<Image>();
  b.AddComponent<Recorder>(log);

  // One pointer path and the full log it must leave. A covers x 0..100 and B x 200..300, so x 150
  // is on neither.
  struct Case {
    const char* name;
    std::vector<Vector2> path;  // down at the first point, moves, up at the last
    Log expected;
  };
  const std::vector<Case> cases = {
      {"still", {{50, 50}, {50, 50}}, {"A enter", "A down", "A up", "A click 0 x1", "A exit"}},
      {"moves inside", {{50, 50}, {60, 60}, {70, 40}}, {"A enter", "A down", "A up", "A click 0 x1", "A exit"}},
      {"released over another", {{50, 50}, {250, 50}}, {"A enter", "A down", "A exit", "B enter", "A up", "B exit"}},
      {"left and came back", {{50, 50}, {150, 50}, {50, 50}},
       {"A enter", "A down", "A exit", "A enter", "A up", "A exit"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.clear();
    // The longest move here is 200 pixels, so no case can turn into a drag.
    events->SetPixelDragThreshold(1000);
    // The move ahead of the press is not what ends the hover: the expected logs close with an exit
    // although nothing moves after the release, so for the pointer number 0 passed here the
    // release also ends the hover.
    queue.PointerMove(c.path.front(), 0);
    queue.PointerDown(c.path.front(), PointerButton::Left, 0);
    // Sends just the points between first and last. A path of two points sends no move at all, so
    // in "released over another" the exit from A and the enter on B come from the release's own
    // position. Writing i + 1 < size avoids subtracting from an unsigned size.
    for (size_t i = 1; i + 1 < c.path.size(); ++i) queue.PointerMove(c.path[i], 0);
    queue.PointerUp(c.path.back(), PointerButton::Left, 0);
    Frame();
    EXPECT_EQ(log, c.expected);
    env.engine.RunFor(1);  // no double clicks across cases
  }
}

TEST_F(Events, DrawOrderPicksTheHit) {
  int first = 0, second = 0, other = 0;
  Button& a = MakeButton(*canvas, "First", {0, 0}, {100, 100}, first);
  MakeButton(*canvas, "Second", {50, 50}, {100, 100}, second);
  // A sorting order of -5 puts this canvas beneath the fixture's, although it is made later.
  Canvas& back = MakeCanvas("Back", -5);
  MakeButton(back, "OtherCanvas", {0, 0}, {200, 200}, other);

  // (75, 75) lies in all three buttons: First covers 0..100, Second 50..150 and OtherCanvas
  // 0..200. Which one gets the click is thus decided by draw order alone.
  queue.Click({75, 75});
  Frame();
  EXPECT_EQ(second, 1) << "the later sibling draws on top";
  // Moving First to the end of the siblings makes it draw after Second, and the next click at the
  // same point goes to it.
  a.transform()->SetAsLastSibling();
  queue.Click({75, 75});
  Frame();
  EXPECT_EQ(first, 1);
  EXPECT_EQ(other, 0) << "the canvas drawn first is beneath";

  // Order 10 lifts the whole canvas above the other, whatever the sibling order inside them.
  back.SetSortingOrder(10);
  queue.Click({75, 75});
  Frame();
  EXPECT_EQ(other, 1);
  std::vector<RaycastResult> hits;
  events->RaycastAll({75, 75}, hits);
  // RaycastAll reports what lies underneath as well, front to back. First comes before Second
  // because it was made the last sibling above.
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].gameObject->name(), "OtherCanvas");
  EXPECT_EQ(hits[1].gameObject->name(), "First");
  EXPECT_EQ(hits[2].gameObject->name(), "Second");
}

TEST_F(Events, HitsHonourClipsRaycastTargetsAndInactiveObjects) {
  int clicks = 0, behind = 0;
  MakeButton(*canvas, "Behind", {0, 0}, {400, 400}, behind);
  RectTransform& viewport = Box(*canvas, "Viewport", {0, 0}, {100, 100});
  viewport.gameObject()->AddComponent<RectClip>();
  // The position is relative to the viewport, so the row covers 50..150 while the clip ends at
  // 100; the part from 100 to 150 cannot be hit.
  Button& b = MakeButton(viewport, "Row", {50, 50}, {100, 100}, clicks);

  // Both clicks are handled in one frame, each with its own hit: (75, 75) reaches the row, (125,
  // 125) falls through to Behind.
  queue.Click({75, 75});
  queue.Click({125, 125});  // on the row, but outside the clip
  Frame();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(behind, 1);

  b.GetComponent<Image>()->SetRaycastTarget(false);
  queue.Click({75, 75});
  Frame();
  EXPECT_EQ(behind, 2) << "not a raycast target: the hit goes through";
  b.GetComponent<Image>()->SetRaycastTarget(true);
  // The image is a raycast target again, so the third click on Behind is due to the inactive
  // object alone.
  b.gameObject()->SetActive(false);
  queue.Click({75, 75});
  Frame();
  EXPECT_EQ(behind, 3);
  EXPECT_EQ(clicks, 1);
}

TEST_F(Events, HandlersBubbleToTheNearestParentThatHasThem) {
  int clicks = 0;
  Button& button = MakeButton(*canvas, "Button", {0, 0}, {200, 100}, clicks);
  // The label covers 10..60 by 10..30 inside the button, so a click at (20, 20) hits the text and
  // not the button's image.
  auto& label = *Box(button, "Text", {10, 10}, {50, 20}).gameObject();
  label.AddComponent<TextLabel>();
  queue.Click({20, 20});
  Frame();
  EXPECT_EQ(clicks, 1);
  // The hit object stays the text although the parent handled the click: the search for a handler
  // does not change what counts as hit.
  EXPECT_EQ(events->currentRaycastObject()->name(), "Text");
  EXPECT_TRUE(events->IsPointerOverGameObject());

  button.SetInteractable(false);
  queue.Click({20, 20});
  Frame();
  EXPECT_EQ(clicks, 1) << "a button that is not interactable still takes the hit but does nothing";

  button.SetInteractable(true);
  queue.Click({20, 20}, PointerButton::Right);
  Frame();
  EXPECT_EQ(clicks, 1) << "buttons answer the left button only";
  // Same button argument as the click before, which did nothing. The pointer number 3 makes this a
  // touch, and a touch counts as left whatever button it names.
  queue.PointerDown({20, 20}, PointerButton::Right, 3);
  queue.PointerUp({20, 20}, PointerButton::Right, 3);
  Frame();
  EXPECT_EQ(clicks, 2) << "a touch is the left button";
}

TEST_F(Events, DragBeginsPastTheThresholdAndTakesTheClickFromAnotherObject) {
  auto& scroller = *Box(*canvas, "List", {0, 0}, {400, 400}).gameObject();
  scroller.AddComponent<Image>();
  scroller.AddComponent<DragRecorder>(log);
  // The row lies on top of the list and handles presses but not drags; the list handles drags but
  // not presses. One gesture therefore concerns two objects.
  auto& row = *Box(*scroller.transform(), "Row", {0, 0}, {400, 50}).gameObject();
  row.AddComponent<Image>();
  row.AddComponent<Recorder>(log);
  events->SetPixelDragThreshold(10);

  queue.PointerDown({100, 20});
  queue.PointerMove({105, 20});
  Frame();
  EXPECT_EQ(log, (Log{"Row enter", "Row down"})) << "5 pixels: not yet a drag";
  log.clear();
  // 15 pixels from the press at x 100, so this move passes the threshold of 10, while the move to
  // 105 did not.
  queue.PointerMove({115, 20});
  queue.PointerMove({130, 30});
  queue.PointerUp({130, 30});
  Frame();
  // The drag goes to the list, so the row's press is ended at once by an up without a click,
  // between the begin and the first drag. The real release then sends just the end of the drag.
  // The move that starts the drag also counts as its first step, hence two entries with 115. There
  // is no exit because the pointer stays over the row.
  EXPECT_EQ(log, (Log{"List begin drag 115", "Row up", "List drag 115", "List drag 130", "List end drag"}));
}

TEST_F(Events, SelectionGetsKeysTextSubmitAndTheFrameUpdate) {
  auto& field = *Box(*canvas, "Field", {0, 0}, {100, 30}).gameObject();
  auto* recorder = field.AddComponent<Recorder>(log);
  auto& other = *Box(*canvas, "Other", {200, 0}, {100, 30}).gameObject();
  // This one uses Return, unlike the field above.
  other.AddComponent<Recorder>(log, true);

  // The key is consumed by this frame and not kept for whoever is selected later, or it would show
  // up in the next log.
  queue.KeyDown(input::KeyCode::A, 'a');
  Frame();
  EXPECT_TRUE(log.empty()) << "nothing selected, nobody gets keys";

  events->SetSelectedGameObject(&field);
  EXPECT_EQ(events->currentSelectedGameObject(), &field);
  KeyModifiers ctrl;
  ctrl.control = true;
  queue.KeyDown(input::KeyCode::A, 'a');
  queue.KeyDown(input::KeyCode::V, 0, ctrl);
  queue.KeyUp(input::KeyCode::V, ctrl);
  queue.Text("héllo");
  queue.Composition("ni", 2);
  queue.KeyDown(input::KeyCode::Return, '\r');
  queue.KeyDown(input::KeyCode::KeypadEnter);
  // Read just before the frame, so the check below measures what this one frame adds.
  const int updatesBefore = recorder->updates;
  Frame();
  // Input arrives in the order queued. Both Return and KeypadEnter are handed over as keys first
  // and followed by a submit, as the field leaves them unused. Text comes as one whole string, and
  // the composition brings its cursor, here 2, after "ni".
  EXPECT_EQ(log, (Log{"Field select", "Field key A 'a'", "Field key V ctrl", "Field key up V ctrl", "Field text héllo",
                      "Field composition ni @2", "Field key Return '\r'", "Field submit", "Field key KeypadEnter",
                      "Field submit"}));
  // One update for the frame, however many keys it carried.
  EXPECT_EQ(recorder->updates, updatesBefore + 1);

  log.clear();
  events->SetSelectedGameObject(&other);
  queue.KeyDown(input::KeyCode::Return, '\r');
  Frame();
  // The old object is told before the new one.
  EXPECT_EQ(log, (Log{"Field deselect", "Other select", "Other key Return '\r'"})) << "a used key does not submit";

  log.clear();
  // Destroying the selected object empties the selection without a deselect; the log, cleared just
  // before, stays empty through the next frame.
  Object::DestroyImmediate(other);
  EXPECT_EQ(events->currentSelectedGameObject(), nullptr);
  Frame();
  EXPECT_TRUE(log.empty());
}

TEST_F(Events, APressSelectsASelectableUnlessItsNavigationIsNone) {
  int clicks = 0;
  Button& a = MakeButton(*canvas, "A", {0, 0}, {100, 100}, clicks);
  Button& b = MakeButton(*canvas, "B", {200, 0}, {100, 100}, clicks);
  // Both buttons count into the same variable, so the total of 3 below is A, B and A again; the
  // press at (500, 500) hits no button.
  Navigation none;
  none.mode = Navigation::Mode::None;
  b.SetNavigation(none);
  queue.Click({50, 50});
  Frame();
  EXPECT_EQ(events->currentSelectedGameObject(), a.gameObject());
  // B still takes the click, yet it may not become selected, and A loses the selection all the
  // same.
  queue.Click({250, 50});
  Frame();
  EXPECT_EQ(events->currentSelectedGameObject(), nullptr) << "pressing elsewhere drops the selection";
  queue.Click({50, 50});
  queue.Click({500, 500});
  Frame();
  EXPECT_EQ(events->currentSelectedGameObject(), nullptr) << "so does pressing on nothing";
  EXPECT_EQ(clicks, 3);

  // Tab walks the selectables in reading order.
  b.SetNavigation(Navigation{});
  // Nothing is selected at this point, so Tab starts at the first selectable, A. The next Tab
  // moves on to B, and Tab with shift goes back to A.
  queue.KeyDown(input::KeyCode::Tab);
  Frame();
  EXPECT_EQ(events->currentSelectedGameObject(), a.gameObject());
  queue.KeyDown(input::KeyCode::Tab);
  Frame();
  EXPECT_EQ(events->currentSelectedGameObject(), b.gameObject());
  KeyModifiers shift;
  shift.shift = true;
  queue.KeyDown(input::KeyCode::Tab, 0, shift);
  Frame();
  EXPECT_EQ(events->currentSelectedGameObject(), a.gameObject());
}

TEST_F(Events, SelectingFromASelectHandlerIsRefused) {
  struct Greedy final : Component, ISelectHandler {
    // Runs while the selection of this very object is under way; the inner call must leave the
    // outer one standing and be logged.
    void OnSelect(BaseEventData& e) override { e.eventSystem->SetSelectedGameObject(nullptr); }
  };
  GameObject& go = GameObject::Create("Greedy", *canvas->transform());
  go.AddComponent<Greedy>();
  events->SetSelectedGameObject(&go);
  EXPECT_EQ(events->currentSelectedGameObject(), &go);
  EXPECT_TRUE(testsupport::HasLine(logs, "Attempting to select nothing while already selecting an object."));
}

TEST_F(Events, ScrollGoesToTheObjectUnderThePointer) {
  auto& area = *Box(*canvas, "Area", {0, 0}, {100, 100}).gameObject();
  area.AddComponent<Image>();
  area.AddComponent<Recorder>(log);
  // No pointer move comes first: the wheel event's own position brings the enter. The second one,
  // over nothing, brings the exit and no scroll entry.
  queue.Scroll({50, 50}, {0, 3});
  queue.Scroll({500, 500}, {0, -1});
  Frame();
  EXPECT_EQ(log, (Log{"Area enter", "Area scroll 3", "Area exit"}));
}

TEST_F(Events, OneEventSystemIsCurrentAtATime) {
  EXPECT_EQ(EventSystem::current(), events);
  EventSystem& second = MakeEvents();
  // The one enabled last takes over. Once it is disabled the earlier one is current again, and
  // deactivating an event system's object counts like disabling it, which leaves none.
  EXPECT_EQ(EventSystem::current(), &second);
  second.SetEnabled(false);
  EXPECT_EQ(EventSystem::current(), events);
  events->gameObject()->SetActive(false);
  EXPECT_EQ(EventSystem::current(), nullptr);
}

TEST_F(Events, SelectableLooksFollowThePointerAndTheCanvasGroups) {
  int clicks = 0;
  RectTransform& panel = Box(*canvas, "Panel", {0, 0}, {400, 400});
  auto* group = panel.gameObject()->AddComponent<CanvasGroup>();
  Button& b = MakeButton(panel, "B", {0, 0}, {100, 100}, clicks);
  Graphic& g = *b.targetGraphic();
  // Default colours, which the button also uses because nothing here sets its own.
  const ColorBlock colors;
  EXPECT_EQ(colors.highlightedColor, (Color{245 / 255.0f, 245 / 255.0f, 245 / 255.0f, 1}));
  EXPECT_EQ(colors.disabledColor.a, 128 / 255.0f);
  EXPECT_FLOAT_EQ(colors.fadeDuration, 0.1f);

  queue.PointerMove({50, 50});
  Frame();
  // Tints fade over 0.1 seconds, so 0.2 seconds puts the graphic at its final colour before the
  // exact comparison.
  env.engine.RunFor(0.2);
  EXPECT_EQ(b.currentSelectionState(), Selectable::SelectionState::Highlighted);
  EXPECT_EQ(g.tintColor(), colors.highlightedColor);
  queue.PointerDown({50, 50});
  Frame();
  env.engine.RunFor(0.2);
  EXPECT_EQ(g.tintColor(), colors.pressedColor);
  // The press selected the button, and (300, 300) is off the button but still on the panel. With
  // hover and press both gone, the selected look is what remains.
  queue.PointerUp({50, 50});
  queue.PointerMove({300, 300});
  Frame();
  env.engine.RunFor(0.2);
  EXPECT_EQ(b.currentSelectionState(), Selectable::SelectionState::Selected);
  EXPECT_EQ(g.tintColor(), colors.selectedColor);

  group->SetInteractable(false);
  (void)Draw();  // the frame pass sees the group's change
  env.engine.RunFor(0.2);
  EXPECT_EQ(b.currentSelectionState(), Selectable::SelectionState::Disabled);
  EXPECT_EQ(g.tintColor(), colors.disabledColor);
  // Interactable is lost through the group, not through the button's own flag, and Click() refuses
  // just the same.
  EXPECT_FALSE(b.Click());

  // Sprite swap shows the state's sprite in place of the image's own.
  group->SetInteractable(true);
  auto pressed = Sprite::Create("Pressed", {10, 10});
  SpriteState sprites;
  // Only the pressed state gets a sprite; the others stay null, which stands for the image's own
  // sprite.
  sprites.pressedSprite = pressed;
  b.SetSpriteState(sprites);
  b.SetTransition(Selectable::Transition::SpriteSwap);
  queue.PointerMove({50, 50});
  queue.PointerDown({50, 50});
  Frame();
  // A swap has no fade, so one frame is enough here, unlike with the tints above.
  EXPECT_EQ(b.image()->overrideSprite(), pressed);
  queue.PointerUp({50, 50});
  Frame();
  // The pointer is still over the button, but the state it falls back to has no sprite set, so the
  // override is cleared.
  EXPECT_EQ(b.image()->overrideSprite(), nullptr);
}

TEST(UiEventListeners, RemovingRunTimeListenersKeepsTemplateOnes) {
  UiEvent<int> changed;
  Log log;
  changed.AddPersistentListener([&](int v) { log.push_back("template " + std::to_string(v)); });
  // The id is the handle for removing this one listener later.
  const auto id = changed.AddListener([&](int v) { log.push_back("runtime " + std::to_string(v)); });
  {
    // Tied to the scope: when the block ends the subscription goes with it, so the listener hears
    // 1 but not 2.
    Subscription scoped = changed.Subscribe([&](int v) { log.push_back("scoped " + std::to_string(v)); });
    changed.Invoke(1);
  }
  changed.Invoke(2);
  changed.RemoveListener(id);
  changed.AddListener([&](int v) { log.push_back("later " + std::to_string(v)); });
  changed.Invoke(3);
  // The first listener was removed by id and the scoped one ended with its block, which leaves
  // "later".
  EXPECT_EQ(changed.GetRuntimeListenerCount(), 1u);
  changed.RemoveAllListeners();
  changed.Invoke(4);
  // Template listeners come before the run-time ones, and those follow in the order they were
  // added.
  EXPECT_EQ(log, (Log{"template 1", "runtime 1", "scoped 1", "template 2", "runtime 2", "template 3", "later 3",
                      "template 4"}));
  EXPECT_EQ(changed.GetPersistentEventCount(), 1u);
  EXPECT_EQ(changed.GetRuntimeListenerCount(), 0u);

  // A listener that clears the run-time listeners mid-call stops the rest of them.
  log.clear();
  // This clears the list while Invoke is going through it and removes the running listener as
  // well. The one added next must not be called, although it was registered when the call began.
  changed.AddListener([&](int) {
    log.push_back("clearing");
    changed.RemoveAllListeners();
  });
  changed.AddListener([&](int) { log.push_back("never"); });
  changed.Invoke(5);
  EXPECT_EQ(log, (Log{"template 5", "clearing"}));
}

TEST_F(Events, AButtonKeepsItsTemplateListenersWhenAControllerClearsItsOwn) {
  int wired = 0, added = 0;
  GameObject& go = GameObject::Create("Ok", *canvas->transform());
  auto* button = go.AddComponent<Button>();
  button->onClick.AddPersistentListener([&] { ++wired; });
  button->onClick.AddListener([&] { ++added; });
  button->onClick.RemoveAllListeners();
  // Click() is called directly, so no pointer, image or hit is involved, and it reports success
  // although the run-time listener is gone.
  EXPECT_TRUE(button->Click());
  EXPECT_EQ(wired, 1);
  EXPECT_EQ(added, 0);
}

}  // namespace
}  // namespace uitest
