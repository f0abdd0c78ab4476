#pragma once

#include <array>
#include <cstddef>

#include "engine/base/BigInteger.h"
#include "framework/data/TableRow.h"
#include "game/data/kinds/eFieldContent.h"
#include "game/data/kinds/eUpgrade.h"

// One quick-upgrade candidate: the next step of one upgrade kind of one content.
class QuickUpgradeData {
 public:
  eFieldContent contentType = eFieldContent::None;
  eUpgrade upgradeType = eUpgrade::None;
  // The content's table row (a Stall, Delivery or FishingSpot row); its id is the content id.
  const Tamlib::TableRow* contentRow = nullptr;
  // A counter's current level, or the `level` column of a chain's current row.
  int level = 0;
  // Gold for the next step.
  BigInteger cost;

  // Copies all five fields from `other`; nothing when it is absent.
  void set(const QuickUpgradeData* other) {
    if (!other) return;
    contentType = other->contentType;
    upgradeType = other->upgradeType;
    contentRow = other->contentRow;
    level = other->level;
    cost = other->cost;
  }
};

// The candidates of one quick-upgrade search, at most one per content kind, in the order
// added. Clearing keeps the entries' storage, so a list used again allocates nothing.
class QuickUpgradeList {
 public:
  static constexpr std::size_t kCapacity = 3;

  // Appends a copy of the candidate; false (nothing added) once the list is full.
  bool add(const QuickUpgradeData& candidate) {
    if (m_count == kCapacity) return false;
    m_entries[m_count++].set(&candidate);
    return true;
  }
  void clear() { m_count = 0; }

  std::size_t size() const { return m_count; }
  bool empty() const { return m_count == 0; }
  const QuickUpgradeData& operator[](std::size_t index) const { return m_entries[index]; }
  const QuickUpgradeData* begin() const { return m_entries.data(); }
  const QuickUpgradeData* end() const { return m_entries.data() + m_count; }

 private:
  std::array<QuickUpgradeData, kCapacity> m_entries;
  std::size_t m_count = 0;
};
