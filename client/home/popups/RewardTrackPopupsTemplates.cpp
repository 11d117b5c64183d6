// The two reward-track popups in placeholder art: a title, the sub-header, the bar across the
// middle with one reward box per step above it (a ring while the pointer is over it, a fill
// once owned, a star the moment it is reached), and the close button.

#include <string>

#include "client/home/popups/RewardTrackPopups.h"
#include "client/ui/TemplateParts.h"
#include "client/ui/UiPalette.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"

namespace {

using platform::GameObject;
using platform::Vector2;
using TemplateParts::Child;
using TemplateParts::Label;

constexpr Vector2 kPopupSize{760, 420};
constexpr float kBarWidth = 640;

// Six steps on both tracks: step 0 is the empty bar.
const std::vector<float> kCheckpoints = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};

// Builds either popup from its popup and item types. The bind callable links each item to its
// popup, because the two item classes name that reference differently. The popup component sits on
// the root, so closing it destroys everything built here.
template <typename Popup, typename Item, typename F>
void BuildTrack(GameObject& root, const char* title, const char* subHeader, F bind) {
  root.AddComponent<platform::RectTransform>()->SetSizeDelta(kPopupSize);
  GameObject& body = TemplateParts::Panel(root, "Body", Vector2::Zero(), kPopupSize, UiPalette::Panel);
  Label(body, "Title", {0, 170}, {700, 50})->SetText(title);
  auto* popup = root.AddComponent<Popup>();
  popup->SubHeaderText = Label(body, "SubHeader", {0, 120}, {700, 44});
  popup->SubHeaderText->SetText(subHeader);
  popup->progressFillCheckpoints = kCheckpoints;
  popup->progressBarFillRate = 0.5f;
  GameObject& track = TemplateParts::Panel(body, "Bar", {0, -80}, {kBarWidth, 24}, UiPalette::Row);
  GameObject& fill = Child(track, "Fill", Vector2::Zero(), {kBarWidth, 24});
  auto* fillImage = fill.AddComponent<platform::Image>();
  fillImage->SetColor(UiPalette::Accent);
  // The bar is drawn by fill amount, which needs the Filled type; it starts at 0 until Show sets
  // it.
  fillImage->SetType(platform::Image::Type::Filled);
  fillImage->SetFillAmount(0);
  popup->progresBarFill = fillImage;
  // Starts at 1 because step 0 has no reward: six checkpoints make five boxes. The step is also
  // the item's RewardNum, which must match the checkpoint index the popup counts in.
  for (int32_t step = 1; step < static_cast<int32_t>(kCheckpoints.size()); ++step) {
    const std::string name = "Reward" + std::to_string(step);
    // Converts a checkpoint to a position measured from the bar's centre, then shifts it 40 to the
    // left. Step 1 gives -320 + 128 - 40 = -232, and step 5 gives -320 + 640 - 40 = 280, whose 90
    // wide box ends at 325, inside the popup's half width of 380.
    const float x = -kBarWidth * 0.5f + kBarWidth * kCheckpoints[static_cast<size_t>(step)] - 40;
    GameObject& box = TemplateParts::Panel(body, name.c_str(), {x, 10}, {90, 90}, UiPalette::Row);
    auto* item = box.AddComponent<Item>();
    item->RewardNum = step;
    bind(*item, *popup);
    item->EnableThisWhenOwned = &TemplateParts::Panel(box, "Owned", Vector2::Zero(), {70, 70}, UiPalette::Button);
    item->EnableThisWhenJustGot = &TemplateParts::Panel(box, "JustGot", {0, 0}, {34, 34}, UiPalette::Accent);
    // A strip 8 high at the lower edge of the box, so it leaves the owned and just-got marks in
    // the middle visible.
    item->EnableThisWhenOver = &TemplateParts::Panel(box, "Over", {0, -52}, {90, 8}, UiPalette::Accent);
    Label(box, "Step", {0, 0}, {80, 40})->SetText(std::to_string(step));
  }
  GameObject& close = Child(body, "CloseButton", {340, 170}, {50, 50});
  close.AddComponent<platform::Image>()->SetColor(UiPalette::Close);
  Label(close, "Text", Vector2::Zero(), {50, 50})->SetText("X");
  // The captured pointer stays usable for as long as the button can be clicked, since both belong
  // to the same root.
  close.AddComponent<platform::Button>()->onClick.AddPersistentListener([popup] { popup->OnClose(); });
}

}  // namespace

// The keys must be those the popups are later created with. The sub-header text given for the
// refer-a-friend track is what the player reads first, as its Show does not redraw it, whereas the
// new-user Show replaces its text before the popup is activated.
void RegisterRewardTrackPopupTemplates(const char* referAFriendKey, const char* newUserExperienceKey) {
  platform::Templates::Register(referAFriendKey, [](GameObject& root) {
    BuildTrack<ReferAFriendPopupConroller, ReferAFriendListItem>(
        root, "Refer a friend", "Invite friends and earn rewards", [](ReferAFriendListItem& item, ReferAFriendPopupConroller& popup) { item.PopupConroller = &popup; });
  });
  platform::Templates::Register(newUserExperienceKey, [](GameObject& root) {
    BuildTrack<NewUserExperiencePopupController, NewUserExperienceListItem>(
        root, "Your first games", "",
        [](NewUserExperienceListItem& item, NewUserExperiencePopupController& popup) { item.PopupController = &popup; });
  });
}
