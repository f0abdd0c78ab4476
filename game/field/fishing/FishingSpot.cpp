/*
 * Takes a spot through its life: startbuild shows the timer and then the completion button,
 * activate brings up ship, overlay and manager, and Dispose undoes it all. The saved record,
 * looked up by id at each use, decides whether a timer runs and which manager stands there. One
 * reference, m_uiSpot, holds whichever overlay is up, so the old one is returned before the next
 * is stored. After activation, field events drive the changes, filtered by id, and work on the
 * angler or ship status is handed to the ship.
 */
#include "game/field/fishing/FishingSpot.h"

#include <memory>
#include <utility>

#include "engine/assets/Template.h"
#include "engine/audio/AudioMiddleware.h"
#include "engine/base/FailIf.h"
#include "framework/core/events/EventManager.h"
#include "game/data/events/EventKeys.h"
#include "game/data/events/FieldEventArgs.h"
#include "game/data/kinds/NameConstants.h"
#include "game/data/kinds/eTutorial.h"
#include "game/data/ports/FieldServices.h"
#include "game/data/records/DBHelper.h"
#include "game/data/records/field/FishingSpotDB.h"
#include "game/data/tables/ConfigHelper.h"
#include "game/field/cutscenes/FieldObjectCutSceneCreateData.h"
#include "game/field/cutscenes/GameCutSceneManager.h"
#include "game/field/models/CharacterModel.h"
#include "game/field/overlays/FieldBuildOverlays.h"
#include "game/field/overlays/UIFieldBuild.h"
#include "game/field/overlays/UIFieldBuildComplete.h"
#include "game/field/overlays/UIFieldFishingSpot.h"
#include "game/field/root/FieldContentHelper.h"
#include "game/field/root/FieldPools.h"

namespace {

using Listener = Tamlib::Events::EventManager::Listener;

// Null both when the table is missing and when it has no entry for the id, so callers need a
// single check.
FishingSpotData* spotRecord(int spotId) {
  const FishingSpotDB* spots = DBHelper::get<FishingSpotDB>();
  return spots ? spots->get(spotId) : nullptr;
}

}  // namespace

// Resets only the flag and the look. A ship, overlay, manager or listener left from an activation
// is released by Dispose, not here.
void FishingSpot::initialize() {
  m_activated = false;
  setShown(false);
}

// Buoy and sign are switched as opposites, so one is hidden whenever the other shows. Either may
// be unset, and the other still switches.
void FishingSpot::setShown(bool activatedLook) {
  if (BuoyModel* buoy = m_objBuoyModel.get()) buoy->gameObject()->setActive(activatedLook);
  if (engine::GameObject* sign = m_objSign.get()) sign->setActive(!activatedLook);
}

void FishingSpot::addListeners() {
  using Tamlib::Events::EventManager;
  EventManager::AddListener(eFieldEvent::HireAngler, Listener(this, &FishingSpot::onHireAnglerEvent));
  EventManager::AddListener(eFieldEvent::SetActiveManagerModel,
                            Listener(this, &FishingSpot::onSetActiveManagerModelEvent));
  EventManager::AddListener(eFieldEvent::ShowLevelUpEffect, Listener(this, &FishingSpot::onShowLevelUpFieldEffect));
}

// Each removal names the same event, object and method as its counterpart in addListeners; an
// event added there needs its line here too, or it would keep a listener to a spot that is gone.
void FishingSpot::removeListeners() {
  using Tamlib::Events::EventManager;
  EventManager::RemoveListener(eFieldEvent::HireAngler, Listener(this, &FishingSpot::onHireAnglerEvent));
  EventManager::RemoveListener(eFieldEvent::SetActiveManagerModel,
                               Listener(this, &FishingSpot::onSetActiveManagerModelEvent));
  EventManager::RemoveListener(eFieldEvent::ShowLevelUpEffect,
                               Listener(this, &FishingSpot::onShowLevelUpFieldEffect));
}

// Does nothing when no overlay is up. Call it before giving m_uiSpot a new overlay, since
// overwriting the reference would leave the old one undisposed.
void FishingSpot::returnOverlay() {
  if (UIFieldObject* overlay = m_uiSpot.get()) overlay->Dispose();
  m_uiSpot = nullptr;
}

void FishingSpot::activate(bool playCutScene) {
  m_activated = true;
  setShown(true);
  FishingSpotData* record = spotRecord(m_id);
  if (record) {
    record->activated = true;
  } else {
    engine::reportFailureOnce(engine::format("Record FishingSpot has no spot {0}", m_id));
  }
  addListeners();
  createShip();

  // Takes down what the build left in m_uiSpot, such as the completion button. If the pool then
  // gives no overlay, m_uiSpot stays null and activation goes on.
  returnOverlay();
  if (auto* overlay = FieldPools::popOverlay<UIFieldFishingSpot>(ePool::UIFieldFishingSpot)) {
    overlay->initialize(m_id, m_uiLocation.get());
    m_uiSpot = overlay;
  }
  // The manager event reports only changes made while listening, so a manager already in the slot
  // has to be read from the record.
  if (record && record->slot.isEquipped()) createManager(record->slot.managerId());

  if (!playCutScene) return;
  auto reveal = std::make_shared<FieldObjectCutSceneCreateData>();
  if (BuoyModel* buoy = m_objBuoyModel.get()) reveal->animator = buoy->animator();
  reveal->objectPos = transform()->position();
  // The callback captures nothing of the spot, so it does not depend on the spot still existing
  // when the cut scene ends.
  reveal->doneCallback = [] {
    FieldServices::current().runTutorial(static_cast<int>(eTutorial::MoveToBuildStall), false);
  };
  GameCutSceneManager* cutScenes = GameCutSceneManager::instance();
  cutScenes->addPlayListFirst(ConfigHelper::getConfigIntValue(eConfig::FishingSpotCutSceneId), std::move(reveal));
  cutScenes->play();
  engine::AudioMiddleware::playSound(eSound::Se_Jingle_FishingComplete, 1.0f);
}

