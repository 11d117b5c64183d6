#pragma once
// The recycled list's test scene: red and blue rows of a few words of placeholder text, and
// buttons that add rows one at a time or a thousand at once and free all rows or the even ones.
// It runs headless (the scene builder makes its own canvas) and in the window.

#include <cstdint>
#include <memory>
#include <string>

#include "client/ui/PoolItemsContainer.h"
#include "foundation/codec/Random.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"

namespace platform {
class SceneManager;
}

namespace FWK::Pooling::Examples {

struct ExamplePoolItemData : PoolItemData {
  enum class Type : int32_t { Red = 0, Blue = 1 };
  Type type = Type::Red;
  std::string message;
};

class ExamplePoolItem : public PoolItem {
 public:
  platform::Ref<platform::TextLabel> label;

  // Shows the message and sizes the row to the rendered text plus 10.
  void Activate(std::shared_ptr<PoolItemData> data, std::shared_ptr<ItemPoolEvents> events, int32_t laneId) override;
};

// Lane = type; a row is a copy of the red or blue template under the template's parent.
class ExamplePoolItemFactory : public PoolItemFactory {
 public:
  platform::Ref<ExamplePoolItem> redTemplate;
  platform::Ref<ExamplePoolItem> blueTemplate;

  void Start() override;
  PoolItem* CreateItem(const PoolItemData& fromData) override;
  int32_t GetLaneId(const PoolItemData& forData) override;
};

class ChatPoolTestSceneController : public UIController {
 public:
  static constexpr const char* SceneName = "ChatPoolTestScene";
  static constexpr float RedSizeEstimate = 5;
  static constexpr float BlueSizeEstimate = 30;

  platform::Ref<PoolItemsContainer> container;
  platform::Ref<platform::Button> addRedButton;
  platform::Ref<platform::Button> addBlueButton;
  platform::Ref<platform::Button> addThousandButton;
  platform::Ref<platform::Button> freeAllButton;
  platform::Ref<platform::Button> freeEvenButton;

  // The word source of the messages; a seeded one when none is given.
  void SetRandom(std::shared_ptr<IRandom> random) { random_ = std::move(random); }

  void AddRed();
  void AddBlue();
  void AddThousand();
  void FreeAll();
  void FreeEven();
  // The first `words` words of the placeholder sentence, joined by single spaces.
  static std::string Message(int32_t words);

  void Awake() override;

 private:
  void Add(ExamplePoolItemData::Type type, float sizeEstimate, std::string message);
  std::string RandomMessage();

  std::shared_ptr<IRandom> random_;
};

// Registers the test scene's builder under ChatPoolTestSceneController::SceneName.
void RegisterChatPoolTestScene(platform::SceneManager& scenes);

}  // namespace FWK::Pooling::Examples
