#pragma once

#include <cstdint>
#include <functional>

#include "engine/base/DateTime.h"
#include "engine/base/TimeSpan.h"

// The arguments of a timer: when its interval began, the interval, what runs on completion
// (with the number of whole intervals passed) and on every step (with the elapsed seconds),
// whether it repeats, and whether it follows real time instead of scaled game time.
struct ScheduleData {
  engine::DateTime startTime;
  engine::TimeSpan intervalTime;
  std::function<void(std::int32_t)> onComplete;
  std::function<void(double)> onUpdate;
  bool loop = false;
  bool useRealTime = false;
};
