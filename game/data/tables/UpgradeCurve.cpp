/*
 * Sorts the rows of an upgrade table into one segment list per curve when it is constructed, then
 * answers level look-ups from those lists. The three constructors share `build` and differ in the
 * row type and the accessor that gives the content id. Both `value` overloads go through `find`,
 * which picks a segment, and `evaluate`, which computes its value. `lastLevel` reads a second map
 * that `build` fills once the segments are complete.
 */
#include "game/data/tables/UpgradeCurve.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/Log.h"
#include "game/data/tables/DeliveryUpgradeTable.h"
#include "game/data/tables/FishingSpotUpgradeTable.h"
#include "game/data/tables/StallUpgradeTable.h"

namespace {
// Both the multiplier and the divisor of the fixed-point step, so the two uses must stay equal; a
// float holds 1,000,000 exactly.
constexpr float kFixedScale = 1000000.0f;
}

UpgradeCurve::UpgradeCurve(const StallUpgradeTable& table) { build<StallUpgradeRow>(table, &StallUpgradeRow::stallId); }

UpgradeCurve::UpgradeCurve(const DeliveryUpgradeTable& table) {
  build<DeliveryUpgradeRow>(table, &DeliveryUpgradeRow::deliveryId);
}

UpgradeCurve::UpgradeCurve(const FishingSpotUpgradeTable& table) {
  build<FishingSpotUpgradeRow>(table, &FishingSpotUpgradeRow::fishingSpotId);
}

template <class Row, class Table>
void UpgradeCurve::build(const Table& table, int (Row::*contentId)() const) {
  m_tableName = table.name();
  table.template forEach<Row>([&](int id, const Row* row) {
    if (!row) return;
    // Rows are appended in the order of `forEach`, and `find` relies on that order when segments
    // overlap. The segment keeps a pointer to the row's volume, not a copy.
    m_segments[key((row->*contentId)(), row->category())].push_back(
        {id, row->minLevel(), row->maxLevel(), row->riseRate(), &row->upgradeVolume()});
  });
  for (const auto& [curveKey, segments] : m_segments) {
    int last = 0;
    for (const Segment& segment : segments) {
      // An open end counts as the largest int: segments ending at 10 and 50 give 50, while a
      // single one with `maxLevel` 0 lifts the result to 2147483647.
      last = std::max(last, segment.maxLevel == 0 ? std::numeric_limits<int>::max() : segment.maxLevel);
    }
    m_lastLevels[curveKey] = last;
  }
}

int UpgradeCurve::lastLevel(int contentId) const {
  int last = std::numeric_limits<int>::max();
  for (eUpgradeValue category : {eUpgradeValue::Cost, eUpgradeValue::Volume}) {
    const auto found = m_lastLevels.find(key(contentId, category));
    if (found != m_lastLevels.end()) last = std::min(last, found->second);
  }
  return last;
}

std::uint64_t UpgradeCurve::key(int contentId, eUpgradeValue category) {
  // The id fills the high half and the category the low half. Narrowing the category to 32
  // unsigned bits keeps a negative value from spilling into the id.
  return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(contentId)) << 32) |
         static_cast<std::uint32_t>(category);
}

const UpgradeCurve::Segment* UpgradeCurve::find(int contentId, eUpgradeValue category, int level) const {
  auto found = m_segments.find(key(contentId, category));
  if (found == m_segments.end()) return nullptr;
  const Segment* choice = nullptr;
  for (const Segment& segment : found->second) {
    if (segment.minLevel > level) continue;
    if (segment.maxLevel == 0) return &segment;
    // The walk goes on after a match, so a later bounded segment wins: with 1 to 10 and then 5 to
    // 20, level 7 takes the second.
    if (level <= segment.maxLevel) choice = &segment;
  }
  return choice;
}

std::optional<BigInteger> UpgradeCurve::value(int contentId, eUpgradeValue category, int level) const {
  BigInteger out;
  if (!value(contentId, category, level, out)) return std::nullopt;
  return out;
}

bool UpgradeCurve::value(int contentId, eUpgradeValue category, int level, BigInteger& out) const {
  const Segment* segment = find(contentId, category, level);
  if (!segment) return false;
  evaluate(*segment, level, out);
  return true;
}

void UpgradeCurve::evaluate(const Segment& segment, int level, BigInteger& out) const {
  // Subtracted in 64 bits so that extreme levels cannot overflow an int. `find` has already made
  // sure that the level is not below `minLevel`.
  const auto steps = static_cast<float>(static_cast<std::int64_t>(level) - segment.minLevel);
  const float factor = std::pow(1.0f + segment.riseRate, steps);
  float scaled = factor * kFixedScale;
  if (!std::isfinite(scaled)) {
    if (!segment.reportedSaturation) {
      segment.reportedSaturation = true;
      engine::Log::error(m_tableName + " row " + std::to_string(segment.rowId) + ": the curve factor at level " +
                         std::to_string(level) + " is out of range; it saturates");
    }
    // `mpz_set_d` cannot take an infinity or NaN, so both are replaced first: NaN by 0, an
    // infinity by the largest float of the same sign.
    scaled = std::isnan(scaled) ? 0.0f : std::copysign(std::numeric_limits<float>::max(), scaled);
  }
  // In place, so that a caller's reused value keeps its storage.
  mpz_set_d(out.get_mpz_t(), std::trunc(static_cast<double>(scaled)));
  // Multiplying before dividing keeps the fraction of the factor: 2.25 becomes 2250000, times a
  // volume of 3 is 6750000, and the division cuts that to 6. Dividing first would give 2 x 3 = 6
  // here but 2 x 100 = 200 instead of 225 for a volume of 100.
  mpz_mul(out.get_mpz_t(), out.get_mpz_t(), segment.upgradeVolume->get_mpz_t());
  mpz_tdiv_q_ui(out.get_mpz_t(), out.get_mpz_t(), static_cast<unsigned long>(kFixedScale));
}
