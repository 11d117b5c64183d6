#pragma once
// The developer menu's pickers: a page of values of one kind as rows. A click reports the value
// to the page that owns the picker and then goes back to it, so the owner updates its labels
// and hidden rows while the picker is still on top and its page is rebuilt from the new state.
// The value behind each row is captured by the row's action when the picker is built.

#include <string>
#include <utility>
#include <vector>

#include "client/tools/devmenu/FlexMenu.h"
#include "rules/cinematics/CinematicData.h"
#include "rules/roles/RoleEnums.h"

struct Achievement;

namespace FlexMenu {

template <typename T>
class PickerContext : public FlexMenuContext {
 public:
  FlexCallbacks<T> OnPick;

  struct Row {
    std::string label;
    T value;
  };

 protected:
  // Own label, hub, then "Cancel" and the rows. A cancel that does not go back reports and
  // leaves the picker on top.
  void Build(FlexEvents& events, std::string title, T cancelValue, bool cancelGoesBack, std::vector<Row> rows) {
    Label = std::move(title);
    FlexMenuContext::Initialize(events);
    AddEntry("Cancel", [this, cancelValue, cancelGoesBack] {
      if (cancelGoesBack)
        HandleClick(cancelValue);
      else
        OnPick.Raise(cancelValue);
    });
    for (Row& row : rows) AddEntry(std::move(row.label), [this, value = row.value] { HandleClick(value); });
  }
  virtual void HandleClick(T value) {
    OnPick.Raise(value);
    GoBack();
  }
};

// Roles 1 to 55 by their coloured names; "Cancel" reports NONE.
class PickRoleContext : public PickerContext<Role> {
 public:
  FlexCallbacks<Role>& OnPickRole = OnPick;
  void Initialize(FlexEvents& events) override;
  virtual void HandleClickRole(Role role) { PickerContext::HandleClick(role); }

 protected:
  void HandleClick(Role role) override { HandleClickRole(role); }
};

// Positions 0 to 14 ("Player {0}"); "Cancel" reports -1.
class PickPositionContext : public PickerContext<int> {
 public:
  FlexCallbacks<int>& OnPickPosition = OnPick;
  void Initialize(FlexEvents& events) override;
};

// Amounts 0 to 14 ("Amt: {0}"); "Cancel" reports -1.
class PickAmountContext : public PickerContext<int> {
 public:
  FlexCallbacks<int>& OnPickAmount = OnPick;
  void Initialize(FlexEvents& events) override;
};

// Every faction value from NONE to UNKNOWN, in colour; "Cancel" reports NONE.
class PickFactionContext : public PickerContext<FactionType> {
 public:
  FlexCallbacks<FactionType>& OnPickFaction = OnPick;
  void Initialize(FlexEvents& events) override;
};

// Every character asset of the cast catalog ("{characterId}. {characterName}"), reporting its
// skin id; "Cancel" reports -1.
class PickSkinContext : public PickerContext<int> {
 public:
  FlexCallbacks<int>& OnPickSkin = OnPick;
  void Initialize(FlexEvents& events) override;
};

// The attack effects 1 to 4; "Cancel" reports None and stays.
class PickAttackEffectContext : public PickerContext<CinematicAttackEffect> {
 public:
  FlexCallbacks<CinematicAttackEffect>& OnPickEffect = OnPick;
  void Initialize(FlexEvents& events) override;
};

// The visit effects 1 to 5; "Cancel" reports None and stays.
class PickVisitEffectContext : public PickerContext<CinematicVisitEffect> {
 public:
  FlexCallbacks<CinematicVisitEffect>& OnPickEffect = OnPick;
  void Initialize(FlexEvents& events) override;
};

// Every achievement the achievement service knows ("{id}:{title}"); "Cancel" reports none.
class PickAchievementContext : public PickerContext<const Achievement*> {
 public:
  FlexCallbacks<const Achievement*>& OnPickAchievement = OnPick;
  void Initialize(FlexEvents& events) override;
};

}  // namespace FlexMenu
