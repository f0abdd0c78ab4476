#pragma once

#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "framework/core/singletons/MonoSingleton.h"
#include "game/data/timers/Schedule.h"

// Steps every timer once per frame. New timers wait in a queue until the next step, and
// removed ones are dropped at the next step, so callbacks may add and remove timers while
// the list is being stepped. A timer joins the list at the end of a step and is first
// stepped by the step after.
template <class T>
class ScheduleManager : public Tamlib::MonoSingleton<T> {
 public:
  std::shared_ptr<Schedule> Add(engine::DateTime startTime, engine::TimeSpan interval,
                                std::function<void(std::int32_t)> onComplete,
                                std::function<void(double)> onUpdate, bool useRealTime,
                                bool loop) {
    return Add(ScheduleData{startTime, interval, std::move(onComplete), std::move(onUpdate),
                            loop, useRealTime});
  }

  // The timer runs its catch-up while it is made, so it may come back done already.
  std::shared_ptr<Schedule> Add(ScheduleData data) {
    auto schedule = std::make_shared<Schedule>(std::move(data));
    m_addQueue.push_back(schedule);
    return schedule;
  }

  void Remove(const std::shared_ptr<Schedule>& schedule) { m_removeQueue.push_back(schedule); }

  // A timer waiting to join (even one also queued for removal), else none when it is queued
  // for removal, else the listed timer.
  std::shared_ptr<Schedule> Find(const std::shared_ptr<Schedule>& schedule) const {
    if (contains(m_addQueue, schedule)) return schedule;
    if (contains(m_removeQueue, schedule)) return nullptr;
    if (contains(m_schedules, schedule)) return schedule;
    return nullptr;
  }

  bool Contains(const std::shared_ptr<Schedule>& schedule) const {
    return Find(schedule) != nullptr;
  }

  void Dispose() { Dispose(true); }

  // Disposes every listed timer and forgets the queued ones; new timers work afterwards.
  virtual void Dispose(bool disposing) {
    if (!disposing) return;
    for (const std::shared_ptr<Schedule>& schedule : m_schedules) schedule->Dispose();
    m_addQueue.clear();
    m_removeQueue.clear();
    m_schedules.clear();
  }

  // One manager step; the engine runs it every frame.
  void update() override {
    // By index: callbacks only reach the queues, never the list.
    for (std::size_t i = 0; i < m_schedules.size(); ++i) {
      std::shared_ptr<Schedule> schedule = m_schedules[i];
      schedule->update();
      if (schedule->done()) Remove(schedule);
    }
    while (!m_removeQueue.empty()) {
      std::shared_ptr<Schedule> schedule = std::move(m_removeQueue.front());
      m_removeQueue.pop_front();
      schedule->Dispose();
      eraseFirst(m_schedules, schedule);
      // A timer removed before it joined never joins.
      eraseFirst(m_addQueue, schedule);
    }
    while (!m_addQueue.empty()) {
      m_schedules.push_back(std::move(m_addQueue.front()));
      m_addQueue.pop_front();
    }
  }

  std::size_t scheduleCount() const { return m_schedules.size(); }

 protected:
  ScheduleManager() = default;

 private:
  template <class Container>
  static bool contains(const Container& container, const std::shared_ptr<Schedule>& schedule) {
    return std::find(container.begin(), container.end(), schedule) != container.end();
  }

  template <class Container>
  static void eraseFirst(Container& container, const std::shared_ptr<Schedule>& schedule) {
    auto found = std::find(container.begin(), container.end(), schedule);
    if (found != container.end()) container.erase(found);
  }

  std::vector<std::shared_ptr<Schedule>> m_schedules;
  std::deque<std::shared_ptr<Schedule>> m_addQueue;
  std::deque<std::shared_ptr<Schedule>> m_removeQueue;
};
