/*
 * Runs the two reward-track popups and the reward items on them. Show stores the progress, starts
 * the bar from the step before and activates the popup; Update then advances the bar each frame
 * and raises OnFinishedTween on arrival. Items listen for that event to refresh their markers, and
 * report the pointer back so the popup can redraw its sub-header.
 */
#include "client/home/popups/RewardTrackPopups.h"

#include "platform/core/Engine.h"

// ---- the bar

void RewardTrackPopup::StartBar(int32_t fromStep, int32_t toStep, bool animate) {
  // Steps are turned into fill amounts through the checkpoints, so the bar itself works with
  // fractions only.
  const float target = RewardTrack::Checkpoint(progressFillCheckpoints, toStep);
  if (animate)
    bar_.Start(RewardTrack::Checkpoint(progressFillCheckpoints, fromStep), target);
  else
    bar_.ShowAtOnce(target);
  ShowFill();
}

void RewardTrackPopup::ShowFill() {
  if (progresBarFill) progresBarFill->SetFillAmount(bar_.current());
}

void RewardTrackPopup::Update() {
  if (!bar_.isTweening()) return;
  const bool arrived = bar_.Step(static_cast<float>(platform::Time::deltaTime()), progressBarFillRate);
  // The final fill is drawn before the event goes out, so listeners find the bar at its new place.
  ShowFill();
  if (arrived) OnFinishedTween.Raise();
}

void RewardTrackPopup::OnClose() {
  PlayClickSound();
  OnSelfDestruct.Raise();
  platform::Object::Destroy(gameObject());
}

void RewardTrackPopup::OnOverItem(int32_t rewardIdx) {
  currentlyOverItem = rewardIdx;
  RedrawSubHeader();
}

// If the pointer enters item 3 before item 2 reports its exit, the exit of 2 is ignored and the
// text for 3 stays.
void RewardTrackPopup::OnOutItem(int32_t rewardIdx) {
  // Only the item recorded as under the pointer clears it.
  if (currentlyOverItem != rewardIdx) return;
  currentlyOverItem = -1;
  RedrawSubHeader();
}

// ---- the two tracks

void NewUserExperiencePopupController::Show(int32_t id, LoginPopupType type) {
  // The old step is an input as well as the result, so it must not be reset first. The bar and the
  // sub-header below both read the new value.
  rewardedReward = RewardTrack::NewUserStep(id, type, rewardedReward);
  StartBar(rewardedReward - 1, rewardedReward, true);
  RedrawSubHeader();
  gameObject()->SetActive(true);
}

void NewUserExperiencePopupController::RedrawSubHeader() {
  if (SubHeaderText) SubHeaderText->SetText(l10n(RewardTrack::NewUserSubHeaderKey(rewardedReward, currentlyOverItem)));
}

void ReferAFriendPopupConroller::Show(int32_t friends, bool newFriend) {
  numFriends = friends;
  // Also decides the animation: without a new friend the bar stands at numFriends at once.
  gotNewFriend = newFriend;
  // The sub-header keeps the template's text until the pointer first meets an item.
  StartBar(numFriends - 1, numFriends, gotNewFriend);
  gameObject()->SetActive(true);
}

void ReferAFriendPopupConroller::RedrawSubHeader() {
  if (SubHeaderText) SubHeaderText->SetText(l10n(RewardTrack::ReferAFriendSubHeaderKey(currentlyOverItem)));
}

// ---- the items

void RewardTrackListItem::Start() {
  SetActive(EnableThisWhenOver, false);
  if (RewardTrackPopup* popup = Popup()) Listen(popup->OnFinishedTween, [this] { Refresh(); });
  // Sets the markers for the present state; the listener above covers the change when the bar
  // arrives.
  Refresh();
}

void RewardTrackListItem::Refresh() {
  const RewardTrack::Markers markers = Markers();
  SetActive(EnableThisWhenOwned, markers.owned);
  SetActive(EnableThisWhenJustGot, markers.justGot);
}

void RewardTrackListItem::OnPointerEnter(platform::PointerEventData&) {
  SetActive(EnableThisWhenOver, true);
  if (RewardTrackPopup* popup = Popup()) popup->OnOverItem(RewardNum);
}

void RewardTrackListItem::OnPointerExit(platform::PointerEventData&) {
  SetActive(EnableThisWhenOver, false);
  if (RewardTrackPopup* popup = Popup()) popup->OnOutItem(RewardNum);
}

RewardTrack::Markers NewUserExperienceListItem::Markers() const {
  const NewUserExperiencePopupController* popup = PopupController.Get();
  return popup ? RewardTrack::NewUserMarkers(RewardNum, popup->rewardedReward) : RewardTrack::Markers{};
}

RewardTrack::Markers ReferAFriendListItem::Markers() const {
  const ReferAFriendPopupConroller* popup = PopupConroller.Get();
  // The tween state is passed in too, so these markers can differ before and after the bar
  // arrives. An item without a popup gets default markers.
  return popup ? RewardTrack::ReferAFriendMarkers(RewardNum, popup->numFriends, popup->gotNewFriend, popup->isTweening())
               : RewardTrack::Markers{};
}
