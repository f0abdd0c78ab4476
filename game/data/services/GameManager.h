#pragma once

#include "framework/core/singletons/MonoSingleton.h"
#include "game/data/services/ICoreGame.h"

// The root of the running game, kept across scene loads. Holds the game mode and the harbour
// root of the running play scene: none while no harbour is loaded.
class GameManager : public Tamlib::MonoSingleton<GameManager> {
 public:
  // Core while the harbour is played, None before and between.
  enum class eMode { None = 0, Core = 1 };

  eMode mode() const { return m_mode; }
  void setMode(eMode mode) { m_mode = mode; }

  ICoreGame* coreGame() const { return m_coreGame; }
  // Set by the play flow once the harbour has started; cleared (nullptr) when it is disposed.
  void setCoreGame(ICoreGame* coreGame) { m_coreGame = coreGame; }

 private:
  eMode m_mode = eMode::None;
  ICoreGame* m_coreGame = nullptr;
};
