#pragma once

#include "engine/base/BigInteger.h"
#include "game/data/records/DatabaseData.h"

class RecordRepair;

// The play state of one harbour field: its prestige tier, the contents bought last, and the
// gold and heart balances. Balance changes raise their events and wait for the next full
// save.
class CorePlayData : public DatabaseData {
 public:
  int curPrestigeId = 0;
  int lastStallId = 0;
  int lastDeliveryId = 0;
  int lastFishingSpotId = 0;

  const BigInteger& gold() const { return m_gold; }
  const BigInteger& heart() const { return m_heart; }

  // A negative value counts as 0 in each; gold never goes below 0.
  void setGold(const BigInteger& value);
  void increaseGold(const BigInteger& value);
  void decreaseGold(const BigInteger& value);
  bool canDecreaseGold(const BigInteger& value) const;

  // Taken as given, except that a decrease stops at 0.
  void setHeart(const BigInteger& value);
  void increaseHeart(const BigInteger& value);
  void decreaseHeart(const BigInteger& value);
  bool canDecreaseHeart(const BigInteger& value) const;

  // Stored negative balances become 0; a tier without a Prestige row is logged.
  void repairStoredValues(const RecordRepair& repair);

  template <class Visitor>
  void describe(Visitor& v) {
    DatabaseData::describe(v);
    v("curPrestigeId", curPrestigeId);
    v("lastStallId", lastStallId);
    v("lastDeliveryId", lastDeliveryId);
    v("lastFishingSpotId", lastFishingSpotId);
    v("gold", m_gold);
    v("heart", m_heart);
  }

 private:
  void changeGold(BigInteger value);
  void changeHeart(BigInteger value);

  BigInteger m_gold = 0;
  BigInteger m_heart = 0;
};
