#pragma once
// The staff tool window: its row and cell templates, and the scene content that builds it.

namespace platform {
class Scene;
}

void RegisterAdminSceneTemplates();
// The contributor of the "AdminSceneUI" scene.
void BuildAdminSceneContent(platform::Scene& scene);
