/*
 * Takes a decoration from its building site to the finished model and then through its repeating
 * heart schedule. One coroutine shows the build countdown and then the completion overlay;
 * activation stops it, swaps the sign for the model, and starts a second coroutine that shows a
 * progress bar until the heart is ready. Both read the record afresh by id, and the overlays they
 * show come from shared pools, so each one held in a member has to be returned before it is
 * replaced or dropped.
 */
#include "game/field/decorations/Deco.h"

#include <cstdint>
#include <memory>

#include "engine/audio/AudioMiddleware.h"
#include "engine/base/FailIf.h"
#include "engine/base/Format.h"
#include "engine/base/TimeSpan.h"
#include "framework/core/events/EventManager.h"
#include "game/data/events/EventKeys.h"
#include "game/data/events/FieldEventArgs.h"
#include "game/data/events/FieldUIEventArgs.h"
#include "game/data/kinds/NameConstants.h"
#include "game/data/kinds/eFieldContent.h"
#include "game/data/ports/FieldScreens.h"
#include "game/data/records/DBHelper.h"
#include "game/data/records/field/DecoDB.h"
#include "game/data/tables/DecoTable.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/text/TimeHelper.h"
#include "game/field/cutscenes/FieldObjectCutSceneCreateData.h"
#include "game/field/cutscenes/GameCutSceneManager.h"
#include "game/field/overlays/UIFieldBuild.h"
#include "game/field/overlays/UIFieldBuildComplete.h"
#include "game/field/overlays/UITextEffect.h"
#include "game/field/root/FieldPools.h"

namespace {

using Listener = Tamlib::Events::EventManager::Listener;

// Null when either the record store or the entry is missing, so callers have to check it.
DecoData* decoRecord(int decoId) {
  const DecoDB* decos = DBHelper::get<DecoDB>();
  return decos ? decos->get(decoId) : nullptr;
}

// Returns a held overlay to its pool and forgets it.
template <class Overlay>
void returnToPool(engine::Ref<Overlay>& overlay) {
  // The reference is cleared after the return, so calling this again on the same member does
  // nothing.
  if (Overlay* held = overlay.get()) held->Dispose();
  overlay = nullptr;
}

void setActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (engine::GameObject* held = object.get()) held->setActive(active);
}

}  // namespace

engine::Transform* Deco::signTransform() const {
  const engine::GameObject* sign = m_objSign.get();
  return sign ? sign->transform() : nullptr;
}

void Deco::addListeners() {
  // Taken out first, so a second reveal does not hear each event twice.
  removeListeners();
  Tamlib::Events::EventManager::AddListener(eFieldUIEvent::DecoHeart, Listener(this, &Deco::onUpdateFieldHeartEvent));
  Tamlib::Events::EventManager::AddListener(eFieldEvent::ShowLevelUpEffect,
                                            Listener(this, &Deco::onShowLevelUpFieldEffect));
}

void Deco::removeListeners() {
  Tamlib::Events::EventManager::RemoveListener(eFieldUIEvent::DecoHeart,
                                               Listener(this, &Deco::onUpdateFieldHeartEvent));
  Tamlib::Events::EventManager::RemoveListener(eFieldEvent::ShowLevelUpEffect,
                                               Listener(this, &Deco::onShowLevelUpFieldEffect));
}

// Sets the unbuilt look, with sign and surroundings shown and the model hidden; activate does the
// reverse.
void Deco::initialize() {
  m_activated = false;
  if (DecoModel* model = m_decoModel.get()) model->gameObject()->setActive(false);
  setActive(m_objSign, true);
  setActive(m_objEnvironment, true);
}

void Deco::startbuild(bool immediately) {
  // Only one build routine may run, since two would both write to the same overlay member.
  engine::stopCoroutine(*this, m_coStartBuild);
  m_coStartBuild = engine::startCoroutine(*this, coStartBuild(immediately));
}

