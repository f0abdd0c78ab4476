#pragma once

#include <deque>
#include <functional>

#include "engine/objects/Ref.h"
#include "engine/motion/LineRenderer.h"
#include "framework/core/state/StateFunction.h"
#include "game/field/models/CharacterModel.h"


// The angler on a ship's deck: one fishing is a timed run of its animator's triggers with a
// line cast from the rod tip to the bait. startFishing runs Fishing, then Fighting at 30 %
// and HookUp at 70 % of the duration, and Done (the done callback, then Idle) once more time
// than the duration has passed. The steps are queued at progress points and fire at most
// one per frame, so a fishing shorter than its steps' frames ends with steps left over; they
// never fire and are dropped at the next start. The elapsed time restarts only in Idle.
class AnglerModel : public CharacterModel {
 public:
  using CharacterModel::Dispose;

  enum class eState { Idle = 0, Fishing = 1, Fighting = 2, HookUp = 3, Done = 4 };

  // One timed step of a fishing: fires once the progress (0 to 1) reaches `evaluate`.
  struct FishingEvent {
    float evaluate = 0.0f;
    std::function<void()> callback;
  };

  float duration = 0.0f;  // seconds of one fishing

  engine::Transform* bait() const { return m_bait.get(); }
  engine::Transform* rodEnd() const { return m_rodEnd.get(); }
  engine::LineRenderer* lineRenderer() const { return m_lineRenderer.get(); }

  // The editor's values.
  void setParts(engine::Transform* bait, engine::Transform* rodEnd, engine::LineRenderer* line) {
    m_bait = bait;
    m_rodEnd = rodEnd;
    m_lineRenderer = line;
  }

  // Starts a fishing of `duration` seconds; the progress callback gets the elapsed share each
  // frame. Fishing begins again also when the angler is fishing already.
  void startFishing(float duration, std::function<void(float)> progress, std::function<void()> done);
  void setState(int state, Tamlib::StateArgs args = {});
  int curState() const { return m_state.curType(); }

  void update() override;

 protected:
  void onCreate() override;
  // Back to Idle, then to the pool.
  void Dispose(bool disposing) override;

 private:
  void fillEvents();
  void dispatch(float progress);
  void fishingUpdate();
  void setTrigger(std::string_view trigger);
  void showLine(bool shown);
  void castBait();
  void reelIn();

  engine::Ref<engine::Transform> m_bait;
  engine::Ref<engine::Transform> m_rodEnd;
  engine::Ref<engine::LineRenderer> m_lineRenderer;
  Tamlib::StateFunction m_state;
  float m_sumDelta = 0.0f;
  std::function<void(float)> m_updateCallback;
  std::function<void()> m_doneCallback;
  std::deque<FishingEvent> m_events;
};
