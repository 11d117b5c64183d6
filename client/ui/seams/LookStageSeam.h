#pragma once
// A player's look standing in a scene: the character in its skin, the pet, the house with its
// lawn and pathway spots, the interior (wallpaper, trim, floor and their decorations), the death
// animation's apparatus, a stand for a simple model, and the set's camera with one pose per
// kind of view. The screens that show a look (the home scene's corner, the shop's preview, the
// personalization scene) build one through this seam; the models live above this layer, so the
// cinematics install the real stage. Until then the stand-in builds nothing and says so once.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "rules/records/Customization.h"

namespace platform {
class Camera;
class GameObject;
class VirtualCamera;
}  // namespace platform

enum class LookStagePart : uint8_t { Character, Pet, House, Interior, Gallows, SimpleModel };
inline constexpr size_t kLookStagePartCount = 6;

// One pose of the set's camera: it looks down at `pitch` degrees, turned by `yaw`, from
// `distance` before `aim`, with an orthographic half-height of `size`.
struct LookStageView {
  platform::Vector3 aim;
  float pitch = 18;
  float yaw = 0;
  float distance = 150;
  float size = 32;
};

// What a stage holds and where, in its parent's space. A part without a place is not built.
struct LookStagePlan {
  std::optional<platform::Vector3> character, pet, house, interior, gallows, simpleModel;
  // At least one; the first is live until a screen picks another.
  std::vector<LookStageView> views{LookStageView{}};
  platform::Color background{0.55f, 0.74f, 0.9f, 1};
  // Where on the screen the set draws (0..1 of the window), for screens whose panels cover the
  // rest.
  platform::Vector2 viewportMin{0, 0}, viewportMax{1, 1};
  // Seconds a change of view takes; 0 cuts.
  float blendSeconds = 0.5f;
  // The apparatus shows the map's default death animation, without a figure on it (the home
  // scene's corner), instead of the look's own with the character.
  bool mapDefaultApparatus = false;
  // How much larger than in the town the house (with its lawns and pathway) and the apparatus
  // stand, for a set seen from further off.
  float houseScale = 1, gallowsScale = 1;
};

class LookStage : public platform::Component {
 public:
  // Dresses the parts whose fields differ from the look shown last; the first call dresses all.
  // An id the catalogue does not know is logged and shows nothing on its part.
  virtual void Show(const PlayerCustomizationSelections& look) = 0;
  // The simple model on its stand; 0 for none.
  virtual void ShowSimpleModel(int32_t modelId) = 0;
  virtual void SetPartShown(LookStagePart part, bool shown) = 0;
  virtual bool IsPartShown(LookStagePart part) const = 0;
  virtual void PlayDeathAnimation(bool play) = 0;

  // The model standing for a part now: none before it is dressed, for an unknown id or a part
  // the plan left out.
  virtual platform::GameObject* Model(LookStagePart part) const = 0;
  // How often a part has been dressed.
  virtual int DressCount(LookStagePart part) const = 0;
  // The set's camera and its poses in the plan's order; the live pose is the one with the
  // highest priority.
  virtual platform::Camera* camera() const = 0;
  virtual std::vector<platform::Ref<platform::VirtualCamera>> views() const = 0;
};

class ILookStageSeam {
 public:
  virtual ~ILookStageSeam() = default;
  // A stage under `parent`; none when there is no stage to build.
  virtual LookStage* Build(platform::GameObject& parent, const LookStagePlan& plan) = 0;

  // The installed seam, else the process-wide stand-in. An installed seam must outlive its use;
  // null puts the stand-in back.
  static ILookStageSeam& Current();
  static void Install(ILookStageSeam* seam);
};

// Until the cinematics install theirs: no stage, told once in the log.
class StandInLookStage final : public ILookStageSeam {
 public:
  LookStage* Build(platform::GameObject& parent, const LookStagePlan& plan) override;

 private:
  bool told_ = false;
};
