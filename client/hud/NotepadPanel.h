#pragma once
// The player's private notes during a game: one general note that can be pasted into the chat,
// and one single-line note per player, with a toggle that hides the rows of dead players. The
// notes live only in the fields of the notepad canvas: nothing is sent or stored, so they last
// for one game's play.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "client/game/GameInterfaceService.h"
#include "client/ui/FWK_Button.h"
#include "client/ui/FWK_InputField.h"
#include "client/ui/IMentionProvider.h"
#include "client/ui/InputMasks.h"
#include "client/ui/seams/MentionCodecSeam.h"
#include "client/ui/UIController.h"
#include "foundation/extensions/SeamSlots.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiElements.h"
#include "rules/records/DeathRecords.h"

namespace NotepadRules {
// Whether a player note refuses a typed character: the ones that would break its single line.
bool RefusesTyped(char32_t c);
// The pasted or changed text without its line-breaking characters (code 0 is left alone).
std::string OneLine(const std::string& text);
}  // namespace NotepadRules

// The mention parts of one note: the menu to close and the codec its text is re-rendered with;
// stand-ins until the chat's mention lists are given.
class NotepadMentions {
 public:
  IMentionPanelSeam& panel() const { return panel_ ? *panel_ : standInPanel_; }
  IMentionCodecSeam& codec() const { return codec_ ? *codec_ : standInCodec_; }
  void Set(IMentionPanelSeam* panel, IMentionCodecSeam* codec) { panel_ = panel, codec_ = codec; }
  // Re-renders a field's text from its codes after a mention setting changed.
  void RebuildText(FWK_InputField* field, int32_t rebuildMentionTypesFlag) const;

 private:
  IMentionPanelSeam* panel_ = nullptr;
  IMentionCodecSeam* codec_ = nullptr;
  mutable StandInMentionPanel standInPanel_;
  mutable StandInMentionCodec standInCodec_;
  const SeamSlots::Slot panelSlot_{"IMentionPanelSeam", "StandInMentionPanel", [this] { return !panel_; }};
  const SeamSlots::Slot codecSlot_{"IMentionCodecSeam", "StandInMentionCodec", [this] { return !codec_; }};
};

class NotepadPlayerListPlayerItem final : public UIController, public IInputMask {
 public:
  platform::Ref<platform::TextLabel> playerName;
  platform::Ref<platform::Image> playerImage;
  platform::Ref<platform::GameObject> haloGO;
  platform::Ref<RightClickable> playerButton;
  platform::Ref<platform::Selectable> inputFieldSelectable;
  platform::Ref<FWK_InputField> inputField;
  platform::Color deadPlayerNameColor{0.5f, 0.5f, 0.5f, 1};
  NotepadMentions mentionsPanel;
  int32_t _characterPosition = -1;
  bool _isDead = false;
  bool _isMasked = false;
  bool _hideDead = false;

  InputLayer GetBlockedLayersMask() const override { return InputLayer::GAME; }
  InputLayer GetInputLayer() const override { return InputLayer::UI; }

  // Wires the row; runs once, before the first SetData.
  void Init();
  void OnDestroy() override;
  void Update() override;
  void OnDisable() override;

  void SetData(int32_t position);
  void SetDead();
  void SetHideDeadFlag(bool value);
  std::shared_ptr<platform::Sprite> GetProfilePicSprite() const;
  void HandleOnUserSettingsChanged();
  void HandleOnKillRecordsChanged(const std::vector<std::shared_ptr<KillRecord>>& killRecords);
  char32_t HandleOnValidateInput(const std::string& text, int32_t pos, char32_t ch) const;
  void HandleOnValueChanged(const std::string& text);
  void OnClickPlayerButton(PointerButton button);
  void CloseMentionPanel() { mentionsPanel.panel().Close(); }
  void RebuildText(int32_t flags) { mentionsPanel.RebuildText(inputField.Get(), flags); }

  void AddMask();
  void RemoveMask();
  void ValidateMasking();

 private:
  bool initialized_ = false;
  platform::UiEvent<>::ListenerId leftClick_ = 0;
  platform::UiEvent<>::ListenerId rightClick_ = 0;
};

class NotepadPanel final : public UIController, public IInputMask {
 public:
  platform::Ref<FWK_InputField> inputField;
  platform::Ref<ToggleCustomClick> HideDeadPlayersToggle;
  platform::Ref<platform::Button> closeButton;
  platform::Ref<FWK_Button> SendToChatButton;
  platform::Ref<platform::CanvasGroup> canvasGroup;
  NotepadMentions mentionsPanel;
  platform::Ref<platform::Animator> playerListAnimator;
  platform::Ref<TabBehavior> tabBehavior;
  platform::Ref<NotepadPlayerListPlayerItem> PlayerItemTemplate;
  std::vector<platform::Ref<NotepadPlayerListPlayerItem>> _playersListItems;
  bool _isMasked = false;

  InputLayer GetBlockedLayersMask() const override { return InputLayer::GAME; }
  InputLayer GetInputLayer() const override { return InputLayer::UI; }

  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

  void OnClickClose();
  void HandleOnIsNotesOpenChanged(bool isOpen);
  void ValidateVisible();
  void SetFocusToInput();
  void HandleClickSendToChat();
  void HandleClickTogglePlayerNotes();
  void OnHideDeadPlayersEnabledChanged(bool value);
  void OnToggleClick();
  void BuildPlayerList();
  void ResetPlayersList();
  void ClosePlayerListMentions();
  void RebuildText(int32_t flags) { mentionsPanel.RebuildText(inputField.Get(), flags); }
  void HandleOnPlayErrorSound();

  void AddMask();
  void RemoveMask();
  void ValidateMasking();
  void HandleOnSelectInput(const std::string&) { ValidateMasking(); }
  void HandleOnDeselectInput(const std::string&);
};

// The notepad of the notepad canvas.
enum class HudCanvas : uint8_t;
void RegisterNotepadTemplates();
void BuildNotepadPanels(HudCanvas canvas, platform::GameObject& root);
