#pragma once

#include "engine/base/Vector3.h"
#include "engine/motion/Animator.h"
#include "engine/objects/Ref.h"
#include "game/field/cutscenes/GameCutSceneCreateData.h"

// The create data of a build reveal: the revealed model's animator, which the reveal
// animates, and the revealed object's position, where the shot is staged.
class FieldObjectCutSceneCreateData : public GameCutSceneCreateData {
 public:
  engine::Ref<engine::Animator> animator;
  engine::Vector3 objectPos;
};
