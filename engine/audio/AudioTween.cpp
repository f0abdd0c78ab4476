/*
 * Moves the volumes of audio sources toward target values from a per-frame hook. fade() records an
 * entry in one shared list and, on first need, registers stepFades(), which advances the entries
 * and runs their completions. Ended entries are first marked done, by stepFades() or kill(), and
 * leave the list when a step finishes, so a completion may call kill() in the middle of a step.
 */
#include "engine/audio/AudioTween.h"

#include <algorithm>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/objects/Ref.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"

namespace engine {

namespace {

struct Fade {
  AudioTween::Id id = 0;
  Ref<AudioSource> source;
  // Compared for identity in kill() and never dereferenced, so it may outlive the source.
  const AudioSource* target = nullptr;
  float startVolume = 0.0f;
  float endVolume = 0.0f;
  float duration = 0.0f;
  float elapsed = 0.0f;
  bool unscaled = false;
  bool done = false;
  std::function<void()> onComplete;
};

struct Fades {
  std::vector<Fade> active;
  AudioTween::Id nextId = 1;
  bool hooked = false;
};

Fades& fades() {
  static Fades instance;
  return instance;
}

void stepFades() {
  Fades& all = fades();
  // Completions may start or kill fades: step a snapshot of the ids present now.
  std::vector<AudioTween::Id> ids;
  for (const Fade& fade : all.active) ids.push_back(fade.id);
  for (AudioTween::Id id : ids) {
    // The id is looked up again each time, because an earlier completion in this loop may have
    // grown the vector and moved its entries.
    auto it = std::find_if(all.active.begin(), all.active.end(), [id](const Fade& f) { return f.id == id; });
    if (it == all.active.end() || it->done) continue;
    AudioSource* source = it->source.get();
    if (!source) {
      it->done = true;
      continue;
    }
    it->elapsed += it->unscaled ? Time::unscaledDeltaTime() : Time::deltaTime();
    // A fade from 1 to 0 over 2 seconds has t = 0.25 after half a second and sets 0.75. A late
    // frame still ends at t = 1.
    float t = it->elapsed >= it->duration ? 1.0f : it->elapsed / it->duration;
    source->setVolume(it->startVolume + (it->endVolume - it->startVolume) * t);
    if (t < 1.0f) continue;
    it->done = true;
    // Moved to a local first: the callback may call fade(), whose push_back can reallocate the
    // list and leave `it` dangling.
    std::function<void()> onComplete = std::move(it->onComplete);
    if (onComplete) onComplete();
  }
  std::erase_if(all.active, [](const Fade& fade) { return fade.done; });
}

}  // namespace

AudioTween::Id AudioTween::fade(AudioSource* source, float endVolume, float duration, bool unscaledTime,
                                std::function<void()> onComplete) {
  // Id 0 stands for "no fade"; real ids start at 1.
  if (!source) return 0;
  Fades& all = fades();
  Id id = all.nextId++;
  if (duration <= 0.0f) {
    source->setVolume(endVolume);
    if (onComplete) onComplete();
    return id;
  }
  if (!all.hooked) {
    Runtime::addHook(FramePhase::Update, stepFades);
    all.hooked = true;
  }
  Fade fade;
  fade.id = id;
  fade.source = source;
  fade.target = source;
  fade.startVolume = source->volume();
  fade.endVolume = endVolume;
  fade.duration = duration;
  fade.unscaled = unscaledTime;
  fade.onComplete = std::move(onComplete);
  all.active.push_back(std::move(fade));
  return id;
}

int AudioTween::kill(const AudioSource* source) {
  int killed = 0;
  for (Fade& fade : fades().active)
    if (!fade.done && fade.target == source) {
      fade.done = true;
      fade.onComplete = nullptr;
      ++killed;
    }
  return killed;
}

int AudioTween::activeCount() {
  int count = 0;
  for (const Fade& fade : fades().active) count += fade.done ? 0 : 1;
  return count;
}

}  // namespace engine
