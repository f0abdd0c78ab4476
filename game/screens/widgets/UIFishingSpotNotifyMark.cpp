/*
 * Tests the four ship upgrades of one spot and stops at the first that qualifies.
 */
#include "game/screens/widgets/UIFishingSpotNotifyMark.h"

void UIFishingSpotNotifyMark::applyFishingSpot() {
  if (m_spotId <= 0) return;
  setShown(anyUpgradable(eFieldContent::FishingSpot, m_spotId,
                         {eUpgrade::ShipHire, eUpgrade::ShipMove, eUpgrade::ShipProcess, eUpgrade::ShipTransport}));
}
