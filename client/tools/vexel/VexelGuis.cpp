/*
 * Wires two sample machines and draws each in its own window. On each pass a window function reads
 * its machine's current state, enables the buttons to match and, on a press, calls
 * ProcessTransitions directly. The machines are not ticked here: their states have no activity and
 * would answer Wait. The window number is also the index into shown_, where each pass records what
 * it drew.
 */
#include "client/tools/vexel/VexelGuis.h"

#include <imgui.h>

#include "platform/render/ImmediateGui.h"

using Vexel::Core::Status;
using Vexel::SM::DelegatedStateTransition;
using Vexel::SM::StateVexel;

namespace {

constexpr const char* kStateLabels[] = {"State 1", "State 2", "State 3"};
constexpr const char* kStateButtons[] = {"   State 1   ", "   State 2   ", "   State 3   "};

bool HasTransitionTo(const StateVexel* from, const StateVexel& to) {
  if (from == nullptr) return false;
  // Only destinations are compared and no condition is asked, so a button can be enabled before
  // its state has been requested.
  for (const Vexel::SM::IStateTransition* t : from->children()) {
    if (t->destination() == &to) return true;
  }
  return false;
}

}  // namespace

VexelGuis::VexelGuis() {
  const auto always = [] { return Status::Success; };
  // Builds a condition that reads the requested id when it is asked, not when it is built:
  // asked(3) answers Success only while sm2_targetVexelId_ is 3.
  const auto asked = [this](int id) { return [this, id] { return sm2_targetVexelId_ == id ? Status::Success : Status::Fail; }; };
  sm1_aToB_.SetDestination(sm1_b_).SetUpdateDelegate(always);
  sm1_bToA_.SetDestination(sm1_a_).SetUpdateDelegate(always);
  sm1_a_.SetChildren(sm1_aToB_);
  sm1_b_.SetChildren(sm1_bToA_);

  sm2_aToB_.SetDestination(sm2_b_).SetUpdateDelegate(asked(2));
  sm2_bToA_.SetDestination(sm2_a_).SetUpdateDelegate(asked(1));
  sm2_bToC_.SetDestination(sm2_c_).SetUpdateDelegate(asked(3));
  sm2_cToA_.SetDestination(sm2_a_).SetUpdateDelegate(asked(1));
  sm2_a_.SetChildren(sm2_aToB_);
  // Two transitions leave this state, and the requested id picks between them, since it cannot be
  // 1 and 3 at once.
  sm2_b_.SetChildren(sm2_bToA_, sm2_bToC_);
  sm2_c_.SetChildren(sm2_cToA_);

  sm1_.SetRootState(sm1_a_);
  sm2_.SetRootState(sm2_a_);
}

void VexelGuis::Update() {
  if (platform::render::ImmediateGui::Frame()) OnGUI();
}

void VexelGuis::OnGUI() {
  // Drawn first because the size measured here places the second window in the same pass.
  DrawWindow(0, windowRect1_, &VexelGuis::WindowFunction1);
  // The second window sits just right of the first.
  windowRect2_.x = windowRect1_.x + windowRect1_.width + 3;
  DrawWindow(1, windowRect2_, &VexelGuis::WindowFunction2);
}

void VexelGuis::DrawWindow(int windowID, Rect& rect, void (VexelGuis::*content)(int)) {
  // Starts the record afresh; otherwise the buttons of every pass would pile up in it.
  shown_[windowID] = {};
  // The title stays empty; the id after "##" only tells the two windows apart.
  const std::string id = "##VexelGuis" + std::to_string(windowID);
  ImGui::SetNextWindowPos(ImVec2(rect.x, rect.y), ImGuiCond_Always);
  if (ImGui::Begin(id.c_str(), nullptr, ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoSavedSettings)) {
    (this->*content)(windowID);
  }
  // Read before End, while this window is still the current one. End is called whatever Begin
  // returned, as Dear ImGui requires.
  const ImVec2 pos = ImGui::GetWindowPos(), size = ImGui::GetWindowSize();
  ImGui::End();
  rect = {pos.x, pos.y, size.x, size.y};
}

bool VexelGuis::Button(WindowShown& shown, const char* label, bool enabled) {
  ImGui::BeginDisabled(!enabled);
  const bool pressed = ImGui::Button(label);
  ImGui::EndDisabled();
  const ImVec2 min = ImGui::GetItemRectMin(), max = ImGui::GetItemRectMax();
  shown.buttons.push_back({label, enabled, {min.x, min.y, max.x - min.x, max.y - min.y}});
  return pressed && enabled;
}

void VexelGuis::WindowFunction1(int windowID) {
  WindowShown& shown = shown_[windowID];
  const bool inA = sm1_.currentState() == &sm1_a_;
  shown.state = inA ? kStateLabels[0] : kStateLabels[1];
  ImGui::TextUnformatted("State: ");
  ImGui::SameLine();
  ImGui::TextUnformatted(shown.state.c_str());
  const bool first = Button(shown, kStateButtons[0], inA);
  const bool second = Button(shown, kStateButtons[1], sm1_.currentState() == &sm1_b_);
  // Each state has one transition, which always fires, so a press on the enabled button flips the
  // machine.
  if (first || second) sm1_.ProcessTransitions();
}

void VexelGuis::WindowFunction2(int windowID) {
  WindowShown& shown = shown_[windowID];
  // Cleared on each pass, so a request lasts for one press and is not repeated.
  sm2_targetVexelId_ = -1;
  const StateVexel* current = sm2_.currentState();
  const StateVexel* states[] = {&sm2_a_, &sm2_b_, &sm2_c_};
  shown.state = "???";
  for (int i = 0; i < 3; ++i) {
    if (current == states[i]) shown.state = kStateLabels[i];
  }
  ImGui::TextUnformatted("Current State:");
  ImGui::SameLine();
  ImGui::TextUnformatted(shown.state.c_str());
  for (int i = 0; i < 3; ++i) {
    // Ids count from 1: the button at index 2 requests 3, which the condition made by asked(3)
    // waits for.
    if (Button(shown, kStateButtons[i], HasTransitionTo(current, *states[i]))) sm2_targetVexelId_ = i + 1;
  }
  // The label above was drawn from the old state, so the new one shows on the next pass.
  if (sm2_targetVexelId_ >= 0) sm2_.ProcessTransitions();
}
