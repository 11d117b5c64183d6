#pragma once
// The special-ability popups whose job is to pick a seat: a row per seated player, whose use
// button is shown exactly when the server lists the seat as a target of the special. A click on
// a row's button sends the choice at once and marks the row (a second click withdraws it);
// closing the popup tells the special-ability button whether a choice stands. The rows follow
// the server's choices at each phase change, and every mark is lost then.
//
// SpecialAbilityPopupPirate is the same list without the button group.

#include <cstdint>
#include <string>
#include <vector>

#include "client/game/UIRoleData.h"
#include "client/roles/SpecialAbilityPopupBase.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/TextLabel.h"

class FWK_Button;
class FWK_ButtonGroup;
struct PlayPhaseState;

class SpecialAbilityPopupGenericListItem final : public SpecialAbilityPlayerRow<FWK_Button> {
 public:
  // Adds OnClickChoice1 to the button's click; the list does it once when it makes the row.
  void BindChoiceButton();
  // Sends the choice at the row's seat (a withdrawal when it was marked) and flips the mark.
  void OnClickChoice1();

 private:
  platform::Subscription click_;
};

// The rows and the close path of the target-list popups.
class SpecialAbilityTargetListPopup : public SpecialAbilityPopupBase {
 public:
  platform::Ref<SpecialAbilityPopupGenericListItem> playerListItemTemplate;
  const UIRoleData* buttonData = nullptr;
  std::vector<platform::Ref<SpecialAbilityPopupGenericListItem>> playerListPlayers;

  void Start() override;
  void OnDestroy() override;

  void CreateListItems();
  void Reset();
  void ValidateList() {
    Reset();
    CreateListItems();
  }
  void HandlePlayPhaseChanged(const PlayPhaseState&) { ValidateList(); }
  void HandleOnPlayerSelected(int32_t position);
  bool SelectedTarget() const;
  void OnCloseClick();
  void OnClose() { SetShown(false); }

 protected:
  // The group the rows' buttons join; none for the pirate's list.
  virtual FWK_ButtonGroup* RowGroup() const { return nullptr; }
  // Makes a row beside the template, wired like every row; null without a template.
  SpecialAbilityPopupGenericListItem* AddRow(int32_t position, const std::string& name, const std::string& headshot,
                                            bool hasChoice1);

 private:
  platform::SubscriptionSet subs_;
  std::vector<platform::Subscription> rowSubs_;
};

class SpecialAbilityPopupGeneric final : public SpecialAbilityTargetListPopup {
 public:
  platform::Ref<FWK_ButtonGroup> buttongroup;
  bool testMe = false;

  void Update() override;
  // Fifteen sample rows, seats 0 to 14, the use button hidden on every fifth; nothing is sent.
  void AddTestData();

 protected:
  FWK_ButtonGroup* RowGroup() const override { return buttongroup.Get(); }
};

class SpecialAbilityPopupPirate final : public SpecialAbilityTargetListPopup {};
