// The shipped art and sounds: every sprite and clip the code and the catalogs name is in the
// content (the atlas and the audio folder), clips are real sound rather than silence, and a
// sprite the atlas lacks is drawn as a placeholder and logged once.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/content/FakeContentSystem.h"
#include "platform/content/LocalContentSystem.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/ui/InlineSprites.h"
#include "platform/ui/UiElements.h"
#include "tests/support/EngineScope.h"
#include "tests/support/TestEnv.h"

namespace {

namespace fs = std::filesystem;
using platform::render::SpriteAtlas;

const fs::path kRoot = ZIRE_SOURCE_ROOT;
// Built from kRoot, so it has to stay below it: globals in one file are initialized in the order
// they are written.
const fs::path kContent = kRoot / "content";

// Binary mode keeps the bytes exact, which the WAV reader's offsets rely on. A file that cannot be
// opened gives an empty string, not an error.
std::string Slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Every match of `pattern`'s first group in the files under `folders` with one of `extensions`.
std::set<std::string> Harvest(const std::vector<fs::path>& folders, const std::vector<std::string>& extensions,
                              const std::regex& pattern) {
  std::set<std::string> found;
  // The iterator throws when a folder does not exist, so a renamed source folder fails the test
  // instead of quietly shrinking the harvest.
  for (const fs::path& folder : folders)
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
      if (!entry.is_regular_file()) continue;
      // The extension includes its dot, so callers pass ".cpp" and not "cpp".
      const std::string ext = entry.path().extension().string();
      if (std::find(extensions.begin(), extensions.end(), ext) == extensions.end()) continue;
      // The match iterators point into this string, so it must be a named local that outlives the
      // loop below.
      const std::string text = Slurp(entry.path());
      for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator(); ++it)
        found.insert((*it)[1].str());
    }
  return found;
}

// The string values of members whose names say they hold a picture, anywhere in a catalog.
void CollectPictureKeys(const nlohmann::json& node, const std::string& member, std::set<std::string>& out) {
  // Searched for anywhere in the member name and in either case, so a member called "smallIcon"
  // counts. It is static so that the recursion compiles the expression once.
  static const std::regex pictureMember("(sprite|icon|image|headshot)", std::regex::icase);
  if (node.is_object()) {
    for (const auto& [key, value] : node.items()) CollectPictureKeys(value, key, out);
  } else if (node.is_array()) {
    // Elements take the name of the member holding the array, so {"icons": ["A", "B"]} yields both
    // A and B.
    for (const auto& value : node) CollectPictureKeys(value, member, out);
  } else if (node.is_string() && !node.get<std::string>().empty() && std::regex_search(member, pictureMember)) {
    out.insert(node.get<std::string>());
  }
}

// Samples of the channels are interleaved, so the vector's size is frames times channels.
struct Pcm {
  uint16_t channels = 0, bits = 0;
  uint32_t rate = 0;
  std::vector<int16_t> samples;
};

