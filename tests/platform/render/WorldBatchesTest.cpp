// Cutting a camera's list into draw calls, on lists written out by hand: only neighbours in the
// draw order merge, so what lies over what never changes.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/render/Mesh.h"
#include "platform/render/WorldFrame.h"

namespace {

using namespace platform;
using namespace platform::render;

// One letter per item, in draw order: "a".."c" quads of texture a..c, "A".."B" the first
// sub-mesh of mesh A or B, "2" the second sub-mesh of A, "-" a quad item without a texture,
// "x" a mesh item that cannot be drawn (its sub-mesh is missing).
class ListBuilder {
 public:
  ListBuilder() {
    a_ = std::make_shared<Mesh>();
    b_ = std::make_shared<Mesh>();
    for (Mesh* m : {a_.get(), b_.get()}) {
      m->Set({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, {}, {}, {0, 1, 2, 0, 2, 1});
      m->SetSubMeshes({{0, 3}, {3, 3}});
    }
  }

  std::vector<WorldItem>& Fill(std::vector<WorldItem>& items, const std::string& letters) {
    for (const char c : letters) {
      WorldItem item;
      if (c >= 'a' && c <= 'c') {
        item.kind = WorldItem::Kind::Quads;
        item.texture = &textures_[c - 'a'];
        item.firstQuad = quads_++, item.quadCount = 1;
      } else if (c == '-') {
        item.kind = WorldItem::Kind::Quads;
        item.firstQuad = quads_++, item.quadCount = 1;
      } else {
        item.kind = WorldItem::Kind::Mesh;
        item.mesh = c == 'B' ? b_.get() : a_.get();
        item.subMesh = c == '2' ? 1 : c == 'x' ? 5 : 0;
      }
      items.push_back(item);
    }
    list.quadVertices.resize(static_cast<size_t>(quads_) * 4);
    return items;
  }

  // The runs as letters: each run's items joined, runs between bars; a transparent run in
  // brackets.
  std::string Runs(bool regroup = false) {
    BuildWorldBatches(list, batches, true, regroup);
    std::string out;
    for (const WorldBatchList::Run& run : batches.runs) {
      if (!out.empty()) out += '|';
      std::string items;
      for (uint32_t i = run.first; i < run.first + run.count; ++i) items += Letter(*batches.items[i]);
      out += run.transparent ? "[" + items + "]" : items;
    }
    return out;
  }

  WorldDrawList list;
  WorldBatchList batches;

 private:
  char Letter(const WorldItem& item) const {
    if (item.kind == WorldItem::Kind::Quads) return item.texture ? static_cast<char>('a' + (item.texture - textures_)) : '-';
    if (item.subMesh == 1) return '2';
    return item.mesh == b_.get() ? 'B' : 'A';
  }

  UiTexture textures_[3] = {UiTexture::InMemory(1, 1, UiTexture::Format::RGBA8), UiTexture::InMemory(1, 1, UiTexture::Format::RGBA8),
                            UiTexture::InMemory(1, 1, UiTexture::Format::RGBA8)};
  std::shared_ptr<Mesh> a_, b_;
  uint32_t quads_ = 0;
};

TEST(WorldBatches, OnlyNeighboursThatOneCallDrawsTheSameMerge) {
  const struct {
    const char* opaque;
    const char* transparent;
    const char* runs;
  } cases[] = {
      {"aaa", "", "aaa"},
      // A texture between two of another keeps them apart: merging would move one over it.
      {"aba", "", "a|b|a"},
      {"aab", "bb", "aa|b|[bb]"},
      {"--a", "", "--|a"},
      {"AAA2A", "", "AAA|2|A"},
      {"AABAA", "", "AA|B|AA"},
      {"AaA", "", "A|a|A"},
      // Opaque and transparent never share a call, even when they meet with the same look.
      {"AA", "AA", "AA|[AA]"},
      {"aa", "aa", "aa|[aa]"},
      // What cannot be drawn is left out, and its neighbours meet.
      {"AxA", "", "AA"},
      {"", "", ""},
  };
  for (const auto& c : cases) {
    ListBuilder b;
    b.Fill(b.list.opaque, c.opaque);
    b.Fill(b.list.transparent, c.transparent);
    EXPECT_EQ(b.Runs(), c.runs) << c.opaque << " / " << c.transparent;
  }
}

// Regrouped, solid opaque meshes merge across each other, never across anything else: a quad,
// a textured, faded or cut-out mesh between them keeps the groups on either side apart.
TEST(WorldBatches, RegroupedSolidMeshesMergeAcrossEachOtherOnly) {
  const struct {
    const char* opaque;
    const char* transparent;
    int changed;  // the opaque item made not solid (-1: none)
    BlendMode blend;
    float alpha;
    const char* runs;
  } cases[] = {
      {"AABAA", "", -1, BlendMode::Opaque, 1, "AAAA|B"},
      {"AAA2AB2", "", -1, BlendMode::Opaque, 1, "AAAA|22|B"},
      {"ABAaBA", "", -1, BlendMode::Opaque, 1, "AA|B|a|B|A"},
      {"ABAB", "", 2, BlendMode::Opaque, 0.5f, "A|B|A|B"},
      {"ABAB", "", 2, BlendMode::Cutout, 1, "A|B|A|B"},
      {"ABBAB", "", 4, BlendMode::Opaque, 0.5f, "AA|BBB"},  // the faded B meets the group before it
      {"AxBA", "", -1, BlendMode::Opaque, 1, "AA|B"},
      // The see-through keep their order: they blend over what lies behind them.
      {"", "ABA", -1, BlendMode::Opaque, 1, "[A]|[B]|[A]"},
  };
  for (const auto& c : cases) {
    ListBuilder b;
    b.Fill(b.list.opaque, c.opaque);
    b.Fill(b.list.transparent, c.transparent);
    if (c.changed >= 0) {
      b.list.opaque[static_cast<size_t>(c.changed)].blend = c.blend;
      b.list.opaque[static_cast<size_t>(c.changed)].color.a = c.alpha;
    }
    EXPECT_EQ(b.Runs(true), c.runs) << c.opaque << " / " << c.transparent << ", item " << c.changed << " changed";
  }
}

TEST(WorldBatches, QuadsOutsideTheListsVerticesAreLeftOutAndTheStorageIsKept) {
  ListBuilder b;
  b.Fill(b.list.opaque, "aaa");
  b.list.opaque[1].firstQuad = 40;
  EXPECT_EQ(b.Runs(), "aa");
  b.list.opaque.clear();
  b.Fill(b.list.opaque, "ab");
  EXPECT_EQ(b.Runs(), "a|b");
  EXPECT_EQ(b.batches.items.size(), 2u);
}

TEST(WorldBatches, WhatLiesWhollyOutsideTheViewIsLeftOutAndItsNeighboursMeet) {
  // The lists' camera is the identity: the view is the cube from -1 to 1.
  ListBuilder b;
  b.Fill(b.list.opaque, "AAA");
  b.list.opaque[1].model = Matrix4x4::Translate({5, 0, 0});
  b.list.opaque[2].model = Matrix4x4::Translate({-0.5f, 0.5f, 0});  // half inside
  b.Fill(b.list.transparent, "aba");
  for (int v = 4; v < 8; ++v) b.list.quadVertices[static_cast<size_t>(v)].position = {0.5f, 3 + static_cast<float>(v), 0};
  EXPECT_EQ(b.Runs(), "AA|[aa]");
  // Corners on both sides of the view with none inside still span it: kept.
  for (int v = 4; v < 8; ++v) b.list.quadVertices[static_cast<size_t>(v)].position = {v % 2 ? -3.0f : 3.0f, 0, 0};
  EXPECT_EQ(b.Runs(), "AA|[a]|[b]|[a]");
}

}  // namespace
