/*
 * Shows and hides whole canvases through their CanvasGroup and sends the Escape key to the last
 * window. The four show and hide calls differ only in the canvas and the direction they give
 * showCanvas, which does the work.
 */
#include "game/screens/manager/GameUIManager.h"

#include "engine/motion/Tween.h"
#include "engine/runtime/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "game/screens/manager/GameScreenServices.h"
#include "game/screens/manager/UIGameWindow.h"

void GameUIManager::initialize(std::string_view rootCanvasTag, std::string_view messageBoxCanvasTag,
                               std::string_view tutorialCanvasTag, std::string_view screenBlockTag) {
  UIManagerTest::initialize(rootCanvasTag, messageBoxCanvasTag, screenBlockTag);
  m_tutorialCanvas = findCanvas(tutorialCanvasTag);
}

void GameUIManager::showMainUIs(bool immediately) { showCanvas(getRootCanvas(), true, immediately); }
void GameUIManager::hideMainUIs(bool immediately) { showCanvas(getRootCanvas(), false, immediately); }
void GameUIManager::showFieldUIs(bool immediately) {
  showCanvas(GameScreenServices::getFieldCanvas(), true, immediately);
}
void GameUIManager::hideFieldUIs(bool immediately) {
  showCanvas(GameScreenServices::getFieldCanvas(), false, immediately);
}

void GameUIManager::showCanvas(engine::Canvas* canvas, bool show, bool immediately) {
  if (!canvas) return;
  auto* group = canvas->getComponent<engine::CanvasGroup>();
  if (!group) group = canvas->gameObject()->addComponent<engine::CanvasGroup>();
  // Input switches at once even when the alpha fades, so a canvas being hidden stops taking
  // touches at the start of its 0.5 seconds, not at the end.
  group->setInteractable(show);
  group->setBlocksRaycasts(show);
  group->setIgnoreParentGroups(false);
  const float alpha = show ? 1.0f : 0.0f;
  if (immediately) {
    // A fade still running would take the alpha back.
    engine::Tween::kill(group);
    group->setAlpha(alpha);
  } else {
    engine::Tween::fade(group, alpha, CanvasFadeSeconds);
  }
}

void GameUIManager::updateEscapeKey() {
  if (!engine::Input::getKeyUp(engine::KeyCode::Escape)) return;
  if (GameScreenServices::getLoadingCount() > 0 || GameScreenServices::cutScenePlaying() ||
      GameScreenServices::tutorialRunning()) {
    return;
  }
  // The cast gives null both for no window and for one that is not a UIGameWindow; the key is
  // dropped in either case. It is also dropped during a transition, so a second release cannot
  // disturb a fade under way.
  auto* window = dynamic_cast<UIGameWindow*>(getLastWindow());
  if (!window || window->isEventRunning() || window->lockEscapeKey()) return;
  window->back();
}
