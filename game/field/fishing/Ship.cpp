/*
 * Runs a ship's endless shuttle between its fishing spot and its dock. Physics steps drive only
 * the sailing; a stop is driven by a coroutine started when its state begins, and that routine's
 * completion callback loads or unloads and then sends the ship off again. The path is the shared
 * state that ties this together: the node at its end tells which stop has been reached, and
 * reversing it chooses the next one. Speed, stop time and volume are cached by refreshStatus, so a
 * changed level, bonus or crew counts only after the next refresh.
 */
#include "game/field/fishing/Ship.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/base/FailIf.h"
#include "engine/base/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/runtime/Time.h"
#include "framework/core/helpers/Extension.h"
#include "framework/core/maths/MathHelper.h"
#include "framework/core/maths/SystemRandom.h"
#include "game/data/events/RecordEvents.h"
#include "game/data/kinds/NameConstants.h"
#include "game/data/kinds/eBooster.h"
#include "game/data/kinds/eDecoAbility.h"
#include "game/data/kinds/eManagerAbility.h"
#include "game/data/records/DBHelper.h"
#include "game/data/records/field/BoosterData.h"
#include "game/data/records/field/DockDB.h"
#include "game/data/records/field/FishingSpotDB.h"
#include "game/data/rules/UpgradeHelper.h"
#include "game/data/settings/GameSettings.h"
#include "game/data/tables/BoosterTable.h"
#include "game/data/tables/FieldTable.h"
#include "game/data/tables/FishingSpotLevelsTable.h"
#include "game/data/tables/FishingSpotTable.h"
#include "game/data/tables/GameTableManager.h"
#include "game/field/fishing/ShipModel.h"
#include "game/field/models/AnglerModel.h"
#include "game/field/root/FieldContentHelper.h"
#include "game/field/root/FieldPools.h"
#include "game/field/root/StatRules.h"

namespace {

using Case = Tamlib::StateFunctionCase;

constexpr int id(Ship::eState state) { return static_cast<int>(state); }

FishingSpotData* spotRecord(int spotId) {
  const FishingSpotDB* spots = DBHelper::get<FishingSpotDB>();
  return spots ? spots->get(spotId) : nullptr;
}

// A missing row is logged by the table manager.
template <class Row>
const Row* row(eTable table, int rowId) {
  return GameTableManager::instance()->getRow<Row>(table, rowId);
}

// Without spot records the bonus is 0, which leaves the base value unchanged in the calc methods.
float managerAbility(eManagerAbility type, int spotId) {
  const FishingSpotDB* spots = DBHelper::get<FishingSpotDB>();
  return spots ? spots->getAbility(type, spotId) : 0.0f;
}

// The dock record of the field played; null (logged) when missing.
DockData* fieldDock() {
  const int fieldId = FieldContentHelper::playFieldId();
  const FieldRow* field = row<FieldRow>(eTable::Field, fieldId);
  if (!field) return nullptr;
  const DockDB* docks = DBHelper::get<DockDB>();
  DockData* dock = docks ? docks->get(field->dockId()) : nullptr;
  HARBOUR_FAIL_IF(!dock, nullptr, "Record Dock has no dock {0} of field {1}", field->dockId(), fieldId);
  return dock;
}

}  // namespace

Ship::Ship() {
  // Move alone has a fixed-update action. Fishing and Unload only have a begin action, because
  // coTimer advances them frame by frame.
  m_state.addCase(id(eState::Move), Case()
                                        .setBegin(Case::ArgAction(this, &Ship::moveBegin))
                                        .setFixedUpdate(Case::Action(this, &Ship::moveFixedUpdate)));
  m_state.addCase(id(eState::Fishing), Case().setBegin(Case::ArgAction(this, &Ship::fishingBegin)));
  m_state.addCase(id(eState::Unload), Case().setBegin(Case::ArgAction(this, &Ship::unloadBegin)));
}

