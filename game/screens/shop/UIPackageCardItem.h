#pragma once

#include "engine/objects/Ref.h"
#include "engine/ui/Image.h"
#include "game/data/kinds/eGrade.h"
#include "game/screens/shop/UIPackageItem.h"

// The picture of a manager reward: the manager's icon and its grade's icon.
class UIPackageCardItem : public UIPackageItem {
 public:
  engine::Image* imgGrade() const { return m_imgGrade.get(); }
  // Set by the template.
  void setImgGrade(engine::Image* grade) { m_imgGrade = grade; }

  // Shows that manager: its row's icon and the settings' icon of its grade.
  void setManager(int managerId);

 private:
  engine::Ref<engine::Image> m_imgGrade;
};
