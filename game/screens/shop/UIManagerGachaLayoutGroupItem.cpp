/*
 * Holds the card shown for one manager together with its count. The window raises the count and
 * passes in each revealed card; the cell then owns that card, and gives it back to GachaCards when
 * another replaces it or the cell is disposed.
 */
#include "game/screens/shop/UIManagerGachaLayoutGroupItem.h"

#include "game/data/text/StringHelper.h"
#include "game/data/text/eString.h"
#include "game/screens/managers/UIManagerLayoutGroupItem.h"
#include "game/screens/manager/WindowLayout.h"
#include "game/screens/shop/GachaCards.h"

void UIManagerGachaLayoutGroupItem::setCellLayout(engine::Text* count, engine::GameObject* countObject) {
  m_textCount = count;
  m_objCount = countObject;
}

void UIManagerGachaLayoutGroupItem::awake() {
  UIGameLayoutGroupItem::awake();
  m_rectTransform = gameObject()->getComponent<engine::RectTransform>();
  setCount(0);
}

void UIManagerGachaLayoutGroupItem::initialize(Tamlib::UILayoutGroupItemCreateData* data) {
  UIGameLayoutGroupItem::initialize(data);
  // Data of another type leaves the manager id as it was.
  if (const auto* cell = dynamic_cast<const UIManagerGachaLayoutGroupItemCreateData*>(data)) m_managerId = cell->managerId;
  setCount(0);
}

void UIManagerGachaLayoutGroupItem::setCount(int value) {
  m_count = value;
  if (m_textCount) m_textCount->setText(StringHelper::get(eString::UpperX, value));
  if (m_objCount) m_objCount->setActive(value > 0);
}

void UIManagerGachaLayoutGroupItem::setManagerItem(UIManagerLayoutGroupItem* card) {
  // Setting the card that is already here must not give it back, or it would be in the pool while
  // still on show.
  if (m_managerItem.get() != card) GachaCards::giveBack(m_managerItem.get());
  m_managerItem = card;
  // Null is allowed and just empties the cell.
  if (!card) return;
  engine::Transform* transform = card->transform();
  // A revealed card arrives with the position and scale of its former parent, so both are set anew
  // to centre it in the cell.
  transform->setParent(this->transform(), false);
  transform->setLocalPosition({0.0f, 0.0f, 0.0f});
  transform->setLocalScale({CardScale, CardScale, CardScale});
  // The count stays over the card.
  if (m_objCount) m_objCount->transform()->setAsLastSibling();
}

void UIManagerGachaLayoutGroupItem::Dispose(bool disposing) {
  if (disposing) {
    GachaCards::giveBack(m_managerItem.get());
    // Cleared so that a second Dispose does not give the same card back again.
    m_managerItem = nullptr;
  }
  UIGameLayoutGroupItem::Dispose(disposing);
}

// A cell the size of a card at CardScale, with the count in its lower corner.
void UIManagerGachaLayoutGroupItem::buildTemplate(engine::GameObject& root) {
  root.addComponent<engine::RectTransform>()->setSizeDelta({180.0f, 240.0f});
  auto* cell = root.addComponent<UIManagerGachaLayoutGroupItem>();
  // The panel runs to x 100 and y -125, slightly past the cell's own edges at 90 and -120.
  engine::GameObject* count = WindowLayout::rect(root, "CountPanel", {120.0f, 50.0f}, {40.0f, -100.0f})->gameObject();
  cell->setCellLayout(WindowLayout::label(*count, "TextCount", {120.0f, 50.0f}, {0.0f, 0.0f}, 34), count);
}
