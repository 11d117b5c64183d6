/*
 * Declares the popup, its list row and small button helpers. The public references must be filled
 * before Start runs, since Start hides the templates and then builds the picker from them. A row
 * click goes through the row's popup reference to OnPlayerPicked, and a role click arrives through
 * the picker; confirm needs the result of both.
 */
#pragma once
// The Ritualist's popup: a pop-out list picks one other player, the radial role picker picks the
// role to guess, and confirm sends both as one special-ability choice (cancel withdraws it).
// Closing the popup tells the special-ability button whether a guess stands.

#include <cstdint>
#include <string>
#include <vector>

#include "client/game/UIRoleData.h"
#include "client/roles/SpecialAbilityPopupBase.h"
#include "client/roles/SpecialAbilityPopupRadialIcon.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/TextLabel.h"

class FWK_InputField;
class SpecialAbilityPopupRitualist;
struct PlayPhaseState;

// One seat in the pop-out list. It keeps no selection itself and passes its clicks to the popup.
class SpecialAbilityPopupRitualistListItem final : public UIController {
 public:
  platform::Ref<platform::Image> playerHeadshot;
  platform::Ref<platform::TextLabel> playerName;
  platform::Ref<platform::TextLabel> playerNumber;
  platform::Ref<SpecialAbilityPopupRitualist> popup;
  // The seat passed on by a click; -1 until SetData has run.
  int32_t characterPosition = -1;

  void SetData(int32_t position, const std::string& name, const std::string& headshot);
  void OnClickChoice();
};

class SpecialAbilityPopupRitualist final : public SpecialAbilityPopupBase {
 public:
  platform::Ref<platform::Button> choosePlayerButton;
  platform::Ref<platform::Button> roleGuessButton;
  platform::Ref<SpecialAbilityPopupRadialIcon> roleButtonTemplate;
  platform::Ref<platform::GameObject> roleButtonRadialContainer;
  platform::Ref<platform::GameObject> playerList;
  platform::Ref<FWK_InputField> searchInput;
  platform::Ref<SpecialAbilityPopupRitualistListItem> playerListItemTemplate;
  // Not owned, so the table must outlive the popup's use of it.
  const UIRoleData* buttonData = nullptr;
  platform::Ref<platform::Button> confirmButton;
  platform::Ref<platform::Button> cancelButton;
  platform::Ref<platform::TextLabel> tooltipText;
  platform::Ref<platform::GameObject> tooltipGO;
  // The rows made by CreateListItems, without the template; Reset destroys their objects.
  std::vector<platform::Ref<SpecialAbilityPopupRitualistListItem>> playerListPlayers;
  // Negative means no pick; seat 0 passes the checks.
  int32_t selectedPlayer = -1;
  Role roleGuess = Role::NONE;
  // True from a confirm until a cancel or a list rebuild.
  bool selectedTarget = false;

  void Start() override;
  void OnDestroy() override;

  void OnClickPlayerChoose();
  void OnPlayerPicked(int32_t seat);
  void OnClickRoleGuess(SpecialAbilityPopupRadialIcon& clicked);
  void OnConfirmClicked();
  void OnCancelClicked();
  void OnCloseClick();
  void OnSearchChanged();
  void CreateListItems();
  void CreateRoleButtonRadial();
  void Reset();
  // Reset has to come first, or the old rows would stay beside the new ones.
  void ValidateList() {
    Reset();
    CreateListItems();
  }
  void SendRoleGuess();
  bool SelectedTarget() const { return selectedTarget; }
  // Hides the popup without reporting; OnCloseClick reports first and then calls this.
  void OnClose();
  const std::vector<platform::Ref<SpecialAbilityPopupRadialIcon>>& roleGuessButtons() const { return picker_.buttons; }

 private:
  void ShowConfirmWhenComplete();

  SpecialAbilityRadialPicker picker_;
  // Handlers in here capture the popup, so OnDestroy clears the set.
  platform::SubscriptionSet subs_;
};

namespace SpecialAbilityButtons {
// Shows or hides a button's object.
void Show(const platform::Ref<platform::Button>& button, bool shown);
bool Shown(const platform::Ref<platform::Button>& button);
// Sets the first label under a button.
void SetLabel(const platform::Ref<platform::Button>& button, const std::string& text);
}  // namespace SpecialAbilityButtons
