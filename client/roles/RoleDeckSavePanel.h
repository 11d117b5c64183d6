#pragma once
// The host's saved decks in a custom lobby: the lobby's current deck first, then the decks kept
// on the phone, then an empty slot while fewer than five are kept. The host loads a saved deck
// over the lobby's, saves the current deck into the empty slot, deletes a saved deck after a
// confirmation, and moves a deck through the clipboard. Every deck that goes to the game server
// from the store or the clipboard passes the deck checks first; a refused one changes nothing.

#include <cstdint>
#include <optional>
#include <vector>

#include "client/game/GameInterfaceService.h"
#include "client/roles/RoleDeckSaveEntry.h"
#include "client/ui/LobbyIcons.h"
#include "client/ui/SmallDialogs.h"
#include "client/ui/UIController.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/ui/UiElements.h"

class RoleDeckSavePanel;

class RoleDeckSaveItem final : public UIController {
 public:
  platform::Ref<platform::TextLabel> descriptionText;
  platform::Ref<platform::TextLabel> townieCountText;
  platform::Ref<platform::TextLabel> traitorCountText;
  platform::Ref<platform::TextLabel> anyCountText;
  platform::Ref<platform::Image> lobbyIconImage;
  platform::Ref<RoleDeckSavePanel> parentPanel;
  platform::Ref<HostOptionIcon> hostOptionIconTemplate;
  platform::Ref<platform::Button> button;
  std::vector<HostOptionIcon*> hostOptionIcons;
  std::optional<RoleDeckSaveEntry> Data;
  bool isInitialized = false;
  platform::Ref<LobbyIcons> lobbyIcons;

  void Awake() override;
  void OnDestroy() override { click_.Reset(); }
  bool HasData() const { return Data.has_value(); }
  void SetData(const RoleDeckSaveEntry& entry);
  void SetAsEmptySlot();
  void EnsureInitialized();
  void InitializeHostOptions();
  void UpdateCountText();
  void UpdateHostOptions();
  void Select();

 private:
  void ShowParts(bool shown);
  platform::Subscription click_;
};

class RoleDeckSavePanel final : public UIController {
 public:
  platform::Ref<RoleDeckSaveItem> CurrentDeck;
  platform::Ref<RoleDeckSaveItem> SaveSlotTemplate;
  platform::Ref<RoleDeckSaveItem> SelectedDeck;
  platform::Ref<platform::Button> GoBackButton, LoadButton, SaveButton, ImportButton, ExportButton, DeleteButton;
  platform::Ref<platform::GameObject> MainPanel;
  std::vector<platform::Ref<RoleDeckSaveItem>> saveSlotItems;

  // The lobby of a non-classic game type, for the host.
  static bool CanShowMainPanel();

  void Start() override;
  void OnDestroy() override { subscriptions_.Clear(); }
  void ValidateListContents();
  void ValidateMainPanelVisible();
  void ValidateButtonsEnabled();
  void OnChildSelected(RoleDeckSaveItem& item);
  void SelectRoleDeck(const RoleDeckSaveEntry&) { ValidateButtonsEnabled(); }
  int32_t FindSelectedIdx() const;
  // Sends the deck, the lobby's description and icon and the host options; false (nothing
  // sent, the invalid-deck dialog shown) when the deck fails the checks.
  bool LoadDataOverCurrentDeck(const RoleDeckSaveEntry& entry);
  void CleanupNullSaveSlots();
  void OnClickGoBack();
  void OnClickLoad();
  void OnClickSave();
  void OnClickImport();
  void OnClickExport();
  void OnClickDelete();
  void HandleGameInterfaceTriggers(InterfaceTrigger trigger);

  // The lobby's current deck as a saved entry.
  static RoleDeckSaveEntry CurrentEntry();
  bool IsShown() const { return MainPanel && MainPanel->activeSelf(); }

 private:
  void Dialog(std::string_view title, std::string_view body, IconType icon);
  platform::SubscriptionSet subscriptions_;
  platform::Subscription deleteAnswer_;
};

void RegisterRoleDeckSaveTemplates();
enum class HudCanvas : uint8_t;
// The saved-deck panel on the lobby's deck canvas.
void BuildRoleDeckSavePanels(HudCanvas canvas, platform::GameObject& root);
