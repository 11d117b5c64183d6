#pragma once
// Short videos the video tests write for themselves: solid-coloured frames, MPEG-4 in AVI,
// encoded through the same FFmpeg libraries the player decodes with.

#include <cstdint>
#include <functional>
#include <string>

namespace videotest {

struct Rgb {
  uint8_t r = 0, g = 0, b = 0;
};

// Writes `frames` frames of `width` x `height` at `rate` frames a second to `path`, frame i
// filled with colour(i). Returns an empty text, or what went wrong.
std::string WriteVideo(const std::string& path, int frames, int rate, int width, int height,
                       const std::function<Rgb(int)>& colour);

}  // namespace videotest
