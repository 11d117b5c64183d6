#pragma once
// The town's tint: two global shader colours every world material may read
// ("Color_ExteriorGlobalTintColor" and "Color_GlobalTintColor"). In the game scene the tint
// follows the phase (a day and a night colour, the map's when it registers its own) and, while a
// cinematic plays, the cinematic's own tint wins; changes fade at one unit per second per
// channel instead of jumping. Home scenes set one fixed tint.

#include <set>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

class ICinematicPlayerSeam;

enum class ColorProviders : int32_t { Cinematic = 0, Night = 1 };

inline constexpr const char* kExteriorGlobalTintColor = "Color_ExteriorGlobalTintColor";
inline constexpr const char* kGlobalTintColor = "Color_GlobalTintColor";

// One channel moved toward its target by at most `step`; a closer one lands on it.
platform::Color StepColorToward(platform::Color from, platform::Color to, float step);

class GlobalShaderColors final : public platform::Component {
 public:
  platform::Color dayColor = platform::Color::White();
  platform::Color nightColor = platform::Color::White();
  std::set<ColorProviders> colorProviders;
  ICinematicPlayerSeam* cinematicPlayer = nullptr;
  platform::Color exteriorGlobalTintColor = platform::Color::White();
  platform::Color targetExteriorGlobalTintColor = platform::Color::White();

  void Start() override { UpdateColor(); }
  void Update() override;
  void SetCinematic(ICinematicPlayerSeam* player);
  void RemoveCinematic();
  void SetToNight() { AddColorProvider(ColorProviders::Night); }
  void SetToDay() { RemoveColorProvider(ColorProviders::Night); }
  void AddColorProvider(ColorProviders provider);
  void RemoveColorProvider(ColorProviders provider);
  void ValidateColors();
  void UpdateColor();
};

// The game scene's driver of the tint: night colours from the start of the night to its
// wrap-up, the cinematic's tint while one plays.
class GameShaderColors final : public platform::Component {
 public:
  platform::Ref<GlobalShaderColors> globalShaderColors;
  ICinematicPlayerSeam* cinematicPlayer = nullptr;

  void Start() override;
  void HandleGameInfo();
  void HandleCinematic(ICinematicPlayerSeam* player);
};

// A home scene's one tint, set on start and once more on its first frame.
class HomeShaderColors final : public platform::Component {
 public:
  platform::Color homeColor = platform::Color::White();
  bool isSet = false;
  void Start() override;
  void Update() override;
};
