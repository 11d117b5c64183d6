// `zire_client --list-scene-content`: what builds each scene and each game canvas, listed from
// the same registrations the client builds with, so the list is the client's own order.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "apps/client/ClientApp.h"

namespace {

// The printed list, as blocks: a "scene …", "canvas …" or "every canvas …" heading and the
// (order, name) lines under it.
struct Block {
  std::string heading;
  std::vector<std::pair<int, std::string>> entries;
};

std::vector<Block> Blocks(const std::vector<std::string>& lines) {
  std::vector<Block> blocks;
  for (const std::string& line : lines) {
    if (line.rfind("  ", 0) != 0) {
      blocks.push_back({line, {}});
      continue;
    }
    EXPECT_FALSE(blocks.empty()) << line;
    if (blocks.empty()) continue;
    const size_t start = line.find_first_not_of(' ');
    const size_t gap = line.find("  ", start);
    EXPECT_NE(gap, std::string::npos) << line;
    if (gap == std::string::npos) continue;
    blocks.back().entries.emplace_back(std::stoi(line.substr(start, gap - start)), line.substr(gap + 2));
  }
  return blocks;
}

TEST(SceneContentList, NamesEverySceneAndCanvasOnceWithItsContentInBuildOrder) {
  std::vector<std::string> lines;
  clientapp::PrintSceneContent([&](const std::string& line) { lines.push_back(line); });
  const std::vector<Block> blocks = Blocks(lines);
  ASSERT_FALSE(blocks.empty());

  std::map<std::string, const Block*> byHeading;
  for (const Block& block : blocks) {
    EXPECT_TRUE(byHeading.emplace(block.heading, &block).second) << "listed twice: " << block.heading;
    EXPECT_FALSE(block.entries.empty()) << block.heading;
    EXPECT_TRUE(std::is_sorted(block.entries.begin(), block.entries.end(),
                               [](const auto& a, const auto& b) { return a.first < b.first; }))
        << block.heading << " is not in build order";
  }

  // The game scene: the game layer's controllers, the screens over them, then the program's end
  // of the connection once everything else is in place.
  ASSERT_TRUE(byHeading.count("scene GameSceneBase"));
  std::vector<std::string> game;
  for (const auto& [order, name] : byHeading["scene GameSceneBase"]->entries) game.push_back(name);
  const auto at = [&](const char* name) { return std::find(game.begin(), game.end(), name) - game.begin(); };
  EXPECT_LT(at("GameSceneControllers"), at("Hud"));
  EXPECT_EQ(at("GameConnection"), static_cast<long>(game.size()) - 1);
  for (const char* heading : {"scene LoginScene", "scene HomeScene", "scene ShopScene", "scene Map1Assets",
                              "canvas ChatElementsCanvas"})
    EXPECT_TRUE(byHeading.count(heading)) << heading;
}

}  // namespace
