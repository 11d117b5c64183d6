#pragma once
// The mention menu of one text box (the chat box, the last will, the death note, the notepad):
// a small scrolling list of candidates that pops up at the caret while the user types a trigger
// character and part of a name. It hands every change of text or caret to the box's mention
// provider, shows the provider's candidates as rows, moves the highlight with the up and down
// keys (repeating every 0.2 s while held), picks with Enter, Tab or a tap, and writes the
// expansion back into the box. While candidates exist the arrow keys and Enter are the menu's,
// and the interface flag of the menu's kind tells other screens that it is open.

#include <cstdint>
#include <memory>
#include <vector>

#include "client/shell/input/InputLayer.h"
#include "client/ui/IMentionProvider.h"
#include "client/ui/seams/MentionCodecSeam.h"
#include "client/ui/MentionsProvider.h"
#include "client/ui/UIController.h"
#include "foundation/containers/Observable.h"
#include "foundation/extensions/SeamSlots.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

class FWK_InputField;
class TabBehavior;

namespace platform {
class Camera;
class Canvas;
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class ScrollRect;
class TextLabel;
}  // namespace platform

// One row of the menu.
class MentionMenuItem : public UIController {
 public:
  platform::Event<const MentionInfoPtr&> OnSelected;
  platform::TextLabel* textField = nullptr;
  platform::GameObject* highlightImage = nullptr;
  MentionInfoPtr mentionInfo;
  bool isSelected = false;

  void Initialize(const MentionInfoPtr& info);
  // Bound to the row's button.
  void HandleClick();
  void SetSelected(bool selected);
};

class MentionPanel : public UIController, public IInputMask {
 public:
  static constexpr float kRepeatSeconds = 0.2f;

  platform::Event<> OnMentionPanelShown;

  platform::Ref<MentionsProvider> mentionsProvider;
  platform::Ref<FWK_InputField> inputField;
  platform::Ref<MentionMenuItem> templateItem;
  platform::Ref<platform::CanvasGroup> menuCanvasGroup;
  platform::Ref<platform::Canvas> canvas;
  int32_t canvasSortOrder = 0;
  platform::Ref<platform::RectTransform> contentPanel;
  platform::Ref<platform::ScrollRect> scrollRect;
  platform::Ref<TabBehavior> optionalTabBehavior;
  float scrollSnapOffset = 0;

  bool keepSelectionListHidden = false;
  // Not read: holding a key always repeats every 0.2 s.
  float RepeatInterval = kRepeatSeconds;

  ~MentionPanel() override;

  // The kind of box the menu serves; the owner sets it once. The note boxes let Enter insert a
  // line break again whenever their menu closes.
  MentionPanelType mentionPanelType() const { return _mentionPanelType; }
  void SetMentionPanelType(MentionPanelType type);

  // What the text box sees of its menu (FWK_InputField::mentionPanel).
  IMentionPanelSeam& fieldSeam() { return seam_; }
  bool isOpen() const { return isOpen_; }
  // Hides the menu; the interface flag is left as it is.
  void Close();

  // ---- IInputMask
  InputLayer GetBlockedLayersMask() const override { return InputLayer::GAME; }
  InputLayer GetInputLayer() const override { return InputLayer::UI; }

  // Picks the highlighted row, as a tap on it would.
  void ExpandHighlightedMention();
  void HandleClick(const MentionInfoPtr& info);

  const std::vector<MentionInfoPtr>& currentCandidates() const { return _currentMentionCandidates; }
  const std::vector<platform::Ref<MentionMenuItem>>& currentItems() const { return _currentMentionItems; }
  int32_t highlightedIndex() const { return _highlightedMentionIdx; }

  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  class FieldSeam final : public IMentionPanelSeam {
   public:
    explicit FieldSeam(MentionPanel& panel) : panel_(panel) {}
    IMentionsProviderSeam& mentionsProvider() override;
    bool isOpen() const override { return panel_.isOpen(); }
    void Close() override { panel_.Close(); }

   private:
    MentionPanel& panel_;
  };

  StateProperty<bool>* OpenFlag() const;
  void SetOpenFlag(bool open);
  bool IsNoteBox() const;
  void HandleGameInfoChanged();
  void Rewire();
  void HandleCandidatesUpdated(const std::vector<MentionInfoPtr>& candidates);
  void HandleExpandText(const std::string& text, int32_t stringPosition);
  void BuildItems();
  void DestroyItems();
  void HandleMenuNavigation();
  void HandlePickKeys();
  void SnapTo(MentionMenuItem& item);
  float VerticalAxis() const;
  void Show();
  platform::Routine ScrollToTop();

  MentionPanelType _mentionPanelType = MentionPanelType::CHAT;
  GamePhase _chatPhaseInstance = GamePhase::NONE;
  std::vector<MentionInfoPtr> _currentMentionCandidates;
  std::vector<platform::Ref<MentionMenuItem>> _currentMentionItems;
  bool isOpen_ = false;
  bool isDirty = false;
  bool _isInSelectionMode = false;
  int32_t _stringPosition = -1;
  int32_t _arrowDirection = 0;
  int32_t _highlightedMentionIdx = 0;
  float _timeTillRepeat = 0;
  StandInMentionsProvider standIn_;
  const SeamSlots::Slot providerSlot_{"IMentionsProviderSeam", "StandInMentionsProvider", [this] { return !mentionsProvider.Get(); }};
  FieldSeam seam_{*this};
  platform::Subscription gameInfoChanged_;
  platform::SubscriptionSet listeners_;
  std::vector<platform::Subscription> itemSubscriptions_;
};

// Places the menu's object at the caret each time the menu opens.
class FWK_InputFieldMentionPositioner : public UIController {
 public:
  platform::Ref<FWK_InputField> inputField;
  platform::Ref<MentionPanel> mentionPanel;
  platform::Ref<platform::Camera> uiCamera;
  platform::Ref<platform::RectTransform> m_rectTransform;

  void Start() override;
  void OnDestroy() override { shown_.Reset(); }
  void Place();

 private:
  platform::Subscription shown_;
};
