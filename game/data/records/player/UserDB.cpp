/*
 * Changes the gem balance through changeGem, the one place that clamps, saves and raises the
 * event.
 */
#include "game/data/records/player/UserDB.h"

#include <algorithm>

#include "game/data/events/RecordEvents.h"
#include "game/data/kinds/SaturatingInt.h"
#include "game/data/records/RecordRepair.h"

void UserDB::changeGem(std::int64_t value) {
  // The old balance must be taken before the assignment. The event comes after save, and is raised
  // even when the amount stays the same.
  int from = m_gem;
  m_gem = saturateToInt(value);
  save();
  RecordEvents::gemChanged(from, m_gem);
}

void UserDB::setGem(int value) { changeGem(value); }

void UserDB::increaseGem(int value) {
  changeGem(value < 0 ? m_gem : std::int64_t{m_gem} + value);
}

void UserDB::decreaseGem(int value) {
  // With 10 gems, taking 25 gives -15, which becomes 0.
  std::int64_t rest = std::int64_t{m_gem} - std::max(value, 0);
  changeGem(std::max<std::int64_t>(rest, 0));
}

void UserDB::checkAndModifyData() { RecordRepair("User").atLeastZero("gem", m_gem); }

bool UserDB::canDecreaseGem(int value) const { return std::int64_t{m_gem} - value >= 0; }
