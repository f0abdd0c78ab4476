#pragma once

#include <optional>

#include "engine/base/BigInteger.h"
#include "engine/base/DateTime.h"
#include "game/data/kinds/eDB.h"
#include "game/data/records/GameDatabase.h"

// When the app last went to the background, so that the gold earned while it was closed
// can be paid when it comes back.
class OfflineRewardDB : public GameDatabase {
 public:
  static constexpr eDB key = eDB::OfflineReward;

  std::optional<engine::DateTime> lastOfflineTime;

  // A stall is activated and the stamp is at least MinOfflineRewardTime seconds old.
  bool canReward() const;
  // The harbour's profit per minute times the rewarded half-minutes of the time away
  // (capped at MaxOfflineRewardTime seconds); 0 without a stamp or a running harbour.
  BigInteger getReward() const;

  template <class Visitor>
  void describe(Visitor& v) {
    v("lastOfflineTime", lastOfflineTime);
    GameDatabase::describe(v);
  }
};
