// Text bent along a curve: the maths of one character, and the warper on a real label
// (warping again starts from the straight text, disabling shows it straight).

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "client/hud/TextWarper.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/text/FontLibrary.h"
#include "tests/support/ScreenFixture.h"
#include "tests/support/ShippedContent.h"

namespace {

using platform::UiVertex;

// One character's quad of width 10 and height 20 centred on midX, standing on baseline 0.
platform::TextInfo OneCharacterAt(float midX) {
  platform::TextInfo info;
  platform::CharacterInfo c;
  c.isVisible = true;
  c.materialReferenceIndex = 0;
  c.vertexIndex = 0;
  c.baseLine = 0;
  info.characterInfo.push_back(c);
  info.meshInfo.resize(1);
  // The corners run bottom left, bottom right, top right, top left. Turn() and Lift() rely on the
  // first two being the bottom edge.
  info.meshInfo[0].vertices = {{midX - 5, 0}, {midX + 5, 0}, {midX + 5, 20}, {midX - 5, 20}};
  return info;
}

// The angle of the bottom edge in degrees, positive when its right end is the higher one.
float Turn(const platform::TextInfo& info) {
  const UiVertex& bl = info.meshInfo[0].vertices[0];
  const UiVertex& br = info.meshInfo[0].vertices[1];
  return std::atan2(br.y - bl.y, br.x - bl.x) * TextWarp::RAD_TO_DEG;
}
// Turning a character about the middle of its bottom edge leaves that point in place, so the lift
// can be measured apart from the turn.
float Lift(const platform::TextInfo& info) {
  const auto& v = info.meshInfo[0].vertices;
  return (v[0].y + v[1].y) / 2;  // the bottom edge's middle sits on the lifted baseline
}

TEST(TextWarpTest, WhereACharacterGoesAlongTheCurve) {
  const platform::AnimationCurve arch = TextWarp::DefaultCurve();
  const platform::AnimationCurve flat = platform::AnimationCurve::Constant(0, 1, 0);
  // Span -200..200; the arch's first tangent 3.7 over 400 units of 100 lift each gives a slope
  // of 0.925 at the ends.
  const float endTilt = std::atan(3.7f * 100 / 400) * TextWarp::RAD_TO_DEG;
  // A character's place on the curve is its middle's share of the span: midX 0 gives (0 + 200) /
  // 400 = 0.5, the top of the arch, lifted by the full scale of 100. The right end is tested at
  // 199.9 because at 200 the turn is already 0, and its wider tolerance allows for that small
  // offset.
  const struct {
    const char* what;
    const platform::AnimationCurve& curve;
    float midX, lift, turn, tolerance;
  } rows[] = {
      {"the middle is lifted by the scale and not turned", arch, 0, 100, 0, 0.05f},
      {"the left end stays down and tilts up to the middle", arch, -200, 0, endTilt, 0.05f},
      {"the right end stays down and tilts up to the middle", arch, 199.9f, 0, -endTilt, 0.2f},
      {"a flat curve changes nothing", flat, 120, 0, 0, 0.01f},
      // The slope is taken a little to the right, so at the very end it is flat.
      {"at and past the end the end key holds", arch, 200, 0, 0, 0.01f},
      {"outside the span the end key holds", arch, 260, 0, 0, 0.01f},
  };
  for (const auto& r : rows) {
    platform::TextInfo info = OneCharacterAt(r.midX);
    ASSERT_TRUE(TextWarp::WarpCharacters(info, -200, 200, r.curve, 100)) << r.what;
    EXPECT_NEAR(Lift(info), r.lift, r.tolerance) << r.what;
    EXPECT_NEAR(Turn(info), r.turn, r.tolerance) << r.what;
    const auto& v = info.meshInfo[0].vertices;
    EXPECT_NEAR((v[0].x + v[1].x) / 2, r.midX, 1e-3f) << r.what << ": turned about its own middle";
  }
}

TEST(TextWarpTest, AFlatCurveLeavesEveryVertexAndAZeroWidthSpanIsSkipped) {
  platform::TextInfo info = OneCharacterAt(30);
  // A copy, since WarpCharacters changes the vertices in place.
  const std::vector<UiVertex> before = info.meshInfo[0].vertices;
  ASSERT_TRUE(TextWarp::WarpCharacters(info, 0, 100, platform::AnimationCurve::Constant(0, 1, 0), 100));
  for (size_t k = 0; k < 4; ++k) {
    EXPECT_NEAR(info.meshInfo[0].vertices[k].x, before[k].x, 1e-3f);
    EXPECT_NEAR(info.meshInfo[0].vertices[k].y, before[k].y, 1e-3f);
  }
  // A position on the curve is a share of the span's width, which would mean dividing by zero
  // here. The call returns false and, as the next check shows, leaves the vertices as they were.
  EXPECT_FALSE(TextWarp::WarpCharacters(info, 50, 50, TextWarp::DefaultCurve(), 100)) << "no width, no curve position";
  EXPECT_EQ(info.meshInfo[0].vertices[2].y, before[2].y);

  platform::TextInfo hidden = OneCharacterAt(0);
  // The call still returns true: an invisible character is passed over and does not make the warp
  // fail.
  hidden.characterInfo[0].isVisible = false;
  ASSERT_TRUE(TextWarp::WarpCharacters(hidden, -200, 200, TextWarp::DefaultCurve(), 100));
  EXPECT_EQ(hidden.meshInfo[0].vertices[0].y, 0) << "invisible characters are not touched";
}

// The constructor keeps the straight vertices before it adds the warper, so every test can compare
// the bent text with the layout it came from.
struct TextWarperTest : testsupport::ScreenFixture {
  // Fonts go into a global library, so registering them once for the whole suite is enough. The
  // labels need them to lay out any text.
  static void SetUpTestSuite() { platform::FontLibrary::Global().RegisterBundledFonts(testsupport::ShippedContentRoot().string()); }
  TextWarperTest() {
    platform::GameObject& root = platform::GameObject::Create("Canvas");
    root.AddComponent<platform::RectTransform>()->SetSizeDelta({800, 600});
    root.AddComponent<platform::Canvas>();
    platform::GameObject& object = platform::GameObject::Create("Title", *root.transform());
    object.AddComponent<platform::RectTransform>()->SetSizeDelta({400, 100});
    label = object.AddComponent<platform::TextLabel>();
    label->SetText("Arch over");
    label->SetAlignment(platform::TextAnchor::MiddleCenter);
    // Lays the text out at once. Without it there might be no vertices to keep as the straight
    // copy on the next line.
    label->ForceMeshUpdate();
    straight = Vertices();
    warper = object.AddComponent<TextWarper>();
    // The warper starts in this frame and bends the text, so test bodies begin with warped
    // vertices.
    Frame();
  }
  // Returns copies from all of the label's meshes, so a later warp does not change a result taken
  // earlier.
  std::vector<UiVertex> Vertices() {
    std::vector<UiVertex> all;
    for (const auto& mesh : label->textInfo().meshInfo) all.insert(all.end(), mesh.vertices.begin(), mesh.vertices.end());
    return all;
  }
  // The largest shift of any vertex along x or y. Differing vertex counts give a huge value, so
  // two such layouts cannot pass as equal.
  static float MaxDifference(const std::vector<UiVertex>& a, const std::vector<UiVertex>& b) {
    if (a.size() != b.size()) return 1e9f;
    float most = 0;
    for (size_t k = 0; k < a.size(); ++k) most = std::max({most, std::abs(a[k].x - b[k].x), std::abs(a[k].y - b[k].y)});
    return most;
  }

