#pragma once
// The user settings' graphics quality levels are the renderer's own: a level chosen in the
// settings popup switches what the world draws (its lighting, its lights and the particles
// each effect births). Service construction installs it; UserSettings reaches it through its
// seam.

#include <string>

#include "foundation/extensions/HomeServicesSeams.h"

class GraphicsQuality final : public HomeServicesSeams::IGraphicsQualitySeam {
 public:
  int LevelCount() const override;
  std::string LevelName(int level) const override;
  void ApplyLevel(int level) override;
};

// The one instance, installed into the seam.
GraphicsQuality& ShellGraphicsQuality();
