// The recycled list's test scene and its rows. Placeholder art of plain coloured panels: a
// viewport on the left holds the chat-aligned content, the buttons sit in a column on the right.

#include <array>
#include <string_view>

#include "client/ui/RecycledListExample.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Templates.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectClip.h"
#include "platform/ui/UiElements.h"

namespace FWK::Pooling::Examples {

namespace {

using platform::Color;
using platform::GameObject;
using platform::RectTransform;
using platform::Vector2;

// Message takes its words from the front of this list, and RandomMessage derives its range from
// the list's size, so a change in length needs the array's count changed and nothing else.
constexpr std::array<std::string_view, 19> kWords = {
    "Lorem", "ipsum",  "dolor",   "sit",        "amet", "consectetur", "adipiscing", "elit",  "sed",   "do",
    "eiusmod", "tempor", "incididunt", "ut", "labore", "et",       "dolore",     "magna", "aliqua."};

constexpr float kRowWidth = 600;

RectTransform& Rect(GameObject& object, Vector2 position, Vector2 size) {
  auto* rect = object.AddComponent<RectTransform>();
  rect->SetAnchoredPosition(position);
  rect->SetSizeDelta(size);
  return *rect;
}

// Both keys are used twice, to register the row builders and to instantiate them in RowTemplate;
// the two uses must agree or the factory ends up without a template.
constexpr const char* kRedRow = "Examples/ChatPoolTest/RedRow";
constexpr const char* kBlueRow = "Examples/ChatPoolTest/BlueRow";

// Builds one row: a coloured panel with a text label hung from its top edge. The heights 40 and 30
// are only starting values, since ExamplePoolItem::Activate replaces both with measured ones.
void BuildRow(GameObject& row, Color color) {
  RectTransform& rect = Rect(row, Vector2::Zero(), {kRowWidth, 40});
  // Rows hang from the content's top edge.
  rect.SetAnchorMin({0.5f, 1});
  rect.SetAnchorMax({0.5f, 1});
  rect.SetPivot({0.5f, 1});
  row.AddComponent<platform::Image>()->SetColor(color);
  auto* item = row.AddComponent<ExamplePoolItem>();
  GameObject& text = GameObject::Create("Text", *row.transform());
  // The label is 20 narrower than the row and centred on it, which leaves a margin of 10 on each
  // side. Activate keeps this width and changes the height alone, so long messages wrap instead of
  // widening the row.
  RectTransform& textRect = Rect(text, Vector2::Zero(), {kRowWidth - 20, 30});
  textRect.SetAnchorMin({0.5f, 1});
  textRect.SetAnchorMax({0.5f, 1});
  textRect.SetPivot({0.5f, 1});
  auto* label = text.AddComponent<platform::TextLabel>();
  label->SetRichText(true);
  label->SetEnableWordWrapping(true);
  label->SetAlignment(platform::TextAnchor::UpperLeft);
  item->label = label;
}

// A row template: a registered template's copy under the content, so rows can be copied from it.
ExamplePoolItem* RowTemplate(RectTransform& parent, const char* key, const char* name) {
  GameObject* row = platform::Templates::Instantiate(key, &parent);
  // A null here is stored in the factory as it is; CreateItem then returns null for that colour.
  if (!row) return nullptr;
  row->SetName(name);
  return row->GetComponent<ExamplePoolItem>();
}

platform::Button* MakeButton(GameObject& parent, const char* name, const char* caption, float y) {
  GameObject& object = GameObject::Create(name, *parent.transform());
  Rect(object, {500, y}, {260, 70});
  object.AddComponent<platform::Image>()->SetColor({0.28f, 0.42f, 0.70f, 1});
  auto* button = object.AddComponent<platform::Button>();
  GameObject& text = GameObject::Create("Text", *object.transform());
  Rect(text, Vector2::Zero(), {260, 70});
  text.AddComponent<platform::TextLabel>()->SetText(caption);
  return button;
}

// Builds the whole scene in code: the clipped viewport with the content inside it, the pool's
// parts on the content, and the controller with its buttons on the root.
void BuildScene(platform::Scene&) {
  GameObject& root = GameObject::Create("ChatPoolTest");
  Rect(root, Vector2::Zero(), {1600, 1200});
  root.AddComponent<platform::Canvas>();

  GameObject& viewport = GameObject::Create("Viewport", *root.transform());
  RectTransform& viewRect = Rect(viewport, {-250, 0}, {kRowWidth, 1000});
  viewport.AddComponent<platform::Image>()->SetColor({0.1f, 0.1f, 0.12f, 1});
  viewport.AddComponent<platform::RectClip>();

  // Chat alignment: the content is pivoted at its bottom edge, so an offset of 0 shows the newest rows.
  GameObject& content = GameObject::Create("Content", *viewport.transform());
  // The content starts with no height of its own. Its anchors and pivot all sit on the bottom
  // edge, so any height it gains extends upwards from the viewport's bottom.
  RectTransform& contentRect = Rect(content, Vector2::Zero(), {kRowWidth, 0});
  contentRect.SetAnchorMin({0.5f, 0});
  contentRect.SetAnchorMax({0.5f, 0});
  contentRect.SetPivot({0.5f, 0});

  auto* factory = content.AddComponent<ExamplePoolItemFactory>();
  // The templates are made as children of the content because CreateItem puts each new row under
  // its template's parent; moving a template elsewhere would move the rows too.
  factory->redTemplate = RowTemplate(contentRect, kRedRow, "RedTemplate");
  factory->blueTemplate = RowTemplate(contentRect, kBlueRow, "BlueTemplate");
  // The pool asks the factory for rows and the container works through the pool, so each is handed
  // to the next one here; the controller only needs the container.
  auto* pool = content.AddComponent<ItemPool>();
  pool->factory = factory;
  auto* container = content.AddComponent<PoolItemsContainer>();
  container->layoutAlignment = PoolItemsContainer::LayoutAlignment::CHAT;
  container->viewPort = &viewRect;
  container->itemPool = pool;

  auto* controller = root.AddComponent<ChatPoolTestSceneController>();
  controller->container = container;
  controller->addRedButton = MakeButton(root, "AddRed", "Add red", 400);
  controller->addBlueButton = MakeButton(root, "AddBlue", "Add blue", 300);
  controller->addThousandButton = MakeButton(root, "Add1000", "Add 1000", 200);
  controller->freeAllButton = MakeButton(root, "FreeAll", "Free all", 100);
  controller->freeEvenButton = MakeButton(root, "FreeEven", "Free even", 0);
}

}  // namespace

// ---- rows

void ExamplePoolItem::Activate(std::shared_ptr<PoolItemData> data, std::shared_ptr<ItemPoolEvents> events,
                               int32_t laneId) {
  // The base call comes first and takes the arguments by move, so from here on the record has to
  // be read through Data and not through the parameter.
  PoolItem::Activate(std::move(data), std::move(events), laneId);
  auto* record = dynamic_cast<ExamplePoolItemData*>(Data.get());
  platform::TextLabel* text = label.Get();
  RectTransform* row = rectTransform();
  if (!record || !text || !row) return;
  text->SetText(record->message);
  // The label must lay out the new message before its height is read; otherwise the row would be
  // sized for the text it showed before.
  text->ForceMeshUpdate();
  const float height = text->renderedHeight();
  if (auto* textRect = dynamic_cast<RectTransform*>(text->transform()))
    textRect->SetSizeDelta({textRect->sizeDelta().x, height});
  // The extra 10 is space below the text, as the label hangs from the row's top. A rendered height
  // of 36 gives a label of 36 and a row of 46.
  row->SetSizeDelta({row->sizeDelta().x, height + 10});
  // Replaces the estimate the data was added with by the real height, so the record and the row on
  // screen agree.
  record->Size = height + 10;
}

// The templates serve only as sources for copies, so they are hidden and do not show up as rows
// themselves.
void ExamplePoolItemFactory::Start() {
  if (redTemplate) redTemplate->gameObject()->SetActive(false);
  if (blueTemplate) blueTemplate->gameObject()->SetActive(false);
}

PoolItem* ExamplePoolItemFactory::CreateItem(const PoolItemData& fromData) {
  const int32_t lane = GetLaneId(fromData);
  // The lane numbers mirror GetLaneId: 0 is red, 1 is blue. Data of another type has lane -1 and
  // gets no row.
  ExamplePoolItem* templ = lane == 0 ? redTemplate.Get() : lane == 1 ? blueTemplate.Get() : nullptr;
  if (!templ) return nullptr;
  auto* parent = dynamic_cast<RectTransform*>(templ->transform()->parent());
  if (!parent) return nullptr;
  return UIController::CreateFromTemplate(*templ, *parent);
}

int32_t ExamplePoolItemFactory::GetLaneId(const PoolItemData& forData) {
  auto* record = dynamic_cast<const ExamplePoolItemData*>(&forData);
  if (!record) return -1;
  switch (record->type) {
    case ExamplePoolItemData::Type::Red:
      return 0;
    case ExamplePoolItemData::Type::Blue:
      return 1;
  }
  // Reached only when the type holds a value outside the enum; a new colour needs a case above and
  // a template in CreateItem.
  return -1;
}

// ---- scene controller

void ChatPoolTestSceneController::Awake() {
  // The fixed seed makes the messages repeat from run to run. A source given through SetRandom
  // before this point is kept.
  if (!random_) random_ = std::make_shared<SeededRandom>(1);
  if (container) container->Init(std::make_shared<ItemPoolEvents>());
  // Ties a button's click to one of the controller's methods; a button that is not set is skipped,
  // so the scene also works with only some of them.
  auto bind = [this](const platform::Ref<platform::Button>& button, void (ChatPoolTestSceneController::*action)()) {
    if (button) KeepSubscription(button->onClick.Subscribe([this, action] { (this->*action)(); }));
  };
  bind(addRedButton, &ChatPoolTestSceneController::AddRed);
  bind(addBlueButton, &ChatPoolTestSceneController::AddBlue);
  bind(addThousandButton, &ChatPoolTestSceneController::AddThousand);
  bind(freeAllButton, &ChatPoolTestSceneController::FreeAll);
  bind(freeEvenButton, &ChatPoolTestSceneController::FreeEven);
}

// Counts past the 19 words give the whole sentence, and zero or less gives an empty string.
// Message(3) is "Lorem ipsum dolor".
std::string ChatPoolTestSceneController::Message(int32_t words) {
  std::string text;
  for (int32_t i = 0; i < words && i < static_cast<int32_t>(kWords.size()); ++i) {
    if (i) text += ' ';
    text += kWords[static_cast<size_t>(i)];
  }
  return text;
}

std::string ChatPoolTestSceneController::RandomMessage() {
  const auto count = static_cast<int32_t>(kWords.size());
  // Adds a draw bounded by 19 - 3 = 16 to a minimum of three words, so rows differ in how many
  // lines they wrap to. Needs random_, which Awake sets.
  return Message(3 + random_->Next(count - 3));
}

// The size passed in is only an estimate for a row that has not been shown; Activate overwrites it
// with the measured height.
void ChatPoolTestSceneController::Add(ExamplePoolItemData::Type type, float sizeEstimate, std::string message) {
  if (!container) return;
  auto data = std::make_shared<ExamplePoolItemData>();
  data->type = type;
  data->Size = sizeEstimate;
  data->message = std::move(message);
  container->AddItemData(std::move(data));
}

void ChatPoolTestSceneController::AddRed() { Add(ExamplePoolItemData::Type::Red, RedSizeEstimate, RandomMessage()); }
void ChatPoolTestSceneController::AddBlue() { Add(ExamplePoolItemData::Type::Blue, BlueSizeEstimate, RandomMessage()); }

void ChatPoolTestSceneController::AddThousand() {
  for (int32_t i = 0; i < 1000; ++i) {
    // Blue falls on odd numbers that are not multiples of 7, which breaks the strict alternation:
    // 5 is blue, but 6, 7 and 8 are all red. One run adds 429 blue and 571 red rows.
    if (i % 2 == 1 && i % 7 != 0)
      AddBlue();
    else
      AddRed();
  }
}

void ChatPoolTestSceneController::FreeAll() {
  if (container) container->FreeAll();
}

void ChatPoolTestSceneController::FreeEven() {
  // Even refers to the item's data index, not to its colour or its place on the screen.
  if (container) container->FreeWhere([](const PoolItemData& data) { return data.DataIdx % 2 == 0; });
}

// Must run before the scene is loaded: BuildScene instantiates both row templates by key. The two
// builders differ only in the colour they pass to BuildRow.
void RegisterChatPoolTestScene(platform::SceneManager& scenes) {
  platform::Templates::Register(kRedRow, [](GameObject& row) { BuildRow(row, {0.70f, 0.22f, 0.22f, 1}); });
  platform::Templates::Register(kBlueRow, [](GameObject& row) { BuildRow(row, {0.22f, 0.32f, 0.70f, 1}); });
  scenes.RegisterScene(ChatPoolTestSceneController::SceneName, BuildScene);
}

}  // namespace FWK::Pooling::Examples