// The order matters: the view must be there before the anglers, who stand on its places, and the
// anglers must be aboard before refreshStatus, whose volume depends on their number. Move comes
// last, when path and speed are set.
void Ship::initialize(int spotId, engine::Vector3 spotPoint, engine::Vector3 dockPoint) {
  m_fishingSpotId = spotId;
  m_spotPoint = spotPoint;
  m_dockPoint = dockPoint;

  if (const FishingSpotRow* spot = row<FishingSpotRow>(eTable::FishingSpot, spotId)) {
    if (ShipModel* model = FieldPools::pop<ShipModel>(spot->shipModelName())) {
      model->transform()->setParent(transform(), false);
      Extension::Reset(model->transform());
      m_shipModel = model;
    }
  }
  if (const FishingSpotData* record = spotRecord(spotId)) {
    if (const auto* hire = row<FishingSpotLevelsRow>(eTable::FishingSpotLevels, record->anglerHireLevelId)) {
      // Hires one angler for each level up to the current one, so hire level 3 asks for the models
      // of levels 1, 2 and 3. Each call stops by itself once the deck is full.
      for (int level = 1; level <= hire->level(); ++level) createAnglerModel(level);
    }
  }

  createPath();
  // Reversed before the position is chosen, since the distance is measured along the path as it
  // now runs. Unreversed, the line ends at the dock and the first stop is Unload.
  if (Tamlib::SystemRandom::range(0, 2) == 1) m_path.reverse();
  const float length = m_path.length();
  transform()->setPosition(m_path.positionAt(Tamlib::SystemRandom::range(0.2f * length, 0.8f * length)));

  refreshStatus();
  setState(id(eState::Move));
}

void Ship::createPath() { m_path.setNodes({m_spotPoint, m_dockPoint}); }

// The move, transport and process levels are separate upgrades, each looked up on its own. When
// one lookup fails, the value from the previous refresh stays in force and the others are still
// updated.
void Ship::refreshStatus() {
  const FishingSpotData* record = spotRecord(m_fishingSpotId);
  if (!record) return;
  if (const auto* move = row<FishingSpotLevelsRow>(eTable::FishingSpotLevels, record->shipMoveLevelId)) {
    m_moveSpeed = calcMoveSpeed(move->shipMoveSpeed());
  }
  const std::optional<BigInteger> volume = UpgradeHelper::getUpgradeValue(
      eFieldContent::FishingSpot, eUpgrade::ShipTransport, eUpgradeValue::Volume, m_fishingSpotId,
      record->shipTransportLevel);
  if (volume) {
    m_transportVolume = calcAmount(*volume);
  } else {
    engine::reportFailureOnce(engine::format("Fishing spot {0} has no transport volume at level {1}", m_fishingSpotId,
                                             record->shipTransportLevel));
  }
  if (const auto* process = row<FishingSpotLevelsRow>(eTable::FishingSpotLevels, record->shipProcessLevelId)) {
    m_processTime = calcProcessTime(process->processTime());
  }
  // The steering keeps its own limit, so it has to be set again whenever the speed is
  // recalculated.
  if (engine::Steering* steering = m_steeringBasics.get()) steering->maxVelocity = m_moveSpeed;
}

float Ship::calcMoveSpeed(float speed) const {
  return StatRules::speed(speed, managerAbility(eManagerAbility::ShipSpeedUp, m_fishingSpotId),
                          FieldContentHelper::decoAbility(eDecoAbility::ShipSpeedUp));
}

