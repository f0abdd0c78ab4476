#pragma once

#include "game/data/services/PauseRecords.h"

// The game's save records in the pause handling: the offline-reward record's stamp on the
// tamper-resistant clock, and GameDatabaseManager's save of every record. Each step acts
// only while GameDatabaseManager's object exists (also while the app quits, when the
// singletons may have forgotten their instances already), so nothing is written before the
// start-up has made it.
class GamePauseRecords final : public PauseRecords {
 public:
  // The one instance the app installs.
  static GamePauseRecords& shared();

  bool exists() const override;
  // A stamp already there stays: the first background of a row of them counts. On return
  // the stamp is cleared when OfflineRewardDB::canReward says no reward is due.
  void setOfflineRewardTime(bool pause) override;
  bool saveAll() override;
};
