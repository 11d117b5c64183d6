#pragma once
// With ZIRE_SCREENSHOT_DIR set, window tests keep frames as "<dir>/<name>.png" for a person to
// look at (scripts/screenshots sets it); without it nothing is written.

#include <SDL.h>
#include <SDL_image.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/render/Renderer.h"

namespace sdltest {

inline void KeepScreenshot(const platform::render::FrameImage& image, const std::string& name) {
  const char* dir = std::getenv("ZIRE_SCREENSHOT_DIR");
  if (!dir || image.rgba.empty()) return;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, image.width, image.height, 32, SDL_PIXELFORMAT_ABGR8888);
  if (!surface) return;
  for (int y = 0; y < image.height; ++y)  // the image's rows run bottom up, a file's top down
    std::memcpy(static_cast<uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch,
                image.rgba.data() + static_cast<size_t>(image.height - 1 - y) * static_cast<size_t>(image.width) * 4,
                static_cast<size_t>(image.width) * 4);
  IMG_SavePNG(surface, (std::string(dir) + "/" + name + ".png").c_str());
  SDL_FreeSurface(surface);
}

}  // namespace sdltest
