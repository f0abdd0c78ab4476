/*
 * Runs the harbour scene from its start to its disposal. initialize starts the entry cut scene and
 * sets up the field from the saved records, at once when the record database exists and otherwise
 * after loading tables and pools itself. The end of the cut scene shows the screens and starts the
 * first tutorial or the chain of reward windows, which also runs again when the application
 * regains focus. In between, events refresh the contents' status, and resetForPrestige stops the
 * contents and clears their progress.
 */
#include "game/field/root/CoreGame.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/audio/AudioMiddleware.h"
#include "engine/base/FailIf.h"
#include "engine/runtime/Application.h"
#include "engine/ui/Screen.h"
#include "framework/core/events/EventManager.h"
#include "framework/data/GamePoolManager.h"
#include "game/data/events/EventKeys.h"
#include "game/data/events/FieldEventArgs.h"
#include "game/data/events/UIEventArgs.h"
#include "game/data/kinds/NameConstants.h"
#include "game/data/kinds/eBooster.h"
#include "game/data/kinds/eTutorial.h"
#include "game/data/ports/FieldScreens.h"
#include "game/data/ports/FieldServices.h"
#include "game/data/records/DBHelper.h"
#include "game/data/records/GameDatabaseManager.h"
#include "game/data/records/GameDataStartup.h"
#include "game/data/records/field/BoosterDB.h"
#include "game/data/records/field/CorePlayDB.h"
#include "game/data/records/field/DecoDB.h"
#include "game/data/records/field/DeliveryDB.h"
#include "game/data/records/field/DockDB.h"
#include "game/data/records/field/FishingSpotDB.h"
#include "game/data/records/field/StallDB.h"
#include "game/data/records/player/AttendanceDB.h"
#include "game/data/records/player/ManagerDB.h"
#include "game/data/records/player/OfflineRewardDB.h"
#include "game/data/records/player/TutorialDB.h"
#include "game/data/services/GameManager.h"
#include "game/data/services/GameResourceManager.h"
#include "game/data/services/GameSceneManager.h"
#include "game/data/settings/DebugSettings.h"
#include "game/data/settings/GameSettings.h"
#include "game/data/tables/ConfigHelper.h"
#include "game/data/tables/FieldTable.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/PrestigeTable.h"
#include "game/field/camera/CameraController.h"
#include "game/field/camera/ViewPointSystem.h"
#include "game/field/customers/AdCustomerSystem.h"
#include "game/field/customers/AdGoldRewardSystem.h"
#include "game/field/customers/CustomerSystem.h"
#include "game/field/customers/Entrance.h"
#include "game/field/customers/WaypointRouteManager.h"
#include "game/field/cutscenes/GameCutSceneManager.h"
#include "game/field/root/Dock.h"
#include "game/field/root/FieldEvents.h"

namespace {

using Listener = Tamlib::Events::EventManager::Listener;

constexpr std::string_view kEntryCutScene = "EntryCutScene";
constexpr int kFirstTutorial = static_cast<int>(eTutorial::Start);

bool isFirstTutorialDone() {
  const TutorialDB* tutorials = DBHelper::get<TutorialDB>();
  // Without a tutorial record the first tutorial counts as not done.
  return tutorials && tutorials->contain(kFirstTutorial);
}

// The play record's entry of the field played; logged once when missing.
CorePlayData* playData() {
  const CorePlayDB* play = DBHelper::get<CorePlayDB>();
  CorePlayData* data = play ? play->getPlayData() : nullptr;
  HARBOUR_FAIL_IF(!data, nullptr, "Record CorePlay has no entry for the field played");
  return data;
}

int playFieldId() {
  const CorePlayDB* play = DBHelper::get<CorePlayDB>();
  return play ? play->playFieldId : 0;
}

// A fishing spot, stall or decoration shows its record's state: none, unbuilt; activated,
// running; else building, its build display resumed.
template <class Content, class Records>
void startFromRecords(const ContentDictionary<Content>& contents, const Records* records) {
  // With contents 1, 2 and 3 and records for 1 (activated) and 2 (not activated), 1 starts
  // running, 2 resumes building and 3 is merely initialised.
  for (const auto& [id, ref] : contents) {
    Content* content = ref.get();
    if (!content) continue;
    content->initialize();
    const auto* record = records ? records->get(id) : nullptr;
    if (!record) continue;
    if (record->activated) {
      // False means no cut scene: the content was activated in an earlier session and is just
      // being restored.
      content->activate(false);
    } else {
      content->startbuild(true);
    }
  }
}

template <class Content>
void disposeAll(const ContentDictionary<Content>& contents) {
  // The entries stay in the dictionary; the contents themselves are disposed, and those already
  // gone are skipped.
  for (const auto& [id, content] : contents) {
    if (content) content->Dispose();
  }
}

}  // namespace

