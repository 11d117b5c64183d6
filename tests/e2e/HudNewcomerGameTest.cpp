// A scripted game in the headless client as a newcomer first sees it, walked over what the
// screen draws (the same walk that draws it): the own name shows once in the lobby, on the
// figure, and heads the role card from the day on; and no button at the top right of any phase
// is a bare plate, without a label or an icon to say what it does.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "apps/client/ClientApp.h"
#include "client/game/GameSimulation.h"
#include "client/game/Gamewise.h"
#include "platform/core/GameObject.h"
#include "platform/input/InputSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UiFrame.h"
#include "tests/e2e/InProcessFixture.h"

namespace {

using platform::UiRect;

std::string PathOf(const platform::GameObject& object) {
  std::string path = object.name();
  for (const platform::Transform* t = object.transform()->parent(); t; t = t->parent()) path = t->gameObject()->name() + "/" + path;
  return path;
}

// One graphic as drawn: its object's name and path, whether the object is a button, its rect
// on screen (pixels, origin lower left) and the text or sprite it draws. Kept by value: the
// phase's objects are gone by the time the phases are compared.
struct Drawn {
  std::string name;
  std::string path;
  bool button = false;
  UiRect rect;
  std::string text;    // a label's
  std::string sprite;  // an image's
};

std::vector<Drawn> WhatTheScreenDraws() {
  std::vector<Drawn> drawn;
  platform::UiFrame::Prepare();
  platform::UiFrame::ForEachGraphic([&](const platform::UiFrame::Visit& v) {
    platform::Graphic& g = v.graphic;
    if (v.alpha * g.tintColor().a * g.color().a <= 0.01f || v.clip.Empty()) return;
    platform::RectTransform* rt = g.rectTransform();
    if (!rt || rt->rect().width <= 0 || rt->rect().height <= 0) return;
    const platform::GameObject& object = *g.gameObject();
    Drawn d{object.name(), PathOf(object), object.GetComponent<platform::Button>() != nullptr,
            UiRect::Intersect(v.toScreen.MapBounds(rt->rect()), v.clip), {}, {}};
    if (auto* label = dynamic_cast<platform::TextLabel*>(&g)) d.text = label->text();
    if (auto* image = dynamic_cast<platform::Image*>(&g); image && image->activeSprite()) d.sprite = image->activeSprite()->name();
    drawn.push_back(std::move(d));
  });
  return drawn;
}

bool Under(const Drawn& d, const Drawn& button) { return d.path == button.path || d.path.starts_with(button.path + "/"); }

// Buttons whose plate is all they draw: no text and no sprite but the plain button's under them.
// Bare plates still open in the HUD, by the button's name; the table empties as they get their
// labels or icons, and an entry that matches nothing is reported so that it goes.
const std::set<std::string> kKnownBarePlates = {};
constexpr const char* kPlainPlate = "UI/Button";

class HudNewcomerGameTest : public e2e::InProcessFixture {
 protected:
  HudNewcomerGameTest() {
    screen.SetScreen(kWidth, kHeight);
    screen.SetSafeArea({0, 0, kWidth, kHeight});
    screen.SetDisplayHeight(kHeight);
    platform::input::SetCurrentInput(&screen);
  }
  ~HudNewcomerGameTest() override {
    if (app) app->Shutdown();
    app.reset();
    platform::input::SetCurrentInput(nullptr);
  }

  // The bare button plates in the top right quarter of the screen, by name.
  static std::set<std::string> BarePlatesAtTheTopRight(const std::vector<Drawn>& drawn) {
    std::set<std::string> bare;
    for (const Drawn& d : drawn) {
      if (!d.button || d.rect.xMin() < kWidth / 2 || d.rect.yMin() < kHeight / 2) continue;
      bool says = false;
      for (const Drawn& part : drawn)
        if (Under(part, d) && (!part.text.empty() || (!part.sprite.empty() && part.sprite != kPlainPlate))) says = true;
      if (!says) bare.insert(d.name);
    }
    return bare;
  }

  static constexpr float kWidth = 1280, kHeight = 800;
  platform::input::ScriptedInputSource screen;
};

TEST_F(HudNewcomerGameTest, TheOwnNameShowsOnceInTheLobbyAndEveryTopRightButtonSaysWhatItDoes) {
  ASSERT_NO_FATAL_FAILURE(StartServersAndClient(FullGameOptions(1.5)));
  ASSERT_NO_FATAL_FAILURE(SignInAndRequestClassicGame());
  std::map<std::string, std::vector<Drawn>> shots;
  std::map<std::string, std::string> names;  // the own name as each phase shows it
  std::string current;
  int framesIn = 0;
  ASSERT_TRUE(Pump([&] {
    const std::string phase = e2e::PhaseName();
    if (phase != current) current = phase, framesIn = 0;
    if ((phase == "lobby" || phase == "day" || phase == "night") && !shots.contains(phase) && ++framesIn == 8) {
      shots[phase] = WhatTheScreenDraws();
      if (const GameSimulation* sim = Gamewise::GetCurrentGameSim()) names[phase] = sim->GetDisplayName(Gamewise::GetMyPosition());
    }
    return shots.contains("night");
  }, 90000)) << Dump();

  // The lobby: the own name on the figure's tag; any other label with it stands in the chat.
  const std::string me = names["lobby"];
  ASSERT_FALSE(me.empty());
  std::vector<std::string> ownNames;
  for (const Drawn& d : shots["lobby"])
    if (d.text.find(me) != std::string::npos && d.path.find("/HudNametagPanel/") == std::string::npos &&
        d.path.find("Chat") == std::string::npos)
      ownNames.push_back(d.path + " \"" + d.text + "\"");
  EXPECT_TRUE(ownNames.empty()) << "the lobby shows the own name beside the figure's tag:" << ::testing::PrintToString(ownNames);

  // The day: the own name heads the role card, right above it.
  const Drawn* name = nullptr;
  const Drawn* card = nullptr;
  for (const Drawn& d : shots["day"]) {
    if (d.name == "HudNametagController" && d.text == names["day"]) name = &d;
    if (!card && d.path.find("RoleCardElementsPanel") != std::string::npos) card = &d;
  }
  ASSERT_NE(name, nullptr) << "the day shows no own name over the role card";
  ASSERT_NE(card, nullptr);
  UiRect cardExtent = card->rect;
  for (const Drawn& d : shots["day"])
    if (d.path.find("RoleCardElementsPanel") != std::string::npos)
      cardExtent = UiRect::MinMax(std::min(cardExtent.xMin(), d.rect.xMin()), std::min(cardExtent.yMin(), d.rect.yMin()),
                                  std::max(cardExtent.xMax(), d.rect.xMax()), std::max(cardExtent.yMax(), d.rect.yMax()));
  EXPECT_GE(name->rect.yMin(), cardExtent.yMax() - 2) << "the name stands over the card";
  EXPECT_LE(name->rect.yMin(), cardExtent.yMax() + 40) << "the name heads the card";

  std::set<std::string> knownSeen;
  for (const auto& [phase, drawn] : shots)
    for (const std::string& bare : BarePlatesAtTheTopRight(drawn)) {
      if (kKnownBarePlates.contains(bare)) {
        knownSeen.insert(bare);
        continue;
      }
      ADD_FAILURE() << phase << ": the button " << bare << " at the top right has no label and no icon";
    }
  for (const std::string& known : kKnownBarePlates)
    EXPECT_TRUE(knownSeen.contains(known)) << "labelled now, take it out of the table: " << known;
}

}  // namespace
