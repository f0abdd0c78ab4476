/*
 * Plays an angler's fishing as a queue of steps tied to elapsed time. startFishing fills the queue
 * and enters Fishing; from then on fishingUpdate, shared by the three active states, adds up the
 * time and reports progress through a callback that dispatches the next due step. Steps change the
 * state, which fires the animator's trigger, or move the bait.
 */
#include "game/field/models/AnglerModel.h"

#include <utility>

#include "engine/motion/Animator.h"
#include "engine/motion/LineRenderer.h"
#include "engine/motion/Tween.h"
#include "engine/objects/GameObject.h"
#include "engine/runtime/Time.h"
#include "game/data/kinds/NameConstants.h"

namespace {

constexpr int id(AnglerModel::eState state) { return static_cast<int>(state); }

// The bait lands this far ahead of the angler, on the water (height 0).
constexpr float kCastDistance = 1.25f;
constexpr float kReelSeconds = 0.25f;

}  // namespace

void AnglerModel::onCreate() {
  showLine(false);
  // fishingUpdate writes points 0 and 1, the rod tip and the bait.
  if (engine::LineRenderer* line = m_lineRenderer.get()) line->setPositionCount(2);
  using Case = Tamlib::StateFunctionCase;
  m_state.addCase(id(eState::Idle), Case().setBegin(Case::ArgAction([this](const Tamlib::StateArgs&) {
    m_sumDelta = 0.0f;
  })));
  m_state.addCase(id(eState::Fishing),
                  Case()
                      .setBegin(Case::ArgAction([this](const Tamlib::StateArgs&) { setTrigger(eAniTrigger::Throw); }))
                      .setUpdate(Case::Action(this, &AnglerModel::fishingUpdate)));
  m_state.addCase(id(eState::Fighting),
                  Case()
                      .setBegin(Case::ArgAction([this](const Tamlib::StateArgs&) { setTrigger(eAniTrigger::Fighting); }))
                      .setUpdate(Case::Action(this, &AnglerModel::fishingUpdate)));
  m_state.addCase(id(eState::HookUp),
                  Case()
                      .setBegin(Case::ArgAction([this](const Tamlib::StateArgs&) { setTrigger(eAniTrigger::HookUp); }))
                      .setUpdate(Case::Action(this, &AnglerModel::fishingUpdate)));
  m_state.addCase(id(eState::Done), Case().setBegin(Case::ArgAction([this](const Tamlib::StateArgs&) {
    // A copy: the callback may start the next fishing, which replaces it.
    if (std::function<void()> done = m_doneCallback) done();
    setState(id(eState::Idle));
  })));
  setState(id(eState::Idle));
}

void AnglerModel::startFishing(float fishingDuration, std::function<void(float)> progress, std::function<void()> done) {
  duration = fishingDuration;
  m_doneCallback = std::move(done);
  // The caller hears the progress first, then the queued steps are dispatched.
  m_updateCallback = [this, progress = std::move(progress)](float value) {
    if (progress) progress(value);
    dispatch(value);
  };
  // Refilled before the state is set, so the new run starts with its full queue.
  fillEvents();
  setState(id(eState::Fishing));
}

// The steps must stay in ascending order, because dispatch looks only at the front. In a fishing
// of 10 seconds the bait is cast at 2 s and reeled in at 8 s.
void AnglerModel::fillEvents() {
  m_events.clear();
  m_events.push_back({0.0f, [this] { setState(id(eState::Fishing)); }});
  m_events.push_back({0.2f, [this] { castBait(); }});
  m_events.push_back({0.3f, [this] { setState(id(eState::Fighting)); }});
  m_events.push_back({0.7f, [this] { setState(id(eState::HookUp)); }});
  m_events.push_back({0.8f, [this] { reelIn(); }});
}

// With a duration of 1 s and frames of 0.25 s, the five steps fire at progress 0.25, 0.5, 0.75,
// 1.0 and 1.25, one for each frame.
void AnglerModel::dispatch(float progress) {
  if (m_events.empty() || m_events.front().evaluate > progress) return;
  // Moved out before the pop, which destroys the queue's entry, so the step runs from a local that
  // stays valid.
  std::function<void()> step = std::move(m_events.front().callback);
  m_events.pop_front();
  step();
}

void AnglerModel::fishingUpdate() {
  engine::LineRenderer* line = m_lineRenderer.get();
  if (line && m_rodEnd && m_bait) {
    line->setPosition(0, m_rodEnd->position());
    line->setPosition(1, m_bait->position());
  }
  m_sumDelta += engine::Time::deltaTime();
  if (m_updateCallback) m_updateCallback(m_sumDelta / duration);
  // Tested after the dispatch, so a step due in the last frame still runs before Done.
  if (m_sumDelta > duration) setState(id(eState::Done));
}

void AnglerModel::setState(int state, Tamlib::StateArgs args) { m_state.setCase(state, std::move(args)); }

void AnglerModel::update() { m_state.update(); }

void AnglerModel::setTrigger(std::string_view trigger) {
  if (engine::Animator* animator = this->animator()) animator->setTrigger(trigger);
}

void AnglerModel::showLine(bool shown) {
  if (m_bait) m_bait->gameObject()->setActive(shown);
  if (m_lineRenderer) m_lineRenderer->gameObject()->setActive(shown);
}

void AnglerModel::castBait() {
  if (!m_bait) return;
  const engine::Vector3 at = transform()->position();
  const engine::Vector3 facing = transform()->forward();
  // Only the horizontal part of the facing counts. An angler at (2, 1, 3) facing +z puts the bait
  // at (2, 0, 4.25).
  m_bait->setPosition({at.x + kCastDistance * facing.x, 0.0f, at.z + kCastDistance * facing.z});
  showLine(true);
}

void AnglerModel::reelIn() {
  engine::Transform* bait = m_bait.get();
  if (!bait) return;
  const engine::Vector3 end = transform()->position() + transform()->up() * 1.5f - transform()->forward() * 1.0f;
  // The line stays visible until the bait arrives. The callback holds a Ref and checks it, since
  // the angler may be gone by then.
  engine::Tween::move(bait, end, kReelSeconds).onComplete([self = engine::Ref<AnglerModel>(this)] {
    if (AnglerModel* angler = self.get()) angler->showLine(false);
  });
}

void AnglerModel::Dispose(bool disposing) {
  // Idle clears the elapsed time, which startFishing does not do; without it a reused angler would
  // resume partway through.
  if (disposing) setState(id(eState::Idle));
  CharacterModel::Dispose(disposing);
}
