/*
 * Answers whether an object may be interacted with or hit by raycasts by asking the enabled canvas
 * groups from it up through its parents; a button raises its click only if that answer allows it.
 */
#include "platform/ui/UiElements.h"

namespace platform {

namespace {
template <typename Gate>
bool WalkGroups(const GameObject& object, Gate gate) {
  for (const Transform* t = object.transform(); t; t = t->parent()) {
    bool stop = false;
    for (CanvasGroup* g : t->gameObject()->GetComponents<CanvasGroup>()) {
      if (!g->enabled()) continue;
      if (!gate(*g)) return false;
      stop = stop || g->ignoreParentGroups();
    }
    // Checked after the object's whole set of groups, so ignoreParentGroups skips ancestors but
    // not its neighbours.
    if (stop) break;
  }
  return true;
}
}  // namespace

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
  return WalkGroups(object, [](const CanvasGroup& g) { return g.interactable(); });
}

bool CanvasGroup::AllowsRaycasts(const GameObject& object) {
  return WalkGroups(object, [](const CanvasGroup& g) { return g.blocksRaycasts(); });
}

bool Button::IsInteractable() const {
  return interactable_ && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(*gameObject());
}

bool Button::Click() {
  if (!IsInteractable()) return false;
  onClick.Raise();
  return true;
}

}  // namespace platform
