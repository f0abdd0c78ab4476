#pragma once

#include "engine/objects/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/UITabItem.h"
#include "game/data/kinds/eManager.h"

// A tab of the manager catalogue, for one manager kind. Selected, it takes its bar's selected
// colours and raises ShowCatalogManagerGroup with its kind; unselected, the other colours.
// A tap selects it and plays the sub-button sound.
class UIManagerCatalogTabItem : public Tamlib::UITabItem {
 public:
  eManager managerType() const { return m_managerType; }
  // The resource's values.
  void setManagerType(eManager type) { m_managerType = type; }
  void setLayout(engine::Image* bg, engine::Text* name);

  void select() override;
  void unselect() override;
  void onClick() override;

 private:
  void setColors(bool selected);

  eManager m_managerType = eManager::FishingSpot;
  engine::Ref<engine::Image> m_imgBg;
  engine::Ref<engine::Text> m_textName;
};