// With a volume of 100, no bonuses and three anglers, the share is 3 - 1 = 2 and the result 100 +
// 200 = 300. With no anglers it is -1, giving 100 - 100 = 0.
BigInteger Ship::calcAmount(const BigInteger& volume) const {
  const float manager = managerAbility(eManagerAbility::ShipAmountUp, m_fishingSpotId);
  const float deco = FieldContentHelper::decoAbility(eDecoAbility::ShipAmountUp);
  // The size is made an int before 1 is subtracted; as an unsigned value, an empty crew would wrap
  // round to a huge number instead of giving -1.
  const float anglers = static_cast<float>(static_cast<int>(m_anglerModels.size()) - 1);
  BigInteger amount = volume + Tamlib::MathHelper::percentValue(volume, manager + deco + anglers);
  return amount;
}

float Ship::calcProcessTime(float time) const {
  return StatRules::time(time, managerAbility(eManagerAbility::ShipTimeDown, m_fishingSpotId),
                         FieldContentHelper::decoAbility(eDecoAbility::ShipTimeDown));
}

void Ship::createAnglerModel(int level) {
  const ShipModel* model = m_shipModel.get();
  const std::size_t places = model ? model->anglerDummies().size() : 0;
  // The number aboard is also the index of the next free place: with three places and one angler,
  // the next takes index 1. A ship without a view has 0 places and returns here, so model is not
  // null below.
  if (m_anglerModels.size() >= places) return;
  if (!spotRecord(m_fishingSpotId)) return;
  std::optional<std::string> name;
  try {
    name = GameSettings::instance()->anglerModel().getModelName(level);
  } catch (const std::out_of_range&) {
    engine::reportFailureOnce(engine::format("GameSettings has no angler model of level {0}", level));
    return;
  }
  if (!name) return;
  AnglerModel* angler = FieldPools::pop<AnglerModel>(*name);
  if (!angler) return;
  const engine::Transform* place = model->anglerDummies()[m_anglerModels.size()].get();
  // The angler becomes a child of the ship, not of the view, so the place's world position and
  // rotation are copied after parenting. An empty place leaves the pose alone.
  angler->transform()->setParent(transform(), false);
  if (place) {
    angler->transform()->setPosition(place->position());
    angler->transform()->setRotation(place->rotation());
  }
  m_anglerModels.emplace_back(angler);
}

// Adds one angler per call. It does not recalculate the volume, so refreshStatus must follow for
// the new angler to count.
void Ship::createAnglerModel() {
  const FishingSpotData* record = spotRecord(m_fishingSpotId);
  if (!record) return;
  if (const auto* hire = row<FishingSpotLevelsRow>(eTable::FishingSpotLevels, record->anglerHireLevelId)) {
    createAnglerModel(hire->level());
  }
}

void Ship::setState(int state, Tamlib::StateArgs args) { m_state.setCase(state, std::move(args)); }

void Ship::fixedUpdate() { m_state.fixedUpdate(); }

// Marks the start of a leg; the value is used only for the elapsed time logged on arrival.
void Ship::moveBegin(const Tamlib::StateArgs&) { m_prevStartUp = engine::Time::realtimeSinceStartup(); }

void Ship::moveFixedUpdate() {
  engine::Steering* steering = m_steeringBasics.get();
  engine::PathFollower* follower = m_followPath.get();
  if (!steering || !follower) return;
  if (m_reversePath && follower->isAtEndOfPath(m_path)) {
    engine::Log::log(engine::format("FishingSpotId: {0} Dist: {1} ElapsedTime: {2}", m_fishingSpotId,
                                    m_path.length(), engine::Time::realtimeSinceStartup() - m_prevStartUp));
    const engine::Vector3 end = m_path.endNode();
    // The end node decides the stop: a path from dock to spot ends in Fishing, one from spot to
    // dock in Unload. The spot is tested first, so it wins if both points coincide.
    if (engine::LinePath::isSameSpot(end, m_spotPoint)) {
      setState(id(eState::Fishing));
    } else if (engine::LinePath::isSameSpot(end, m_dockPoint)) {
      setState(id(eState::Unload));
    }
  }
  // Also runs on the step that has just entered a stop, as nothing returns above.
  steering->steer(follower->getSteering(m_path));
  steering->faceTravelDirection();
}

