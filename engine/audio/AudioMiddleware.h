#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Vector3.h"
#include "engine/objects/Ref.h"

namespace engine {

class GameObject;

// One request the middleware took, as tests read it.
struct SoundEvent {
  enum class Kind { Play, Stop, StopAll, PlayListStart, PlayListFade };
  Kind kind = Kind::Play;
  std::string name;           // the sound group, or the play list
  float volume = 1.0f;        // Play: the volume asked for; PlayListFade: the target
  float duration = 0.0f;      // PlayListFade: seconds
  Ref<GameObject> object;     // a 3D play, or a stop on one object; reads null once destroyed
  Vector3 position;           // a 3D play: the object's world position then
  double time = 0.0;          // real seconds since start (Time::realtimeSinceStartup)
};

// The game's audio middleware: named sound groups (2D, or 3D at a game object) and music
// play lists mixed under two master volumes. Headless, so it keeps state only: a log of
// the requests and the sounds still playing.
//
// A sound plays for its group's length in real time, or until stopped when the group
// loops; a group not described plays as a one-shot of length 0 (logged, never playing
// afterwards). A 3D sound also ends with its object. Volumes are clamped to 0..1. Runtime
// reset brings the mix back to the start: full master volumes, no play list at volume 1,
// nothing playing, an empty log; the group descriptions stay.
class AudioMiddleware {
 public:
  // Volume of every sound group (effects), 0 to 1.
  static float masterVolume();
  static void setMasterVolume(float volume);
  // Volume of the music play lists, 0 to 1.
  static float playListMasterVolume();
  static void setPlayListMasterVolume(float volume);

  // What a group's sounds do: how long one plays (seconds) and whether it loops. The app's
  // sound catalogue (or a test) describes its groups; describing again replaces.
  static void describeGroup(std::string_view group, float length, bool loop);

  static void playSound(std::string_view group, float volume = 1.0f);
  // A 3D sound at the object (a null object plays nothing and logs a warning).
  static void playSound3D(std::string_view group, GameObject* at, float volume = 1.0f);
  // Stops the group's sounds playing at that object.
  static void stopSoundOnObject(std::string_view group, const GameObject* on);
  // Stops every sound of the group, 2D and 3D.
  static void stopAllOfSound(std::string_view group);
  static bool isPlaying(std::string_view group);
  static int playingCount(std::string_view group);

  // Starts the named play list (the one playing before ends); its volume stays as it is.
  static void startPlayList(std::string_view name);
  // The play list started last; "" before any.
  static const std::string& currentPlayList();
  // Moves the play-list volume in a straight line to `volume` over `seconds` of real time,
  // replacing a fade under way; 0 seconds or less sets it at once.
  static void fadePlayListVolume(float volume, float seconds);
  // The play list's own volume (1 at start), under the play-list master volume.
  static float playListVolume();

  // The requests, oldest first: the last `EventCapacity` of them.
  static constexpr std::size_t EventCapacity = 256;
  static const std::vector<SoundEvent>& events();
  static void clearEvents();

  // The mix back to the start, as Runtime::reset does.
  static void reset();
};

}  // namespace engine
