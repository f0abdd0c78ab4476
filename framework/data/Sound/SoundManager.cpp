/*
 * Plays music and effects through speakers created up front, and keeps their volumes in line with
 * the master, per-kind and per-sound settings. play finds or loads the clip, picks a speaker and
 * hands both to setSpeaker, which starts the sound. Music has a single speaker, so a new title
 * waits for the old one to fade out, whereas an effect needs a free speaker. Volume changes and
 * the on/off switches reach sounds already playing as well as later ones. A play list is driven by
 * a coroutine that watches the music speaker every frame.
 */
#include "framework/data/Sound/SoundManager.h"

#include "engine/assets/Assets.h"
#include "engine/audio/AudioTween.h"
#include "engine/objects/GameObject.h"
#include "framework/core/state/CoroutineHelper.h"

namespace Tamlib {

namespace {

// Fades the source to silence on real time, then stops it (and frees the speaker if asked).
void fadeOutAndStop(Speaker* speaker, float fadeTime, bool release) {
  engine::AudioSource* source = speaker->sound;
  // Ends a fade still running on this source, so that two fades do not drive its volume at once.
  engine::AudioTween::kill(source);
  // The fade ends after this call, possibly when the speaker is already destroyed, so the callback
  // holds a Ref and checks it.
  engine::Ref<Speaker> kept(speaker);
  engine::AudioTween::fade(source, 0.0f, fadeTime, true, [kept, release] {
    Speaker* alive = kept.get();
    if (!alive) return;
    alive->sound->stop();
    if (release) alive->release();
  });
}

}  // namespace

void SoundManager::setHolders(engine::Transform* bgmHolder, engine::Transform* seHolder) {
  m_bgmHolder = bgmHolder;
  m_seHolder = seHolder;
}

void SoundManager::initialize() {
  initializePool(MAX_BGM_POOL_SIZE, SoundType::Bgm);
  initializePool(MAX_SE_POOL_SIZE, SoundType::SE);
}

void SoundManager::initializePool(int size, SoundType type) {
  bool music = type == SoundType::Bgm;
  // The holders are read only here, so setHolders has an effect only when called before
  // initialize. A missing one is replaced by the manager's own transform.
  engine::Transform* holder = music ? m_bgmHolder : m_seHolder;
  if (!holder) holder = transform();
  for (int i = 0; i < size; ++i) {
    auto* object = engine::GameObject::create(music ? "Bgm_Speaker" : "SE_Speaker", holder);
    auto* source = object->addComponent<engine::AudioSource>();
    source->playOnAwake = false;
    source->loop = false;
    pool(type).push_back(object->addComponent<Speaker>());
  }
}

void SoundManager::play(const std::string& filepath, SoundType type, float prevFadeOut, float curFadeIn, bool loop,
                        float defaultVolume, int sameCount) {
  play(true, filepath, type, prevFadeOut, curFadeIn, loop, defaultVolume, sameCount);
}

// Music ignores defaultVolume and sameCount: it starts at 1 and has one speaker. forceStopBgmList
// is false for the play list's own calls, because stopping the list there would stop the very
// coroutine that is making the call.
void SoundManager::play(bool forceStopBgmList, const std::string& filepath, SoundType type, float prevFadeOut,
                        float curFadeIn, bool loop, float defaultVolume, int sameCount) {
  if (filepath.empty()) return;
  auto cached = m_soundPackages.find(filepath);
  // The clip is loaded on the first request for a path and taken from the cache afterwards.
  if (cached == m_soundPackages.end())
    cached = m_soundPackages.emplace(filepath, SoundPackage(engine::Assets::load<engine::AudioClip>(filepath), type)).first;
  const SoundPackage package = cached->second;

  if (type == SoundType::Bgm) {
    if (forceStopBgmList) stopBgmList();
    if (m_bgmPool.empty()) return;
    Speaker* speaker = m_bgmPool.front();
    // An idle speaker takes the title at once. A playing one is first faded out over prevFadeOut,
    // and the new title starts in the fade's callback, which holds copies of all it needs because
    // this call has returned by then.
    if (!speaker->hasClip() || !speaker->sound->isPlaying()) {
      setSpeaker(type, filepath, speaker, package, curFadeIn, loop, 1.0f);
      return;
    }
    engine::AudioTween::kill(speaker->sound);
    engine::Ref<SoundManager> self(this);
    engine::Ref<Speaker> kept(speaker);
    engine::AudioTween::fade(speaker->sound, 0.0f, prevFadeOut, true,
                             [self, kept, type, filepath, package, curFadeIn, loop] {
                               if (self && kept) self->setSpeaker(type, filepath, kept.get(), package, curFadeIn, loop, 1.0f);
                             });
    return;
  }

  std::vector<Speaker*> samePath;
  for (Speaker* speaker : m_sePool) {
    // Speakers are freed lazily: one whose effect has ended keeps its clip until this scan passes
    // it, and can then be used for the new sound.
    if (!speaker->sound->isPlaying()) speaker->release();
    if (!speaker->hasClip()) {
      setSpeaker(type, filepath, speaker, package, curFadeIn, loop, defaultVolume);
      return;
    }
    if (speaker->holds(filepath)) samePath.push_back(speaker);
    // Limits how often one effect sounds at the same time. With sameCount 2, the third speaker
    // found with this path makes the one furthest into its clip fade out, and the list drops back
    // to two. On a tie the later speaker goes. The scan ends at the first free speaker, so only
    // those ahead of it are counted.
    if (static_cast<int>(samePath.size()) > sameCount) {
      auto longest = samePath.begin();
      for (auto it = samePath.begin(); it != samePath.end(); ++it)
        if ((*it)->sound->timeSamples() >= (*longest)->sound->timeSamples()) longest = it;
      fadeOutAndStop(*longest, prevFadeOut, true);
      samePath.erase(longest);
    }
  }
  // Every effect speaker is busy: the sound is not played.
}

void SoundManager::setSpeaker(SoundType type, const std::string& filepath, Speaker* speaker,
                              const SoundPackage& package, float curFadeIn, bool loop, float defaultVolume) {
  engine::AudioSource* source = speaker->sound;
  speaker->filepath = filepath;
  source->setClip(package.Clip());
  source->loop = loop;
  speaker->defaultVolume = defaultVolume;
  if (isActive(type)) {
    engine::AudioTween::fade(source, getCalculateVolume(type, *speaker), curFadeIn, true);
  } else {
    // A sound of a switched-off kind still plays, but at volume 0, so switching the kind on again
    // lets it be heard from where it has got to.
    source->setVolume(0.0f);
    engine::AudioTween::fade(source, 0.0f, curFadeIn, true);
  }
  source->play();
}

float SoundManager::getCalculateVolume(SoundType type, const Speaker& speaker) const {
  // The factors multiply: a sound at 0.5 with master 0.8 and its kind at 0.5 plays at 0.2, and any
  // factor of 0 silences it.
  return speaker.defaultVolume * m_masterVolume * (type == SoundType::Bgm ? m_bgmVolume : m_seVolume);
}

// A kind that is switched off stays silent whatever the volumes become.
void SoundManager::fadeAll(SoundType type, float fadeTime) {
  for (Speaker* speaker : pool(type))
    engine::AudioTween::fade(speaker->sound, isActive(type) ? getCalculateVolume(type, *speaker) : 0.0f, fadeTime,
                             false);
}

void SoundManager::setMasterVolume(float volume, float fadeTime) {
  m_masterVolume = volume;
  // The master volume is a factor for both kinds, so both have to be recalculated.
  fadeAll(SoundType::Bgm, fadeTime);
  fadeAll(SoundType::SE, fadeTime);
}

void SoundManager::setVolume(SoundType type, float volume, float fadeTime) {
  (type == SoundType::Bgm ? m_bgmVolume : m_seVolume) = volume;
  fadeAll(type, fadeTime);
}

bool SoundManager::isPlaying(const std::string& filepath, SoundType type) const {
  for (Speaker* speaker : type == SoundType::Bgm ? m_bgmPool : m_sePool)
    if (speaker->holds(filepath)) return speaker->sound->isPlaying();
  return false;
}

// Music is searched first, so a path held by both kinds resolves to the music speaker. Stopping or
// pausing by path acts on this one speaker, even if several hold the path.
Speaker* SoundManager::firstHolding(const std::string& filepath) {
  for (Speaker* speaker : m_bgmPool)
    if (speaker->holds(filepath)) return speaker;
  for (Speaker* speaker : m_sePool)
    if (speaker->holds(filepath)) return speaker;
  return nullptr;
}

void SoundManager::stop(const std::string& filepath, float curFadeOut) {
  if (Speaker* speaker = firstHolding(filepath)) fadeOutAndStop(speaker, curFadeOut, false);
}

void SoundManager::stop(SoundType type, float curFadeOut) {
  if (type == SoundType::Bgm) {
    for (Speaker* speaker : m_bgmPool) fadeOutAndStop(speaker, curFadeOut, false);
  } else {
    // Effects are cut off at once; curFadeOut applies to music only.
    for (Speaker* speaker : m_sePool) speaker->sound->stop();
  }
}

void SoundManager::pause(const std::string& filepath) {
  if (Speaker* speaker = firstHolding(filepath)) speaker->sound->pause();
}

void SoundManager::pause(SoundType type) {
  for (Speaker* speaker : pool(type)) speaker->sound->pause();
}

void SoundManager::pauseAll() {
  pause(SoundType::Bgm);
  pause(SoundType::SE);
}

void SoundManager::resume(SoundType type) {
  for (Speaker* speaker : pool(type)) speaker->sound->unPause();
}

void SoundManager::resumeAll() {
  resume(SoundType::Bgm);
  resume(SoundType::SE);
}

void SoundManager::setActiveBgm(bool active) {
  // The flag is kept because setSpeaker and fadeAll consult it for later sounds and volume
  // changes; the loop handles the current ones without a fade.
  m_isActiveBgm = active;
  for (Speaker* speaker : m_bgmPool) speaker->sound->setVolume(active ? getCalculateVolume(SoundType::Bgm, *speaker) : 0.0f);
}

void SoundManager::setActiveSE(bool active) {
  m_isActiveSE = active;
  for (Speaker* speaker : m_sePool) speaker->sound->setVolume(active ? getCalculateVolume(SoundType::SE, *speaker) : 0.0f);
}

void SoundManager::setActiveAll(bool active) {
  setActiveBgm(active);
  setActiveSE(active);
}

void SoundManager::stopBgmList() {
  if (m_coCheckBgmList) CoroutineHelper::stopCoroutine(this, m_coCheckBgmList);
}

void SoundManager::playBgmList(const std::vector<std::string>& paths) {
  m_bgmList.clear();
  m_bgmListIndex = 0;
  // With no paths the current title plays on, and the emptied list gives the coroutine nothing to
  // move on to.
  if (paths.empty()) return;
  m_bgmList = paths;
  stopBgmList();
  // The title is started before the coroutine, which ends at once if it finds the speaker without
  // a clip.
  play(false, m_bgmList.front(), SoundType::Bgm, 0.0f, 0.0f, false, 1.0f, 3);
  CoroutineHelper::startCoroutine(this, m_coCheckBgmList, coCheckBgmList());
}

engine::Routine SoundManager::coCheckBgmList() {
  while (!m_bgmPool.empty()) {
    Speaker* speaker = m_bgmPool.front();
    if (!speaker->hasClip()) co_return;
    // The list can be empty while this coroutine runs, after playBgmList was called without paths;
    // the test also keeps the modulo below from dividing by zero.
    if (speaker->sound->timeSamples() >= speaker->sound->clip()->samples && !m_bgmList.empty()) {
      // Wraps round at the end: with three titles, index 2 is followed by (2 + 1) % 3 = 0, so the
      // list repeats until it is stopped.
      m_bgmListIndex = (m_bgmListIndex + 1) % static_cast<int>(m_bgmList.size());
      play(false, m_bgmList[static_cast<std::size_t>(m_bgmListIndex)], SoundType::Bgm, 0.0f, 0.0f, false, 1.0f, 3);
    }
    co_await engine::nextFrame();
  }
}

}  // namespace Tamlib
