/*
 * Runs one market stall from its build timer through activation to repeated sales and disposal. A
 * state machine drives the selling: entering a state runs its begin handler, which raises the
 * offer, starts the timed sale coroutine or checks the stock, and the end of the sale or the
 * customer's departure moves it on. Volume, price and time are cached by refreshStatus and read by
 * the sale, so they follow a changed level or bonus only after another refresh. Overlays, models
 * and the customer are held by references that are tested before use, since each may be absent.
 */
#include "game/field/stalls/Stall.h"

#include <cmath>
#include <optional>
#include <utility>

#include "engine/audio/AudioMiddleware.h"
#include "engine/base/FailIf.h"
#include "engine/motion/Collider.h"
#include "engine/runtime/Time.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/maths/MathHelper.h"
#include "game/data/events/EntranceEventArgs.h"
#include "game/data/events/EventKeys.h"
#include "game/data/events/FieldEventArgs.h"
#include "game/data/events/FieldUIEventArgs.h"
#include "game/data/events/UIEventArgs.h"
#include "game/data/kinds/NameConstants.h"
#include "game/data/kinds/eBooster.h"
#include "game/data/kinds/eDecoAbility.h"
#include "game/data/kinds/eManagerAbility.h"
#include "game/data/kinds/eTutorial.h"
#include "game/data/ports/FieldScreens.h"
#include "game/data/ports/FieldServices.h"
#include "game/data/records/DBHelper.h"
#include "game/data/records/field/BoosterData.h"
#include "game/data/records/field/CorePlayDB.h"
#include "game/data/records/field/StallDB.h"
#include "game/data/records/player/UserDB.h"
#include "game/data/rules/UpgradeHelper.h"
#include "game/data/tables/BoosterTable.h"
#include "game/data/tables/ConfigHelper.h"
#include "game/data/tables/FishTable.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/PrestigeTable.h"
#include "game/data/tables/StallLevelsTable.h"
#include "game/data/tables/StallTable.h"
#include "game/field/cutscenes/FieldObjectCutSceneCreateData.h"
#include "game/field/cutscenes/GameCutSceneManager.h"
#include "game/field/decorations/ShadowMeshCombiner.h"
#include "game/field/models/CharacterModel.h"
#include "game/field/overlays/FieldBuildOverlays.h"
#include "game/field/overlays/UIFieldBuild.h"
#include "game/field/overlays/UIFieldBuildComplete.h"
#include "game/field/overlays/UIFieldProcess.h"
#include "game/field/overlays/UIFieldStall.h"
#include "game/field/root/FieldContentHelper.h"
#include "game/field/root/FieldEvents.h"
#include "game/field/root/FieldPools.h"
#include "game/field/root/StatRules.h"

namespace {

using Case = Tamlib::StateFunctionCase;
using Listener = Tamlib::Events::EventManager::Listener;

constexpr int id(Stall::eState state) { return static_cast<int>(state); }

// The stall whose reveal asks for the store review.
constexpr int kReviewStallId = 2;

// A missing row is logged by the table manager.
template <class Row>
const Row* row(eTable table, int rowId) {
  return GameTableManager::instance()->getRow<Row>(table, rowId);
}

// Without the record the ability is 0, which leaves the value unchanged in the StatRules formulas.
float managerAbility(eManagerAbility type, int stallId) {
  const StallDB* stalls = DBHelper::get<StallDB>();
  return stalls ? stalls->getAbility(type, stallId) : 0.0f;
}

std::shared_ptr<StallData> sharedRecord(int stallId) {
  const StallDB* stalls = DBHelper::get<StallDB>();
  return stalls ? stalls->share(stallId) : nullptr;
}

}  // namespace

