/*
 * Moves a playback time on once per frame and calls the signals it passes, using a list sorted by
 * time and an index to the first signal still waiting. Each jump of the time (play, stop, set
 * time) raises a position counter and then recomputes that index. update() compares the counter
 * after each signal call, which is how it learns that the signal itself moved the player. Tracks
 * are separate from this: they only serve as keys for bindings.
 */
#include "engine/motion/TimelinePlayer.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/runtime/Time.h"

namespace engine {

// Shortening below the current time counts as a jump: with the time at 5, a new length of 3 sets
// the time to 3, and signals at exactly 3 wait again. Any other change leaves the time and the
// waiting signals alone.
void TimelinePlayer::setDuration(double seconds) {
  m_duration = seconds > 0.0 ? seconds : 0.0;
  if (m_time > m_duration) setTime(m_duration);
}

void TimelinePlayer::setTime(double seconds) {
  m_time = std::clamp(seconds, 0.0, m_duration);
  m_steppedFrame = Time::frameCount();
  moved();
  rewindSignals();
}

void TimelinePlayer::play() {
  if (m_playing) return;
  m_playing = true;
  m_steppedFrame = Time::frameCount();
  moved();
  rewindSignals();
}

void TimelinePlayer::stop() {
  if (!m_playing) return;
  m_playing = false;
  // The state is fully reset before the event is raised, so a handler sees time 0 and may call
  // play() again, and a nested stop() returns at once.
  m_time = 0.0;
  moved();
  rewindSignals();
  m_stopped(this);
}

void TimelinePlayer::moved() { ++m_position; }

void TimelinePlayer::rewindSignals() {
  // A signal exactly at the current time still waits: with signals at 1, 2, 2, 3 and the time at
  // 2, the index becomes 1.
  auto first = std::lower_bound(m_signals.begin(), m_signals.end(), m_time,
                                [](const Signal& signal, double time) { return signal.time < time; });
  m_nextSignal = static_cast<std::size_t>(first - m_signals.begin());
}

void TimelinePlayer::update() {
  if (!m_playing || m_steppedFrame == Time::frameCount()) return;
  m_steppedFrame = Time::frameCount();
  // Capped so that signals beyond the length are not reached: 0.9 plus a frame of 0.25 in a
  // timeline of length 1 gives 1, not 1.15.
  m_time = std::min(m_time + static_cast<double>(Time::deltaTime()), m_duration);
  const std::uint64_t position = m_position;
  while (m_nextSignal < m_signals.size() && m_signals[m_nextSignal].time <= m_time) {
    // Taken off the waiting list before the call, so a signal that throws never fires twice.
    const Signal& signal = m_signals[m_nextSignal++];
    // The call holds a plain pointer to the receiver, so the Ref has to be checked before it is
    // made.
    if (!signal.receiver) {
      Log::warning("Timeline signal '" + signal.name + "' of '" + name() + "' has no receiver any more.");
      continue;
    }
    // A copy, since the call may add signals and so move the list.
    const std::function<void()> call = signal.call;
    call();
    // The signal stopped, restarted or moved this player: the new position decides.
    if (m_position != position) return;
  }
  if (m_time >= m_duration) stop();
}

void TimelinePlayer::onDisable() { stop(); }

const TimelineTrack* TimelinePlayer::addTrack(std::string name, TrackOutputType outputType) {
  // Each track is allocated on its own, so its address, the key of its binding, survives growth of
  // the vector.
  m_tracks.push_back(std::make_unique<TimelineTrack>(TimelineTrack{std::move(name), outputType}));
  const TimelineTrack* track = m_tracks.back().get();
  m_outputs.push_back({track, track->name, outputType});
  return track;
}

bool TimelinePlayer::ownsTrack(const TimelineTrack* track) const {
  return track && std::any_of(m_tracks.begin(), m_tracks.end(), [track](const auto& own) { return own.get() == track; });
}

void TimelinePlayer::setGenericBinding(const TimelineTrack* source, Ref<Object> target) {
  if (!ownsTrack(source)) {
    Log::error("Timeline '" + name() + "' has no such track to bind.");
    return;
  }
  for (Binding& binding : m_bindings) {
    if (binding.source == source) {
      binding.target = std::move(target);
      return;
    }
  }
  m_bindings.push_back({source, std::move(target)});
}

void TimelinePlayer::clearGenericBinding(const TimelineTrack* source) {
  std::erase_if(m_bindings, [source](const Binding& binding) { return binding.source == source; });
}

Object* TimelinePlayer::getGenericBinding(const TimelineTrack* source) const {
  for (const Binding& binding : m_bindings) {
    if (binding.source == source) return binding.target.get();
  }
  return nullptr;
}

void TimelinePlayer::addSignalCall(double time, std::string name, Ref<Object> receiver, std::function<void()> call) {
  // The upper bound places a signal after those with the same time, which keeps them in the order
  // they were added.
  auto at = std::upper_bound(m_signals.begin(), m_signals.end(), time,
                             [](double t, const Signal& signal) { return t < signal.time; });
  // Taken before the insertion, which may invalidate the iterator.
  const auto index = static_cast<std::size_t>(at - m_signals.begin());
  m_signals.insert(at, Signal{time, std::move(name), std::move(receiver), std::move(call)});
  // A signal added behind the waiting ones has been passed already.
  if (index < m_nextSignal) ++m_nextSignal;
}

}  // namespace engine
