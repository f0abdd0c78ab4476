/*
 * Keeps a view point's id and passes a tap on to the running harbour's view-point system; without
 * one the tap does nothing.
 */
#include "game/field/overlays/UIFieldViewPoint.h"

#include "game/data/ports/FieldScreens.h"
#include "game/field/camera/ViewPointSystem.h"
#include "game/field/root/CoreGame.h"

void UIFieldViewPoint::initialize(int id, engine::Transform* target) {
  UIFieldObject::initialize(target, FieldScreens::current().rootCanvas());
  m_id = id;
}

void UIFieldViewPoint::onClick() {
  CoreGame* game = CoreGame::current();
  if (ViewPointSystem* viewPoints = game ? game->viewPointSystem() : nullptr) viewPoints->view(m_id);
}
