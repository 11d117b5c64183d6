// How a nametag reads: its name is centred over the point above its character whatever the
// name's length, at a size a 1280 x 800 window shows at about fifteen pixels, on a dark plate
// that fits the name and sits behind it, and in the colour the town gives it.

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>

#include "client/game/GameServices.h"
#include "client/hud/HudNametag.h"
#include "client/world/presentation/HxmCharacterNametag.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutGroups.h"
#include "platform/ui/text/FontLibrary.h"
#include "tests/client/hud/HudTestSupport.h"
#include "tests/client/hud/NametagTestSupport.h"
#include "tests/support/ShippedContent.h"

namespace {

using platform::GameObject;
using platform::Vector2;
using platform::Vector3;

// The game canvases scale from a 1600 x 1200 reference to fit the window.
constexpr float kPixelsPerUnitAt1280x800 = std::min(1280.0f / 1600.0f, 800.0f / 1200.0f);

struct NametagLayoutTest : hudtest::HudFixture {
  // Runs once, before the first fixture of the suite is constructed, so the fonts are already in
  // the global library when a label is measured.
  static void SetUpTestSuite() { platform::FontLibrary::Global().RegisterBundledFonts(testsupport::ShippedContentRoot().string()); }

  NametagLayoutTest() {
    GameServices::Instance().Logging().Init(gameLog);
    StartGame();
    hudtest::MakeOnePixelMainCamera(input);
    GameObject& root = GameObject::Create("Root");
    // Half of this size, 500 by 250, is used below to get from the panel's centre to its lower
    // left corner. Change both together.
    root.AddComponent<platform::RectTransform>()->SetSizeDelta({1000, 500});
    root.AddComponent<platform::Canvas>();
    BuildNametagPanels(HudCanvas::PersistentElementsCanvas, root);
    Frame();
  }
  // The services are a singleton that outlives the fixture, so the camera pointer is cleared to
  // keep it from reaching the next test.
  ~NametagLayoutTest() override { GameServices::Instance().Camera().mainCamera = nullptr; }

  // Makes a character and lets it ask for its own tag, as in the game, instead of building a tag
  // directly. The frames give the component time to start, obtain the tag and pass it the name.
  HudNametag& Tag(const std::string& name, Vector3 at) {
    GameObject& object = GameObject::Create(name);
    object.transform()->SetPosition(at);
    auto* character = object.AddComponent<HxmCharacterNametag>();
    character->characterName = name;
    Frames(3);
    auto* tag = dynamic_cast<HudNametag*>(character->hudNametag.Get());
    EXPECT_NE(tag, nullptr) << name;
    // As a canvas lays itself out before it draws.
    platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*tag->rectTransform);
    return *tag;
  }

  // The horizontal extent of the laid-out characters (caret to caret), in world units.
  struct Ink {
    // Starting at opposite extremes lets the first visible character set both edges. If nothing is
    // visible, left stays greater than right, which callers can test for. For a float, lowest() is
    // the most negative value, whereas min() is the smallest positive one.
    float left = std::numeric_limits<float>::max();
    float right = std::numeric_limits<float>::lowest();
    float middleY = 0;
  };
  static Ink InkOf(platform::TextLabel& label) {
    // Lays the text out now, so the character positions read below belong to the current text and
    // size.
    label.ForceMeshUpdate();
    const platform::TextInfo& info = label.textInfo();
    Ink ink;
    for (const platform::CharacterInfo& c : info.characterInfo) {
      // Characters that draw nothing, such as the space in a full name, must not widen the extent.
      if (!c.isVisible) continue;
      ink.left = std::min(ink.left, label.transform()->TransformPoint({c.origin, 0, 0}).x);
      ink.right = std::max(ink.right, label.transform()->TransformPoint({c.xAdvance, 0, 0}).x);
    }
    const Vector2 middle = info.textBounds.center();
    ink.middleY = label.transform()->TransformPoint({middle.x, middle.y, 0}).y;
    return ink;
  }
};

