/*
 * Builds a row of page points, colours the one for the current page and switches the previous and
 * next buttons with their icons. createPoints fills the list in page order, and setActivePoint
 * then uses the page index as the position in that list, so the points have to be created first.
 */
#include "framework/ui/Widget/UIPage.h"

#include "framework/core/helpers/CanvasHelper.h"

namespace Tamlib {

namespace {
// A new point like the template: same name, size, sprite and colour.
engine::Image* copyPoint(const engine::Image& point) {
  auto* object = engine::GameObject::create(point.gameObject()->name());
  auto* rect = object->addComponent<engine::RectTransform>();
  if (auto* source = dynamic_cast<engine::RectTransform*>(point.transform())) rect->setSizeDelta(source->sizeDelta());
  auto* image = object->addComponent<engine::Image>();
  image->setSprite(point.sprite());
  image->setColor(point.color());
  image->setType(point.type());
  return image;
}
}  // namespace

void UIPageButton::setActive(bool isActive) {
  if (button) button->setInteractable(isActive);
  if (icon) icon->setActive(isActive);
}

void UIPageNavigation::createPoints(int pageCount) {
  if (!instancePoint || !pointParent) return;
  float width = pointParent->rect().width;
  // The points leave a gap at both edges, hence one more gap than pages: width 400 with 3 pages
  // gives 100, and points at -100, 0 and 100 from the middle.
  float spacing = width / static_cast<float>(pageCount + 1);
  engine::Vector3 position{spacing - width / 2.0f, 0.0f, 0.0f};
  instancePoint->transform()->setLocalPosition(position);
  // The template itself serves as the first point, so the loop starts at 1 and copies it only for
  // the remaining pages.
  points.push_back(instancePoint);
  for (int i = 1; i < pageCount; ++i) {
    engine::Image* copy = copyPoint(*instancePoint);
    CanvasHelper::setParent(pointParent, copy->transform());
    position.x += spacing;
    copy->transform()->setLocalPosition({position.x, position.y, 0.0f});
    points.push_back(copy);
  }
}

void UIPageNavigation::setActivePoint(int pointIndex) {
  for (engine::Image* point : points)
    if (point) point->setColor(offColor);
  // An index outside the list leaves every point in the off colour.
  if (pointIndex >= 0 && pointIndex < static_cast<int>(points.size()) && points[static_cast<std::size_t>(pointIndex)])
    points[static_cast<std::size_t>(pointIndex)]->setColor(onColor);
}

}  // namespace Tamlib
