#pragma once

#include <functional>
#include <list>
#include <memory>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"
#include "engine/objects/MonoBehaviour.h"
#include "framework/core/state/StateFunction.h"
#include "framework/core/state/UpdateTimer.h"
#include "framework/ui/SlotSelector/UISlotSelectorNodeItem.h"
#include "framework/ui/SlotSelector/UISlotSelectorNodeItemBuffer.h"

namespace Tamlib {

// One reel of a slot machine: a column of slots scrolls down, speeds up, runs at full speed
// while the slots that wrap round show new items, slows down and comes to rest with the
// chosen item in the middle slot, then calls back. Speeds are in local units per second.
class UISlotSelector : public engine::MonoBehaviour {
 public:
  enum class eStep { None = 0, Acceleration = 1, Constant = 2, Deceleration = 3, Select = 4 };

  // Builds the reel from the slots of m_maskNodeList and copies of the item template.
  void initialize(std::shared_ptr<const engine::Template> itemTemplate);
  void run(UISlotSelectorNodeItem* selectNodeItem, std::function<void()> selectCallback);
  UISlotSelectorNodeItem* getMaskNodeItem(int nodeIndex) const;

  bool isRunning() const { return step() != eStep::None; }
  eStep step() const { return static_cast<eStep>(m_stateFunction.curType()); }
  UISlotSelectorNode* selectNode() const { return m_selectNode; }
  const std::list<UISlotSelectorNode*>& nodes() const { return m_maskNodeLinkedList; }
  engine::Vector3 lastNodePos() const { return m_lastNodePos; }
  float speed() const { return m_v; }

  void update() override { m_stateFunction.update(); }

  // Set on the component (the editor's values).
  std::vector<UISlotSelectorNode*> m_maskNodeList;
  int m_bufferCount = 5;
  float m_initA = 0.1f;
  float m_maxV = 1.0f;
  float m_constantStepTime = 2.0f;
  float m_decelerationThrashHold = 100.0f;

 private:
  void move(float offsetY, bool isChangeLast);
  void findSelectNode();

  std::list<UISlotSelectorNode*> m_maskNodeLinkedList;
  float m_a = 0.0f;
  float m_v = 0.0f;
  UpdateTimer m_constantTimer;
  engine::Vector2 m_nodeSize;
  engine::Vector3 m_lastNodePos;
  UISlotSelectorNode* m_selectNode = nullptr;
  StateFunction m_stateFunction;
  UISlotSelectorNodeItemBuffer m_nodeItemBuffer;
  UISlotSelectorNodeItem* m_selectNodeItem = nullptr;
  std::function<void()> m_selectCallback;
  std::shared_ptr<const engine::Template> m_itemTemplate;
};

}  // namespace Tamlib
