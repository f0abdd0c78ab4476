/*
 * Builds the pooled reward pictures of the attendance cells in two sizes each: a plain item with
 * one icon, and a card with an icon, a background and a grade image. Each public builder only
 * picks a size and hands it to a shared helper, which adds the component and gives it its images.
 */
#include "game/screens/rewards/UIAttendanceItem.h"

#include "engine/ui/RectTransform.h"
#include "game/screens/manager/WindowLayout.h"

namespace {

template <class Item>
Item* makeItem(engine::GameObject& root, engine::Vector2 size) {
  root.addComponent<engine::RectTransform>()->setSizeDelta(size);
  auto* item = root.addComponent<Item>();
  // The icon keeps a margin inside the item: a size of 120 gives an icon of 96, 240 one of 192.
  engine::Image* icon = WindowLayout::panel(root, "ImgIcon", size * 0.8f, {0.0f, 0.0f});
  icon->setRaycastTarget(false);
  item->setImgIcon(icon);
  return item;
}

void cardTemplate(engine::GameObject& root, engine::Vector2 size) {
  auto* item = root.addComponent<UIAttendanceCardItem>();
  root.addComponent<engine::RectTransform>()->setSizeDelta(size);
  engine::Image* cardBg = WindowLayout::panel(root, "ImgCardBg", size, {0.0f, 0.0f});
  engine::Image* icon = WindowLayout::panel(root, "ImgIcon", size * 0.7f, {0.0f, 0.0f});
  // A quarter of the card, up in its left corner: on the 120 by 150 card it is 30 by 37.5, centred
  // at (-42, 52.5).
  engine::Image* grade = WindowLayout::panel(root, "ImgGrade", size * 0.25f, {-size.x * 0.35f, size.y * 0.35f});
  for (engine::Image* image : {cardBg, icon, grade}) image->setRaycastTarget(false);
  item->setImgIcon(icon);
  item->setCardImages(grade, cardBg);
}

}  // namespace

// A picture the size of a day cell's middle; the big one fills the seventh day's cell.
void UIAttendanceItem::buildTemplate(engine::GameObject& root) { makeItem<UIAttendanceItem>(root, {120.0f, 120.0f}); }

void UIAttendanceItem::buildBigTemplate(engine::GameObject& root) {
  makeItem<UIAttendanceItem>(root, {240.0f, 240.0f});
}

void UIAttendanceCardItem::buildTemplate(engine::GameObject& root) { cardTemplate(root, {120.0f, 150.0f}); }

void UIAttendanceCardItem::buildBigTemplate(engine::GameObject& root) { cardTemplate(root, {200.0f, 250.0f}); }
