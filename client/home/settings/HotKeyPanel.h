#pragma once
// The hotkeys view: one row per hotkey of InputService, a button on each binding the player
// may change (pressing it arms the row; the next key pressed is tried), the key and a lock on
// the fixed ones, and a feedback line under the list saying what the last try did.

#include <string>
#include <vector>

#include "client/shell/input/InputLayer.h"
#include "client/shell/input/InputService.h"
#include "client/ui/UIController.h"
#include "platform/core/Object.h"
#include "platform/ui/UiElements.h"

class HotKeyListItem;

class HotKeyPanel final : public UIController {
 public:
  platform::Ref<platform::RectTransform> layoutGroup;
  std::string listTemplate;  // the row template's key
  platform::Ref<platform::GameObject> FeedbackPanel, ImageFail, ImageSuccess;
  platform::Ref<platform::TextLabel> FeedbackText;
  platform::Color ColorSuccess{0.45f, 0.85f, 0.45f, 1};
  platform::Color ColorFailure{0.95f, 0.4f, 0.4f, 1};

  void Start() override;
  void ClearFeedback();
  void SetFeedback(const std::string& feedbackMessage, bool isFail);
  void RebuildList();
  const std::vector<platform::Ref<HotKeyListItem>>& rows() const { return rows_; }

 private:
  void BuildList();
  std::vector<platform::Ref<HotKeyListItem>> rows_;
};

class HotKeyListItem final : public UIController, public IInputMask {
 public:
  platform::Ref<HotKeyPanel> hotKeyPanel;
  platform::Ref<platform::TextLabel> hotKeyLabel, nonConfigHotKeyLabel;
  platform::Ref<platform::GameObject> ImageLock;
  platform::Ref<platform::Button> hotKeyButton;
  platform::Ref<platform::TextLabel> hotKeyButtonText;
  platform::Ref<platform::Image> hotKeyButtonImage;
  platform::Color ColorDefault{0.28f, 0.42f, 0.70f, 1};
  platform::Color ColorAwaitingInput{0.98f, 0.80f, 0.30f, 1};
  InputService::HotKeyType type = InputService::HotKeyType::NONE;
  bool awaitingInput = false;

  InputLayer GetInputLayer() const override { return InputLayer::UI; }
  InputLayer GetBlockedLayersMask() const override { return InputLayer::GAME; }

  void SetData(InputService::HotKeyType hotKeyType);
  void Start() override;
  void Update() override;
  void Arm();

 private:
  void Disarm();
  void ShowBinding();
};
