/*
 * Picks which ad unit of a package takes the next show, going round robin and asking the unloaded
 * units it passes to load.
 */
#include "framework/data/ads/AdsPackage.h"

namespace Tamlib {

bool AdsPackage::show(const UnitLookup& getUnit, const AdsUnit::Callback& callback) {
  const int count = static_cast<int>(m_units.size());
  for (int tries = 0; tries < count; ++tries) {
    int unitUuid = m_units[static_cast<std::size_t>(m_curShowIndex)];
    // Advanced before the unit is tried, so the next show starts one further: with 3 units, index
    // 2 wraps to 0.
    m_curShowIndex = (m_curShowIndex + 1) % count;
    AdsUnit* unit = getUnit ? getUnit(unitUuid) : nullptr;
    if (!unit) continue;
    if (!unit->isLoaded()) {
      unit->request();
      continue;
    }
    if (unit->show(callback)) return true;
  }
  return false;
}

}  // namespace Tamlib
