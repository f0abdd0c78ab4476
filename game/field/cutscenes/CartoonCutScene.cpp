/*
 * Moves the timeline on page by page, and hides the skip button before the base class handles the
 * skip.
 */
#include "game/field/cutscenes/CartoonCutScene.h"

void CartoonCutScene::onNextTimeIndex() {
  ++m_nextTimeIndex;
  engine::TimelinePlayer* director = playableDirector();
  const int last = static_cast<int>(m_nextTimes.size()) - 1;
  // With three page times last is 2, so only indexes 0 and 1 can jump; later signals just raise
  // the index.
  if (!director || m_nextTimeIndex >= last) return;
  const double page = m_nextTimes[static_cast<std::size_t>(m_nextTimeIndex)];
  if (director->time() < page) director->setTime(page);
}

void CartoonCutScene::onSkip() {
  if (engine::GameObject* button = m_objSkipButton.get()) button->setActive(false);
  GameCutScene::onSkip();
}
