#pragma once
// The morning's panels on their game canvases (the who-died account on its tombstone, beside the
// will and the death note; the you-died flash), the game scene's who-died controller, and the
// tombstone alone for the developers' typewriter test bed.

namespace platform {
class GameObject;
class Scene;
}  // namespace platform

class CinematicUi;
class IWhoDiedTypewriterTestBedSeam;

void BuildWhoDiedAndHowPanel(platform::GameObject& root);
void BuildYouDiedElements(platform::GameObject& root);
// A scene contributor: the who-died controller, and the interface's view of cinematics follows.
void BuildGameSceneCinematics(platform::Scene& scene);

// The game scene's town side of the who-died phases, and the interface's view of cinematics.
CinematicUi& CinematicsUi();
IWhoDiedTypewriterTestBedSeam& WhoDiedTypewriterTestBed();
