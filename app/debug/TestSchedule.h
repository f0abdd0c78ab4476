#pragma once

#include <memory>

#include "engine/objects/MonoBehaviour.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Text.h"
#include "game/data/timers/Schedule.h"

// A looping real-time timer of 10 s that began 25 s ago, so it has two intervals behind it
// when it starts; its labels show its start, elapsed and remaining time and the count of
// completed intervals.
class TestSchedule : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::Text> m_textStartTime;
  engine::Ref<engine::Text> m_textElapsedTime;
  engine::Ref<engine::Text> m_textRemainingTime;
  engine::Ref<engine::Text> m_textCompltedCount;

  int completedCount = 0;
  std::shared_ptr<Schedule> schedule;

  void start() override;
  void update() override;
};
