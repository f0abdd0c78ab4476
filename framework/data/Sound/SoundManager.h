#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/objects/Transform.h"
#include "engine/runtime/Routine.h"
#include "framework/core/singletons/MonoSingleton.h"
#include "framework/data/Sound/Speaker.h"

namespace Tamlib {

// The framework's sound: one music speaker and twenty effect speakers, a cache of clips by
// resource path, master, music and effect volumes with fades, on/off switches per kind,
// pause and resume, and a music play list that moves on when a title ends. initialize must
// run once before anything plays.
class SoundManager : public MonoSingleton<SoundManager> {
 public:
  static constexpr int MAX_BGM_POOL_SIZE = 1;
  static constexpr int MAX_SE_POOL_SIZE = 20;

  virtual void initialize();

  // Plays a title or an effect (see the private overload); music played this way ends a
  // running play list.
  void play(const std::string& filepath, SoundType type, float prevFadeOut, float curFadeIn, bool loop,
            float defaultVolume, int sameCount);

  void setMasterVolume(float volume, float fadeTime);
  void setVolume(SoundType type, float volume, float fadeTime);
  bool isPlaying(const std::string& filepath, SoundType type) const;
  void stop(const std::string& filepath, float curFadeOut);
  void stop(SoundType type, float curFadeOut);
  void pause(const std::string& filepath);
  void pause(SoundType type);
  void pauseAll();
  void resume(SoundType type);
  void resumeAll();
  void setActiveBgm(bool active);
  void setActiveSE(bool active);
  void setActiveAll(bool active);
  void playBgmList(const std::vector<std::string>& paths);

  float masterVolume() const { return m_masterVolume; }
  float bgmVolume() const { return m_bgmVolume; }
  float seVolume() const { return m_seVolume; }
  const std::vector<Speaker*>& bgmPool() const { return m_bgmPool; }
  const std::vector<Speaker*>& sePool() const { return m_sePool; }
  void setHolders(engine::Transform* bgmHolder, engine::Transform* seHolder);

 private:
  void initializePool(int size, SoundType type);
  void play(bool forceStopBgmList, const std::string& filepath, SoundType type, float prevFadeOut, float curFadeIn,
            bool loop, float defaultVolume, int sameCount);
  void setSpeaker(SoundType type, const std::string& filepath, Speaker* speaker, const SoundPackage& package,
                  float curFadeIn, bool loop, float defaultVolume);
  engine::Routine coCheckBgmList();
  float getCalculateVolume(SoundType type, const Speaker& speaker) const;
  bool isActive(SoundType type) const { return type == SoundType::Bgm ? m_isActiveBgm : m_isActiveSE; }
  std::vector<Speaker*>& pool(SoundType type) { return type == SoundType::Bgm ? m_bgmPool : m_sePool; }
  Speaker* firstHolding(const std::string& filepath);
  void fadeAll(SoundType type, float fadeTime);
  void stopBgmList();

  std::map<std::string, SoundPackage> m_soundPackages;
  engine::Transform* m_bgmHolder = nullptr;
  engine::Transform* m_seHolder = nullptr;
  std::vector<Speaker*> m_bgmPool;
  std::vector<Speaker*> m_sePool;
  bool m_isActiveBgm = true;
  bool m_isActiveSE = true;
  float m_masterVolume = 1.0f;
  float m_bgmVolume = 1.0f;
  float m_seVolume = 1.0f;
  engine::Coroutine m_coCheckBgmList;
  std::vector<std::string> m_bgmList;
  int m_bgmListIndex = 0;
};

}  // namespace Tamlib