// Null when there is no manager yet, and also when the manager holds no core game or one of
// another type, so callers have to check.
CoreGame* CoreGame::current() {
  if (!GameManager::isInstantiated()) return nullptr;
  return dynamic_cast<CoreGame*>(GameManager::instance()->coreGame());
}

void CoreGame::addListeners() {
  Tamlib::Events::EventManager::AddListener(eFieldEvent::RefreshContentStatus,
                                            Listener(this, &CoreGame::onRefreshContentStatusEvent));
  Tamlib::Events::EventManager::AddListener(eFieldEvent::RefreshAllContentStatus,
                                            Listener(this, &CoreGame::onRefreshAllContentStatusEvent));
}

void CoreGame::removeListeners() {
  // Removal names the same event, object and method as addListeners; the two lists have to be
  // changed together.
  Tamlib::Events::EventManager::RemoveListener(eFieldEvent::RefreshContentStatus,
                                               Listener(this, &CoreGame::onRefreshContentStatusEvent));
  Tamlib::Events::EventManager::RemoveListener(eFieldEvent::RefreshAllContentStatus,
                                               Listener(this, &CoreGame::onRefreshAllContentStatusEvent));
}

void CoreGame::setActiveTouch(bool active) {
  if (CameraController* camera = m_cameraController.get()) camera->setActiveTouch(active);
}

void CoreGame::initialize() {
  addListeners();
  WaypointRouteManager::instance()->collectRoutes();
  FieldScreens& screens = FieldScreens::current();
  // The screens stay hidden until onEntryCutSceneDone shows them. Touch stays off longer, until
  // coPopupSequance has finished.
  screens.hideMainUIs(true);
  screens.hideFieldUIs(true);
  setActiveTouch(false);

  GameCutSceneManager* cutScenes = GameCutSceneManager::instance();
  cutScenes->initialize();
  auto entry = std::make_shared<GameCutSceneCreateData>();
  // The cut scene may outlast the harbour, so the callback holds a Ref and does nothing once the
  // harbour is gone.
  entry->doneCallback = [self = engine::Ref<CoreGame>(this)] {
    if (CoreGame* game = self.get()) game->onEntryCutSceneDone();
  };
  cutScenes->addPlayList(std::string(kEntryCutScene), std::move(entry));
  // The cut scene starts before the field is set up, and its callback does not check whether
  // initializeField has run.
  cutScenes->play();

  engine::AudioMiddleware::startPlayList(ePlayList::MainList);
  engine::AudioMiddleware::playSound(eSound::Se_Env_Seagull, 1.0f);

  // An existing record database means the normal start-up has been through; otherwise the scene
  // was started on its own and has to load what it needs.
  if (GameDatabaseManager::isInstantiated()) {
    initializeField();
    // The loading screen is ended after the field stands, not before.
    FieldServices::current().forceDoneLoading(eUILoading::UILoadingLogo, true);
  } else {
    startStandalone();
  }

  if (isFirstTutorialDone()) FieldEvents::raise<RefreshNoAdsEventArgs>(eUIEvent::RefreshNoAds);
}

// Shared by both ways of starting. It expects tables, records and pools to be ready, because the
// contents read their records and take pooled objects straight away. Scene parts that are not set
// are skipped.
void CoreGame::initializeField() {
  if (Dock* dock = m_dock.get()) dock->initialize();
  initializeContents();
  initializeTraffic();
  // Without a play entry no scenery is put up here.
  if (const CorePlayData* play = playData()) activatePrestige(play->curPrestigeId);
  if (AdGoldRewardSystem* adGold = m_adGoldRewardSystem.get()) adGold->initialize();
  if (AdCustomerSystem* adCustomers = m_adCustomerSystem.get()) adCustomers->initialize();
  if (ViewPointSystem* viewPoints = m_viewPointSystem.get()) viewPoints->initialize();
  FieldScreens::current().openMainWindow();
}

