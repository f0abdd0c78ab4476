/*
 * Works out what the canvas groups on an object and its ancestors add up to. The static queries
 * each hand a visitor to walkGroups, which climbs from the object towards the root; no result is
 * kept, so a changed switch counts from the next query on.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/base/Mathf.h"

namespace engine {

namespace {

// Calls visit(group) for each enabled group from the object up, until visit returns false
// or a group ignores its parents.
template <class Visit>
void walkGroups(const GameObject& object, Visit&& visit) {
  for (const Transform* at = object.transform(); at; at = at->parent()) {
    for (Component* component : at->gameObject()->components()) {
      auto* group = dynamic_cast<CanvasGroup*>(component);
      if (!group || !group->enabled() || group->isDestroying()) continue;
      if (!visit(*group)) return;
      // Tested after the visit, so a group that ignores its parents still counts itself.
      if (group->ignoreParentGroups()) return;
    }
  }
}

}  // namespace

void CanvasGroup::setAlpha(float alpha) { m_alpha = Mathf::clamp01(alpha); }

bool CanvasGroup::allowsRaycasts(const GameObject& object) {
  bool allowed = true;
  // The assigned value is also the visitor's answer, so the first false ends the walk and stays
  // the result.
  walkGroups(object, [&](const CanvasGroup& group) { return allowed = group.blocksRaycasts(); });
  return allowed;
}

bool CanvasGroup::allowsInteraction(const GameObject& object) {
  bool allowed = true;
  walkGroups(object, [&](const CanvasGroup& group) { return allowed = group.interactable(); });
  return allowed;
}

float CanvasGroup::combinedAlpha(const GameObject& object) {
  float alpha = 1.0f;
  walkGroups(object, [&](const CanvasGroup& group) {
    alpha *= group.alpha();
    return true;
  });
  return alpha;
}

}  // namespace engine
