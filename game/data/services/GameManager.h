#pragma once

#include <cstdint>
#include <string>

#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"
#include "framework/core/singletons/MonoSingleton.h"
#include "game/data/services/ICoreGame.h"

// The one object through which the screens and the rest of the game reach the running
// harbour. A scene-object singleton, kept across scene loads: the play scene puts it in
// Core mode, which loads the harbour's field scene beside the play scene and starts its
// root; a reload puts it back to None, which disposes the harbour.
//
// It also holds the pause handling the engine calls on its object: going to the
// background tells the tamper-resistant clock, stamps the offline time when none is
// stamped and saves every record; returning tells the clock and keeps the stamp only while
// an offline reward is due; quitting does what going to the background does. The records'
// part goes through PauseRecords, so until the record manager exists only the clock hears
// of it.
class GameManager : public Tamlib::MonoSingleton<GameManager> {
 public:
  enum class eMode { None = 0, Core = 1 };

  eMode mode() const { return m_mode; }
  // The harbour root of the loaded field: none outside Core mode and, in Core mode, until
  // its field scene has loaded and the root has started. A root on a scene object reads as
  // none once that object is gone (its field scene unloaded), as the engine's references do.
  ICoreGame* coreGame() const;
  // A harbour whose field scene was opened on its own makes itself the running one.
  void setCoreGame(ICoreGame* coreGame);

  // The mode is stored at once. Core starts loading `fieldSceneName` asynchronously beside
  // the current scene; once it has loaded, its first ICoreGame becomes coreGame and is
  // initialized, and the offline stamp is settled as on a return (kept only while a reward is
  // due; a load that ends after the mode changed again starts nothing). Core without
  // a field scene name loads nothing: the harbour is one started on its own, which sets
  // itself (setCoreGame). None while in Core disposes the harbour when there is one; None
  // while in None does nothing.
  void setMode(eMode mode, std::string fieldSceneName = {});

  // The three steps of going to the background (pause true) or returning: the clock, the
  // offline stamp and the save of every record (on going to the background only).
  void saveByPauseOrQuit(bool pause);
  void setOfflineRewardTime(bool pause);
  void saveAll(bool pause);

  void onApplicationPause(bool paused) override;
  // A change of focus does nothing.
  void onApplicationQuit() override;

 private:
  void startCoreGame(const std::string& fieldSceneName);

  eMode m_mode = eMode::None;
  ICoreGame* m_coreGame = nullptr;
  // The scene object of m_coreGame, when it is one.
  engine::Ref<engine::Component> m_coreGameObject;
  bool m_isCoreGameObject = false;
  // Tells a field load that ends late whether it is still the one asked for.
  std::uint32_t m_loadGeneration = 0;
};
