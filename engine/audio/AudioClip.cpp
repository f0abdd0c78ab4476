/*
 * Holds the registered clips and a count of lookups in one catalogue, with each access made under
 * its mutex. Registering a path again replaces its clip, while holders of the earlier one keep it
 * alive through their shared_ptr.
 */
#include "engine/audio/AudioClip.h"

#include <map>
#include <mutex>

namespace engine {

namespace {
struct Catalogue {
  std::mutex lock;
  std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> clips;
  int loads = 0;
};
Catalogue& catalogue() {
  static Catalogue instance;
  return instance;
}
}  // namespace

void AudioClips::registerClip(std::string resourcePath, std::shared_ptr<AudioClip> clip) {
  Catalogue& c = catalogue();
  std::lock_guard guard(c.lock);
  c.clips[std::move(resourcePath)] = std::move(clip);
}

void AudioClips::clear() {
  Catalogue& c = catalogue();
  std::lock_guard guard(c.lock);
  c.clips.clear();
  c.loads = 0;
}

std::shared_ptr<AudioClip> AudioClips::find(std::string_view resourcePath) {
  Catalogue& c = catalogue();
  std::lock_guard guard(c.lock);
  // Counted before the search, so a miss adds to the total too.
  ++c.loads;
  auto it = c.clips.find(resourcePath);
  return it == c.clips.end() ? nullptr : it->second;
}

int AudioClips::loadCount() {
  Catalogue& c = catalogue();
  std::lock_guard guard(c.lock);
  return c.loads;
}

}  // namespace engine