Stall::Stall() {
  m_state.addCase(id(eState::Empty), Case().setBegin(Case::ArgAction(this, &Stall::emptyBegin)));
  // Guide has no handlers: nothing in the stall's own update ends it, and the customer leaving the
  // trigger volume does.
  m_state.addCase(id(eState::Guide), Case());
  m_state.addCase(id(eState::Sell), Case().setBegin(Case::ArgAction(this, &Stall::sellBegin)));
  m_state.addCase(id(eState::Wait), Case()
                                        .setBegin(Case::ArgAction(this, &Stall::waitBegin))
                                        .setUpdate(Case::Action(this, &Stall::waitUpdate)));
}

void Stall::initialize() {
  m_activated = false;
  setShown(false);
}

void Stall::setShown(bool activatedLook) {
  // The view and the sign take opposite values, so one of them shows at a time. Either may be
  // missing.
  if (StallModel* view = m_stallModel.get()) view->gameObject()->setActive(activatedLook);
  if (engine::GameObject* sign = m_objSign.get()) sign->setActive(!activatedLook);
}

// The three kinds of overlay share this one slot, so it is emptied before another is opened.
// Clearing the reference also makes a second call harmless.
void Stall::returnOverlay() {
  if (UIFieldObject* overlay = m_uiStall.get()) overlay->Dispose();
  m_uiStall = nullptr;
}

void Stall::combineShadows() {
  StallModel* view = m_stallModel.get();
  if (ShadowMeshCombiner* combiner = view ? view->combiner() : nullptr) combiner->combine();
}

void Stall::addListeners() {
  using Tamlib::Events::EventManager;
  EventManager::AddListener(eFieldEvent::SetActiveStallBoostEffect,
                            Listener(this, &Stall::onSetActiveStallBoostEffectEvent));
  EventManager::AddListener(eFieldEvent::SetActiveManagerModel, Listener(this, &Stall::onSetActiveManagerModelEvent));
  EventManager::AddListener(eFieldEvent::ShowLevelUpEffect, Listener(this, &Stall::onShowLevelUpFieldEffect));
}

void Stall::removeListeners() {
  using Tamlib::Events::EventManager;
  // Each listener is built again from the same object and method as in addListeners; the two lists
  // have to be kept in step.
  EventManager::RemoveListener(eFieldEvent::SetActiveStallBoostEffect,
                               Listener(this, &Stall::onSetActiveStallBoostEffectEvent));
  EventManager::RemoveListener(eFieldEvent::SetActiveManagerModel,
                               Listener(this, &Stall::onSetActiveManagerModelEvent));
  EventManager::RemoveListener(eFieldEvent::ShowLevelUpEffect, Listener(this, &Stall::onShowLevelUpFieldEffect));
}

void Stall::activate(bool playCutScene) {
  // Set before the state change further down, because emptyBegin offers the stall only when it is
  // activated.
  m_activated = true;
  std::shared_ptr<StallData> record = sharedRecord(m_stallId);
  if (record) {
    record->activated = true;
  } else {
    engine::reportFailureOnce(engine::format("Record Stall has no stall {0}", m_stallId));
  }
  setShown(true);
  // Without an entry the stall keeps the one it held before, if any.
  if (record) m_stallDBData = record;
  addListeners();
  // Needs the entry assigned above. It fills in volume, price and time before the stall is offered
  // to customers.
  refreshStatus();

  returnOverlay();
  if (auto* overlay = FieldPools::popOverlay<UIFieldStall>(ePool::UIFieldStall)) {
    overlay->initialize(m_stallId, m_deliveryId, m_uiLocation.get());
    m_uiStall = overlay;
  }
  if (const BoosterData* gold = FieldContentHelper::booster(eBooster::Gold)) {
    // This sets the starting state only; later changes of the booster arrive through
    // onSetActiveStallBoostEffectEvent.
    if (engine::GameObject* effect = m_objBoostEffect.get()) effect->setActive(!gold->isScheduleDone());
  }
  if (record && record->slot.isEquipped()) createManager(record->slot.managerId());
  // Entering Empty raises the offer with this stall as its argument, so it comes after the
  // figures, overlay and manager are in place.
  setState(eState::Empty);

  if (!playCutScene) {
    // With no reveal to animate the view, its shadows can be merged now. Otherwise onRevealDone
    // merges them once the animation is over.
    combineShadows();
    return;
  }
  auto reveal = std::make_shared<FieldObjectCutSceneCreateData>();
  if (StallModel* view = m_stallModel.get()) reveal->animator = view->animator();
  reveal->objectPos = transform()->position();
  // The callback runs later, when the stall may be gone, so it holds a reference and tests it
  // instead of capturing the bare pointer.
  reveal->doneCallback = [self = engine::Ref<Stall>(this)] {
    if (Stall* stall = self.get()) stall->onRevealDone();
  };
  GameCutSceneManager* cutScenes = GameCutSceneManager::instance();
  cutScenes->addPlayListFirst(ConfigHelper::getConfigIntValue(eConfig::StallCutSceneId), std::move(reveal));
  cutScenes->play();
  engine::AudioMiddleware::playSound(eSound::Se_Jingle_StallComplete, 1.0f);
}

