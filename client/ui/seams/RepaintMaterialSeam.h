#pragma once
// The material a repaint decoration (a wallpaper, trim or floor) names by its content key, for
// screens outside the town that dress a room in one (the cauldron's miniature room). The town's
// interiors keep these materials above this layer, so the world installs the real lookup;
// until then the stand-in knows none and such a room keeps its own look.

#include <memory>
#include <string>

namespace platform::render {
class Material;
}

class IRepaintMaterialSeam {
 public:
  virtual ~IRepaintMaterialSeam() = default;
  // The material under that key; none for an unknown key. Shared: read it, never change it.
  virtual std::shared_ptr<platform::render::Material> Find(const std::string& key) = 0;

  // The installed seam, else the stand-in. An installed seam must outlive its use; null puts
  // the stand-in back.
  static IRepaintMaterialSeam& Current();
  static void Install(IRepaintMaterialSeam* seam);
};

class StandInRepaintMaterials final : public IRepaintMaterialSeam {
 public:
  std::shared_ptr<platform::render::Material> Find(const std::string&) override { return nullptr; }
};
