#pragma once
// Two special-ability popups that confirm before they send. In the day-confirm popup a row only
// marks a player; a box then asks the role's question about that player, and its confirm sends
// the choice and closes the popup. The popup closes by itself as the game leaves the night.
// The mayor's popup is a yes-or-no box that sends the choice with seat 0.

#include <cstdint>
#include <string>
#include <vector>

#include "client/game/UIRoleData.h"
#include "client/roles/SpecialAbilityPopupBase.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/TextLabel.h"
#include "rules/observations/GameObservations.h"

class FWK_Button;
struct PlayPhaseState;

class SpecialAbilityPopupDayConfirmListItem final : public SpecialAbilityPlayerRow<platform::Button> {
 public:
  // Adds OnClickChoice1 to the button's click; the list does it once when it makes the row.
  void BindChoiceButton();
  // Marks or unmarks the row; sends nothing.
  void OnClickChoice1();

 private:
  platform::Subscription click_;
};

class SpecialAbilityPopupDayConfirm final : public SpecialAbilityPopupBase {
 public:
  static constexpr std::string_view kConfirmKeyPrefix = "GUI_ROLE_CONFIRM_CHOICE_";

  platform::Ref<SpecialAbilityPopupDayConfirmListItem> playerListItemTemplate;
  const UIRoleData* buttonData = nullptr;
  platform::Ref<platform::GameObject> confirmPopup;
  platform::Ref<platform::TextLabel> confirmPopupText;
  bool testMe = false;
  std::vector<platform::Ref<SpecialAbilityPopupDayConfirmListItem>> playerListPlayers;
  int32_t selectedPlayer = -1;

  void Start() override;
  void OnDestroy() override;
  void Update() override;

  void CreateListItems();
  void Reset();
  void ValidateList() {
    Reset();
    CreateListItems();
  }
  void AddTestData();
  void HandlePlayPhaseChanged(const PlayPhaseState&) { ValidateList(); }
  void HandleGameInfoChanged(const GameInfo& info);
  void HandleOnPlayerSelected(int32_t position);
  bool SelectedTarget() const;
  void OnConfirmClick();
  void OnCancelClick();
  void CloseConfirmPopup();
  void OnCloseClick();
  void OnClose() { SetShown(false); }

 private:
  SpecialAbilityPopupDayConfirmListItem* AddRow(int32_t position, const std::string& name, const std::string& headshot,
                                               bool hasChoice1);

  platform::SubscriptionSet subs_;
  std::vector<platform::Subscription> rowSubs_;
};

class SpecialAbilityPopupMayor final : public SpecialAbilityPopupBase {
 public:
  void OnConfirmClick();
  void OnCancelClick() { OnCloseClick(); }
  void OnCloseClick();
  void OnClose() { SetShown(false); }
};
