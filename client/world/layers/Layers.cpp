/*
 * Turns named render layers into numbers and one-bit masks, and applies culling profiles that
 * decide which of them a camera draws. The names are looked up once, on the first profile applied
 * or an explicit call, and kept in shared fields. A profile changes only the bits its table covers
 * and leaves the rest of the camera's mask alone.
 */
#include "client/world/layers/Layers.h"

#include "platform/core/PlatformLog.h"
#include "platform/render/RenderLayers.h"
#include "platform/ui/Camera.h"

const char* ToString(CullingProfile profile) {
  switch (profile) {
    case CullingProfile::None: return "None";
    case CullingProfile::Outside: return "Outside";
    case CullingProfile::MyHouse: return "MyHouse";
    case CullingProfile::Cinematic: return "Cinematic";
    case CullingProfile::CinematicMyHouse: return "CinematicMyHouse";
    case CullingProfile::CinematicYourHouse: return "CinematicYourHouse";
    case CullingProfile::CinematicOutside: return "CinematicOutside";
    case CullingProfile::YourHouse: return "YourHouse";
    case CullingProfile::UiOnly: return "UiOnly";
    case CullingProfile::Jail: return "Jail";
  }
  return "Unknown";
}

namespace {
bool g_lookedUp = false;
// Layer 8 gives 256. The modulo keeps the shift within 32 bits, so a layer of -1 becomes 31 and
// takes the top bit.
int32_t MaskOf(int layer) { return static_cast<int32_t>(1u << (static_cast<unsigned>(layer) % 32u)); }
}  // namespace

// Numbers must be filled before masks, which are computed from them.
void Layers::LookUp() {
  using platform::render::LayerMask;
  DefaultLayer = LayerMask::NameToLayer("Default");
  OutsideLayer = LayerMask::NameToLayer("Outside");
  MyHouseLayer = LayerMask::NameToLayer("MyHouse");
  YourHouseLayer = LayerMask::NameToLayer("YourHouse");
  CinematicLayer = LayerMask::NameToLayer("Cinematic");
  HiddenLayer = LayerMask::NameToLayer("Hidden");
  UiLayer = LayerMask::NameToLayer("UI");
  JailLayer = LayerMask::NameToLayer("Jail");
  RimLightingLayer = LayerMask::NameToLayer("RimLighting");
  Outside = MaskOf(OutsideLayer);
  MyHouse = MaskOf(MyHouseLayer);
  YourHouse = MaskOf(YourHouseLayer);
  Cinematic = MaskOf(CinematicLayer);
  Hidden = MaskOf(HiddenLayer);
  Ui = MaskOf(UiLayer);
  Jail = MaskOf(JailLayer);
  RimLighting = MaskOf(RimLightingLayer);
  g_lookedUp = true;
}

void Layers::EnsureLookedUp() {
  if (!g_lookedUp) LookUp();
}

// Default and Hidden are not in the table, so their bits stay as the caller had them. Each row
// clears RimLighting, and Jail is the one row that clears Ui too.
void Layers::SetCullingProfile(CullingProfile profile, int32_t& cullingMask) {
  EnsureLookedUp();
  // Per profile, the listed masks in the order Outside, MyHouse, YourHouse, Cinematic, Ui, Jail,
  // RimLighting: 1 sets the bit, 0 clears it.
  struct Row {
    CullingProfile profile;
    bool bits[7];
  };
  static constexpr Row kRows[] = {
      {CullingProfile::Outside, {1, 0, 0, 0, 1, 0, 0}},
      {CullingProfile::MyHouse, {0, 1, 0, 0, 1, 0, 0}},
      {CullingProfile::Cinematic, {0, 0, 0, 1, 1, 0, 0}},
      {CullingProfile::CinematicMyHouse, {0, 1, 0, 1, 1, 0, 0}},
      {CullingProfile::CinematicYourHouse, {0, 0, 1, 1, 1, 0, 0}},
      {CullingProfile::CinematicOutside, {1, 0, 0, 1, 1, 0, 0}},
      {CullingProfile::YourHouse, {0, 0, 1, 0, 1, 0, 0}},
      {CullingProfile::UiOnly, {0, 0, 0, 0, 1, 0, 0}},
      {CullingProfile::Jail, {0, 0, 0, 0, 0, 1, 0}},
  };
  for (const Row& row : kRows) {
    if (row.profile != profile) continue;
    // The order must match the columns of the table, since both are read by the same index.
    const int32_t masks[7] = {Outside, MyHouse, YourHouse, Cinematic, Ui, Jail, RimLighting};
    // Clear first, then set: a layer missing from the table shares bit 31 with the others.
    for (int i = 0; i < 7; ++i)
      if (!row.bits[i]) cullingMask &= ~masks[i];
    for (int i = 0; i < 7; ++i)
      if (row.bits[i]) cullingMask |= masks[i];
    return;
  }
  // A profile without a row, such as None, ends here with the mask unchanged.
  platform::PlatformLog(platform::LogLevel::Warning, std::string("Failed to find cullling profile ") + ToString(profile));
}

void Layers::SetCullingProfile(CullingProfile profile, platform::Camera& camera) {
  // The casts only change the sign type; all 32 bits survive both ways.
  int32_t mask = static_cast<int32_t>(camera.cullingMask());
  SetCullingProfile(profile, mask);
  camera.SetCullingMask(static_cast<uint32_t>(mask));
}

// Writes the highest bit first: value 5 with len 4 gives "0101". Beyond 32 the bits repeat, so len
// 40 puts the low eight in front again.
std::string Layers::ToBin(int32_t value, int len) {
  std::string out;
  for (int i = len - 1; i >= 0; --i) out += ((static_cast<uint32_t>(value) >> (i % 32)) & 1u) ? '1' : '0';
  return out;
}
