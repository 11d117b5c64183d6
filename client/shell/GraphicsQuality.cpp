/*
 * Forwards level queries and changes to the renderer's QualitySettings and keeps no copy of its
 * own.
 */
#include "client/shell/GraphicsQuality.h"

#include "platform/render/WorldRenderers.h"

using platform::render::QualitySettings;

int GraphicsQuality::LevelCount() const { return QualitySettings::levelCount(); }

std::string GraphicsQuality::LevelName(int level) const {
  // Checked before indexing: with three levels, -1 and 3 both give an empty name.
  if (level < 0 || level >= LevelCount()) return {};
  return QualitySettings::names()[static_cast<size_t>(level)];
}

void GraphicsQuality::ApplyLevel(int level) { QualitySettings::SetQualityLevel(level); }

GraphicsQuality& ShellGraphicsQuality() {
  static GraphicsQuality quality;
  return quality;
}
