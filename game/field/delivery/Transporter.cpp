/*
 * Runs a courier cart as a small state machine. Move steers along the path in fixed steps up to
 * its end node; the dock end leads to Load, the stall end to Unload. Both run a timer coroutine,
 * shift the goods, reverse the path and return to Move. Load falls back to Wait while the dock has
 * no fish for the stall, and Wait polls until it has. The path belongs to the delivery and is held
 * by pointer, its present direction telling which end comes next. initialize must run first, as it
 * supplies the ids, path and dock record the states read.
 */
#include "game/field/delivery/Transporter.h"

#include <utility>

#include "engine/base/FailIf.h"
#include "engine/base/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/runtime/Time.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/helpers/Extension.h"
#include "game/data/events/EventKeys.h"
#include "game/data/events/FieldEventArgs.h"
#include "game/data/events/FieldUIEventArgs.h"
#include "game/data/events/RecordEvents.h"
#include "game/data/kinds/NameConstants.h"
#include "game/data/kinds/eBooster.h"
#include "game/data/kinds/eDecoAbility.h"
#include "game/data/kinds/eManagerAbility.h"
#include "game/data/records/DBHelper.h"
#include "game/data/records/field/BoosterData.h"
#include "game/data/records/field/DeliveryDB.h"
#include "game/data/records/field/DockDB.h"
#include "game/data/records/field/StallDB.h"
#include "game/data/rules/UpgradeHelper.h"
#include "game/data/tables/BoosterTable.h"
#include "game/data/tables/DeliveryLevelsTable.h"
#include "game/data/tables/DeliveryTable.h"
#include "game/data/tables/FieldTable.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/StallTable.h"
#include "game/field/models/CartModel.h"
#include "game/field/models/CharacterModel.h"
#include "game/field/overlays/UIFieldEmoji.h"
#include "game/field/root/FieldContentHelper.h"
#include "game/field/root/FieldEvents.h"
#include "game/field/root/FieldPools.h"
#include "game/field/root/StatRules.h"

namespace {

using Case = Tamlib::StateFunctionCase;
using Listener = Tamlib::Events::EventManager::Listener;

// The state machine keys its cases by int, so each enum value is converted here.
constexpr int id(Transporter::eState state) { return static_cast<int>(state); }

const DeliveryData* deliveryRecord(int deliveryId) {
  const DeliveryDB* deliveries = DBHelper::get<DeliveryDB>();
  return deliveries ? deliveries->get(deliveryId) : nullptr;
}

// A missing row is logged by the table manager.
template <class Row>
const Row* row(eTable table, int rowId) {
  return GameTableManager::instance()->getRow<Row>(table, rowId);
}

// Without the delivery records the bonus is 0, which leaves the calc methods with the decoration
// bonus alone.
float managerAbility(eManagerAbility type, int deliveryId) {
  const DeliveryDB* deliveries = DBHelper::get<DeliveryDB>();
  return deliveries ? deliveries->getAbility(type, deliveryId) : 0.0f;
}

// Tests the end node as the path runs now, so the answer changes with each reverse. A point not
// yet set matches nothing.
bool endsAt(const engine::LinePath& path, const std::optional<engine::Vector3>& point) {
  return point && engine::LinePath::isSameSpot(path.endNode(), *point);
}

}  // namespace

// Wires the states to their handlers. Load and Unload have only a begin step, because their timer
// coroutine does the rest and picks the next state; Wait is the one state polled per frame, and
// Move the one stepped at the fixed rate.
Transporter::Transporter() {
  m_state.addCase(id(eState::Wait), Case()
                                        .setBegin(Case::ArgAction(this, &Transporter::waitBegin))
                                        .setUpdate(Case::Action(this, &Transporter::waitUpdate))
                                        .setEnd(Case::Action(this, &Transporter::waitEnd)));
  m_state.addCase(id(eState::Move), Case()
                                        .setBegin(Case::ArgAction(this, &Transporter::moveBegin))
                                        .setFixedUpdate(Case::Action(this, &Transporter::moveFixedUpdate)));
  m_state.addCase(id(eState::Load), Case().setBegin(Case::ArgAction(this, &Transporter::loadBegin)));
  m_state.addCase(id(eState::Unload), Case().setBegin(Case::ArgAction(this, &Transporter::unloadBegin)));
}

