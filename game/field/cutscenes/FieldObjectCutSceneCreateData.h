#pragma once

#include "engine/base/Vector3.h"
#include "engine/motion/Animator.h"
#include "engine/objects/Ref.h"
#include "game/field/cutscenes/GameCutSceneCreateData.h"

// A build reveal's create data: the revealed model's animator, which the reveal's timeline
// drives, and the revealed object's position, where the reveal's shot is placed.
class FieldObjectCutSceneCreateData : public GameCutSceneCreateData {
 public:
  engine::Ref<engine::Animator> animator;
  engine::Vector3 objectPos;
};
