#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Delegate.h"
#include "engine/objects/MonoBehaviour.h"
#include "engine/objects/Ref.h"

namespace engine {

// What a timeline track drives through its binding.
enum class TrackOutputType { None, Animator, GameObject, AudioSource };

// A track of a timeline. Its address is the key of its binding; its name is also the stream
// name of its output.
struct TimelineTrack {
  std::string name;
  TrackOutputType outputType = TrackOutputType::None;
};

// One output of a timeline, as the player lists them: the track it comes from (the source
// object that bindings are set for), that track's name and what it drives.
struct PlayableBinding {
  const TimelineTrack* sourceObject = nullptr;
  std::string streamName;
  TrackOutputType outputType = TrackOutputType::None;
};

// Plays one timeline: a length in seconds, tracks with their bindings, and signals that call
// a member of a receiver at given times. Nothing is animated headless: a binding is the state
// that game code and tests read; the time, the signals and the end of playback are real.
//
// Playback:
// - It never starts by itself: play() starts it from its current time (0 unless set).
// - Each frame's update moves the time on by the scaled frame time (Time::deltaTime), not in
//   the frame in which play() or setTime() was called, so a started or set time holds for the
//   rest of that frame whatever the order of updates.
// - Reaching the length ends playback: the time stops at the length, the signals up to it
//   fire, then the player stops as stop() does. There is no looping or holding.
// - stop(), disabling the player or deactivating its object: not playing, the time back to
//   0, and `stopped` raised once (only when it was playing). play() on a player that is
//   disabled or inactive marks it playing, and it moves on once it is active and enabled.
//
// Signals:
// - Each signal fires at most once per pass, when playback moves the time to or past it;
//   signals at one time fire in the order they were added. On play() and setTime() the
//   signals at or after the new time wait for playback; setTime() fires none, neither the
//   ones it skips nor the one it lands on (that one fires at the next step). Setting the time
//   back makes the signals after it wait again.
// - A signal may stop, restart or set the time of its player: the signals still due in that
//   step are then not fired by it (the new position decides what waits).
// - A signal whose receiver has been destroyed is skipped with a warning.
class TimelinePlayer : public MonoBehaviour {
 public:
  // Seconds; a negative length is taken as 0.
  double duration() const { return m_duration; }
  void setDuration(double seconds);

  // The playback position in seconds, clamped to 0..duration.
  double time() const { return m_time; }
  void setTime(double seconds);

  // Starts playback from the current time; does nothing while playing.
  void play();
  // Ends playback and puts the time back to 0; does nothing while stopped.
  void stop();
  bool isPlaying() const { return m_playing; }
  // Raised with the player whenever playback ends: at its end, by stop() or by disabling.
  Multicast<void(TimelinePlayer*)>& stopped() { return m_stopped; }

  // Adds a track; the returned track lives as long as the player.
  const TimelineTrack* addTrack(std::string name, TrackOutputType outputType);
  // The tracks' outputs, in the order the tracks were added.
  const std::vector<PlayableBinding>& outputs() const { return m_outputs; }
  // Binds an object to one of this player's tracks (replacing any binding it had). A source
  // that is not one of this player's tracks is refused with an error.
  void setGenericBinding(const TimelineTrack* source, Ref<Object> target);
  void clearGenericBinding(const TimelineTrack* source);
  // The object bound to the track; none when unbound or the bound object is gone.
  Object* getGenericBinding(const TimelineTrack* source) const;

  // Adds a signal at `time` seconds that calls receiver->member(). `name` names the signal
  // in the log.
  template <class C, class M>
    requires std::derived_from<C, M> && std::derived_from<C, Object>
  void addSignal(double time, std::string name, C* receiver, void (M::*member)()) {
    addSignalCall(time, std::move(name), Ref<Object>(receiver), [receiver, member] { (receiver->*member)(); });
  }

  void update() override;
  void onDisable() override;

 private:
  struct Signal {
    double time;
    std::string name;
    Ref<Object> receiver;
    std::function<void()> call;
  };
  struct Binding {
    const TimelineTrack* source;
    Ref<Object> target;
  };

  void addSignalCall(double time, std::string name, Ref<Object> receiver, std::function<void()> call);
  bool ownsTrack(const TimelineTrack* track) const;
  // Makes the signals at or after the current time the waiting ones.
  void rewindSignals();
  // Starts a new playback position: any signal loop running for the old one stops.
  void moved();

  double m_duration = 0.0;
  double m_time = 0.0;
  bool m_playing = false;
  // The frame whose step is done (or skipped because play or setTime came in it).
  std::int64_t m_steppedFrame = -1;
  // Changes with every play, stop and set time.
  std::uint64_t m_position = 0;
  std::vector<std::unique_ptr<TimelineTrack>> m_tracks;
  std::vector<PlayableBinding> m_outputs;
  std::vector<Binding> m_bindings;
  std::vector<Signal> m_signals;  // by time, then in the order added
  std::size_t m_nextSignal = 0;   // the first signal that waits
  Multicast<void(TimelinePlayer*)> m_stopped;
};

}  // namespace engine
