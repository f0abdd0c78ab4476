/*
 * Moves the object's tag registration along with its lifetime and its tag changes.
 */
#include "game/data/tutorial/TutorialObjectListener.h"

#include "game/data/tutorial/TutorialTagRegistry.h"

void TutorialObjectListener::setTutorialTagName(std::string_view tagName) {
  // The registry looks an entry up by the current tag, so the old one goes first.
  if (m_awake) TutorialTagRegistry::remove(this);
  m_tutorialTagName = std::string(tagName);
  if (m_awake) TutorialTagRegistry::add(this);
}

void TutorialObjectListener::awake() {
  m_awake = true;
  TutorialTagRegistry::add(this);
}

void TutorialObjectListener::onDestroy() {
  TutorialTagRegistry::remove(this);
  m_awake = false;
}
