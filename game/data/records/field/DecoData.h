#pragma once

#include <memory>
#include <optional>

#include "engine/base/DateTime.h"
#include "game/data/records/DatabaseData.h"
#include "game/data/timers/EntrySchedule.h"

// One decoration: its level and one timer, the build while not activated, the heart
// cool-down once activated. Hearts are ready while no heart timer runs.
class DecoData : public DatabaseData {
 public:
  int decoId = 0;
  bool activated = false;
  int levelId = 0;
  std::optional<engine::DateTime> startTime;
  std::optional<float> coolTime;

  const std::shared_ptr<Schedule>& schedule() const { return m_schedule.get(); }
  bool isScheduleDone() const { return !m_schedule.isRunning(); }

  void startBuildSchedule();
  void startBuildSchedule(engine::DateTime start);
  void reduceBuildTime();
  // Starts the heart cool-down (the Deco row's getHeartCoolTime); nothing while one runs.
  void startHeartSchedule();
  void startHeartSchedule(engine::DateTime start);

  void deserializeDone() override;

  template <class Visitor>
  void describe(Visitor& v) {
    DatabaseData::describe(v);
    v("decoId", decoId);
    v("activated", activated);
    v("levelId", levelId);
    v("startTime", startTime);
    v("coolTime", coolTime);
  }

 private:
  EntrySchedule m_schedule;
};
