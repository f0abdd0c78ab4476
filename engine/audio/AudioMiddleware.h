#pragma once

namespace engine {

// The game's audio middleware: named sound groups and play lists mixed under two master
// volumes. Headless, so it keeps state only; the game's settings turn the volumes on and off.
class AudioMiddleware {
 public:
  // Volume of every sound group (effects), 0 to 1.
  static float masterVolume();
  static void setMasterVolume(float volume);
  // Volume of the music play lists, 0 to 1.
  static float playListMasterVolume();
  static void setPlayListMasterVolume(float volume);
  // Back to full volume, for tests.
  static void reset();
};

}  // namespace engine