void FishingSpot::startbuild(bool immediately) { engine::startCoroutine(*this, coStartBuild(immediately)); }

engine::Routine FishingSpot::coStartBuild(bool immediately) {
  returnOverlay();
  // Used only before the first wait; after it the coroutine works from the timer and m_id.
  const FishingSpotData* record = spotRecord(m_id);
  if (!record) {
    engine::reportFailureOnce(engine::format("Record FishingSpot has no spot {0}", m_id));
    co_return;
  }
  engine::Transform* sign = m_objSign ? m_objSign->transform() : nullptr;
  // The timer itself is held, not the record: the record's entry may go while this waits.
  std::shared_ptr<Schedule> schedule = record->isScheduleDone() ? nullptr : record->schedule();
  // With the build already done, or no timer in the record, this block is skipped and the
  // completion button opens at once.
  if (schedule) {
    UIFieldBuild* build = FieldBuildOverlays::openBuild(eFieldContent::FishingSpot, m_id, sign, immediately);
    m_uiSpot = build;
    // Declared outside the loop so that it carries over from frame to frame.
    std::int64_t shownSeconds = -1;
    while (!schedule->done()) {
      // Read again each frame, because the overlay may have been returned meanwhile; the wait then
      // goes on without a display.
      if (UIFieldBuild* overlay = static_cast<UIFieldBuild*>(m_uiSpot.get())) {
        FieldBuildOverlays::showRemainingTime(*overlay, *schedule, shownSeconds);
      }
      co_await engine::nextFrame();
    }
  }
  returnOverlay();
  m_uiSpot = FieldBuildOverlays::openBuildComplete(eFieldContent::FishingSpot, m_id, sign, immediately);
  FieldServices::current().runTutorial(static_cast<int>(eTutorial::BuildFishingSpotComplete), false);
}

// Without a template or either point, no ship is made and m_ship keeps its value. It is set only
// once the copy has been initialized.
void FishingSpot::createShip() {
  Ship* source = m_shipTemplate.get();
  HARBOUR_FAIL_IF(!source, , "Fishing spot {0} has no ship template", m_id);
  HARBOUR_FAIL_IF(!m_spotPoint || !m_dockPoint, , "Fishing spot {0} lacks its spot or dock point", m_id);
  engine::GameObject* copy = engine::Templates::copy(*source->gameObject(), transform());
  Ship* ship = copy ? copy->getComponent<Ship>() : nullptr;
  // A copy without a Ship component is destroyed, so it doesn't stay behind as a child of the
  // spot.
  if (!ship) {
    engine::Object::destroy(copy);
    return;
  }
  ship->initialize(m_id, m_spotPoint->position(), m_dockPoint->position());
  m_ship = ship;
}

void FishingSpot::createManager(int managerId) {
  removeManager();
  m_managerModel = FieldContentHelper::createManagerModel(managerId, m_managerPoint.get());
}

void FishingSpot::removeManager() { FieldContentHelper::removeManagerModel(m_managerModel); }

void FishingSpot::createAngler() {
  if (Ship* ship = m_ship.get()) ship->createAnglerModel();
}

void FishingSpot::refreshStatus() {
  if (Ship* ship = m_ship.get()) ship->refreshStatus();
}

// The event reaches each listening spot, so the id picks the one concerned: a hire for spot 3 does
// nothing at spot 2. Arguments of another type cast to null and are ignored.
void FishingSpot::onHireAnglerEvent(Tamlib::Events::BaseEventArgs* args) {
  const auto* hire = dynamic_cast<const HireAnglerEventArgs*>(args);
  if (hire && hire->fishingspotId() == m_id) createAngler();
}

void FishingSpot::onSetActiveManagerModelEvent(Tamlib::Events::BaseEventArgs* args) {
  const auto* manager = dynamic_cast<const SetActiveManagerModelEventArgs*>(args);
  if (!m_activated || !manager) return;
  // The content type is compared as well as the id, since another kind of content may use the same
  // number.
  if (manager->contentType() != eFieldContent::FishingSpot || manager->contentId() != m_id) return;
  if (manager->active()) {
    createManager(manager->managerId());
  } else {
    removeManager();
  }
}

void FishingSpot::onShowLevelUpFieldEffect(Tamlib::Events::BaseEventArgs* args) {
  const auto* levelUp = dynamic_cast<const ShowLevelUpFieldEffectEventArgs*>(args);
  if (!levelUp || levelUp->contentType() != eFieldContent::FishingSpot || levelUp->contentId() != m_id) return;
  FieldContentHelper::showLevelUpText(m_uiLocation.get());
}

// Also needed apart from Dispose, because the object can be destroyed without being disposed, and
// the listeners hold a pointer to it.
void FishingSpot::onDestroy() { removeListeners(); }

void FishingSpot::Dispose(bool disposing) {
  if (disposing) {
    if (Ship* ship = m_ship.get()) {
      // The ship releases its own things first, while its object still exists; then the object
      // goes.
      ship->Dispose();
      engine::Object::destroy(ship->gameObject());
    }
    m_ship = nullptr;
    setShown(false);
    returnOverlay();
    // Ends a running coStartBuild, which would otherwise open the completion button on a spot
    // already reset.
    engine::stopAllCoroutines(*this);
    removeListeners();
    removeManager();
    m_activated = false;
  }
  // Runs last and for both values of disposing; with false, only the base class part is done.
  FieldObject::Dispose(disposing);
}