TEST_F(NametagLayoutTest, TheNameIsCentredOverItsCharacterWhateverItsLengthAtAReadableSize) {
  // Two and twenty-one characters: text that was anchored at one end would put the two centres at
  // clearly different offsets from their anchors.
  HudNametag& shortName = Tag("Bo", {200, 100, 0});
  HudNametag& longName = Tag("Maximilian Longfellow", {700, 300, 0});
  for (HudNametag* tag : {&shortName, &longName}) {
    SCOPED_TRACE(tag->nameTagText->text());
    platform::TextLabel& label = *tag->nameTagText;
    EXPECT_EQ(label.alignment(), platform::TextAnchor::MiddleCenter);
    EXPECT_FALSE(label.enableWordWrapping()) << "a name stays on one line";
    // The scale is the smaller of 0.8 and 0.667, so 14 to 18 pixels allows font sizes from 21 to
    // 27 units.
    const float pixels = label.fontSize() * kPixelsPerUnitAt1280x800;
    EXPECT_GE(pixels, 14);
    EXPECT_LE(pixels, 18);

    // The point the tag hangs at is the point above the character (10 units up, one unit a
    // pixel) from the panel's lower left corner.
    const Vector3 anchor = tag->transform()->position();
    // The parent's position is its centre, so subtracting half of 1000 by 500 gives the lower left
    // corner. The character at (200, 100) should then have its anchor at (200, 110) from that
    // corner.
    const Vector3 corner = tag->transform()->parent()->position() - Vector3{500, 250, 0};
    const Vector3 character = tag->ourCharacterTag->transform()->position();
    EXPECT_NEAR(anchor.x - corner.x, character.x, 0.5f);
    EXPECT_NEAR(anchor.y - corner.y, character.y + 10, 0.5f);
    const Ink ink = InkOf(label);
    // Stops here when no character was visible, since the midpoint of the untouched extremes would
    // mean nothing.
    ASSERT_LT(ink.left, ink.right) << "the name draws";
    EXPECT_NEAR((ink.left + ink.right) / 2, anchor.x, 2) << "from " << ink.left << " to " << ink.right;
    EXPECT_NEAR(ink.middleY, anchor.y, 3);
  }
}

TEST_F(NametagLayoutTest, ADarkPlateFitsTheNameBehindItAndTheNameKeepsItsColour) {
  HudNametag& shortName = Tag("Bo", {200, 100, 0});
  HudNametag& longName = Tag("Maximilian Longfellow", {700, 300, 0});
  for (HudNametag* tag : {&shortName, &longName}) {
    SCOPED_TRACE(tag->nameTagText->text());
    auto* plate = tag->GetComponent<platform::Image>();
    ASSERT_NE(plate, nullptr);
    const platform::Color ground = plate->color();
    // A weighted brightness in which green counts most and blue least. The weights add up to 1, so
    // the result stays on the same 0 to 1 scale as the channels.
    EXPECT_LT(0.2126f * ground.r + 0.7152f * ground.g + 0.0722f * ground.b, 0.15f) << "dark";
    EXPECT_GE(ground.a, 0.4f) << "dark enough to read on tan";
    EXPECT_LE(ground.a, 0.9f) << "the ground still shows";
    // Neither the plate nor the text may catch the pointer, or a tag would block clicks meant for
    // what lies under it.
    EXPECT_FALSE(plate->raycastTarget());
    EXPECT_FALSE(tag->nameTagText->raycastTarget());
    // The plate is an image on the tag's own object and the label is its child. Children draw
    // after their parent, which puts the text in front.
    EXPECT_EQ(tag->nameTagText->transform()->parent(), tag->transform()) << "the name draws over its plate";

    const Ink ink = InkOf(*tag->nameTagText);
    const auto corners = tag->rectTransform->GetWorldCorners();
    // Taking the minimum and maximum over all four corners avoids relying on the order in which
    // they are returned.
    float left = corners[0].x, right = corners[0].x, bottom = corners[0].y, top = corners[0].y;
    for (const Vector3& corner : corners) {
      left = std::min(left, corner.x);
      right = std::max(right, corner.x);
      bottom = std::min(bottom, corner.y);
      top = std::max(top, corner.y);
    }
    EXPECT_LE(left, ink.left);
    EXPECT_GE(right, ink.right);
    // Allows 40 units of padding for both sides together. With the two checks above, the plate can
    // be neither narrower than the name nor a fixed width made for long ones.
    EXPECT_LE(right - left, ink.right - ink.left + 40) << "the plate fits the name";
    EXPECT_LT(bottom, ink.middleY);
    EXPECT_GT(top, ink.middleY);
  }
  EXPECT_LT(shortName.rectTransform->rect().width, longName.rectTransform->rect().width);

  // Taken before the recolouring, so the last two checks compare the plate with its earlier self
  // and catch a SetColor that tints the plate along with the text.
  const platform::Color ground = shortName.GetComponent<platform::Image>()->color();
  shortName.SetColor(NametagColor::TRAITOR);
  const platform::Color traitor = NametagColorExtensions::ToColor(NametagColor::TRAITOR);
  EXPECT_EQ(shortName.nameTagText->color().r, traitor.r);
  EXPECT_EQ(shortName.nameTagText->color().g, traitor.g);
  EXPECT_EQ(shortName.nameTagText->color().b, traitor.b);
  EXPECT_EQ(shortName.GetComponent<platform::Image>()->color().a, ground.a) << "the plate keeps its own colour";
  EXPECT_EQ(shortName.GetComponent<platform::Image>()->color().r, ground.r);
}

}  // namespace
