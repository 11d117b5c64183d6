#pragma once
// The component that shows the top page of a stack of menu pages, one button row per visible
// entry. Rows are rebuilt only when the top page changes; refreshing the page already shown
// only re-reads the rows' labels, so a change of `Hidden` shows when that page is next on top
// (pickers report first and go back after, which rebuilds their owner's page).

#include <memory>
#include <vector>

#include "client/tools/devmenu/FlexMenu.h"
#include "client/ui/UIController.h"
#include "platform/core/Object.h"

namespace platform {
class Button;
class TextLabel;
}  // namespace platform

namespace FlexMenu {

// One button row.
class FlexMenuItem : public UIController {
 public:
  platform::Ref<platform::TextLabel> label;
  platform::Ref<platform::Button> button;
  FlexMenuEntry* flexMenuEntry = nullptr;

  void Init(FlexMenuEntry& entry);
  void Validate();
  void OnClick();
};

class FlexMenuPanel : public UIController {
 public:
  // Set by the template; it stays hidden and every row is made as its sibling.
  platform::Ref<FlexMenuItem> templateItem;
  // Made in Awake, so a component of the same object that sets the base page in its Start
  // finds it.
  std::unique_ptr<FlexEvents> flexEvents;
  std::vector<platform::Ref<FlexMenuItem>> listItems;
  IFlexMenuContext* baseContext = nullptr;
  IFlexMenuContext* currentContext = nullptr;
  std::vector<IFlexMenuContext*> contexts;

  ~FlexMenuPanel() override;
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Takes the root page, builds the whole tree under it and shows it.
  void SetBaseContext(std::unique_ptr<FlexMenuContext> context);
  void ResetMenu();
  void PushContext(IFlexMenuContext* context);
  void PopContext();
  void Invalidate() { Validate(); }
  void Validate();
  // Destroys the game canvas above the panel, and with it the whole menu.
  void CloseMenu();

  // The labels of the rows now shown, in order.
  std::vector<std::string> RowLabels() const;

 private:
  void SetCurrent(IFlexMenuContext* context);
  void ValidateCurrentItems();
  void RemoveCurrentItems();
  void AddNewItems();

  std::unique_ptr<FlexMenuContext> ownedBase_;
};

}  // namespace FlexMenu