void Stall::onRevealDone() {
  combineShadows();
  FieldServices::current().runTutorial(static_cast<int>(eTutorial::OpenShop), false);
  // The stall may have been disposed while the reveal was waiting or playing, so the activation is
  // tested again here.
  if (!m_activated || m_stallId != kReviewStallId) return;
  const UserDB* user = DBHelper::get<UserDB>();
  if (user && !user->isShowedReview()) FieldScreens::current().openReviewWindow();
}

void Stall::startbuild(bool immediately) { engine::startCoroutine(*this, coStartBuild(immediately)); }

// Waits out the build timer one frame at a time, then swaps the timer overlay for the
// build-complete one. A build already finished skips straight to the second overlay. Without a
// record it logs and ends, leaving the stall with no overlay.
engine::Routine Stall::coStartBuild(bool immediately) {
  returnOverlay();
  const StallDB* stalls = DBHelper::get<StallDB>();
  const StallData* record = stalls ? stalls->get(m_stallId) : nullptr;
  if (!record) {
    engine::reportFailureOnce(engine::format("Record Stall has no stall {0}", m_stallId));
    co_return;
  }
  engine::Transform* sign = m_objSign ? m_objSign->transform() : nullptr;
  // The timer itself is held, not the record: the record's entry may go while this waits.
  std::shared_ptr<Schedule> schedule = record->isScheduleDone() ? nullptr : record->schedule();
  if (schedule) {
    m_uiStall = FieldBuildOverlays::openBuild(eFieldContent::Stall, m_stallId, sign, immediately);
    // Kept across the frames of the loop. It starts at -1, which no remaining time of zero or more
    // equals.
    std::int64_t shownSeconds = -1;
    while (!schedule->done()) {
      // A missing overlay only skips the display; the loop still waits for the timer.
      if (auto* overlay = static_cast<UIFieldBuild*>(m_uiStall.get())) {
        FieldBuildOverlays::showRemainingTime(*overlay, *schedule, shownSeconds);
      }
      co_await engine::nextFrame();
    }
  }
  returnOverlay();
  m_uiStall = FieldBuildOverlays::openBuildComplete(eFieldContent::Stall, m_stallId, sign, immediately);
  FieldServices::current().runTutorial(static_cast<int>(eTutorial::BuildStallComplete), false);
}

void Stall::createManager(int managerId) {
  // The old figure goes first, so replacing a manager does not leave two at the stall.
  removeManager();
  m_managerModel = FieldContentHelper::createManagerModel(managerId, m_managerPoint.get());
}

void Stall::removeManager() { FieldContentHelper::removeManagerModel(m_managerModel); }