void Transporter::initialize(int deliveryId, int stallId, engine::Vector3 dockPoint, engine::Vector3 stallPoint,
                             engine::LinePath& path) {
  Tamlib::Events::EventManager::AddListener(eFieldEvent::ShowLevelUpEffect,
                                            Listener(this, &Transporter::onShowLevelUpFieldEffect));
  const int fieldId = FieldContentHelper::playFieldId();
  if (const FieldRow* field = row<FieldRow>(eTable::Field, fieldId)) {
    const DockDB* docks = DBHelper::get<DockDB>();
    // The dock record is looked up once and its pointer kept for later loads. If it isn't found,
    // canLoad stays false and the cart waits at the dock.
    m_dockDBData = docks ? docks->get(field->dockId()) : nullptr;
    if (!m_dockDBData) {
      engine::reportFailureOnce(engine::format("Record Dock has no dock {0} of field {1}", field->dockId(), fieldId));
    }
  }
  // The ids have to be set before refreshStatus below, which finds the record and the manager
  // bonuses through them.
  m_deliveryId = deliveryId;
  m_stallId = stallId;
  // Shared with the delivery, not copied: each reverse made here changes the delivery's path as
  // well.
  m_path = &path;
  m_dockPoint = dockPoint;
  m_stallPoint = stallPoint;

  if (const DeliveryRow* delivery = row<DeliveryRow>(eTable::Delivery, deliveryId)) {
    // If the pool hands out no cart, the transporter still drives and trades, just without a
    // visible model.
    if (CartModel* cart = FieldPools::pop<CartModel>(delivery->cartModelName())) {
      cart->transform()->setParent(transform(), false);
      Extension::Reset(cart->transform());
      m_cartModel = cart;
    }
    if (CharacterModel* cat = FieldPools::pop<CharacterModel>(delivery->catModelName())) {
      cat->transform()->setParent(transform(), false);
      // The cart is set up before the cat because the cat takes its place from the cart's stand.
      // Position and rotation are set after parenting, so the cat then moves along with the
      // transporter.
      const engine::Transform* stand = m_cartModel ? m_cartModel->standDummy() : nullptr;
      if (stand) {
        cat->transform()->setPosition(stand->position());
        cat->transform()->setRotation(stand->rotation());
      } else {
        Extension::Reset(cat->transform());
      }
      m_catModel = cat;
    }
  }

  // Has to come before the load is set below, which copies the transport volume computed here.
  refreshStatus();
  setState(id(eState::Move));
  // A new cart sets off loaded, without having taken anything from the dock.
  m_curTransportVolume = m_transportVolume;
}

void Transporter::refreshStatus() {
  // Speed, volume and process time each follow their own level in the record. A value whose table
  // row is missing keeps what it had, and without a record nothing changes.
  const DeliveryData* record = deliveryRecord(m_deliveryId);
  if (!record) return;
  if (const auto* move = row<DeliveryLevelsRow>(eTable::DeliveryLevels, record->moveLevelId)) {
    m_moveSpeed = calcMoveSpeed(move->moveSpeed());
  }
  const std::optional<BigInteger> volume =
      UpgradeHelper::getUpgradeValue(eFieldContent::Delivery, eUpgrade::TransporterTransport, eUpgradeValue::Volume,
                                     m_deliveryId, record->transportLevel);
  if (volume) {
    m_transportVolume = calcAmount(*volume);
  } else {
    engine::reportFailureOnce(engine::format("Delivery {0} has no transport volume at level {1}", m_deliveryId,
                                             record->transportLevel));
  }
  if (const auto* process = row<DeliveryLevelsRow>(eTable::DeliveryLevels, record->processLevelId)) {
    m_processTime = calcProcessTime(process->processTime());
  }
  // Steering keeps its own speed limit, so a new speed has no effect on the drive until it is
  // copied there.
  if (engine::Steering* steering = m_steeringBasics.get()) steering->maxVelocity = m_moveSpeed;
}

// Like the two methods below, combines the table value with the manager's bonus for this delivery
// and the decoration bonus. Each refresh starts again from the table value, so bonuses don't pile
// up.
float Transporter::calcMoveSpeed(float speed) const {
  return StatRules::speed(speed, managerAbility(eManagerAbility::TransportSpeedUp, m_deliveryId),
                          FieldContentHelper::decoAbility(eDecoAbility::TransportSpeedUp));
}

BigInteger Transporter::calcAmount(const BigInteger& volume) const {
  return StatRules::volume(volume, managerAbility(eManagerAbility::TransportAmountUp, m_deliveryId),
                           FieldContentHelper::decoAbility(eDecoAbility::TransportAmountUp));
}

float Transporter::calcProcessTime(float time) const {
  return StatRules::time(time, managerAbility(eManagerAbility::TransportTimeDown, m_deliveryId),
                         FieldContentHelper::decoAbility(eDecoAbility::TransportTimeDown));
}

int Transporter::fishId() const {
  const StallRow* stall = row<StallRow>(eTable::Stall, m_stallId);
  // 0 means no fish; canLoad treats it as nothing to load.
  return stall ? stall->fishId() : 0;
}