engine::Routine Deco::coStartBuild(bool immediately) {
  co_await engine::nextFrame();
  returnToPool(m_uiBuild);
  const DecoData* record = decoRecord(m_decoId);
  if (!record) {
    engine::reportFailureOnce(engine::format("Record Deco has no entry {0} to build", m_decoId));
    co_return;
  }

  engine::Ref<UIFieldBuild> build;
  // A build that is already finished skips the countdown and goes straight to the completion
  // overlay.
  if (!record->isScheduleDone()) {
    build = FieldPools::popOverlay<UIFieldBuild>(ePool::UIFieldBuild);
    if (UIFieldBuild* overlay = build.get()) {
      overlay->initialize(eFieldContent::Deco, m_decoId, signTransform());
      overlay->open(immediately);
      m_uiBuild = overlay;
    }
    // The record is looked up again after every frame: a reload may have replaced it. The
    // text changes once a second, so it is only rebuilt then.
    std::int64_t shownSecond = -1;
    for (record = decoRecord(m_decoId); record && !record->isScheduleDone(); record = decoRecord(m_decoId)) {
      const engine::TimeSpan remaining = record->schedule()->remainingTime();
      const std::int64_t second = remaining.ticks() / engine::TimeSpan::TicksPerSecond;
      // Whole seconds are compared: 12.9 s and 12.1 s left both give 12, so the text is set once
      // for them. The first pass writes because the initial -1 matches no remaining time of zero
      // or more.
      if (UIFieldBuild* overlay = build.get(); overlay && second != shownSecond) {
        overlay->updateRemainTime(TimeHelper::timeSpan_HHMMSS(remaining));
        shownSecond = second;
      }
      co_await engine::nextFrame();
    }
  }

  // The member lets go of the countdown overlay before the local reference returns it, so a later
  // returnToPool on the member cannot dispose it a second time.
  if (m_uiBuild.get() == build.get()) m_uiBuild = nullptr;
  returnToPool(build);
  auto* complete = FieldPools::popOverlay<UIFieldBuildComplete>(ePool::UIFieldBuildComplete);
  if (!complete) co_return;
  complete->initialize(eFieldContent::Deco, m_decoId, signTransform());
  complete->open(immediately);
  m_uiBuild = complete;
}

void Deco::activate(bool playCutScene) {
  // Has to be set before restartHeartRoutine, because the schedule coroutine ends at once while
  // this is false.
  m_activated = true;
  if (DecoData* record = decoRecord(m_decoId)) {
    record->activated = true;
  } else {
    engine::reportFailureOnce(engine::format("Record Deco has no entry {0} to activate", m_decoId));
  }
  addListeners();

  if (DecoModel* model = m_decoModel.get()) model->gameObject()->setActive(true);
  setActive(m_objSign, false);
  // The routine is stopped before its overlay goes back; otherwise it could pop a completion
  // overlay for a decoration that already stands.
  engine::stopCoroutine(*this, m_coStartBuild);
  returnToPool(m_uiBuild);
  setActive(m_objEnvironment, false);

  returnToPool(m_uiFieldHeart);
  if (auto* heart = FieldPools::popOverlay<UIFieldHeart>(ePool::UIFieldHeart)) {
    heart->initialize(m_decoId, signTransform());
    // The heart starts closed and is opened by coUpdateSchedule once the schedule is done.
    heart->close(true);
    m_uiFieldHeart = heart;
  }
  restartHeartRoutine();

  if (!playCutScene) {
    settleModel();
    return;
  }
  // A missing Deco row is logged by the table manager; the model then settles at once.
  const DecoRow* row = GameTableManager::instance()->getRow<DecoRow>(eTable::Deco, m_decoId);
  if (!row) {
    settleModel();
    return;
  }
  auto reveal = std::make_shared<FieldObjectCutSceneCreateData>();
  DecoModel* model = m_decoModel.get();
  reveal->animator = model ? model->animator() : nullptr;
  reveal->objectPos = transform()->position();
  // The callback runs when the reveal ends, which may be long after this call, so it holds a Ref
  // and checks it instead of relying on a bare pointer.
  reveal->doneCallback = [self = engine::Ref<Deco>(this)] {
    if (Deco* deco = self.get()) deco->settleModel();
  };
  GameCutSceneManager* cutScenes = GameCutSceneManager::instance();
  // Queued at the front so that this reveal comes before cut scenes already waiting.
  cutScenes->addPlayListFirst(row->cutSceneId(), std::move(reveal));
  cutScenes->play();
  engine::AudioMiddleware::playSound(eSound::Se_Jingle_DecoComplete, 1.0f);
}

