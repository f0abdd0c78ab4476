/*
 * Counts down to a date by rewriting a text every frame and then calls back. The time left is
 * taken anew from the clock each frame instead of adding up frame times, so slow or skipped frames
 * cause no drift.
 */
#include "framework/ui/Widget/UITimer.h"

#include <cstdio>

#include "engine/base/DateTime.h"
#include "engine/base/Log.h"
#include "framework/core/state/CoroutineHelper.h"

namespace Tamlib {

void UITimer::initialize(const std::optional<std::string>& destDateTime, std::function<void()> timerCallback) {
  Dispose();
  m_timerCallback = std::move(timerCallback);
  if (!destDateTime || destDateTime->empty()) {
    setTimeText(0);
    if (m_timerCallback) m_timerCallback();
    return;
  }
  m_coTimer.reset();
  CoroutineHelper::startCoroutine(this, m_coTimer, coTimer(*destDateTime));
}

void UITimer::setTimeText(int t) {
  if (m_time) m_time->setText(t != 0 ? timeToString(t) : m_emptyTime);
}

std::string UITimer::timeToString(int t) {
  char text[32];
  std::snprintf(text, sizeof text, "%02d:%02d", t / 60, t % 60);
  return text;
}

void UITimer::Dispose(bool disposing) {
  UIPanel::Dispose(disposing);
  if (disposing) CoroutineHelper::stopCoroutine(this, m_coTimer);
}

// The date is taken by value because the routine can outlive the caller's string.
engine::Routine UITimer::coTimer(std::string destDateTime) {
  std::string reason;
  std::optional<engine::DateTime> target = engine::DateTime::parse(destDateTime, &reason);
  if (!target) {
    engine::Log::error("UITimer: the date \"" + destDateTime + "\" cannot be read: " + reason);
    co_return;
  }
  while (true) {
    double remaining = (*target - engine::DateTime::now()).totalSeconds();
    if (remaining <= 0.0) break;
    // The cast drops the fraction: 125.9 seconds left become 125 and show as 02:05.
    setTimeText(static_cast<int>(remaining));
    co_await engine::nextFrame();
  }
  // The handle is reset before the callback, so it no longer stands for this routine when outside
  // code runs.
  m_coTimer.reset();
  setTimeText(0);
  if (m_timerCallback) m_timerCallback();
}

}  // namespace Tamlib
