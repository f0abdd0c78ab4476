#pragma once

#include "game/data/kinds/eManager.h"
#include "game/screens/widgets/UISelectColorTabItem.h"

// A tab of the manager catalogue, for one manager kind; selecting it also raises
// ShowCatalogManagerGroup with its kind.
class UIManagerCatalogTabItem : public UISelectColorTabItem {
 public:
  eManager managerType() const { return m_managerType; }
  // The resource's value.
  void setManagerType(eManager type) { m_managerType = type; }

  void select() override;

 private:
  eManager m_managerType = eManager::FishingSpot;
};