// Runs at once when there is no reveal, otherwise from its done callback, so the meshes are
// combined only after the timeline has finished animating the model.
void Deco::settleModel() {
  DecoModel* model = m_decoModel.get();
  if (!model) return;
  if (ShadowMeshCombiner* combiner = model->combiner()) combiner->combine();
  model->applyStatics();
}

// Called on activation and again for each heart event of this decoration, so the bar and heart
// follow the schedule from its current state.
void Deco::restartHeartRoutine() {
  engine::stopCoroutine(*this, m_coUpdateSchedule);
  m_coUpdateSchedule = engine::startCoroutine(*this, coUpdateSchedule());
}

engine::Routine Deco::coUpdateSchedule() {
  if (!m_activated || !decoRecord(m_decoId)) co_return;
  // A restart may have cut the previous run short with its bar still showing, so that bar goes
  // back before a new one is taken.
  returnToPool(m_uiProcess);
  if (auto* bar = FieldPools::popOverlay<UIFieldProcess>(ePool::UIFieldProcess)) {
    bar->initialize(m_uiLocation.get());
    bar->open(false);
    m_uiProcess = bar;
  }
  if (UIFieldHeart* heart = m_uiFieldHeart.get()) heart->close(false);

  // The record is looked up again after every frame: a reload may have replaced it.
  for (const DecoData* record = decoRecord(m_decoId); record; record = decoRecord(m_decoId)) {
    // Tested before the bar is filled, so a schedule that is already done returns the bar and
    // opens the heart in the first pass, without waiting a frame.
    if (record->isScheduleDone()) {
      if (UIFieldHeart* heart = m_uiFieldHeart.get()) heart->open(false);
      returnToPool(m_uiProcess);
      co_return;
    }
    // The fill comes from the schedule's own elapsed ratio, not from counted frames, so a
    // restarted routine picks up at the right point.
    if (UIFieldProcess* bar = m_uiProcess.get()) bar->setFillAmount(record->schedule()->elapsedRatio());
    co_await engine::nextFrame();
  }
}

void Deco::onUpdateFieldHeartEvent(Tamlib::Events::BaseEventArgs* args) {
  const auto* heart = dynamic_cast<const UpdateFieldHeartEventArgs*>(args);
  // The event reaches every listening decoration, so those with another id ignore it.
  if (heart && heart->decoId() == m_decoId) restartHeartRoutine();
}

void Deco::onShowLevelUpFieldEffect(Tamlib::Events::BaseEventArgs* args) {
  const auto* levelUp = dynamic_cast<const ShowLevelUpFieldEffectEventArgs*>(args);
  // The kind is checked along with the id, because a different kind of content may use the same
  // number.
  if (!levelUp || levelUp->contentType() != eFieldContent::Deco || levelUp->contentId() != m_decoId) return;
  const engine::Transform* location = m_uiLocation.get();
  if (!location) return;
  if (auto* text = FieldPools::popOverlay<UITextEffect>(ePool::UILevelUpTextEffect)) {
    text->initialize(LevelUpText, location->position(), FieldScreens::current().rootCanvas());
  }
}

// Covers an object destroyed without Dispose; removing listeners that are not registered is
// expected here, as addListeners does the same before a first reveal.
void Deco::onDestroy() { removeListeners(); }

void Deco::Dispose(bool disposing) {
  if (disposing) {
    // Cleared so that a schedule routine started after this ends at once; the record's own
    // activated flag is left as it is.
    m_activated = false;
    returnToPool(m_uiFieldHeart);
    returnToPool(m_uiBuild);
    returnToPool(m_uiProcess);
    engine::stopCoroutine(*this, m_coStartBuild);
    engine::stopCoroutine(*this, m_coUpdateSchedule);
    removeListeners();
  }
  FieldObject::Dispose(disposing);
}
