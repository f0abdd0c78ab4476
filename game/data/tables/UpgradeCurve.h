#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/BigInteger.h"
#include "game/data/kinds/eUpgradeValue.h"

class DeliveryUpgradeTable;
class FishingSpotUpgradeTable;
class StallUpgradeTable;

// The curve segments of one upgrade-curve table (StallUpgrade, DeliveryUpgrade or
// FishingSpotUpgrade), grouped by content id and value kind in table order, so that a value
// look-up walks only the segments of its own curve instead of the whole table.
//
// A segment's value at a level is upgradeVolume x (1 + riseRate) ^ (level - minLevel): the
// power in single precision, then the fixed-point percent of the volume (factor x 1,000,000
// cut to an integer, times the volume, divided by 1,000,000). A factor whose fixed-point form
// is not finite saturates at the largest float (logged once per segment), so a runaway
// segment gives a huge value rather than 0 or a wrapped one.
//
// The curve refers to the table's rows: the table must outlive it.
class UpgradeCurve {
 public:
  UpgradeCurve() = default;
  explicit UpgradeCurve(const StallUpgradeTable& table);
  explicit UpgradeCurve(const DeliveryUpgradeTable& table);
  explicit UpgradeCurve(const FishingSpotUpgradeTable& table);

  // The value at `level` of the content's curve of that kind; none when no segment holds it.
  std::optional<BigInteger> value(int contentId, eUpgradeValue category, int level) const;
  // The same into `out`, which keeps its storage between calls; false (out unchanged) when no
  // segment holds the level.
  bool value(int contentId, eUpgradeValue category, int level, BigInteger& out) const;
  // The counter's last level: the highest level that both the content's cost and volume curves
  // hold. A curve whose segments all end stops the counter there, so that no step beyond its
  // designed end is offered. 2147483647 when the curves are open-ended; a missing curve sets
  // no limit.
  int lastLevel(int contentId) const;

 private:
  struct Segment {
    int rowId = 0;
    int minLevel = 0;
    int maxLevel = 0;  // 0: no upper end
    float riseRate = 0.0f;
    const BigInteger* upgradeVolume = nullptr;  // owned by the table's row
    mutable bool reportedSaturation = false;
  };

  template <class Row, class Table>
  void build(const Table& table, int (Row::*contentId)() const);
  // The segment that holds the level: the first open-ended one that has begun, else the last
  // bounded one that holds it, walking in table order.
  const Segment* find(int contentId, eUpgradeValue category, int level) const;
  void evaluate(const Segment& segment, int level, BigInteger& out) const;

  static std::uint64_t key(int contentId, eUpgradeValue category);

  std::string m_tableName;
  std::unordered_map<std::uint64_t, std::vector<Segment>> m_segments;
  std::unordered_map<std::uint64_t, int> m_lastLevels;  // per curve, kept at build time
};
