#pragma once
// The trial stage of every map scene: its controller with the spot the apparatus stands on
// (the map's defendant point), and the placeholder gallows the decoration catalog's gallows
// show until they have art of their own.

namespace platform {
class Transform;
}

// The catalog's gallows keys that nothing else registered get the placeholder gallows.
void RegisterTrialStageTemplates();
void BuildTrialStage(platform::Transform& town);
