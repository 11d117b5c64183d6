/*
 * Keeps one ImGui context in a single process-wide state, together with the display size, the
 * pointer and whether a frame is open. The setters only store values; Frame copies them into
 * ImGui's IO when it opens a frame, so a value set after that shows in the next one. Render closes
 * the open frame and hands back its draw data.
 */
#include "platform/render/ImmediateGui.h"

#include <imgui.h>

#include <cstdint>

#include "platform/core/Engine.h"

namespace platform::render {
namespace {

struct GuiState {
  ImGuiContext* context = nullptr;
  float width = 0, height = 0;
  float pointerX = -1, pointerY = -1;
  bool pointerDown = false;
  bool open = false;
  uint64_t openedInFrame = 0;
};

GuiState& State() {
  static GuiState state;
  return state;
}

void EnsureContext(GuiState& s) {
  if (s.context) return;
  s.context = ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;
  io.LogFilename = nullptr;
  // The font atlas must be built before a frame opens; the renderer uploads it on first use.
  unsigned char* pixels = nullptr;
  int w = 0, h = 0;
  io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
}

}  // namespace

void ImmediateGui::SetDisplaySize(float width, float height) {
  State().width = width;
  State().height = height;
}

void ImmediateGui::SetPointer(float x, float y, bool mainDown) {
  GuiState& s = State();
  s.pointerX = x, s.pointerY = y, s.pointerDown = mainDown;
}

bool ImmediateGui::Frame() {
  GuiState& s = State();
  if (s.width <= 0 || s.height <= 0) return false;
  const uint64_t frame = Time::frameCount();
  if (s.open && s.openedInFrame == frame) return true;
  EnsureContext(s);
  ImGui::SetCurrentContext(s.context);
  // A frame of an earlier engine frame that no renderer drew.
  if (s.open) ImGui::EndFrame();
  ImGuiIO& io = ImGui::GetIO();
  io.DisplaySize = ImVec2(s.width, s.height);
  const double delta = Time::unscaledDeltaTime();
  // ImGui needs a time step above zero, so a delta of zero counts as a sixtieth of a second.
  io.DeltaTime = delta > 0 ? static_cast<float>(delta) : 1.0f / 60.0f;
  // ImGui takes minus FLT_MAX as no mouse; a negative x, as before the first SetPointer, selects
  // it.
  io.MousePos = s.pointerX < 0 ? ImVec2(-FLT_MAX, -FLT_MAX) : ImVec2(s.pointerX, s.pointerY);
  io.MouseDown[0] = s.pointerDown;
  ImGui::NewFrame();
  s.open = true;
  s.openedInFrame = frame;
  return true;
}

ImDrawData* ImmediateGui::Render() {
  GuiState& s = State();
  if (!s.open) return nullptr;
  s.open = false;
  ImGui::SetCurrentContext(s.context);
  ImGui::Render();
  // The draw data belongs to the context, so use it before the next frame opens or Reset runs.
  return ImGui::GetDrawData();
}

void ImmediateGui::Reset() {
  GuiState& s = State();
  if (s.context) ImGui::DestroyContext(s.context);
  // This zeroes the size too, so Frame returns false until SetDisplaySize is called again.
  s = GuiState{};
}

}  // namespace platform::render
