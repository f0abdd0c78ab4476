/*
 * Models a sound mixer without producing sound: a single Mixer holds volumes, group descriptions,
 * current voices and a bounded event log. Play requests go through start, which logs the request
 * and adds a voice if the group has a length or loops. Voices end by comparison with real time,
 * not by a callback, so queries filter the list and start prunes it. Play-list fades are driven by
 * a tween that writes back into the Mixer.
 */
#include "engine/audio/AudioMiddleware.h"

#include <algorithm>
#include <map>

#include "engine/base/Log.h"
#include "engine/motion/Tween.h"
#include "engine/objects/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"

namespace engine {
namespace {

struct Group {
  float length = 0.0f;
  bool loop = false;
};

struct Voice {
  std::string group;
  Ref<GameObject> object;
  bool is3D = false;
  double endTime = 0.0;  // real time; ignored for a looped group
  bool loop = false;
};

struct Mixer {
  float masterVolume = 1.0f;
  float playListMasterVolume = 1.0f;
  float playListVolume = 1.0f;
  std::string playList;
  Tween playListFade;
  std::map<std::string, Group, std::less<>> groups;
  std::vector<Voice> voices;
  std::vector<SoundEvent> events;
};

// The first access also registers the reset hook, once, so a Mixer that was never used needs no
// reset. The comma expression only gives the static a value to hold.
Mixer& mixer() {
  static Mixer instance;
  static const bool hooked = (Runtime::addResetHook(&AudioMiddleware::reset), true);
  (void)hooked;
  return instance;
}

double now() { return Time::realtimeSinceStartupAsDouble(); }

// A 3D voice whose object is destroyed counts as ended even when it loops.
bool playing(const Voice& voice, double at) {
  if (voice.is3D && !voice.object) return false;
  return voice.loop || at < voice.endTime;
}

// Drops the sounds that have ended, so the list stays as long as what plays.
void prune() {
  double at = now();
  std::erase_if(mixer().voices, [at](const Voice& voice) { return !playing(voice, at); });
}

// At capacity the oldest event is dropped to make room. The returned reference is for filling in
// at once, since the next record may move the events.
SoundEvent& record(SoundEvent::Kind kind, std::string_view name) {
  std::vector<SoundEvent>& events = mixer().events;
  if (events.size() >= AudioMiddleware::EventCapacity) events.erase(events.begin());
  SoundEvent& event = events.emplace_back();
  event.kind = kind;
  event.name = name;
  event.time = now();
  return event;
}

void start(std::string_view group, GameObject* at, float volume) {
  Mixer& m = mixer();
  prune();
  SoundEvent& event = record(SoundEvent::Kind::Play, group);
  event.volume = std::clamp(volume, 0.0f, 1.0f);
  if (at) {
    event.object = at;
    event.position = at->transform()->position();
  }
  auto it = m.groups.find(group);
  Group described = it == m.groups.end() ? Group{} : it->second;
  // An undescribed group falls back to length 0 without looping, so it stops here with only its
  // event logged. A looping group passes even at length 0.
  if (!described.loop && described.length <= 0.0f) return;
  // The end time and loop flag are fixed now: a 2.5 s sound started at 10.0 ends at 12.5, even if
  // its group is described anew meanwhile.
  m.voices.push_back(Voice{std::string(group), at, at != nullptr, now() + described.length, described.loop});
}

}  // namespace

float AudioMiddleware::masterVolume() { return mixer().masterVolume; }
void AudioMiddleware::setMasterVolume(float volume) { mixer().masterVolume = std::clamp(volume, 0.0f, 1.0f); }
float AudioMiddleware::playListMasterVolume() { return mixer().playListMasterVolume; }
void AudioMiddleware::setPlayListMasterVolume(float volume) {
  mixer().playListMasterVolume = std::clamp(volume, 0.0f, 1.0f);
}

void AudioMiddleware::describeGroup(std::string_view group, float length, bool loop) {
  Mixer& m = mixer();
  auto it = m.groups.find(group);
  if (it == m.groups.end()) it = m.groups.emplace(std::string(group), Group{}).first;
  it->second = Group{std::max(length, 0.0f), loop};
}

void AudioMiddleware::playSound(std::string_view group, float volume) { start(group, nullptr, volume); }

void AudioMiddleware::playSound3D(std::string_view group, GameObject* at, float volume) {
  if (!at) {
    Log::warning("A 3D sound was asked for without an object; nothing plays.");
    return;
  }
  start(group, at, volume);
}

void AudioMiddleware::stopSoundOnObject(std::string_view group, const GameObject* on) {
  SoundEvent& event = record(SoundEvent::Kind::Stop, group);
  event.object = const_cast<GameObject*>(on);
  // 2D voices hold no object, so the is3D test keeps a null `on` from matching them.
  std::erase_if(mixer().voices,
                [&](const Voice& voice) { return voice.is3D && voice.group == group && voice.object == on; });
}

void AudioMiddleware::stopAllOfSound(std::string_view group) {
  record(SoundEvent::Kind::StopAll, group);
  std::erase_if(mixer().voices, [&](const Voice& voice) { return voice.group == group; });
}

bool AudioMiddleware::isPlaying(std::string_view group) { return playingCount(group) > 0; }

// Ended voices can linger until the next start prunes them, so each one is checked against the
// clock here.
int AudioMiddleware::playingCount(std::string_view group) {
  double at = now();
  const std::vector<Voice>& voices = mixer().voices;
  return static_cast<int>(std::count_if(voices.begin(), voices.end(), [&](const Voice& voice) {
    return voice.group == group && playing(voice, at);
  }));
}

void AudioMiddleware::startPlayList(std::string_view name) {
  mixer().playList = name;
  record(SoundEvent::Kind::PlayListStart, name);
}

const std::string& AudioMiddleware::currentPlayList() { return mixer().playList; }

void AudioMiddleware::fadePlayListVolume(float volume, float seconds) {
  Mixer& m = mixer();
  volume = std::clamp(volume, 0.0f, 1.0f);
  SoundEvent& event = record(SoundEvent::Kind::PlayListFade, m.playList);
  event.volume = volume;
  event.duration = std::max(seconds, 0.0f);
  // Killed before either branch, or the old fade would go on overwriting the volume set below. The
  // new fade starts from wherever the old one had got to, say 0.5 when halfway from 1 to 0.
  m.playListFade.kill();
  if (seconds <= 0.0f) {
    m.playListVolume = volume;
    return;
  }
  m.playListFade = Tween::value(m.playListVolume, volume, seconds, [](float value) { mixer().playListVolume = value; })
                       .setEase(Ease::Linear)
                       .setUnscaledTime();
}

float AudioMiddleware::playListVolume() { return mixer().playListVolume; }

const std::vector<SoundEvent>& AudioMiddleware::events() { return mixer().events; }

void AudioMiddleware::clearEvents() { mixer().events.clear(); }

// The fade is killed first so that it can't move the volume again after it returns to 1. Groups
// are left alone because the app describes them separately.
void AudioMiddleware::reset() {
  Mixer& m = mixer();
  m.playListFade.kill();
  m.masterVolume = 1.0f;
  m.playListMasterVolume = 1.0f;
  m.playListVolume = 1.0f;
  m.playList.clear();
  m.voices.clear();
  m.events.clear();
}

}  // namespace engine