void Ship::fishingBegin(const Tamlib::StateArgs&) {
  m_processGauge.open(m_uiLocation.get());
  for (const auto& angler : m_anglerModels) {
    // The anglers get no callbacks: they only animate, and coTimer alone decides when the stop
    // ends.
    if (AnglerModel* model = angler.get()) model->startFishing(m_processTime, nullptr, nullptr);
  }
  engine::startCoroutine(*this, coTimer([this](float progress) { m_processGauge.setFill(progress); },
                                        [this] {
                                          load();
                                          finishStop();
                                        }));
}

void Ship::unloadBegin(const Tamlib::StateArgs&) {
  m_processGauge.open(m_uiLocation.get());
  engine::startCoroutine(*this, coTimer([this](float progress) { m_processGauge.setFill(progress); },
                                        [this] {
                                          unload();
                                          finishStop();
                                        }));
}

// The line must be turned before Move begins. Otherwise the ship would still be at the end of its
// path and the next step would start the same stop again.
void Ship::finishStop() {
  m_processGauge.close();
  m_path.reverse();
  setState(id(eState::Move));
}

// Both callbacks are taken by value so that they live in the coroutine's frame; references to the
// caller's temporaries would dangle after the first wait.
engine::Routine Ship::coTimer(std::function<void(float)> update, std::function<void()> done) {
  // The booster entry and its row are taken once: the entries stay for the life of the
  // field (a reload disposes the harbour, and with it this routine, first).
  const BoosterData* booster = FieldContentHelper::booster(eBooster::Fishing);
  const BoosterRow* boosterRow = booster ? FieldContentHelper::boosterRow(*booster) : nullptr;
  float sum = 0.0f;
  while (true) {
    const bool boosted = booster && boosterRow && !booster->isScheduleDone();
    // The limit may change in mid-stop while the time already spent is kept. With 4 seconds gone
    // of 10, a booster of 3 seconds ends the stop at the next check.
    const float limit = boosted ? boosterRow->typeByArg() : m_processTime;
    // Testing before dividing means sum / limit is reached only with a limit above 0; a limit of 0
    // finishes at once without an update. The last update can pass slightly more than 1, and done
    // follows a frame later.
    if (sum >= limit) {
      if (done) done();
      co_return;
    }
    sum += engine::Time::deltaTime();
    if (update) update(sum / limit);
    co_await engine::nextFrame();
  }
}

void Ship::load() {
  if (ShipModel* model = m_shipModel.get()) {
    if (engine::GameObject* fish = model->objFish()) fish->setActive(true);
  }
}

void Ship::unload() {
  const FishingSpotRow* spot = row<FishingSpotRow>(eTable::FishingSpot, m_fishingSpotId);
  DockData* dock = fieldDock();
  // The amount is added only when both the table row and the dock exist. The catch is hidden and
  // the events are raised either way, after the increase, so that listeners can read the new
  // amount.
  if (spot && dock) dock->increaseAmount(spot->fishId(), m_transportVolume);
  if (ShipModel* model = m_shipModel.get()) {
    if (engine::GameObject* fish = model->objFish()) fish->setActive(false);
  }
  RecordEvents::dockAmount();
  RecordEvents::refreshFishStorage();
}

// The anglers and the view are disposed through their references before these are dropped. The
// routines must stop too, because their callbacks capture this ship.
void Ship::Dispose(bool disposing) {
  if (disposing) {
    for (const auto& angler : m_anglerModels) {
      if (AnglerModel* model = angler.get()) model->Dispose();
    }
    m_anglerModels.clear();
    if (ShipModel* model = m_shipModel.get()) model->Dispose();
    m_processGauge.dispose();
    m_shipModel = nullptr;
    m_path.setNodes({});
    engine::stopAllCoroutines(*this);
  }
  FieldObject::Dispose(disposing);
}
