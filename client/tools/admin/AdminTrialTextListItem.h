/*
 * Holds the widgets and state of a single log row. A message enters through SetMessage, which
 * hands all its arguments unchanged to ProcessMessage, while UpdatePlayerMentions takes the player
 * names in a separate call. The widgets and message fields are public, but the background colour
 * and the mention flag are private and are read through accessors.
 */
#pragma once
// One row of a reported game's log: the line read by AdminTrialLog, its icon, colours and
// mentions, and the outline the player filter draws around a chosen player's chat.

#include <cstdint>
#include <string>
#include <vector>

#include "client/tools/admin/TrialInfoTypes.h"
#include "client/ui/UIController.h"
#include "platform/core/Object.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/TextLabel.h"
#include "protocol/home/HomeData.h"

class AdminTrialTextListItem : public UIController {
 public:
  platform::Ref<platform::TextLabel> messageText;
  platform::Ref<platform::Image> backgroundImage;
  platform::Ref<platform::Image> outline;
  platform::Ref<platform::Image> highlight;
  platform::Color chatNormalColor{1, 1, 1, 1};
  platform::Color chatDeadColor{0.6f, 0.6f, 0.6f, 1};

  TrialInfoTypes trialInfoType = TrialInfoTypes::NONE;
  int32_t speakerId = 0;
  std::string playerName;
  int32_t playerType = 0;
  int32_t gameMode = 0;
  std::string rawMessage;
  std::string processedMessage;

  void Start() override;
  void SetMessage(const std::string& message, const Home::Data::TrialMessageInfo& info, bool canProcessPlayerMentions) {
    ProcessMessage(message, info, canProcessPlayerMentions);
  }
  void ProcessMessage(const std::string& message, const Home::Data::TrialMessageInfo& info, bool canProcessPlayerMentions);
  void UpdatePlayerMentions(const std::vector<std::string>& playerNames);

  // The outline state is reached through this pair instead of a stored flag of its own, so this
  // class declares no second copy to keep in step.
  bool EnableOutline() const;
  void SetEnableOutline(bool on);
  platform::Color backgroundColor() const { return backgroundColor_; }
  void SetBackgroundColor(platform::Color color);
  bool canProcessPlayerMentions() const { return _canProcessPlayerMentions; }

 private:
  void SetTextColor(platform::Color color);

  // Alpha 0 makes the initial background fully transparent.
  platform::Color backgroundColor_{0, 0, 0, 0};
  bool _canProcessPlayerMentions = false;
};
