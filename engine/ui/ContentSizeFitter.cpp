/*
 * Resizes a rectangle to what the layout group on its object prefers, on the axes set to fit, and
 * does nothing without a RectTransform or a group.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ContentSizeFitter::fit() {
  auto* rect = dynamic_cast<RectTransform*>(transform());
  auto* group = gameObject()->getComponent<LayoutGroup>();
  if (!rect || !group) return;
  // Grown by the difference, so that stretched anchors keep stretching.
  const Vector2 size = rect->rect().size();
  Vector2 sizeDelta = rect->sizeDelta();
  if (m_horizontalFit == FitMode::PreferredSize) {
    // Measured first, so that the preferred width read next is current. A group preferring 300 in
    // a rectangle 250 wide adds 50.
    group->calculateLayoutInputHorizontal();
    sizeDelta.x += group->preferredWidth() - size.x;
  }
  if (m_verticalFit == FitMode::PreferredSize) {
    group->calculateLayoutInputVertical();
    sizeDelta.y += group->preferredHeight() - size.y;
  }
  if (sizeDelta != rect->sizeDelta()) rect->setSizeDelta(sizeDelta);
}

}  // namespace engine