// Recomputes the cached sale figures. A value that cannot be found keeps its previous one: with no
// volume for the level the old volume stays and the price is computed from it, and with no level
// row the old time stays. The profit event is raised in those cases too.
void Stall::refreshStatus() {
  const StallData* record = m_stallDBData.get();
  if (!record) return;
  const std::optional<BigInteger> volume = UpgradeHelper::getUpgradeValue(
      eFieldContent::Stall, eUpgrade::StallProduct, eUpgradeValue::Volume, m_stallId, record->proudctLevel);
  if (volume) {
    m_productVolume = calcProductVolume(*volume);
  } else {
    engine::reportFailureOnce(
        engine::format("Stall {0} has no sale volume at level {1}", m_stallId, record->proudctLevel));
  }
  // Has to follow the volume, since the price is that of one full sale.
  m_productPrice = calcSellPrice(m_productVolume);
  if (const auto* level = row<StallLevelsRow>(eTable::StallLevels, record->processLevelId)) {
    m_processTime = calcSellTime(level->processTime());
  }
  FieldEvents::raise<UIRefreshProfitPerMinuteEventArgs>(eUIEvent::RefreshProfitPerMinute);
}

// The bonuses add up before they are applied: a volume of 200 with abilities 0.25 and 0.25 becomes
// 300. Both refreshStatus and the last-portion branch of sell use this.
BigInteger Stall::calcProductVolume(const BigInteger& volume) const {
  return StatRules::volume(volume, managerAbility(eManagerAbility::StallSellAmountUp, m_stallId),
                           FieldContentHelper::decoAbility(eDecoAbility::StallSellAmountUp));
}

float Stall::calcSellTime(float time) const {
  return StatRules::time(time, managerAbility(eManagerAbility::StallSellTimeDown, m_stallId),
                         FieldContentHelper::decoAbility(eDecoAbility::StallSellTimeDown));
}

// Prices a volume that already includes its bonus. The order matters: fish price first, then the
// prestige share of that, then the booster on the total. For 10 fish at 5 gold, a prestige rate of
// 0.5 and a booster of 2, it goes 50, 75, 150. Missing play data or prestige row just leaves that
// bonus out, while a missing stall or fish row makes the price 0.
BigInteger Stall::calcSellPrice(const BigInteger& volume) const {
  const StallRow* stall = row<StallRow>(eTable::Stall, m_stallId);
  const FishRow* fish = stall ? row<FishRow>(eTable::Fish, stall->fishId()) : nullptr;
  if (!fish) return 0;
  BigInteger price = volume * fish->price();
  const CorePlayDB* play = DBHelper::get<CorePlayDB>();
  const CorePlayData* playData = play ? play->getPlayData() : nullptr;
  const PrestigeRow* prestige = playData ? row<PrestigeRow>(eTable::Prestige, playData->curPrestigeId) : nullptr;
  if (prestige) price += Tamlib::MathHelper::percentValue(price, static_cast<float>(prestige->goldRateValue()));
  const BoosterData* gold = FieldContentHelper::booster(eBooster::Gold);
  const BoosterRow* goldRow = gold && !gold->isScheduleDone() ? FieldContentHelper::boosterRow(*gold) : nullptr;
  // Only the whole part of the factor counts, so 2.5 doubles the price. This keeps the arithmetic
  // in integers.
  if (goldRow) price *= static_cast<long>(std::trunc(goldRow->typeByArg()));
  return price;
}

void Stall::setState(eState state, Tamlib::StateArgs args) {
  m_state.setCase(static_cast<int>(state), std::move(args));
}

void Stall::update() { m_state.update(); }

bool Stall::hasStock() const { return m_stallDBData && m_stallDBData->amount() > 0; }

void Stall::emptyBegin(const Tamlib::StateArgs&) {
  // Dispose also enters Empty, but clears m_activated first, so a disposed stall is not offered.
  if (m_activated) FieldEvents::raise<PushEmptyStallEventArgs>(eEntranceEvent::PushEmptyStall, this);
}

