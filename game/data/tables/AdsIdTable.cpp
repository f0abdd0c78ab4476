/*
 * Looks up ad rows by linear search over the table, skipping null rows.
 */
#include "game/data/tables/AdsIdTable.h"

using Tamlib::AdsUnitTypes;

const AdsIdRow* AdsIdTable::findRow(AdsUnitTypes::eCom com, Tamlib::eAdsDevice device, AdsUnitTypes::eUnit unit,
                                    int unitIndex) const {
  return findRow<AdsIdRow>([&](const AdsIdRow* row) {
    return row && row->com() == com && row->device() == device && row->unit() == unit && row->unitIndex() == unitIndex;
  });
}

std::optional<std::string> AdsIdTable::getAppId(AdsUnitTypes::eCom com, Tamlib::eAdsDevice device) const {
  // Unit kind and index are ignored here, so the app id comes from whichever matching row stands
  // first. An empty app id in that row is still returned as a value.
  const AdsIdRow* row =
      findRow<AdsIdRow>([&](const AdsIdRow* row) { return row && row->com() == com && row->device() == device; });
  if (!row) return std::nullopt;
  return row->appId();
}
