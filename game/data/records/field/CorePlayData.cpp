/*
 * Changes a field's gold and heart balances and raises an event with the old and new value. The
 * public methods work out and limit the result; changeGold and changeHeart store it and notify.
 * Repair works on the members directly and does not pass through them.
 */
#include "game/data/records/field/CorePlayData.h"

#include "game/data/events/RecordEvents.h"
#include "game/data/records/RecordRepair.h"

namespace {
BigInteger atLeastZero(const BigInteger& value) { return value < 0 ? BigInteger(0) : value; }
}  // namespace

void CorePlayData::repairStoredValues(const RecordRepair& repair) {
  repair.atLeastZero("gold", m_gold);
  repair.atLeastZero("heart", m_heart);
  repair.knownRow("curPrestigeId", eTable::Prestige, curPrestigeId);
}

void CorePlayData::changeGold(BigInteger value) {
  // Copied before the overwrite because the event needs both balances.
  BigInteger from = m_gold;
  m_gold = std::move(value);
  RecordEvents::goldChanged(from, m_gold);
}

void CorePlayData::changeHeart(BigInteger value) {
  BigInteger from = m_heart;
  m_heart = std::move(value);
  RecordEvents::heartChanged(from, m_heart);
}

void CorePlayData::setGold(const BigInteger& value) { changeGold(atLeastZero(value)); }

void CorePlayData::increaseGold(const BigInteger& value) {
  BigInteger sum = m_gold + atLeastZero(value);
  changeGold(std::move(sum));
}

void CorePlayData::decreaseGold(const BigInteger& value) {
  BigInteger rest = m_gold - atLeastZero(value);
  // With 30 gold, a decrease of 50 gives -20 and stores 0, so a caller that needs the full price
  // paid asks canDecreaseGold first.
  changeGold(atLeastZero(rest));
}

bool CorePlayData::canDecreaseGold(const BigInteger& value) const {
  BigInteger rest = m_gold - value;
  return rest >= 0;
}

void CorePlayData::setHeart(const BigInteger& value) { changeHeart(value); }

void CorePlayData::increaseHeart(const BigInteger& value) {
  BigInteger sum = m_heart + value;
  changeHeart(std::move(sum));
}

void CorePlayData::decreaseHeart(const BigInteger& value) {
  // The value keeps its sign: 10 hearts less -3 gives 13. Only the result is held at 0.
  BigInteger rest = m_heart - value;
  changeHeart(atLeastZero(rest));
}

bool CorePlayData::canDecreaseHeart(const BigInteger& value) const {
  BigInteger rest = m_heart - value;
  return rest >= 0;
}
