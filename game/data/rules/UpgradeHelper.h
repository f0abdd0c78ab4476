#pragma once

#include <optional>

#include "engine/base/BigInteger.h"
#include "game/data/rules/QuickUpgradeData.h"
#include "game/data/kinds/eFieldContent.h"
#include "game/data/kinds/eUpgrade.h"
#include "game/data/kinds/eUpgradeValue.h"

// The rules of every level-up of a fishing spot, stall, delivery or decoration.
//
// Counter kinds (StallProduct, TransporterTransport, ShipTransport) keep a plain level in the
// record, up to 2147483647 or the last level of their curves when every segment of them ends
// (so that a counter stops where its curves stop adding value), and take cost and amount from
// an upgrade-curve table. Chain kinds keep a level-table row id and walk its chain: each row
// names the next row and the gold for moving to it; a next id of 0 or less ends the chain.
// Every step is paid in gold from the current field's play data.
//
// Reads the tables through GameTableManager and the records through DBHelper; changes the
// records only through their own operations. Main thread only.
class UpgradeHelper {
 public:
  // The curve value of a counter kind at `level`: defined for (Stall, StallProduct),
  // (Delivery, TransporterTransport) and (FishingSpot, ShipTransport); none for any other
  // pair and when no curve segment holds the level.
  static std::optional<BigInteger> getUpgradeValue(eFieldContent contentType, eUpgrade upgradeType,
                                                   eUpgradeValue valueType, int contentId, int level);

  // Whether the current field's gold covers the next step. The end of a chain and the
  // counter's ceiling are not tested. A missing record entry or an upgrade kind of another
  // content costs 0; a step whose cost cannot be read (no curve segment, no level row, no
  // play data) cannot be paid.
  static bool canUpgrade(eUpgrade upgradeType, eFieldContent contentType, int contentId);

  // One step, paid with the cost canUpgrade tested (gold is not tested here), then the
  // step's events: for fishing spots, stalls and deliveries the quest refresh and milestone
  // analytics after a step, HireAngler for the hire chain (also at its end), then
  // RefreshContentStatus and ShowLevelUpEffect whatever happened; for decorations only
  // ShowLevelUpEffect, and only after a step.
  static void upgrade(eUpgrade upgradeType, eFieldContent contentType, int contentId);

  // Counters at their ceiling (2147483647 or the curves' last level), chains whose current row has no next row. False for a missing
  // record entry or an upgrade kind of another content.
  static bool isMaxLevel(eUpgrade upgradeType, eFieldContent contentType, int contentId);

  // Sends the "Village_{prestige}" analytics event when `level` is a milestone of the kind.
  static void logUpgradeEvent(eFieldContent contentType, eUpgrade upgradeType, int contentId, int level);

  // The step the quick-upgrade button offers: each content kind of the current field (stalls,
  // deliveries, fishing spots) offers its cheapest affordable step, else the last step its
  // search looked at; of those, a step that can be taken with the gold at hand wins over one
  // that cannot, then the lower cost, then the earlier kind. A step that does not exist (a
  // chain at its end) is never offered. None when nothing is offered.
  static std::optional<QuickUpgradeData> getQuickUpgradableData();

  // Each adds at most one candidate of its kind to the list.
  static void searchStallUpgradeData(QuickUpgradeList& list);
  static void searchDeliveryUpgradeData(QuickUpgradeList& list);
  static void searchFishingSpotUpgradeData(QuickUpgradeList& list);
};