void CoreGame::initializeContents() {
  startFromRecords(m_spots, DBHelper::get<FishingSpotDB>());
  const DeliveryDB* deliveryRecords = DBHelper::get<DeliveryDB>();
  // Deliveries have no building state, so startFromRecords does not fit them: a record that is not
  // activated leaves the delivery initialised and idle.
  for (const auto& [id, ref] : m_deliveries) {
    Delivery* delivery = ref.get();
    if (!delivery) continue;
    delivery->initialize();
    const DeliveryData* record = deliveryRecords ? deliveryRecords->get(id) : nullptr;
    if (record && record->activated) delivery->activate();
  }
  startFromRecords(m_stalls, DBHelper::get<StallDB>());
  startFromRecords(m_decos, DBHelper::get<DecoDB>());
}

void CoreGame::initializeTraffic() {
  CustomerSystem* customers = m_customerSystem.get();
  if (!customers) return;
  // The customer system has to be initialised before its traffic is changed below.
  customers->initialize();
  const BoosterDB* boosters = DBHelper::get<BoosterDB>();
  const int fieldId = playFieldId();
  const BoosterData* carBooster = boosters ? boosters->get(fieldId, eBooster::Car) : nullptr;
  if (!carBooster) {
    // Without the record there is no telling whether the booster runs: the main traffic
    // keeps what the customer system set up.
    engine::reportFailureOnce(engine::format("Record Booster has no Car booster of field {0}", fieldId));
  } else if (carBooster->isScheduleDone()) {
    const StallDB* stallRecords = DBHelper::get<StallDB>();
    // The booster has run out, so the traffic follows the customer count of the stall records, or
    // 2 when there are none.
    customers->setMainTraffic(
        {eTrafficType::Custom, 10, stallRecords ? stallRecords->getCustomerCount() : 2});
  } else {
    // The booster was still running when the game was left, so the boosted traffic is started
    // again.
    customers->startMainSpawnerTrafficBoost();
  }
  // Applies in all three cases above; the booster concerns the main traffic alone.
  customers->setSubTraffics(eTrafficType::Light);
}

void CoreGame::startStandalone() {
  engine::Screen::setSleepTimeout(engine::Screen::NeverSleep);
  engine::Application::setTargetFrameRate(60);
  // Both settings are initialised before the tables are touched.
  GameSettings::instance()->initialize();
  DebugSettings::instance()->initialize();
  GameTableManager* tables = GameTableManager::instance();
  // Tables already in (a field scene loaded again on its own) are not loaded twice.
  if (!tables->isStringLoaded()) tables->loadStringTable();
  // With the tables already in, the next step is called directly, as there is no load whose end
  // could call it.
  if (tables->isLoaded()) {
    onStandaloneTablesLoaded();
    return;
  }
  // The load runs on while the scene may close, hence the Ref in the callback.
  tables->initialize(*GameSceneManager::instance(), nullptr, [self = engine::Ref<CoreGame>(this)] {
    if (CoreGame* game = self.get()) game->onStandaloneTablesLoaded();
  });
}

void CoreGame::onStandaloneTablesLoaded() {
  GameDataStartup::startPoolsAndRecords();
  // Nothing else makes this harbour the running one when it starts on its own.
  if (!GameManager::instance()->coreGame()) GameManager::instance()->setCoreGame(this);
  // Loading the pools takes several frames, so the rest of the start waits in a coroutine.
  engine::startCoroutine(*this, coStartWhenPoolsLoaded());
}

engine::Routine CoreGame::coStartWhenPoolsLoaded() {
  // The field's contents take their overlays and models from the pools at once.
  while (Tamlib::GamePoolManager::instance()->isAsyncLoading()) co_await engine::nextFrame();
  initializeField();
}

// Reached when the entry cut scene ends. It undoes the hiding done in initialize but leaves touch
// off, since the popups come next.
void CoreGame::onEntryCutSceneDone() {
  FieldScreens& screens = FieldScreens::current();
  screens.showMainUIs(false);
  screens.showFieldUIs(false);
  startPopupSequance();
}

