#pragma once

#include "framework/core/singletons/MonoSingleton.h"
#include "game/data/services/ICoreGame.h"

// The root of the running game, kept across scene loads. Holds the harbour root of the
// running play scene: none while no harbour is loaded.
class GameManager : public Tamlib::MonoSingleton<GameManager> {
 public:
  ICoreGame* coreGame() const { return m_coreGame; }
  // Set by the play flow once the harbour has started; cleared (nullptr) when it is disposed.
  void setCoreGame(ICoreGame* coreGame) { m_coreGame = coreGame; }

 private:
  ICoreGame* m_coreGame = nullptr;
};
