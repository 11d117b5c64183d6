#include "client/chat/PooledChatTemplates.h"

#include <string>

#include "client/chat/ChatRowFactory.h"
#include "client/chat/ChatRowKinds.h"
#include "client/chat/MentionsProvider.h"
#include "client/chat/PooledChatController.h"
#include "client/chat/PooledChatLogFilter.h"
#include "client/chat/PooledChatViewSwitcher.h"
#include "client/ui/InputMasks.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/LayoutGroups.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/core/Transform.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiElements.h"

namespace {

std::string RowKey(ChatItemType kind) { return "PooledChatRow." + ToString(kind); }

// A row: its rect, the rich-text label, and the highlight and outline images, both off.
template <typename Row>
void BuildRow(platform::GameObject& root, const char* styleKey) {
  // Rows hang from the content's top edge across its width; the list places them.
  auto* rect = root.AddComponent<platform::RectTransform>();
  rect->SetAnchorMin({0, 1});
  rect->SetAnchorMax({1, 1});
  rect->SetPivot({0.5f, 1});
  rect->SetSizeDelta({0, 32});
  auto* row = root.AddComponent<Row>();
  platform::GameObject& highlight = platform::GameObject::Create("Highlight", *root.transform());
  highlight.AddComponent<platform::RectTransform>();
  row->highlight = highlight.AddComponent<platform::Image>();
  row->highlight->SetColor({1, 0.85f, 0.3f, 0.18f});
  row->highlight->SetEnabled(false);
  platform::GameObject& outline = platform::GameObject::Create("Outline", *root.transform());
  outline.AddComponent<platform::RectTransform>();
  row->outline = outline.AddComponent<platform::Image>();
  row->outline->SetColor({1, 1, 1, 0.5f});
  row->outline->SetEnabled(false);
  platform::GameObject& text = platform::GameObject::Create("Text", *root.transform());
  row->textRect = text.AddComponent<platform::RectTransform>();
  row->textRect->SetAnchorMin({0, 1});
  row->textRect->SetAnchorMax({0, 1});
  row->textRect->SetPivot({0, 1});
  row->textField = text.AddComponent<platform::TextLabel>();
  row->textField->SetRichText(true);
  row->textField->SetEnableWordWrapping(true);
  row->chatStyleKey = styleKey;
}

template <typename Row>
void RegisterRow(ChatItemType kind, const char* styleKey = "") {
  platform::Templates::Register(RowKey(kind), [styleKey](platform::GameObject& root) { BuildRow<Row>(root, styleKey); });
}

void RegisterRowTemplates() {
  using K = ChatItemType;
  RegisterRow<HudChatPoolItem>(K::ChatItem, "chat_normal");
  RegisterRow<HudChatPoolItem>(K::DeadChatItem, "chat_dead");
  RegisterRow<HudChatPoolItem>(K::JailorChatItem);
  RegisterRow<HudPlayerWhisperPoolItem>(K::WhisperItem, "whisper");
  RegisterRow<HudPlayerIsWhisperingPoolItem>(K::IsWhisperingItem, "whisper");
  RegisterRow<HudClientFeedbackPoolItem>(K::FeedbackItem);
  RegisterRow<HudVoteToRepickPoolItem>(K::VoteToRepickItem);
  RegisterRow<HudVoteToStartPoolItem>(K::VoteToStartItem);
  RegisterRow<HudTargetSelectionPoolItem>(K::TargetSelectionItem);
  RegisterRow<HudTargetSelectionPoolItem>(K::TargetSelectionLogItem);
  RegisterRow<HudFactionTargetSelectionPoolItem>(K::FactionTargetSelectionItem);
  RegisterRow<HudDayNightPoolItem>(K::DayNightItem);
  RegisterRow<HudTargetSelectionPoolItem>(K::TrialVoteItem);
  RegisterRow<HudTrialVotePoolItem>(K::FinalTrialVoteItem);
  RegisterRow<HudTrialVotePoolItem>(K::FinalTrialVoteLogItem);
  RegisterRow<HudJudgmentVotePoolItem>(K::JudgmentVoteItem);
  RegisterRow<HudTrialVerdictPoolItem>(K::TrialVerdictItem);
  RegisterRow<HudTrialVerdictPoolItem>(K::TrialVerdictLogItem);
  RegisterRow<HudTrialsRemainingPoolItem>(K::TrialsRemainingItem);
  RegisterRow<HudWhoDiedPoolItem>(K::WhoDiedItem);
  RegisterRow<HudWhoKilledPoolItem>(K::WhoKilledItem);
  RegisterRow<HudDoomDiedPoolItem>(K::DoomDiedItem);
  RegisterRow<HudCustomLookupPoolItem>(K::CustomLookupItem);
  RegisterRow<HudCustomTextPoolItem>(K::CustomTextItem);
  RegisterRow<HudGameMessagePoolItem>(K::GameMessageItem);
  RegisterRow<HudTransformGameMessagePoolItem>(K::TransformGameItem);
  RegisterRow<HudBetMessagePoolItem>(K::BetItem);
  RegisterRow<HudWhoDiedRolePoolItem>(K::WhoDiedRoleItem);
  RegisterRow<HudJudgmentVotePoolItem>(K::JudgmentVoteLogItem);
  RegisterRow<HudCustomTextPoolItem>(K::CustomTextLogItem);
  RegisterRow<HudElderTellPoolItem>(K::ElderTellItem, "whisper");
}

}  // namespace