// Adds up the product prices of the activated stalls, multiplies by the main spawner's customers
// per minute and halves the result. Prices of 30 and 50 with 12 customers a minute give 80 * 12 /
// 2 = 480.
BigInteger CoreGame::getTotalProfitPerMinute() const {
  BigInteger prices = 0;
  bool anyActivated = false;
  for (const auto& [id, ref] : m_stalls) {
    const Stall* stall = ref.get();
    if (!stall || !stall->activated()) continue;
    prices += stall->productPrice();
    anyActivated = true;
  }
  // With no activated stall the spawner need not be asked.
  if (!anyActivated) return 0;
  const CustomerSystem* customers = m_customerSystem.get();
  const CustomerSpawner* spawner = customers ? customers->mainSpawner() : nullptr;
  // Without a customer system or main spawner the rate is 0, and so is the profit.
  const int perMinute = spawner ? spawner->trafficConfig().spawnPerMinute : 0;
  // Multiplying before halving keeps the rounding small: 5 * 3 / 2 gives 7, while halving the 5
  // first would give 6.
  BigInteger profit = prices * perMinute / 2;
  return profit;
}

bool CoreGame::isStallsActivated() const {
  for (const auto& [id, ref] : m_stalls) {
    // The reference is tested first, because a stall that is gone reads as null.
    if (ref && ref->activated()) return true;
  }
  return false;
}

bool CoreGame::isSpotsActivated() const {
  for (const auto& [id, ref] : m_spots) {
    if (ref && ref->activated()) return true;
  }
  return false;
}

void CoreGame::activateSpot(int spotId, bool playCutScene) {
  // An id the scene does not have is ignored; the other activate methods do the same for their
  // kinds.
  if (FishingSpot* spot = m_spots.find(spotId)) spot->activate(playCutScene);
}

void CoreGame::activateDelivery(int deliveryId) {
  if (Delivery* delivery = m_deliveries.find(deliveryId)) delivery->activate();
}

void CoreGame::activateStall(int stallId, bool playCutScene) {
  if (Stall* stall = m_stalls.find(stallId)) stall->activate(playCutScene);
}

void CoreGame::activateDeco(int decoId, bool playCutScene) {
  if (Deco* deco = m_decos.find(decoId)) deco->activate(playCutScene);
}

void CoreGame::activatePrestige(int prestigeId) {
  GameTableManager* tables = GameTableManager::instance();
  // A missing row or resource is logged by the table manager; the scenery stays as it is.
  const PrestigeRow* row = tables->getRow<PrestigeRow>(eTable::Prestige, prestigeId);
  if (!row) return;
  const std::string path = tables->getResourceFullPath(row->resId());
  if (path.empty()) return;
  // The old scenery is removed only now that a row and a path are known, so the two returns above
  // leave it standing.
  engine::Object::destroy(m_objPrestige.get());
  m_objPrestige = nullptr;
  engine::Transform* scenery = GameResourceManager::instance()->instantiate<engine::Transform>(path);
  HARBOUR_FAIL_IF(!scenery, , "Prestige {0} has no scenery at {1}", prestigeId, path);
  // Kept so that the next prestige, or Dispose, can destroy this scenery.
  m_objPrestige = scenery->gameObject();
}

// Takes the field back to its starting state. The running contents are disposed first, then the
// records they were started from are cleared. Starting the contents again and changing the
// prestige id are left to the caller.
void CoreGame::resetForPrestige() {
  disposeAll(m_spots);
  disposeAll(m_deliveries);
  disposeAll(m_stalls);
  if (Entrance* entrance = m_entrance.get()) entrance->Dispose();
  if (AdCustomerSystem* adCustomers = m_adCustomerSystem.get()) adCustomers->Dispose();
  if (AdGoldRewardSystem* adGold = m_adGoldRewardSystem.get()) adGold->Dispose();

  const int fieldId = playFieldId();
  if (CorePlayData* play = playData()) {
    // The play entry itself stays; its last ids go back to 0 and its gold to the field's default.
    play->lastStallId = 0;
    play->lastDeliveryId = 0;
    play->lastFishingSpotId = 0;
    // A missing Field row is logged by the table manager; gold then stays as it is.
    if (const FieldRow* field = GameTableManager::instance()->getRow<FieldRow>(eTable::Field, fieldId)) {
      play->setGold(field->defaultGold());
    }
  }

  // The dock's fish and the managers' places are reset for this field alone, while the stall,
  // delivery and fishing spot records are cleared without naming a field.
  if (DockDB* docks = DBHelper::get<DockDB>()) docks->clearFishAmounts(fieldId);
  if (StallDB* stalls = DBHelper::get<StallDB>()) stalls->clear();
  if (DeliveryDB* deliveries = DBHelper::get<DeliveryDB>()) deliveries->clear();
  if (FishingSpotDB* spots = DBHelper::get<FishingSpotDB>()) spots->clear();
  // Decorations survive a prestige: their objects were not disposed above, and here they lose
  // their levels, not their records.
  if (DecoDB* decos = DBHelper::get<DecoDB>()) decos->resetLevels();
  if (ManagerDB* managers = DBHelper::get<ManagerDB>()) managers->unequipAll(fieldId);

  // The ad gold system was disposed above, so its reward icon is switched off as well.
  FieldEvents::raise<SetActiveAdGoldRewardIconEventArgs>(eUIEvent::SetActiveAdGoldRewardIcon, false);
}