// A RIFF/WAVE file of 16-bit PCM; nullopt for anything else.
std::optional<Pcm> ReadWav(const fs::path& path) {
  const std::string bytes = Slurp(path);
  // The length is tested first because compare throws when its start lies past the end of the
  // string.
  if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) return std::nullopt;
  Pcm pcm;
  bool haveFormat = false;
  size_t at = 12;
  // Copying with memcpy allows odd offsets, which a pointer cast would not. The bytes are taken in
  // the host's order, so this expects a little-endian machine, and the caller must have checked
  // that the offset is in range.
  auto u32 = [&](size_t i) {
    uint32_t v;
    std::memcpy(&v, bytes.data() + i, 4);
    return v;
  };
  auto u16 = [&](size_t i) {
    uint16_t v;
    std::memcpy(&v, bytes.data() + i, 2);
    return v;
  };
  // Walks the chunks, each with a 4-byte id and a 4-byte size before its body. Unknown chunks are
  // stepped over, and running out of chunks before the samples turn up gives nullopt.
  while (at + 8 <= bytes.size()) {
    const std::string id = bytes.substr(at, 4);
    const uint32_t size = u32(at + 4);
    // A chunk claiming more bytes than the file holds ends the read here, which keeps the copies
    // below within the buffer.
    if (at + 8 + size > bytes.size()) return std::nullopt;
    // The 16 bytes asked for cover the last field read, the bit depth at body offset 14 (at + 22).
    if (id == "fmt " && size >= 16) {
      if (u16(at + 8) != 1) return std::nullopt;  // PCM only
      pcm.channels = u16(at + 10), pcm.rate = u32(at + 12), pcm.bits = u16(at + 22);
      // A data chunk is read only after this is set, because the format decides how its bytes are
      // understood. One that comes earlier is skipped like an unknown chunk.
      haveFormat = true;
    } else if (id == "data" && haveFormat && pcm.bits == 16) {
      // An odd trailing byte is dropped: a size of 5 gives 2 samples.
      pcm.samples.resize(size / 2);
      std::memcpy(pcm.samples.data(), bytes.data() + at + 8, pcm.samples.size() * 2);
      return pcm;
    }
    // Chunk bodies are padded to an even length that the size field leaves out, so a body of 5
    // bytes advances by 8 + 5 + 1 = 14.
    at += 8 + size + (size & 1);
  }
  return std::nullopt;
}

