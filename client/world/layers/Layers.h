#pragma once
// The town's render layers and the culling profiles that switch the main camera between views.
// The town, every house's inside and the jail stand in the scene at once; what the player sees
// is which of their layers the camera draws. The layer numbers are looked up by name once (a
// missing name gives -1, whose mask is bit 31); every property may also be written.

#include <cstdint>
#include <string>

namespace platform {
class Camera;
}

enum class CullingProfile : int32_t {
  None = 0,
  Outside = 1,
  MyHouse = 2,
  Cinematic = 3,
  CinematicMyHouse = 4,
  CinematicYourHouse = 5,
  CinematicOutside = 6,
  YourHouse = 7,
  UiOnly = 8,
  Jail = 9,
};
const char* ToString(CullingProfile profile);

class Layers {
 public:
  Layers() = delete;

  inline static int DefaultLayer = 0, OutsideLayer = 0, MyHouseLayer = 0, YourHouseLayer = 0, CinematicLayer = 0,
                    HiddenLayer = 0, UiLayer = 0, JailLayer = 0, RimLightingLayer = 0;
  inline static int32_t Outside = 0, MyHouse = 0, YourHouse = 0, Cinematic = 0, Hidden = 0, Ui = 0, Jail = 0,
                        RimLighting = 0;
  // Kept for whoever wants to remember a profile; the profile operations do not read it.
  inline static int32_t cullingProfile = 0;

  // Reads the layer table (done once, on first use of the operations below; tests call it
  // again after loading another table).
  static void LookUp();
  static void EnsureLookedUp();

  // Turns the mask bits of the profile on and off; the other layers' bits keep their state. An
  // unknown profile leaves the mask as it is, with a warning.
  static void SetCullingProfile(CullingProfile profile, int32_t& cullingMask);
  static void SetCullingProfile(CullingProfile profile, platform::Camera& camera);
  // The low `len` bits, most significant first.
  static std::string ToBin(int32_t value, int len);

};
