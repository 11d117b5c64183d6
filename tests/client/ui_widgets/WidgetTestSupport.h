#pragma once
// The widget suites' common ground: the screen fixture on a 1920 x 1080 desktop screen (hover
// tooltips only work with a mouse), a temporary store, one overlay canvas whose units are
// screen pixels, and boxes placed by their lower left corner so pointer moves hit what a test
// names.

#include <memory>
#include <string>

#include "client/shell/HomeApplicationService.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"
#include "foundation/extensions/WaitConditionSeams.h"
#include "foundation/settings/Storage.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/ScreenFixture.h"
#include "tests/support/TestEnv.h"

namespace widgettest {

class Application final : public HomeApplicationService {
 public:
  bool IsMobilePlatform() const override { return mobile; }
  bool mobile = false;
};

// Start-up finished: the routines that wait for it go on at their next frame.
class FinishedStartup final : public WaitConditionSeams::IServiceStartupSeam {
 public:
  bool HomeServicesExist() const override { return true; }
  bool IsServiceInitializationComplete() const override { return true; }
  bool IsLocalizationReady() const override { return true; }
};

class WidgetFixture : public testsupport::ScreenFixture {
 public:
  static constexpr int32_t kWidth = 1920, kHeight = 1080;

  WidgetFixture() {
    WaitConditionSeams::SetServiceStartup(&startup_);
    Utils::Storage::OpenAt(dir.Path() / "store.db");
    input.SetScreen(kWidth, kHeight);
    auto app = std::make_unique<Application>();
    application = app.get();
    app->SetServiceInitializationComplete(true);
    Service::Home().Install(std::move(app));
    platform::GameObject& object = platform::GameObject::Create("Canvas");
    canvas = object.AddComponent<platform::Canvas>();
    object.GetOrAddComponent<platform::RectTransform>();
  }
  ~WidgetFixture() override {
    Utils::Storage::Close();
    WaitConditionSeams::SetServiceStartup(nullptr);
  }

  // A rect under `parent` (the canvas when null) with its lower left corner at `corner`.
  platform::GameObject& Rect(const std::string& name, platform::Vector2 corner, platform::Vector2 size,
                             platform::Transform* parent = nullptr) {
    platform::GameObject& object = platform::GameObject::Create(name, parent ? *parent : *canvas->transform());
    auto* rect = object.AddComponent<platform::RectTransform>();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 0});
    rect->SetPivot({0, 0});
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(corner);
    return object;
  }
  // The same with an image that pointer hits stop at.
  platform::GameObject& Box(const std::string& name, platform::Vector2 corner, platform::Vector2 size) {
    platform::GameObject& object = Rect(name, corner, size);
    object.AddComponent<platform::Image>();
    return object;
  }
  // Moves the mouse and runs the frame that dispatches the move.
  void MoveTo(platform::Vector2 at) {
    uiInput.PointerMove(at);
    Frame();
  }

  // A point inside the rect of `c`, 10 pixels in from its lower left corner.
  static platform::Vector2 Inside(const platform::Component& c) {
    const auto* rect = dynamic_cast<const platform::RectTransform*>(c.transform());
    const platform::Vector3 corner = rect->GetWorldCorners()[0];
    return {corner.x + 10, corner.y + 10};
  }

  testsupport::TempDir dir;
  Application* application = nullptr;
  platform::Canvas* canvas = nullptr;

 private:
  FinishedStartup startup_;
};

}  // namespace widgettest
