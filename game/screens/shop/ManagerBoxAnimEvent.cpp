#include "game/screens/shop/ManagerBoxAnimEvent.h"

void ManagerBoxAnimEvent::onBoxOpenEvent() {
  // Copies: a callback may set the other one anew.
  const std::function<void()> effect = boxOpenEffectCallback;
  const std::function<void()> card = boxOpenCardCallback;
  if (effect) effect();
  if (card) card();
}

void ManagerBoxAnimEvent::onAnimationEvent(const engine::AnimationEvent& event) {
  if (event.functionName == BoxOpenEvent) onBoxOpenEvent();
}
