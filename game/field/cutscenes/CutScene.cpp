#include "game/field/cutscenes/CutScene.h"

#include <exception>
#include <utility>

#include "engine/base/Log.h"

void CutScene::Dispose() {
  try {
    Dispose(true);
  } catch (const std::exception& error) {
    engine::Log::exception(error);
  }
}

void CutScene::initialize(const std::shared_ptr<CutSceneCreateData>& createData) {
  if (createData) {
    m_managedDisposeCallback = createData->managedDisposeCallback;
    m_initializeCallback = createData->initializeCallback;
    m_doneCallback = createData->doneCallback;
  }
  m_skippable = false;
  if (engine::GameObject* ui = m_objUI.get()) ui->setActive(true);
  if (m_initializeCallback) m_initializeCallback();
}

void CutScene::play() {
  if (engine::TimelinePlayer* director = m_playableDirector.get()) director->play();
}

void CutScene::onSkippable() { m_skippable = true; }

void CutScene::onSkip() {
  engine::TimelinePlayer* director = m_playableDirector.get();
  if (!director || !m_skippable || director->time() >= m_skipTime) return;
  director->setTime(m_skipTime);
}

void CutScene::onDone() {
  if (engine::GameObject* ui = m_objUI.get()) ui->setActive(false);
  if (m_doneCallback) m_doneCallback();
  Dispose(true);
}

void CutScene::Dispose(bool disposing) {
  if (!disposing) return;
  // Taken out first: a second dispose must not hand back a cut scene the manager has
  // already moved on from (it would stop the one playing next).
  std::function<void()> managed = std::exchange(m_managedDisposeCallback, nullptr);
  if (managed) managed();
}
