#pragma once

#include <memory>
#include <string_view>

#include "engine/motion/Animator.h"
#include "engine/motion/VirtualCamera.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"
#include "game/field/cutscenes/GameCutScene.h"

// The reveal of a newly built fishing spot, stall or decoration. The timeline's shot is
// placed at the revealed object (its proxy `source` moves there) and animates the real
// model through its animator track.
// - initialize: the game cut scene's start; the model's animator is enabled; the proxy moves
//   to the object's position; the camera goes Cinematic at the closing camera's pose, so
//   the shot ends there; the main and field interfaces hide at once; the "Animation Track"
//   is bound to the model's animator.
// - onShake (a signal): a short shake of the opening camera.
// - onDone: the animator is disabled, the interfaces fade back in, the camera returns to
//   Game, then the game cut scene's end (touch on, done callback, dispose).
class FieldObjectCutScene : public GameCutScene {
 public:
  static constexpr std::string_view AnimationTrack = "Animation Track";

  engine::Transform* source() const { return m_source.get(); }
  engine::VirtualCamera* startVCam() const { return m_startVCam.get(); }
  engine::VirtualCamera* endVCam() const { return m_endVCam.get(); }
  engine::Animator* animator() const { return m_animator.get(); }

  // The editor's values.
  void setSource(engine::Transform* source) { m_source = source; }
  void setStartVCam(engine::VirtualCamera* vcam) { m_startVCam = vcam; }
  void setEndVCam(engine::VirtualCamera* vcam) { m_endVCam = vcam; }

  void initialize(const std::shared_ptr<CutSceneCreateData>& createData) override;
  // Rebinds every animator output of the timeline whose stream is `trackName` to the model's
  // animator.
  void bind(std::string_view trackName);
  void onShake();
  void onDone() override;

 protected:
  // Forgets the animator, then hands the cut scene back.
  void Dispose(bool disposing) override;

 private:
  engine::Ref<engine::Transform> m_source;
  engine::Ref<engine::VirtualCamera> m_startVCam;
  engine::Ref<engine::VirtualCamera> m_endVCam;
  engine::Ref<engine::Animator> m_animator;
};
