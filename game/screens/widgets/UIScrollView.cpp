/*
 * Slips a new view between the list and its parent, then re-anchors the list inside it. The order
 * matters: the view copies the list's placement and the list's size is measured while the list
 * still has its old parent and anchors.
 */
#include "game/screens/widgets/UIScrollView.h"

#include <string>

#include "engine/base/Color.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

engine::ScrollRect* UIScrollView::wrap(engine::GameObject& list, Axis axis) {
  // A list without a RectTransform is turned down before anything is created, so the hierarchy
  // stays untouched.
  auto* content = dynamic_cast<engine::RectTransform*>(list.transform());
  if (!content) return nullptr;
  engine::Transform* parent = content->parent();
  engine::GameObject* view = engine::GameObject::create(std::string(list.name()) + "ScrollView", parent);
  auto* viewRect = view->addComponent<engine::RectTransform>();
  viewRect->setAnchorMin(content->anchorMin());
  viewRect->setAnchorMax(content->anchorMax());
  viewRect->setPivot(content->pivot());
  viewRect->setSizeDelta(content->sizeDelta());
  viewRect->setAnchoredPosition(content->anchoredPosition());
  // The index is read while the list is still under this parent, so the view takes over its
  // drawing and layout order.
  if (parent) view->transform()->setSiblingIndex(content->getSiblingIndex());
  auto* backing = view->addComponent<engine::Image>();
  backing->setColor(engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
  view->addComponent<engine::RectMask2D>();

  const bool vertical = axis == Axis::Vertical;
  // The resolved size is needed because sizeDelta depends on the anchors. A vertical list
  // measuring 600 by 900 gets a sizeDelta of (0, 900): the viewport's width, and 900 high until
  // the fitter sets the height.
  const engine::Vector2 size = content->rect().size();
  content->setParent(view->transform(), false);
  content->setAnchorMin(vertical ? engine::Vector2(0.0f, 1.0f) : engine::Vector2(0.0f, 0.0f));
  content->setAnchorMax(vertical ? engine::Vector2(1.0f, 1.0f) : engine::Vector2(0.0f, 1.0f));
  content->setPivot(vertical ? engine::Vector2(0.5f, 1.0f) : engine::Vector2(0.0f, 0.5f));
  content->setSizeDelta(vertical ? engine::Vector2(0.0f, size.y) : engine::Vector2(size.x, 0.0f));
  content->setAnchoredPosition({0.0f, 0.0f});
  auto* fitter = list.addComponent<engine::ContentSizeFitter>();
  if (vertical) {
    fitter->setVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
  } else {
    fitter->setHorizontalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
  }

  auto* scroll = view->addComponent<engine::ScrollRect>();
  scroll->setContent(content);
  scroll->setViewport(viewRect);
  scroll->setHorizontal(!vertical);
  scroll->setVertical(vertical);
  return scroll;
}
