#pragma once
// The preview scenes' 3D set (the shop's and the personalization scene's) on the look stage:
// the player's character with the pet, the house with its lawns and pathway, the interior, the
// death animation's apparatus and the stand for simple models, each in a place of its own, and a
// camera pose per kind of view. The set stands in front of the map's own town, on the map's
// ground, so a map swap shows in the ground and the town behind the set.

#include <vector>

#include "client/ui/seams/LookStageSeam.h"

namespace platform {
class GameObject;
}

namespace PreviewStage {

// The views a preview frames; each screen lists them in its own camera order.
enum class Pose { Outside, Pathway, Inside, InsideLeft, InsideRight, Apparatus, Map };

// The set on a new root object of the scene being built, drawn where the interface's `area` (an
// object with a rect the panels leave free) is on the screen, whatever the window's size. The
// simple model's stand starts hidden. None while no stage is installed.
LookStage* Build(const char* name, const std::vector<Pose>& poses, platform::GameObject& area);

// Shows the interior only for views inside the house and the apparatus only for its own view.
void ShowPartsFor(LookStage& stage, Pose pose);

}  // namespace PreviewStage
