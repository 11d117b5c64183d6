#pragma once
// The host options as a collapsible list: one row per option with its title and current
// choice. Every player sees the rows; only the host sees the arrows that step through the
// choices (both wrap around), and each step sends all host options to the game server. The
// server decides whether the sender may set them.

#include <vector>

#include "client/ui/UIController.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/ui/LayoutGroups.h"
#include "platform/ui/UiElements.h"
#include "rules/decks/HostOptions.h"

class HostOptionsListItem final : public UIController {
 public:
  platform::Ref<platform::TextLabel> headerText;
  platform::Ref<platform::TextLabel> bodyText;
  platform::Ref<platform::Button> left;
  platform::Ref<platform::Button> right;
  HostOptions::Type optionType = HostOptions::Type::SHOW_NAMES;

  // The current host options, or null without a game.
  static const HostOptions* options();

  void Start() override;
  void SetData(HostOptions::Type type);
  void ValidateButtons();

 private:
  void Step(bool forward);
};

class HostOptionsPanel final : public UIController {
 public:
  platform::Ref<platform::GameObject> HostControlsPanel;
  platform::Ref<platform::LayoutGroup> layoutGroup;
  platform::Ref<HostOptionsListItem> listItemTemplate;
  std::vector<platform::Ref<HostOptionsListItem>> listItems;

  void Start() override;
  void ValidateListItems();
  void HandleOnHostOptionsChanged() { ValidateListItems(); }
  void HandleOnMinimizeClick();
  void HandleOnMaximizeClick();
};
