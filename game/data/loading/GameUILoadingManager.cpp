/*
 * Gives the loading manager a canvas of its own, as a child object, once the base class has
 * settled which instance is the singleton.
 */
#include "game/data/loading/GameUILoadingManager.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

void GameUILoadingManager::awake() {
  UILoadingManager::awake();
  // A manager that is not the singleton builds no canvas.
  if (getCanvas() || instance() != this) return;
  engine::GameObject* canvasObject = engine::GameObject::create("LoadingCanvas", transform());
  canvasObject->addComponent<engine::RectTransform>();
  auto* canvas = canvasObject->addComponent<engine::Canvas>();
  canvas->setSortingOrder(CanvasSortingOrder);
  setCanvas(canvas);
}
