#pragma once
// Labels that follow the interface language: a label controller names a localization key and
// shows its text in the current language, again whenever the language changes. The long-text
// controllers show a long text (a block split into lines, or a list of keys) as a scrolling list
// of paragraphs; ScrollRectActivationController lets a scroll view scroll vertically only when
// its content fills the viewport.

#include <string>
#include <vector>

#include "client/ui/Lists.h"
#include "client/ui/UIController.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/TextLabel.h"

class LocalizedTextControllerBase : public UIController {
 public:
  std::string LocalizationKey;

  // Shows an already localized text.
  virtual void SetText(std::string text) = 0;

  void SetKey(std::string key);
  // Shows the key's text again; a label without key keeps its text.
  void RefreshLocalizedText();
  void HandleLanguageChanged() { RefreshLocalizedText(); }

  void Start() override;
  void OnDestroy() override { languageChanges_.Reset(); }

 private:
  platform::Subscription languageChanges_;
};

// Plain text (no link markup) in the label on its object.
class NativeLocalizedTextController : public LocalizedTextControllerBase {
 public:
  void SetText(std::string text) override;
};

// Rich text in the label on its object, with link markup turned into blue links.
class RtxProLocalizedTextController : public LocalizedTextControllerBase {
 public:
  void SetText(std::string text) override;
};

// As RtxProLocalizedTextController, then reports the text.
class RtxProEventfulLocalizedTextController : public RtxProLocalizedTextController {
 public:
  platform::Event<const std::string&> OnSetText;
  void SetText(std::string text) override;
};

// The text of the world-space label on its object; no link processing.
class RtxProTextLocalizedTextController : public LocalizedTextControllerBase {
 public:
  void SetText(std::string text) override;
};

// Localized text in the animated (typewriter) label on its object: shown at once, or set
// hidden for the label to reveal when an animation tells it.
class AnimatedTextLocalizer : public UIController {
 public:
  void SetText(const std::string& l10nKey);
  void SetTextAndHide(const std::string& l10nKey);
  void ClearText();
};

class LongTextListItem : public ListItem<std::string> {
 public:
  platform::Ref<platform::TextLabel> LongText;
  void OnDataSet(std::string data) override;
};

class LongTextListController : public SimpleListController<std::string> {};

class BaseLongTextController : public UIController {
 public:
  platform::Ref<LongTextListController> longTextListController;
  platform::Ref<platform::Scrollbar> scrollbar;
  std::vector<std::string> longTextList;

  void OnEnable() override {}
  // Adds every paragraph as a row (without emptying the list first) and scrolls to the top at
  // the end of the frame.
  virtual void RefreshList();
  virtual void Clear();
};

class LongTextController : public BaseLongTextController {
 public:
  // One row per non-empty line of the block.
  void PopulateList(const std::string& longString);
  void RefreshList() override;
};

// One paragraph per key, looked up in the language current at the first enabling.
class LongTextLookupController : public BaseLongTextController {
 public:
  std::vector<std::string> textPartEntryNames;
  void OnEnable() override;
  void RefreshList() override;
};

class ScrollingTextController : public UIController {
 public:
  platform::Ref<platform::TextLabel> scrollingText;
  platform::Ref<platform::RectTransform> scrollbar;
};

class ScrollRectActivationController : public platform::Component {
 public:
  platform::Ref<platform::ScrollRect> scrollRect;
  void Awake() override;
  void Update() override;
};