// Asked by Wait each frame and by Load both before and after its timer, so all of them agree on
// when loading is possible.
bool Transporter::canLoad() const {
  const int fish = fishId();
  return m_dockDBData && fish != 0 && m_dockDBData->getAmount(fish) > 0;
}

void Transporter::load() {
  DockData* dock = m_dockDBData;
  HARBOUR_FAIL_IF(!dock, , "Delivery {0} has no dock to load from", m_deliveryId);
  const int fish = fishId();
  const BigInteger held = dock->getAmount(fish);
  // Takes the smaller of stock and capacity: with room for 50, a stock of 30 is emptied, while a
  // stock of 80 drops to 30. The reference points at the local copy or the capacity, not at the
  // dock's own amount, so it still reads the amount taken after the decrease.
  const BigInteger& taken = held < m_transportVolume ? held : m_transportVolume;
  dock->decreaseAmount(fish, taken);
  m_curTransportVolume = taken;
  showFishBox(true);
  RecordEvents::dockAmount();
  RecordEvents::refreshFishStorage();
}

void Transporter::unload() {
  const StallDB* stalls = DBHelper::get<StallDB>();
  StallData* stall = stalls ? stalls->get(m_stallId) : nullptr;
  if (stall) {
    // Adds what was really carried, which can be less than the capacity. The amount isn't reset
    // afterwards, as the next load overwrites it.
    stall->increaseAmount(m_curTransportVolume);
  } else {
    engine::reportFailureOnce(engine::format("Record Stall has no stall {0}", m_stallId));
  }
  // The box is hidden and the refresh event raised even when the stall record is missing, so the
  // cart's look and its cycle carry on.
  showFishBox(false);
  FieldEvents::raise<RefreshFieldAmountEventArgs>(eFieldUIEvent::StallAmount);
}

void Transporter::showFishBox(bool shown) {
  if (CartModel* cart = m_cartModel.get()) {
    if (engine::GameObject* box = cart->objFishBox()) box->setActive(shown);
  }
}

void Transporter::setState(int state, Tamlib::StateArgs args) { m_state.setCase(state, std::move(args)); }

void Transporter::update() { m_state.update(); }

void Transporter::fixedUpdate() { m_state.fixedUpdate(); }

void Transporter::waitBegin(const Tamlib::StateArgs&) {
  // The bubble is only a sign for the player; if the pool gives none, waiting works the same.
  if (UIFieldEmoji* bubble = FieldPools::popOverlay<UIFieldEmoji>(ePool::UIFieldEmojiWait)) {
    bubble->initialize(m_uiLocation.get());
    bubble->open(false);
    m_uiEmoji = bubble;
  }
}

void Transporter::waitUpdate() {
  // Goes through Load and not straight to load(), so the cart still spends the process time once
  // fish arrive.
  if (canLoad()) setState(id(eState::Load));
}

void Transporter::waitEnd() {
  // The bubble returns itself to its pool once it has closed.
  if (UIFieldEmoji* bubble = m_uiEmoji.get()) bubble->close(false);
  // Dropping the reference at once keeps a later Dispose from touching a bubble that may already
  // be back in its pool.
  m_uiEmoji = nullptr;
}

// Real time, unaffected by the time scale; used only for the trip time logged on arrival.
void Transporter::moveBegin(const Tamlib::StateArgs&) { m_prevStartUp = engine::Time::realtimeSinceStartup(); }

void Transporter::moveFixedUpdate() {
  engine::Steering* steering = m_steeringBasics.get();
  engine::PathFollower* follower = m_followPath.get();
  if (!steering || !follower || !m_path) return;
  const engine::LinePath& path = *m_path;
  // Arrival is looked for only with m_reversePath set; without it the cart just keeps following
  // the path.
  if (m_reversePath && follower->isAtEndOfPath(path)) {
    engine::Log::log(engine::format("DeliveryId: {0} Dist: {1} ElapsedTime: {2}", m_deliveryId, path.length(),
                                    engine::Time::realtimeSinceStartup() - m_prevStartUp));
    // Which end was reached is read from the path's direction. Running dock to stall, the end node
    // is the stall and the cart unloads; after the reverse the end node is the dock and it loads.
    // If the end matches neither point, it stays in Move.
    if (endsAt(path, m_dockPoint)) {
      setState(id(eState::Load));
    } else if (endsAt(path, m_stallPoint)) {
      setState(id(eState::Unload));
    }
  }
  // Still runs in the step that detects the arrival. Load, Unload and Wait have no fixed update,
  // so no steering is given from here until Move returns.
  steering->steer(follower->getSteering(path));
  steering->faceTravelDirection();
}