void CoreGame::startPopupSequance() {
  // A new player gets the first tutorial in place of the reward windows.
  if (isFirstTutorialDone()) {
    engine::startCoroutine(*this, coPopupSequance());
  } else {
    FieldServices::current().runTutorial(kFirstTutorial, false);
  }
}

// Offers the attendance reward, waits for its window and any toast to close, and then offers the
// offline reward. Touch is off throughout and comes back at both exits, so a new early return has
// to restore it too.
engine::Routine CoreGame::coPopupSequance() {
  // The screens are looked up again after every wait: no reference is held across one.
  setActiveTouch(false);

  const AttendanceDB* attendance = DBHelper::get<AttendanceDB>();
  if (attendance && attendance->canReward()) {
    // The block covers the pause before the window opens and is lifted first, so that the window
    // can be used. The pause is in real time, so the game's time scale does not stretch it.
    FieldScreens::current().setActiveScreenBlock(true);
    co_await engine::waitRealSeconds(0.5);
    FieldScreens::current().setActiveScreenBlock(false);
    FieldScreens::current().openAttendanceWindow();
  }
  FieldEvents::raise<RefreshNoAdsEventArgs>(eUIEvent::RefreshNoAds);

  while (FieldScreens::current().existWindow(FieldScreens::AttendanceWindow)) co_await engine::nextFrame();
  while (FieldScreens::current().existWindow(FieldScreens::ToastWindow)) co_await engine::nextFrame();
  // Several frames may have passed in the waits, and other code can have switched touch on
  // meanwhile.
  setActiveTouch(false);

  // A field scene started on its own carries no load data; every switch to the play scene
  // does, so only then is the offline reward offered.
  if (!GameSceneManager::isInstantiated() || !GameSceneManager::instance()->loadData()) {
    // This exit skips the end of the routine, so touch is restored here.
    setActiveTouch(true);
    co_return;
  }

  const OfflineRewardDB* offline = DBHelper::get<OfflineRewardDB>();
  if (offline && offline->canReward()) {
    FieldScreens::current().setActiveScreenBlock(true);
    co_await engine::waitRealSeconds(1.0);
    FieldScreens::current().setActiveScreenBlock(false);
    FieldScreens::current().openOfflineRewardWindow();
    if (AdGoldRewardSystem* adGold = m_adGoldRewardSystem.get()) {
      // The ad gold schedule is started from here just when an offline reward is offered, with its
      // delay taken from the config.
      adGold->startSchedule(ConfigHelper::getConfigFloatValue(eConfig::AdRewardGoldTimeAfterOfflineRewared));
    }
  }
  while (FieldScreens::current().existWindow(FieldScreens::OfflineRewardWindow)) co_await engine::nextFrame();
  // Reached once the offline reward window has closed, or at once when none was opened.
  setActiveTouch(true);
}

// Starts the popups again when the player comes back, provided the field is idle: no cut scene, no
// window besides the main one and no tutorial.
void CoreGame::focusOutPopupSequance(bool pause) {
  if (pause) return;
  if (GameCutSceneManager::isAnyPlaying()) return;
  const FieldScreens& screens = FieldScreens::current();
  // The main window counts as one, so 2 or more means that something is open on top of it.
  if (screens.windowCount() > 1) return;
  // A count of 1 could still be some other window, and a count of 0 means the main window is not
  // open yet.
  if (!screens.existWindow(FieldScreens::MainWindow)) return;
  if (FieldServices::current().isTutorialRunning()) return;
  startPopupSequance();
}