void Stall::sellBegin(const Tamlib::StateArgs&) {
  if (!hasStock()) {
    // The stall and its customer go to Wait together, and waitUpdate later brings both back.
    setState(eState::Wait);
    if (Customer* customer = m_visitCustomer.get()) customer->setState(Customer::eState::Wait);
    return;
  }
  // The gauge is popped for the first sale and then kept, being opened and closed for each one. If
  // the pool gave nothing, the next sale tries again and this one runs without a gauge.
  if (!m_uiProcess) {
    if (auto* gauge = FieldPools::popOverlay<UIFieldProcess>(ePool::UIFieldProcess)) {
      gauge->initialize(m_uiLocation.get());
      m_uiProcess = gauge;
    }
  }
  if (UIFieldProcess* gauge = m_uiProcess.get()) gauge->open(false);
  // Both lambdas capture this, which is why Dispose stops the stall's coroutines. The gauge is
  // looked up again at each step, since it may go during the sale.
  engine::startCoroutine(*this, coProcess(
                                    [this](float progress) {
                                      if (UIFieldProcess* gauge = m_uiProcess.get()) gauge->setFillAmount(progress);
                                    },
                                    [this] { sell(); }));
}

// Checks at once instead of at the next update, so stock that is already there starts the sale
// without delay.
void Stall::waitBegin(const Tamlib::StateArgs&) { waitUpdate(); }

// Stock is polled on every update while in Wait; no event is needed when it arrives.
void Stall::waitUpdate() {
  if (!hasStock()) return;
  if (Customer* customer = m_visitCustomer.get()) customer->setState(Customer::eState::Buy);
  setState(eState::Sell);
}

// Adds up frame time until the process time is reached. With 2 seconds and frames of 0.5 it
// reports 0.25, 0.5, 0.75 and 1, then calls done one frame later. A longer last frame can push the
// reported value above 1.
engine::Routine Stall::coProcess(std::function<void(float)> progress, std::function<void()> done) {
  float sum = 0.0f;
  // The process time is read afresh each pass, so a refresh during a sale changes how long it
  // still runs. At 0 the loop is skipped, which also keeps the division below from dividing by
  // zero.
  while (sum < m_processTime) {
    sum += engine::Time::deltaTime();
    if (progress) progress(sum / m_processTime);
    co_await engine::nextFrame();
  }
  if (done) done();
}

// Settles the sale when its time is up. The stock is read here and not at the start, so whatever
// arrived or left in the meantime counts.
void Stall::sell() {
  if (UIFieldProcess* gauge = m_uiProcess.get()) gauge->close(false);
  StallData* record = m_stallDBData.get();
  const CorePlayDB* play = DBHelper::get<CorePlayDB>();
  CorePlayData* playData = play ? play->getPlayData() : nullptr;
  BigInteger price = 0;
  if (record) {
    // The comparison is strict, so a stock exactly equal to the volume takes the other branch.
    // With a base volume of 100 and bonuses of 0.5, a full sale takes 150: a stock of 151 pays the
    // cached price and leaves 1, while a stock of 150 goes whole and is priced as 225.
    if (record->amount() > m_productVolume) {
      price = m_productPrice;
      record->decreaseAmount(m_productVolume);
    } else {
      // The price is worked out before the stock is reduced, because the amount is 0 afterwards.
      price = calcSellPrice(calcProductVolume(record->amount()));
      record->decreaseAmount(record->amount());
    }
  }
  if (playData) {
    playData->increaseGold(price);
  } else {
    engine::reportFailureOnce("Record CorePlay has no entry for the field played");
  }
  FieldContentHelper::showGoldText(price, m_uiLocation.get());
  FieldEvents::raise<RefreshFieldAmountEventArgs>(eFieldUIEvent::StallAmount);
  FieldEvents::raise<RefreshGoldCostButtonEventArgs>(eUIEvent::RefreshGoldCostButton);
  // Set before the customer starts to move, so that the Empty set by its trigger exit comes after
  // Guide and is not overwritten.
  setState(eState::Guide);
  if (Customer* customer = m_visitCustomer.get()) {
    customer->setState(Customer::eState::Move,
                       {m_stallWaypoint.get(), customer->exitWaypoint(), Customer::eEmotion::Happy});
  }
  engine::AudioMiddleware::playSound(eSound::Se_Coin, 1.0f);
}

