/*
 * Drives a reel as a state machine: the cases of m_stateFunction set the speed m_v, and move
 * shifts the slots down by speed times frame time. m_maskNodeLinkedList holds the slots from top
 * to bottom and is reordered as slots wrap, while m_maskNodeList keeps the configured order.
 * initialize has to come before run, because it fills the item ring, lays out the slots and adds
 * the cases. After run starts Acceleration, the cases switch from one to the next until None.
 */
#include "framework/ui/SlotSelector/UISlotSelector.h"

#include "engine/objects/GameObject.h"
#include "engine/runtime/Time.h"
#include "engine/ui/RectTransform.h"

namespace Tamlib {

void UISlotSelector::initialize(std::shared_ptr<const engine::Template> itemTemplate) {
  m_itemTemplate = std::move(itemTemplate);
  // The ring must be filled before the slots below take their first items from it.
  m_nodeItemBuffer.makeNodeItems(this, m_itemTemplate, m_bufferCount);
  m_maskNodeLinkedList.clear();
  // push_front reverses the configured order, so the last configured slot becomes the top of the
  // reel.
  for (UISlotSelectorNode* node : m_maskNodeList) m_maskNodeLinkedList.push_front(node);
  for (UISlotSelectorNode* node : m_maskNodeLinkedList) node->setItem(m_nodeItemBuffer.pop());
  if (!m_maskNodeLinkedList.empty()) {
    if (auto* rect = dynamic_cast<engine::RectTransform*>(m_maskNodeLinkedList.front()->transform()))
      m_nodeSize = rect->rect().size();
  }
  // The integer division puts a slot at y = 0: five slots 100 high start at 200, 100, 0, -100 and
  // -200, four at 200, 100, 0 and -100.
  float y = m_nodeSize.y * static_cast<float>(static_cast<int>(m_maskNodeLinkedList.size()) / 2);
  for (UISlotSelectorNode* node : m_maskNodeLinkedList) {
    node->transform()->setLocalPosition({0.0f, y, 0.0f});
    y -= m_nodeSize.y;
  }
  // The bottom slot's starting place stays fixed as the limit at which move wraps a slot.
  if (!m_maskNodeLinkedList.empty()) m_lastNodePos = m_maskNodeLinkedList.back()->transform()->localPosition();

  using Case = StateFunctionCase;
  m_stateFunction.addCase(static_cast<int>(eStep::None), Case());
  m_stateFunction.addCase(static_cast<int>(eStep::Acceleration),
                          Case([this](const StateArgs&) {
                                 m_a = m_initA;
                                 m_v = 0.0f;
                               },
                               [this] {
                                 m_v += m_a * engine::Time::deltaTime();
                                 // With the default values, 0.1 per second squared up to 1.0, this
                                 // takes about ten seconds.
                                 if (m_v >= m_maxV) {
                                   m_v = m_maxV;
                                   m_stateFunction.setCase(static_cast<int>(eStep::Constant));
                                 }
                                 move(m_v * engine::Time::deltaTime(), false);
                               },
                               nullptr));
  m_stateFunction.addCase(static_cast<int>(eStep::Constant),
                          Case([this](const StateArgs&) { m_constantTimer.initialize(m_constantStepTime, false); },
                               [this] {
                                 if (m_constantTimer.update(engine::Time::deltaTime()))
                                   m_stateFunction.setCase(static_cast<int>(eStep::Deceleration));
                                 move(m_v * engine::Time::deltaTime(), true);
                               },
                               nullptr));
  m_stateFunction.addCase(static_cast<int>(eStep::Deceleration),
                          Case(nullptr,
                               [this] {
                                 // Slows at the rate it sped up, as m_a is still m_initA.
                                 m_v -= m_a * engine::Time::deltaTime();
                                 if (m_v <= m_decelerationThrashHold) {
                                   // The speed reached here is not changed again: Select uses it
                                   // to bring the chosen slot in.
                                   m_stateFunction.setCase(static_cast<int>(eStep::Select));
                                   return;
                                 }
                                 move(m_v * engine::Time::deltaTime(), false);
                               },
                               nullptr));
  m_stateFunction.addCase(static_cast<int>(eStep::Select),
                          Case([this](const StateArgs&) { findSelectNode(); },
                               [this] {
                                 if (!m_selectNode) {
                                   m_stateFunction.setCase(static_cast<int>(eStep::None));
                                   return;
                                 }
                                 float offset = m_v * engine::Time::deltaTime();
                                 float y = m_selectNode->transform()->localPosition().y;
                                 // The last step is cut to the distance left: at y = 30 with an
                                 // offset of 45, the reel moves 30 and the slot stops at 0, not at
                                 // -15.
                                 if (y - offset <= 0.0f) {
                                   m_stateFunction.setCase(static_cast<int>(eStep::None));
                                   if (m_selectCallback) m_selectCallback();
                                   offset = y;
                                 }
                                 move(offset, false);
                               },
                               nullptr));
  m_stateFunction.setCase(static_cast<int>(eStep::None));
}

// The selector takes over selectNodeItem: findSelectNode copies its look into a slot and then
// destroys its object, so the caller must not use it afterwards.
void UISlotSelector::run(UISlotSelectorNodeItem* selectNodeItem, std::function<void()> selectCallback) {
  m_selectNodeItem = selectNodeItem;
  m_selectCallback = std::move(selectCallback);
  m_stateFunction.setCase(static_cast<int>(eStep::Acceleration));
}

// The index follows the configured order, not the slot's present place on the reel.
UISlotSelectorNodeItem* UISlotSelector::getMaskNodeItem(int nodeIndex) const {
  if (nodeIndex < 0 || nodeIndex >= static_cast<int>(m_maskNodeList.size())) return nullptr;
  return m_maskNodeList[static_cast<std::size_t>(nodeIndex)]->nodeItem();
}

// A step must be shorter than a slot, so that only the bottom slot, visited last, can reach the
// limit and the early return leaves no slot unmoved.
void UISlotSelector::move(float offsetY, bool isChangeLast) {
  for (auto it = m_maskNodeLinkedList.begin(); it != m_maskNodeLinkedList.end(); ++it) {
    UISlotSelectorNode* node = *it;
    engine::Vector3 position = node->transform()->localPosition();
    if (position.y - offsetY <= m_lastNodePos.y) {
      // The front slot has already moved in this call, so the gap stays one slot. With a limit of
      // -200, height 100 and step 10, a bottom slot at -195 wraps: the front has gone from 205 to
      // 195, and the new place is 295.
      engine::Vector3 head = m_maskNodeLinkedList.front()->transform()->localPosition();
      node->transform()->setLocalPosition({head.x, head.y + m_nodeSize.y, head.z});
      if (isChangeLast) node->setItem(m_nodeItemBuffer.pop());
      // Erasing invalidates the iterator, so the loop must not go on after this.
      m_maskNodeLinkedList.erase(it);
      m_maskNodeLinkedList.push_front(node);
      return;
    }
    position.y -= offsetY;
    node->transform()->setLocalPosition(position);
  }
}

void UISlotSelector::findSelectNode() {
  m_selectNode = nullptr;
  UISlotSelectorNode* previous = nullptr;
  for (UISlotSelectorNode* node : m_maskNodeLinkedList) {
    float y = node->transform()->localPosition().y;
    if (y > -m_nodeSize.y && y < m_nodeSize.y) {
      // Takes the slot above the first one near the middle, which is at least one slot height away
      // and still has to scroll down to 0. With slots 100 high at 250, 150 and 50, the test first
      // accepts 50 and the choice is 150.
      m_selectNode = previous ? previous : node;
      break;
    }
    previous = node;
  }
  // Without a chosen item the slot keeps what it shows.
  if (!m_selectNode || !m_selectNodeItem) return;
  m_selectNode->replaceItem(m_selectNodeItem);
  engine::Object::destroy(m_selectNodeItem->gameObject());
  m_selectNodeItem = nullptr;
}

}  // namespace Tamlib
