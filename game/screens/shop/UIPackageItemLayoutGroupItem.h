#pragma once

#include "engine/objects/Ref.h"
#include "engine/ui/Text.h"
#include "game/screens/shop/UIPackageItem.h"
#include "game/screens/widgets/UIGameLayoutGroupItem.h"

// One reward of a package list: its picture, its count and, where the template has one, its
// name. Gold and hearts count in unit form, gems as a plain number, boxes, managers and no-ads
// as "x<count>"; a box and a manager show their row's icon and name, a manager also its grade.
class UIPackageItemLayoutGroupItem : public UIGameLayoutGroupItem {
 public:
  // Set by the template; the name label may be absent.
  void setItemLayout(UIPackageItem* packageItem, engine::Text* name, engine::Text* count);

  int rewardId() const { return m_rewardId; }
  UIPackageItem* packageItem() const { return m_packageItem.get(); }

  void initialize(Tamlib::UILayoutGroupItemCreateData* data) override;
  void refresh() override;
  // The manager template's button: a manager reward opens the manager info window without its
  // level-up; every tap plays the main button sound.
  void openInfoWindow();

 private:
  engine::Ref<UIPackageItem> m_packageItem;
  engine::Ref<engine::Text> m_textName;
  engine::Ref<engine::Text> m_textCount;
  int m_rewardId = 0;
};