void Transporter::loadBegin(const Tamlib::StateArgs&) {
  // Checked before the gauge opens, so an empty dock shows the waiting bubble and no progress.
  if (!canLoad()) {
    setState(id(eState::Wait));
    return;
  }
  m_processGauge.open(m_uiLocation.get());
  // The coroutine runs on this object, so the stopAllCoroutines in Dispose also ends a loading in
  // progress.
  engine::startCoroutine(*this, coTimer(m_processTime, [this](float progress) { m_processGauge.setFill(progress); },
                                        [this] {
                                          m_processGauge.close();
                                          // The stock may have changed while the timer ran, so it
                                          // is checked again before anything is taken. If it is
                                          // gone, the cart waits and later goes through the full
                                          // process time again.
                                          if (!canLoad()) {
                                            setState(id(eState::Wait));
                                            return;
                                          }
                                          load();
                                          // Turned round before Move starts. Otherwise the cart
                                          // would still stand at the end of its path and would
                                          // count as having arrived at the dock again.
                                          if (m_path) m_path->reverse();
                                          setState(id(eState::Move));
                                        }));
}

void Transporter::unloadBegin(const Tamlib::StateArgs&) {
  m_processGauge.open(m_uiLocation.get());
  // Needs no check like the one in Load: the stall takes whatever the cart carries.
  engine::startCoroutine(*this, coTimer(m_processTime, [this](float progress) { m_processGauge.setFill(progress); },
                                        [this] {
                                          unload();
                                          m_processGauge.close();
                                          // As after loading, the turn comes before Move, so the
                                          // dock becomes the next end.
                                          if (m_path) m_path->reverse();
                                          setState(id(eState::Move));
                                        }));
}

// Both callbacks are taken by value, so they live in the coroutine's own frame across its waits;
// references to the callers' temporary functions would dangle.
engine::Routine Transporter::coTimer(float duration, std::function<void(float)> progress,
                                     std::function<void()> done) {
  // The booster entry and its row are taken once: the entries stay for the life of the
  // field (a reload disposes the harbour, and with it this routine, first).
  const BoosterData* booster = FieldContentHelper::booster(eBooster::Courier);
  const BoosterRow* boosterRow = booster ? FieldContentHelper::boosterRow(*booster) : nullptr;
  float sum = 0.0f;
  while (true) {
    // Checked every frame, so a booster that starts or runs out midway changes the limit at once.
    // With a duration of 4 and a boosted limit of 1, a timer at 1.5 finishes as soon as the boost
    // begins; one at 0.5 falls back from a half to an eighth of the gauge when it ends.
    const bool boosted = booster && boosterRow && !booster->isScheduleDone();
    const float limit = boosted ? boosterRow->typeByArg() : duration;
    // Tested before the division below, so a limit of 0 finishes immediately and never divides by
    // zero. The finishing call comes a frame after the sum reaches the limit, which leaves the
    // filled gauge visible for that frame.
    if (sum >= limit) {
      if (done) done();
      co_return;
    }
    sum += engine::Time::deltaTime();
    if (progress) progress(sum / limit);
    co_await engine::nextFrame();
  }
}

void Transporter::onShowLevelUpFieldEffect(Tamlib::Events::BaseEventArgs* args) {
  const auto* levelUp = dynamic_cast<const ShowLevelUpFieldEffectEventArgs*>(args);
  // The event reaches every listener, so the cart answers only for a delivery with its own id.
  if (!levelUp || levelUp->contentType() != eFieldContent::Delivery || levelUp->contentId() != m_deliveryId) return;
  FieldContentHelper::showLevelUpText(m_uiLocation.get());
}

void Transporter::removeListeners() {
  Tamlib::Events::EventManager::RemoveListener(eFieldEvent::ShowLevelUpEffect,
                                               Listener(this, &Transporter::onShowLevelUpFieldEffect));
}

// Covers destruction without a Dispose, so the event can't call into a destroyed transporter.
void Transporter::onDestroy() { removeListeners(); }

void Transporter::Dispose(bool disposing) {
  if (disposing) {
    if (CartModel* cart = m_cartModel.get()) cart->Dispose();
    if (CharacterModel* cat = m_catModel.get()) cat->Dispose();
    m_processGauge.dispose();
    // A bubble is still held only if the cart was waiting; it is disposed directly, without the
    // closing that waitEnd uses.
    if (UIFieldEmoji* bubble = m_uiEmoji.get()) bubble->Dispose();
    m_cartModel = nullptr;
    m_catModel = nullptr;
    m_uiEmoji = nullptr;
    // Without this a running timer could still finish, move fish and switch the state after the
    // cart and its models were released.
    engine::stopAllCoroutines(*this);
    removeListeners();
  }
  FieldObject::Dispose(disposing);
}