// Notifications are meant for the time away: leaving sends the requests for them, and coming back
// cancels whatever is scheduled.
void CoreGame::pushNotification(bool pause) {
  FieldServices& services = FieldServices::current();
  if (pause) {
    services.sendDinnerNotify();
    services.sendHeartNotify();
    services.sendBuildCompleteNotify();
    services.sendOfflineRewardNotify();
    services.sendOfflineNotify();
  } else {
    services.cancelAllScheduledNotifications();
    services.cancelAllNotifications();
  }
}

void CoreGame::onRefreshContentStatusEvent(Tamlib::Events::BaseEventArgs* args) {
  const auto* status = dynamic_cast<const RefreshContentStatusEventArgs*>(args);
  // Arguments of another type, or null, are ignored.
  if (!status) return;
  switch (status->contentType()) {
    case eFieldContent::FishingSpot:
      // A fishing spot's status is refreshed through its ship, which may not exist yet. Deliveries
      // do the same through their transporter, while a stall refreshes itself.
      if (FishingSpot* spot = m_spots.find(status->contentId()); spot && spot->ship()) spot->ship()->refreshStatus();
      break;
    case eFieldContent::Stall:
      if (Stall* stall = m_stalls.find(status->contentId())) stall->refreshStatus();
      break;
    case eFieldContent::Delivery:
      if (Delivery* delivery = m_deliveries.find(status->contentId()); delivery && delivery->transporter()) {
        delivery->transporter()->refreshStatus();
      }
      break;
    // Decorations and other kinds have no status to refresh here.
    default:
      break;
  }
}

void CoreGame::onRefreshAllContentStatusEvent(Tamlib::Events::BaseEventArgs* args) {
  (void)args;
  for (const auto& [id, spot] : m_spots) {
    if (spot && spot->ship()) spot->ship()->refreshStatus();
  }
  for (const auto& [id, delivery] : m_deliveries) {
    if (delivery && delivery->transporter()) delivery->transporter()->refreshStatus();
  }
  for (const auto& [id, stall] : m_stalls) {
    if (stall) stall->refreshStatus();
  }
}

// Also covers a harbour destroyed without Dispose; after a Dispose the listeners are simply
// removed a second time.
void CoreGame::onDestroy() { removeListeners(); }

void CoreGame::onApplicationPause(bool paused) {
  // Notifications are handled in both directions, whereas the popup sequence returns at once on a
  // pause.
  pushNotification(paused);
  focusOutPopupSequance(paused);
}

// Quitting is treated like a pause, so the notifications are requested for a closed game too.
void CoreGame::onApplicationQuit() { pushNotification(true); }

void CoreGame::Dispose(bool disposing) {
  // The other objects are touched on an explicit dispose alone; otherwise just the base class
  // runs.
  if (disposing) {
    if (Dock* dock = m_dock.get()) dock->Dispose();
    disposeAll(m_spots);
    disposeAll(m_deliveries);
    disposeAll(m_stalls);
    // Unlike resetForPrestige, the end of the scene disposes the decorations too, along with the
    // dock, the customers and the camera.
    disposeAll(m_decos);
    if (Entrance* entrance = m_entrance.get()) entrance->Dispose();
    if (CustomerSystem* customers = m_customerSystem.get()) customers->Dispose();
    if (CameraController* camera = m_cameraController.get()) camera->Dispose();
    if (AdGoldRewardSystem* adGold = m_adGoldRewardSystem.get()) adGold->Dispose();
    if (AdCustomerSystem* adCustomers = m_adCustomerSystem.get()) adCustomers->Dispose();
    engine::Object::destroy(m_objPrestige.get());
    m_objPrestige = nullptr;
    removeListeners();
    // GameManager must not keep a harbour that is gone.
    if (GameManager::isInstantiated() && GameManager::instance()->coreGame() == this) {
      // Cleared only if it still names this harbour, so that a newer one already registered keeps
      // its place.
      GameManager::instance()->setCoreGame(nullptr);
    }
  }
  DisposableBehaviour::Dispose(disposing);
}