TEST(ContentSounds, EveryClipTheCodeAndContentNameIsAShortAudibleWave) {
  // The keys as the code and the content spell them: "Audio/<folder>/<name>.wav".
  const std::regex clipKey(R"re("(Audio/[A-Za-z0-9_/]+\.(?:wav|ogg|mp3))")re");
  const std::set<std::string> keys =
      Harvest({kRoot / "client", kRoot / "apps", kRoot / "platform", kRoot / "testserver", kContent}, {".cpp", ".h", ".json", ".xml"},
              clipKey);
  // Without a floor on the count, a wrong folder or pattern would leave the loop nothing to check
  // and the test would pass.
  ASSERT_GT(keys.size(), 50u) << "the harvest found too few sound keys to be looking at the right files";
  for (const std::string& key : keys) {
    SCOPED_TRACE(key);
    const fs::path file = kContent / key;
    if (!fs::is_regular_file(file)) {
      // Records the failure and goes on, so one run reports every bad key instead of stopping at
      // the first.
      ADD_FAILURE() << "no clip for the sound key";
      continue;
    }
    const std::optional<Pcm> pcm = ReadWav(file);
    if (!pcm || pcm->rate == 0 || pcm->channels == 0 || pcm->samples.empty()) {
      ADD_FAILURE() << "not a 16-bit PCM wave with sound in it";
      continue;
    }
    int peak = 0;
    // Widened to int first, since the magnitude of -32768 does not fit in 16 bits.
    for (int16_t s : pcm->samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    // Audible, and quiet: between -30 dBFS and -3 dBFS at its loudest.
    EXPECT_GT(peak, 1000) << "silent";
    // Against a full scale of 32768, 23200 is about 0.708, or -3 dBFS, and the lower bound of 1000
    // is about 0.031, or -30 dBFS.
    EXPECT_LT(peak, 23200) << "too loud";
    // For example, 88,200 samples in 2 channels at 44,100 Hz last 1 second.
    const double seconds = static_cast<double>(pcm->samples.size()) / pcm->channels / pcm->rate;
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    const bool music = key.rfind("Audio/Music/", 0) == 0;
    EXPECT_LE(seconds, music ? 16.0 : 3.0);
  }
}

class ContentArt : public testing::Test {
 protected:
  // A fatal failure in SetUp keeps the test body from running, so the tests can take a loaded
  // atlas for granted.
  void SetUp() override { ASSERT_TRUE(atlas.Load(&content)); }

  // Members are destroyed in reverse order, so the atlas goes before the content it was loaded
  // from, and both go before the engine.
  testsupport::EngineScope engine;
  platform::content::LocalContentSystem content{kContent};
  SpriteAtlas atlas;
};

TEST_F(ContentArt, EverySpriteTheCodeAndCatalogsNameIsInTheAtlasOnAnExistingSheet) {
  // Gathers names from the client code, the chat rows, the catalogs and the inline sheets into one
  // set, so a name used in several places is looked up once. The code patterns see only quoted
  // literals; a name put together at run time is not covered.
  std::set<std::string> names;
  // Names written whole in the code where a sprite is made or a chat row's icon is chosen.
  const std::set<std::string> literal =
      Harvest({kRoot / "client"}, {".cpp", ".h"}, std::regex(R"re(Sprite::Create\("([^"]+)",)re"));
  const std::set<std::string> chatIcons =
      Harvest({kRoot / "client" / "chat"}, {".cpp"}, std::regex(R"re(= "((?:Chat|ChatIcons)/[A-Za-z]+)")re"));
  names.insert(literal.begin(), literal.end());
  names.insert(chatIcons.begin(), chatIcons.end());
  for (const auto& entry : fs::directory_iterator(kContent)) {
    // This listing does not descend into subfolders, which is why the inline sheets get a loop of
    // their own below.
    if (entry.path().extension() != ".json") continue;
    // The last argument turns off exceptions: bad JSON comes back as a discarded value, and the
    // assertion can then name the file.
    const nlohmann::json catalog = nlohmann::json::parse(Slurp(entry.path()), nullptr, false);
    ASSERT_FALSE(catalog.is_discarded()) << entry.path();
    CollectPictureKeys(catalog, "", names);
  }
  // The inline sheets rich text names: "<sheet>/<sprite>".
  for (const auto& entry : fs::directory_iterator(kContent / "RtxSpriteAssets")) {
    const nlohmann::json sheet = nlohmann::json::parse(Slurp(entry.path()), nullptr, false);
    ASSERT_TRUE(sheet.is_object()) << entry.path();
    for (const auto& sprite : sheet["sprites"]) names.insert(sheet["name"].get<std::string>() + "/" + sprite.get<std::string>());
  }
  ASSERT_GT(names.size(), 200u);
  std::vector<std::string> missing;
  for (const std::string& name : names)
    if (!atlas.Contains(name)) missing.push_back(name);
  // The streamed message is evaluated only when the check fails, so front() is never called on an
  // empty list.
  EXPECT_TRUE(missing.empty()) << missing.size() << " sprites are not in the atlas, the first " << missing.front();

  std::set<std::string> sheets;
  // Many sprites share a sheet, and the set leaves one existence check for each file.
  for (const std::string& name : atlas.Names()) sheets.insert(atlas.Find(name).texture->path());
  for (const std::string& sheet : sheets) EXPECT_TRUE(fs::is_regular_file(kContent / sheet)) << sheet;
}

TEST_F(ContentArt, AnAtlasSpriteCarriesItsSheetRegionAndAFrameItsBorder) {
  struct Case {
    const char* name;
    bool sliced;
  };
  for (const Case& c : {Case{"RoleIcons/Role1", false}, Case{"UI/PanelFrame", true}, Case{"PlayerNumbers/PlayerNumbers_3", false},
                        Case{"Achievements/Role1.png", false}}) {
    SCOPED_TRACE(c.name);
    const platform::SpriteFrame frame = atlas.Find(c.name);
    ASSERT_TRUE(frame.texture);
    // Having a texture is not enough, because an unknown name is given one too: the placeholder.
    EXPECT_NE(frame.texture, atlas.placeholder());
    EXPECT_TRUE(frame.texture->isFile());
    EXPECT_GT(frame.uv.width, 0);
    EXPECT_LE(frame.uv.xMax(), 1.0f);
    EXPECT_GE(frame.uv.yMin(), 0.0f);
    EXPECT_LE(frame.uv.yMax(), 1.0f);
    EXPECT_EQ(!frame.border.Empty(), c.sliced);
  }
  // An alias is the very region of what it names.
  EXPECT_EQ(atlas.Find("Achievements/Role1.png").uv, atlas.Find("RoleIcons/Role1").uv);
}

TEST(SpriteAtlas, AnUnknownSpriteDrawsTheMagentaPlaceholderAndIsLoggedOnce) {
  testsupport::PlatformLogCapture log;
  SpriteAtlas atlas;
  // Sprite::Create takes its texture from the installed source, so this scope has to exist before
  // the sprites are made.
  platform::render::SpriteAtlasScope scope(atlas);
  const auto first = platform::Sprite::Create("Nowhere/Nothing", {32, 32});
  const auto second = platform::Sprite::Create("Nowhere/Nothing", {32, 32});
  ASSERT_TRUE(first->texture());
  EXPECT_EQ(first->texture(), atlas.placeholder());
  EXPECT_EQ(second->texture(), atlas.placeholder());
  const auto& px = first->texture()->pixels();
  ASSERT_GE(px.size(), 4u);
  EXPECT_EQ(std::vector<uint8_t>(px.begin(), px.begin() + 4), (std::vector<uint8_t>{255, 0, 255, 255}));
  // Counts the lines instead of looking for one, since a second sprite of the same name must not
  // add another.
  size_t lines = 0;
  for (const auto& l : log.lines)
    if (l.text == "The sprite Nowhere/Nothing is not in the atlas; drawn as the placeholder.") ++lines;
  EXPECT_EQ(lines, 1u);
  EXPECT_EQ(atlas.missing(), std::vector<std::string>{"Nowhere/Nothing"});
  // Without a source installed a sprite stays a name (headless runs and toolkit tests).
  platform::SetCurrentSpriteSource(nullptr);
  EXPECT_FALSE(platform::Sprite::Create("Nowhere/Nothing", {32, 32})->texture());
  // Puts the atlas back so that the scope ends with the source it installed.
  platform::SetCurrentSpriteSource(&atlas);
}

TEST(SpriteAtlas, BadEntriesAreLoggedAndDroppedWhileTheRestLoad) {
  struct Case {
    const char* what;
    const char* json;
    const char* logged;
  };
  // Each entry spoils one thing. "Far", for instance, starts at 4 and is 8 wide, so it would reach
  // 12 on a sheet of 8.
  const Case cases[] = {
      {"no sheet list", R"({"sprites": []})", "is not a list of sheets"},
      {"not JSON", "{", "is not a list of sheets"},
      {"sheet without size", R"({"sheets": [{"file": "a.png", "sprites": []}]})", "lacks its file, size or sprites"},
      {"sprite outside its sheet", R"({"sheets": [{"file": "a.png", "width": 8, "height": 8, "sprites": [{"name": "Far", "rect": [4, 4, 8, 8]}]}]})",
       "The sprite Far lies outside its sheet a.png"},
      {"negative rectangle", R"({"sheets": [{"file": "a.png", "width": 8, "height": 8, "sprites": [{"name": "Neg", "rect": [-1, 0, 2, 2]}]}]})",
       "lacks its name or rectangle"},
      {"alias to nothing", R"({"sheets": [], "aliases": {"Old": "Gone"}})", "The sprite alias Old names no sprite"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testsupport::PlatformLogCapture log;
    SpriteAtlas atlas;
    // None of these inputs leaves a usable sprite, and the load reports false. The mixed sheet
    // further down shows that one bad entry beside a good one does not.
    EXPECT_FALSE(atlas.LoadFromJson(c.json));
    EXPECT_EQ(atlas.size(), 0u);
    EXPECT_TRUE(testsupport::HasLine(log, c.logged));
  }
  // A good sprite beside a bad one still loads, its region counted from the sheet's top.
  SpriteAtlas atlas;
  EXPECT_TRUE(atlas.LoadFromJson(
      R"({"sheets": [{"file": "a.png", "width": 8, "height": 4, "sprites": [{"name": "Good", "rect": [0, 0, 4, 1]}, {"name": "Bad"}]}]})"));
  EXPECT_EQ(atlas.size(), 1u);
  // On the 8 by 4 sheet the 4 by 1 region is 0.5 wide and 0.25 high. Rectangles count down from
  // the top but v counts up from the bottom, so y is 1 - (0 + 1) / 4 = 0.75.
  EXPECT_EQ(atlas.Find("Good").uv, (platform::UiRect{0, 0.75f, 0.5f, 0.25f}));
}

TEST(SpriteAtlas, ASlicedImageKeepsItsCornersAndStretchesItsMiddle) {
  SpriteAtlas atlas;
  ASSERT_TRUE(atlas.LoadFromJson(
      R"({"sheets": [{"file": "f.png", "width": 48, "height": 48, "sprites": [{"name": "Frame", "rect": [0, 0, 48, 48], "border": [16, 16, 16, 16]}]}]})"));
  platform::render::SpriteAtlasScope scope(atlas);
  testsupport::EngineScope engine;
  struct Case {
    platform::Vector2 size;
    size_t quads;
    float corner;  // the bottom-left quad's width
  };
  // At 200 by 100 the 16-unit borders fit and all nine parts are drawn. At 20 by 20 two borders
  // need 32, so they shrink by 20 / 32 and each corner becomes 16 * 0.625 = 10, leaving four
  // quads.
  for (const Case& c : {Case{{200, 100}, 9, 16}, Case{{20, 20}, 4, 10}}) {
    SCOPED_TRACE(c.size.x);
    auto& object = platform::GameObject::Create("Framed");
    object.AddComponent<platform::RectTransform>()->SetSizeDelta(c.size);
    auto* image = object.AddComponent<platform::Image>();
    image->SetSprite(platform::Sprite::Create("Frame", {48, 48}));
    image->SetType(platform::Image::Type::Sliced);
    const platform::UiMesh& mesh = image->GetMesh();
    // A rect narrower than both edges has no middle: the corners meet, shrunk alike.
    ASSERT_EQ(mesh.size(), c.quads);
    const auto& q = mesh.quads().front();
    EXPECT_FLOAT_EQ(q.vertices[1].x - q.vertices[0].x, c.corner);
    // The corner still shows its full 16 of 48 texels even when drawn 10 wide, so it is scaled
    // down, not cropped.
    EXPECT_FLOAT_EQ(q.vertices[1].u - q.vertices[0].u, 16.0f / 48.0f);
    platform::Object::DestroyImmediate(&object);
  }
}

TEST(SpriteAtlas, AnInlineSheetTakesItsSpritesFromTheSource) {
  SpriteAtlas atlas;
  ASSERT_TRUE(atlas.LoadFromJson(R"({"sheets": [{"file": "n.png", "width": 64, "height": 32, "sprites": [
      {"name": "Numbers/One", "rect": [0, 0, 32, 32]}, {"name": "Numbers/Two", "rect": [32, 0, 16, 32]}]}]})"));
  platform::render::SpriteAtlasScope scope(atlas);
  // The inline sheets are a global registry, so it is emptied before and after to keep this test
  // and others from seeing each other's sheets.
  platform::InlineSpriteAssets::ClearForTests();
  // The sheet name and a sprite name joined by a slash must give the atlas name, as in
  // "Numbers/One"; no texture or frames are set here.
  platform::InlineSpriteAsset numbers;
  numbers.name = "Numbers";
  numbers.sprites = {"One", "Two"};
  platform::InlineSpriteAssets::AddGlobal(std::move(numbers));
  // The local was moved from, so the registered copy has to be looked up to see the texture and
  // frames it was given.
  const platform::InlineSpriteAsset* sheet = platform::InlineSpriteAssets::Find("Numbers");
  ASSERT_NE(sheet, nullptr);
  ASSERT_NE(sheet->texture, nullptr);
  EXPECT_EQ(sheet->texture->path(), "n.png");
  ASSERT_EQ(sheet->frames.size(), 2u);
  // "Two" starts at 32 of 64, so u is 0.5, and its 16 by 32 region gives an aspect, width over
  // height, of 0.5.
  EXPECT_FLOAT_EQ(sheet->frames[1].uv.x, 0.5f);
  EXPECT_FLOAT_EQ(sheet->frames[1].aspect, 0.5f);
  platform::InlineSpriteAssets::ClearForTests();
}

}  // namespace
