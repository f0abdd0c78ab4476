#pragma once

#include <cstdint>
#include <functional>

namespace engine {

class AudioSource;

// Volume fades of audio sources: a source's volume moves in a straight line from its value
// at the start of the fade to the target over the duration, on scaled or real time, and the
// completion runs once when it arrives. A fade of 0 seconds or less applies and completes
// inside the call. Fades step in the frame's update phase; a destroyed source's fades end
// without completing.
class AudioTween {
 public:
  using Id = std::uint64_t;
  static Id fade(AudioSource* source, float endVolume, float duration, bool unscaledTime,
                 std::function<void()> onComplete = {});
  // Ends every fade of the source where it is, without completing it; returns how many.
  static int kill(const AudioSource* source);
  static int activeCount();
};

}  // namespace engine