void Stall::onTriggerExit(engine::Collider& other) {
  if (!m_activated) return;
  Customer* customer = other.getComponent<Customer>();
  // Other customers may pass through the volume; only the one paired with this stall frees it.
  if (!customer || customer != m_visitCustomer.get()) return;
  // The link is cut on both sides before Empty is entered, because Empty offers the stall again.
  // Clearing it afterwards could wipe out a newly paired customer.
  m_visitCustomer = nullptr;
  customer->setVisitStall(nullptr);
  customer->setHasTicket(false);
  setState(eState::Empty);
}

void Stall::onSetActiveStallBoostEffectEvent(Tamlib::Events::BaseEventArgs* args) {
  // The cast gives null for arguments of another type, and such an event is then ignored.
  const auto* boost = dynamic_cast<const SetActiveStallBoostEffectEventArgs*>(args);
  if (!m_activated || !boost) return;
  if (engine::GameObject* effect = m_objBoostEffect.get()) effect->setActive(boost->active());
}

void Stall::onSetActiveManagerModelEvent(Tamlib::Events::BaseEventArgs* args) {
  const auto* manager = dynamic_cast<const SetActiveManagerModelEventArgs*>(args);
  if (!m_activated || !manager) return;
  // The event reaches every listening stall, so each one picks out its own by content type and id.
  if (manager->contentType() != eFieldContent::Stall || manager->contentId() != m_stallId) return;
  if (manager->active()) {
    createManager(manager->managerId());
  } else {
    removeManager();
  }
}

// Needs no activation test of its own: listening starts in activate and ends in Dispose or
// onDestroy.
void Stall::onShowLevelUpFieldEffect(Tamlib::Events::BaseEventArgs* args) {
  const auto* levelUp = dynamic_cast<const ShowLevelUpFieldEffectEventArgs*>(args);
  if (!levelUp || levelUp->contentType() != eFieldContent::Stall || levelUp->contentId() != m_stallId) return;
  FieldContentHelper::showLevelUpText(m_uiLocation.get());
}

// The listeners hold this object's pointer, so they must be gone before it is, even when Dispose
// was not called.
void Stall::onDestroy() { removeListeners(); }

// Takes the stall out of play. The cleanup runs only when disposing is true, while the base class
// is called either way and last.
void Stall::Dispose(bool disposing) {
  if (disposing) {
    if (Customer* customer = m_visitCustomer.get()) {
      // Unlinked before being sent off, so the customer leaves without a stall or ticket,
      // whichever state the sale was in.
      customer->setVisitStall(nullptr);
      customer->setHasTicket(false);
      customer->setState(Customer::eState::Move,
                         {m_stallWaypoint.get(), customer->exitWaypoint(), Customer::eEmotion::None});
    }
    returnOverlay();
    // The gauge outlives single sales, so unlike the close in sell this gives it up altogether.
    if (UIFieldProcess* gauge = m_uiProcess.get()) gauge->Dispose();
    if (StallModel* view = m_stallModel.get()) {
      if (ShadowMeshCombiner* combiner = view->combiner()) combiner->clear();
    }
    m_visitCustomer = nullptr;
    m_uiProcess = nullptr;
    // Must precede the change to Empty below, or emptyBegin would offer a stall that is being
    // taken down.
    m_activated = false;
    setShown(false);
    // Ends a running sale or build wait, so that sell cannot pay out and no new overlay opens
    // after the disposal.
    engine::stopAllCoroutines(*this);
    setState(eState::Empty);
    removeListeners();
    removeManager();
  }
  FieldObject::Dispose(disposing);
}
