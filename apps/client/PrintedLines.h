#pragma once
// Where the headless client's lines go: one line per change a player would see, written whole
// and flushed at once, so a script or a test reading standard output sees each line as it
// happens.

#include <functional>
#include <iosfwd>
#include <string>

namespace clientapp {

using LineWriter = std::function<void(const std::string& line)>;

// Writes each line to `out` followed by a newline, and flushes.
LineWriter WriteLinesTo(std::ostream& out);

}  // namespace clientapp