  platform::TextLabel* label = nullptr;
  TextWarper* warper = nullptr;
  std::vector<UiVertex> straight;
};

TEST_F(TextWarperTest, WarpsOnStartAgainFromStraightTextAndShowsItStraightWhenDisabled) {
  ASSERT_FALSE(straight.empty()) << "the label laid out its text";
  const std::vector<UiVertex> warped = Vertices();
  EXPECT_GT(MaxDifference(warped, straight), 10) << "the start bent the text";
  EXPECT_FALSE(warper->isDirty());

  // Bending the already bent vertices again would lift them a second time, so the warper has to go
  // back to the straight text first.
  warper->Refresh();
  EXPECT_LT(MaxDifference(Vertices(), warped), 1e-3f) << "warping twice is warping once";

  // Switching off and on takes effect at once; no frame runs before the vertices are read.
  warper->SetEnabled(false);
  EXPECT_LT(MaxDifference(Vertices(), straight), 1e-3f) << "disabled, the text is straight again";
  warper->SetEnabled(true);
  EXPECT_LT(MaxDifference(Vertices(), warped), 1e-3f);

  // Setting a curve warps again by itself, without a call to Refresh.
  warper->SetVertexCurve(platform::AnimationCurve::Constant(0, 1, 0));
  EXPECT_LT(MaxDifference(Vertices(), straight), 1e-3f) << "a flat curve";

  // A new text lays itself out straight; the next warp bends the new text.
  warper->SetVertexCurve(TextWarp::DefaultCurve());
  label->SetText("Another title");
  label->ForceMeshUpdate();
  const std::vector<UiVertex> newStraight = Vertices();
  warper->Refresh();
  EXPECT_GT(MaxDifference(Vertices(), newStraight), 10);
  warper->SetEnabled(false);
  // The text goes back to the straight form of the new title, so the warper must not keep the
  // first title's vertices.
  EXPECT_LT(MaxDifference(Vertices(), newStraight), 1e-3f);
}

TEST_F(TextWarperTest, ARectangleOfNoWidthLeavesTheTextStraight) {
  // Zero width leaves the warper no span to place characters on, the same case that makes
  // WarpCharacters return false.
  label->rectTransform()->SetSizeDelta({0, 100});
  label->ForceMeshUpdate();
  const std::vector<UiVertex> now = Vertices();
  warper->Refresh();
  EXPECT_LT(MaxDifference(Vertices(), now), 1e-3f);
  // The skipped warp still counts as done. If the warper stayed dirty, it would have reason to try
  // again and repeat the log line.
  EXPECT_FALSE(warper->isDirty());
  EXPECT_EQ(EngineLogCount("the rectangle has no width"), 1u);
}

// This label takes its size from SetSize and not from a RectTransform, and it has a warper type of
// its own.
TEST_F(TextWarperTest, TheWorldLabelBendsOverItsOwnBox) {
  platform::GameObject& object = platform::GameObject::Create("Sign");
  auto* sign = object.AddComponent<platform::WorldTextLabel>();
  sign->SetSize({400, 100});
  sign->SetText("Town square");
  sign->ForceMeshUpdate();
  // The fixture's Vertices() reads the canvas label, so the sign needs its own reader.
  const auto vertices = [&] {
    std::vector<UiVertex> all;
    for (const auto& mesh : sign->textInfo().meshInfo) all.insert(all.end(), mesh.vertices.begin(), mesh.vertices.end());
    return all;
  };
  // Taken before the warper is added, as in the fixture, so that it holds the straight text.
  const std::vector<UiVertex> flat = vertices();
  ASSERT_FALSE(flat.empty());
  auto* warper3d = object.AddComponent<TextWarper3d>();
  Frame();
  EXPECT_GT(MaxDifference(vertices(), flat), 10);
  warper3d->SetEnabled(false);
  EXPECT_LT(MaxDifference(vertices(), flat), 1e-3f);
}

}  // namespace
