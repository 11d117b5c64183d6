#pragma once
// The developers' test-bed scenes: each holds one scratch component (or a few that belong
// together) on its own, shown by the client's --test-scene=<name> launch flag beside the
// toolkit's test scenes.

#include <string>
#include <vector>

namespace platform {
class SceneManager;
}

namespace DevScenes {

// Every test-bed scene's name, in the order the launch flag lists them.
const std::vector<std::string>& TestBedSceneNames();
bool IsTestBedScene(const std::string& name);

// Registers the scenes and the templates they instantiate.
void RegisterTestBedScenes(platform::SceneManager& scenes);

}  // namespace DevScenes
