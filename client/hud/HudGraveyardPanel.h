#pragma once
// The graveyard: the HUD list of the players who died in this game, in the order of their
// kill records, with the players who left the town below a divider. Each row shows the
// player's link and the role they were revealed as, and offers the true role when it was
// hidden behind another. The role panels' controller shows, hides and toggles the list.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "client/hud/GraveyardRows.h"
#include "client/hud/PlayerPopupRules.h"
#include "client/ui/seams/GraveyardPanelSeam.h"
#include "client/ui/UIController.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"

class GameSimulation;

// Marks the divider row's object among the rows.
class HudGraveyardLeftZeraDivider final : public platform::Component {};

class GraveyardItem final : public UIController,
                            public platform::IPointerEnterHandler,
                            public platform::IPointerExitHandler {
 public:
  platform::Ref<platform::GameObject> graveyardItemButtonGO;
  platform::Ref<platform::TextLabel> playerAndRoleLabel;
  platform::Ref<platform::TextLabel> hiddenRoleLabel;
  platform::Ref<platform::GameObject> hiddenRolePanelGO;
  platform::Ref<platform::GameObject> hiddenRoleButtonGO;

  int32_t PlayerId() const { return _mKillRecord.playerId; }
  Role HiddenRole() const { return _mHiddenRole; }

  // Rows follow the head-shot setting.
  void Start() override;
  void OnDestroy() override;

  void SetData(const KillRecord& record);
  void SetPlayerPicAndName();
  void OnPointerEnter();
  void OnPointerExit();
  void OnPointerEnter(platform::PointerEventData&) override { OnPointerEnter(); }
  void OnPointerExit(platform::PointerEventData&) override { OnPointerExit(); }
  // The player click of the row; the middle button does nothing.
  void OnClickGraveyardItemButton(PointerButton button, PlayerPopupRules::ModifierKeys keys);
  // The role click of the true role; the error sound when there is none to offer.
  void OnClickHiddenRoleButton(PointerButton button, PlayerPopupRules::ModifierKeys keys);

 private:
  // The row's and the real role's buttons call the click handlers with the keys held.
  void WireButton(platform::GameObject* object, platform::Subscription& left, platform::Subscription& right,
                  void (GraveyardItem::*handler)(PointerButton, PlayerPopupRules::ModifierKeys));

  KillRecord _mKillRecord;
  Role _mHiddenRole = Role::NONE;
  platform::Subscription rowLeft_, rowRight_, realRoleLeft_, realRoleRight_;
  platform::Subscription speakerSetting_;
};

class HudGraveyardPanel final : public IGraveyardPanelSeam {
 public:
  platform::Ref<platform::GameObject> childTransform;
  // The registered templates rows and the divider are made from, under `childTransform`.
  std::string itemTemplateKey = "GraveyardItem";
  std::string leftZeraDividerTemplateKey = "GraveyardLeftZeraDivider";
  std::vector<platform::Ref<GraveyardItem>> graveyardItems;
  platform::Ref<platform::GameObject> emptyGYInfo;
  // Where the role-list popup is anchored while the graveyard is in use.
  platform::Ref<platform::RectTransform> RoleListPopupAnchor;
  bool isSetup = false;
  bool isLeftZeraDividerActive = false;

  void Start() override;
  void OnDestroy() override;

  void SetupGY() override;
  void Show() override;
  void Hide() override;
  void Toggle() override;
  bool IsShowing() const override;
  size_t GraveyardItemCount() const override { return graveyardItems.size(); }
  void HandleOnKillRecordsChanged(const std::vector<std::shared_ptr<KillRecord>>& killRecords);
  void ClearGraveyardListItems();
  // The seats a kill record may name: those of the game's seat list.
  static constexpr int32_t kSeatCount = 15;

 private:
  // One object per row of `rows_`, the divider's included, in the same order.
  std::vector<platform::Ref<platform::GameObject>> rowObjects_;
  GraveyardRows rows_;
  platform::SubscriptionSet subscriptions_;
};
