/*
 * Stores console commands, splits typed lines into words and hands out the seam that fills a
 * table.
 */
#include "client/ui/seams/DebugCommandSeam.h"

#include "foundation/extensions/SeamSlots.h"
#include "foundation/text/TextCompare.h"

void DebugCommandTable::Add(std::string keyword, std::unique_ptr<BaseCommand> command) {
  entries_.emplace_back(std::move(keyword), std::move(command));
}

// The table keeps ownership; with duplicate keywords the first one added wins.
BaseCommand* DebugCommandTable::Find(std::string_view keyword) const {
  for (const auto& [key, command] : entries_)
    if (TextCompare::EqualsIgnoreCase(key, keyword)) return command.get();
  return nullptr;
}

namespace DebugCommandLine {

std::vector<std::string> Split(std::string_view line) {
  std::vector<std::string> words;
  size_t start = 0;
  for (size_t at = line.find(' '); at != std::string_view::npos; at = line.find(' ', start)) {
    words.emplace_back(line.substr(start, at - start));
    start = at + 1;
  }
  // The rest after the last space is added even when empty, so an empty line yields one empty word
  // and args[0] exists.
  words.emplace_back(line.substr(start));
  return words;
}

// Empty words keep their spaces: "/dev", "", "x" gives " x", the typed text after the first space.
std::string JoinAfterKeyword(const std::vector<std::string>& args) {
  std::string joined;
  for (size_t i = 1; i < args.size(); ++i) {
    if (i > 1) joined += ' ';
    joined += args[i];
  }
  return joined;
}

}  // namespace DebugCommandLine

namespace {
IDebugCommandTableSeam* installed = nullptr;
const SeamSlots::Slot slot{"IDebugCommandTableSeam", "StandInDebugCommandTable", [] { return !installed; }};
}  // namespace

IDebugCommandTableSeam& IDebugCommandTableSeam::Current() {
  static StandInDebugCommandTable standIn;
  return installed ? *installed : standIn;
}

void IDebugCommandTableSeam::Install(IDebugCommandTableSeam* seam) { installed = seam; }