namespace {

// One window: a clipped viewport over the recycled list, its factory with a hidden template row
// of every kind, and the window's own mention engine.
PooledChatController* BuildWindow(platform::Transform& parent, const char* name, platform::Vector2 size) {
  if (!platform::Templates::IsRegistered(RowKey(ChatItemType::ChatItem))) RegisterRowTemplates();
  platform::GameObject& window = platform::GameObject::Create(name, parent);
  window.AddComponent<platform::RectTransform>()->SetSizeDelta(size);
  platform::GameObject& viewport = platform::GameObject::Create("Viewport", *window.transform());
  auto* viewRect = viewport.AddComponent<platform::RectTransform>();
  viewRect->SetSizeDelta(size);
  viewport.AddComponent<platform::RectClip>();
  // The content grows upwards from the viewport's bottom edge, the newest line lowest.
  platform::GameObject& content = platform::GameObject::Create("Content", *viewport.transform());
  auto* contentRect = content.AddComponent<platform::RectTransform>();
  contentRect->SetAnchorMin({0.5f, 0});
  contentRect->SetAnchorMax({0.5f, 0});
  contentRect->SetPivot({0.5f, 0});
  contentRect->SetSizeDelta({size.x, 0});
  auto* factory = content.AddComponent<ChatItemFactory>();
  auto* pool = content.AddComponent<FWK::Pooling::ItemPool>();
  pool->factory = factory;
  auto* list = content.AddComponent<FWK::Pooling::PoolItemsContainer>();
  list->layoutAlignment = FWK::Pooling::PoolItemsContainer::LayoutAlignment::CHAT;
  list->viewPort = viewRect;
  list->itemPool = pool;
  for (int32_t kind = 1; kind <= ChatItemFactory::kKindCount; ++kind) {
    factory->templates[static_cast<size_t>(kind - 1)] =
        platform::Templates::Instantiate<FWK::Pooling::PoolItem>(RowKey(static_cast<ChatItemType>(kind)),
                                                                 content.transform());
  }
  auto* mentions = window.AddComponent<ChatMentionsProvider>();
  auto* controller = window.AddComponent<PooledChatController>();
  controller->poolItems = list;
  controller->UseOwnMentions(*mentions);
  return controller;
}

platform::Vector2 WindowSize(bool phoneLayout) { return phoneLayout ? platform::Vector2{720, 520} : platform::Vector2{760, 420}; }

}  // namespace

void BuildPooledChatWindow(platform::GameObject& canvasRoot, bool phoneLayout) {
  BuildWindow(*canvasRoot.transform(), "PooledChat", WindowSize(phoneLayout));
}

void BuildPooledChatPanel(platform::GameObject& canvasRoot, bool phoneLayout) {
  const platform::Vector2 size = WindowSize(phoneLayout);
  platform::GameObject& panel = platform::GameObject::Create("PooledChatPanel", *canvasRoot.transform());
  auto* panelRect = panel.AddComponent<platform::RectTransform>();
  panelRect->SetSizeDelta({size.x, size.y * 2});
  auto* switcher = panel.AddComponent<PooledChatViewSwitcher>();
  switcher->panelCanvas = panel.AddComponent<platform::CanvasGroup>();
  switcher->ReferenceRect = panelRect;

  platform::GameObject& background = platform::GameObject::Create("Background", *panel.transform());
  switcher->BackgroundRect = background.AddComponent<platform::RectTransform>();
  switcher->BackgroundRect->SetSizeDelta({size.x, size.y});
  background.AddComponent<platform::Image>()->SetColor({0.06f, 0.06f, 0.08f, 0.6f});

  PooledChatController* chat = BuildWindow(*panel.transform(), "PooledChat", size);
  switcher->ChatRect = chat->gameObject()->GetComponent<platform::RectTransform>();
  switcher->chatController = chat;

  platform::GameObject& logGroup = platform::GameObject::Create("ChatLogGroup", *panel.transform());
  logGroup.AddComponent<platform::RectTransform>()->SetSizeDelta(size);
  switcher->chatLogCanvasGroup = logGroup.AddComponent<platform::CanvasGroup>();
  switcher->chatLogLayoutElement = logGroup.AddComponent<platform::LayoutElement>();
  PooledChatController* log = BuildWindow(*logGroup.transform(), "PooledChatLog", size);
  log->chatWindowType = ChatWindowType::ChatLog;
  switcher->chatLogController = log;

  platform::GameObject& splitter = platform::GameObject::Create("ChatSplitter", *panel.transform());
  splitter.AddComponent<platform::RectTransform>()->SetSizeDelta({size.x, 4});
  splitter.AddComponent<platform::Image>()->SetColor({1, 1, 1, 0.25f});
  switcher->ChatSplitterGO = &splitter;

  platform::GameObject& bar = platform::GameObject::Create("ChatLogFilter", *panel.transform());
  bar.AddComponent<platform::RectTransform>()->SetSizeDelta({size.x, 48});
  auto* filter = bar.AddComponent<PooledChatLogFilterController>();
  filter->chatController = log;
  platform::GameObject& dropdown = platform::GameObject::Create("FilterDropdown", *bar.transform());
  dropdown.AddComponent<platform::RectTransform>()->SetSizeDelta({size.x - 120, 44});
  filter->filterDropdown = dropdown.AddComponent<platform::Dropdown>();
  platform::GameObject& toggle = platform::GameObject::Create("FilterToggle", *bar.transform());
  toggle.AddComponent<platform::RectTransform>()->SetSizeDelta({44, 44});
  filter->filterToggle = toggle.AddComponent<ToggleCustomClick>();
  switcher->ChatFilterGO = &bar;

  platform::GameObject& expand = platform::GameObject::Create("ChatLogExpandButton", *panel.transform());
  expand.AddComponent<platform::RectTransform>()->SetSizeDelta({48, 48});
  switcher->buttonImage = expand.AddComponent<platform::Image>();
  switcher->ExpandButtonGO = &expand;
}
