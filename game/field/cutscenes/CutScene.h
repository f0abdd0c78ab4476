#pragma once

#include <functional>
#include <memory>

#include "engine/motion/TimelinePlayer.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/MonoBehaviour.h"
#include "engine/objects/Ref.h"
#include "game/field/cutscenes/CutSceneCreateData.h"

// A timeline placed, inactive, in a scene, played by the cut scene manager (which activates
// its object after initialize and deactivates it when the cut scene disposes itself).
// Signals of the timeline call onSkippable, onDone and the subclasses' members; the skip
// control calls onSkip.
//
// - initialize keeps the create data's three callbacks, makes it unskippable, shows the
//   interface object when there is one and runs the initialize callback when set.
// - onSkip jumps the timeline to the skip time, only once it is skippable and while the
//   timeline is before that time.
// - onDone (the timeline's last signal) hides the interface object, runs the done callback
//   and disposes: the managed dispose callback hands the cut scene back to its manager,
//   which plays the next entry. A cut scene disposes once per initialize.
class CutScene : public engine::MonoBehaviour {
 public:
  engine::TimelinePlayer* playableDirector() const { return m_playableDirector.get(); }
  engine::GameObject* objUI() const { return m_objUI.get(); }
  double skipTime() const { return m_skipTime; }
  bool skippable() const { return m_skippable; }

  // The editor's values.
  void setPlayableDirector(engine::TimelinePlayer* director) { m_playableDirector = director; }
  void setObjUI(engine::GameObject* objUI) { m_objUI = objUI; }
  void setSkipTime(double seconds) { m_skipTime = seconds; }

  // Runs Dispose(true); an exception thrown there is logged and goes no further.
  void Dispose();
  virtual void initialize(const std::shared_ptr<CutSceneCreateData>& createData);
  // Starts the timeline.
  void play();

  void onSkippable();
  virtual void onSkip();
  virtual void onDone();

 protected:
  // With disposing: runs the managed dispose callback (once).
  virtual void Dispose(bool disposing);

 private:
  engine::Ref<engine::TimelinePlayer> m_playableDirector;
  engine::Ref<engine::GameObject> m_objUI;
  double m_skipTime = 0.0;
  bool m_skippable = false;
  std::function<void()> m_managedDisposeCallback;
  std::function<void()> m_initializeCallback;
  std::function<void()> m_doneCallback;
};
