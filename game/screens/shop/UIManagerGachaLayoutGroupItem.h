#pragma once

#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/UILayoutGroupItemCreateData.h"
#include "game/screens/widgets/UIGameLayoutGroupItem.h"

class UIManagerLayoutGroupItem;

// The data of one cell of the box opening's list: its manager.
class UIManagerGachaLayoutGroupItemCreateData : public Tamlib::UILayoutGroupItemCreateData {
 public:
  int managerId = 0;
};

// One manager's cell of the box opening: the last card revealed into it and how many cards
// of that manager have been revealed ("x<count>", hidden while 0).
class UIManagerGachaLayoutGroupItem : public UIGameLayoutGroupItem {
 public:
  using UIGameLayoutGroupItem::Dispose;

  static constexpr float CardScale = 0.7f;

  // The cell's template at UIManagerGachaLayoutGroup::ItemPath.
  static void buildTemplate(engine::GameObject& root);
  // Set by the template.
  void setCellLayout(engine::Text* count, engine::GameObject* countObject);

  void awake() override;
  void initialize(Tamlib::UILayoutGroupItemCreateData* data) override;

  int managerId() const { return m_managerId; }
  int count() const { return m_count; }
  void setCount(int value);
  UIManagerLayoutGroupItem* managerItem() const { return m_managerItem.get(); }
  engine::RectTransform* rectTransform() const { return m_rectTransform.get(); }
  // The card becomes the cell's (the previous one goes back to its pool): its child, its
  // transform reset, at CardScale.
  void setManagerItem(UIManagerLayoutGroupItem* card);

 protected:
  // With disposing: the card back to its pool, then the item base.
  void Dispose(bool disposing) override;

 private:
  engine::Ref<engine::Text> m_textCount;
  engine::Ref<engine::GameObject> m_objCount;
  engine::Ref<UIManagerLayoutGroupItem> m_managerItem;
  engine::Ref<engine::RectTransform> m_rectTransform;
  int m_managerId = 0;
  int m_count = 0;
};
