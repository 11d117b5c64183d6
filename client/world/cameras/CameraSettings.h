#pragma once
// What a virtual camera of the town says about itself: a tag that blends are chosen by, the
// blends into and out of it, the render layers drawn while it is live and how the flat
// sprites sort while it is live. They sit on the virtual cameras' objects as scene content.

#include <cstdint>
#include <vector>

#include "client/game/CharacterLayering.h"
#include "client/world/layers/Layers.h"
#include "platform/core/Component.h"
#include "platform/render/CameraRig.h"

enum class CameraTag : int32_t {
  None = 0,
  Lobby = 1,
  MyHouse = 2,
  YourHouse = 3,
  MyPathway = 4,
  MyCharacter = 5,
  MyCorner = 6,
  MyWall = 7,
  MyZeraCenter = 8,
  MyMap = 9,
};

// A preferred blend when coming from a camera with the tag.
struct CameraBlendDefinition {
  CameraTag blendFrom = CameraTag::None;
  platform::CameraBlendDefinition blendDefinition;
};

class CameraBlendSettings final : public platform::Component {
 public:
  CameraTag cameraTag = CameraTag::None;
  platform::CameraBlendDefinition standardBlend;
  std::vector<CameraBlendDefinition> preferredBlends;
};

class CameraExitBlendSettings final : public platform::Component {
 public:
  platform::CameraBlendDefinition blendDefinition;
};

class CameraCullingSettings : public platform::Component {
 public:
  CullingProfile cullingProfile = CullingProfile::None;
};

class CameraSpriteLayeringSetting final : public platform::Component {
 public:
  CharacterLayering::Mode LayeringMode = CharacterLayering::Mode::Default;
};

// The culling settings a virtual camera of the town carries.
class HxmVirtualCamera final : public CameraCullingSettings {};
