#pragma once
// What the developers' test beds need of panels that live in the screen folders beside the
// tools: a role card built on its own, following no game, and the who-died tombstone whose
// lines the typewriter writes. The roles and the cinematics install their side; until then
// the stand-ins build nothing and the beds say so in the log.

#include <functional>

#include "client/ui/TypewriterTextPlayerBase.h"
#include "platform/core/Object.h"
#include "rules/roles/RoleEnums.h"

namespace platform {
class Transform;
}

// The card's face: what the role card panel does with a role. Does nothing once the card is gone.
struct RoleCardPanelHandle {
  std::function<void(Role)> SetRole;
  explicit operator bool() const { return static_cast<bool>(SetRole); }
};

// The scene behind the card: its silhouette and the faction's tint.
struct RoleCardPanelBackgroundHandle {
  std::function<void(Role, FactionType)> SetRoleAndFaction;
  explicit operator bool() const { return static_cast<bool>(SetRoleAndFaction); }
};

struct TestBedRoleCard {
  RoleCardPanelHandle panel;
  RoleCardPanelBackgroundHandle background;
};

class IRoleCardTestBedSeam {
 public:
  virtual ~IRoleCardTestBedSeam() = default;
  // The role card under `parent`, showing `role` from its first frame; empty handles when there
  // is no card to build.
  virtual TestBedRoleCard BuildRoleCard(platform::Transform& parent, Role role) = 0;

  // The installed seam, else the stand-in; null puts the stand-in back.
  static IRoleCardTestBedSeam& Current();
  static void Install(IRoleCardTestBedSeam* seam);
};

class StandInRoleCardTestBed final : public IRoleCardTestBedSeam {
 public:
  TestBedRoleCard BuildRoleCard(platform::Transform&, Role) override { return {}; }
};

class IWhoDiedTypewriterTestBedSeam {
 public:
  virtual ~IWhoDiedTypewriterTestBedSeam() = default;
  // The who-died tombstone under `parent`, empty; none when there is none to build.
  virtual platform::Ref<TypewriterTextPlayerBase> BuildWhoDiedTypewriter(platform::Transform& parent) = 0;

  static IWhoDiedTypewriterTestBedSeam& Current();
  static void Install(IWhoDiedTypewriterTestBedSeam* seam);
};

class StandInWhoDiedTypewriterTestBed final : public IWhoDiedTypewriterTestBedSeam {
 public:
  platform::Ref<TypewriterTextPlayerBase> BuildWhoDiedTypewriter(platform::Transform&) override { return {}; }
};
