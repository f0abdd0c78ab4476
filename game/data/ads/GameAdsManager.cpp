/*
 * Runs the game's ads from start-up to the answer for a placement. The start-up routine waits
 * first for consent, then for the ad service, registers one interstitial and one rewarded unit,
 * and sets the initialized flag on both its normal and its give-up path. A placement id goes
 * through GameAdsSystem, which comes back to the package overload of showAds; the result returns
 * through onShowResult to the caller's callback. The showing flag spans that whole trip, so a
 * nested request is refused. Platform callbacks touch only the shared start-up flags and the log,
 * and the routine reads those flags frame by frame.
 */
#include "game/data/ads/GameAdsManager.h"

#include <algorithm>
#include <utility>

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/runtime/Time.h"
#include "engine/services/TamperResistantClock.h"
#include "engine/services/ads/AdService.h"
#include "framework/core/helpers/SystemHelper.h"
#include "framework/data/consent/RealTimeLimit.h"
#include "framework/data/consent/Ump.h"
#include "game/data/tables/AdsIdTable.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/text/StringHelper.h"
#include "game/data/text/eString.h"

using Tamlib::AdsUnit;
using Tamlib::eAdsPlayResult;
using Tamlib::eAdsShowResult;

namespace {

// State of the scripted answers, kept outside the manager so that the static test methods work
// without an instance. While answer is empty, the placement rules apply.
struct TestHook {
  std::optional<GameAdsManager::TestAnswer> answer;
  std::vector<int> requests;
};

// A function-local static is built on first use, so a test may set its answer before a manager
// exists.
TestHook& testHook() {
  static TestHook hook;
  return hook;
}

// Empty until setToastOpener is called; onShowResult checks for that before calling it.
std::function<void(const std::string&)>& toastOpener() {
  static std::function<void(const std::string&)> opener;
  return opener;
}

// One tick is 100 ns, so the 10 s reward limit becomes 100,000,000 ticks.
constexpr std::int64_t TicksPerSecond = 10'000'000;

// A unit component on a child object of the manager, as the manager's object is set up.
template <class U>
U* addUnitObject(engine::Transform* parent) {
  engine::GameObject* object = engine::GameObject::create(engine::typeName<U>());
  object->transform()->setParent(parent, false);
  return object->addComponent<U>();
}

}  // namespace

void GameAdsManager::awake() {
  AdsManager::awake();
  if (instance() != this) return;  // a duplicate keeps no units
  m_unitAdmobInterstitial = addUnitObject<Tamlib::AdMobInterstitial>(transform());
  m_unitAdmobReward = addUnitObject<Tamlib::AdMobRewarded>(transform());
  m_gameAdsSystem.initialize();
}

// The base class takes the no-ads flag first, because the routine reads isNoAds() when it decides
// whether to request loads.
void GameAdsManager::initialize(bool isNoAds) {
  AdsManager::initialize(isNoAds);
  engine::startCoroutine(*this, coInit());
}

engine::Routine GameAdsManager::coInit() {
  // The callbacks below capture this pointer and not the manager, so a late answer still writes to
  // live memory after the manager is gone.
  std::shared_ptr<StartupFlags> startup = m_startup;
  // One limit covers both waits: if consent uses up 4 s of the 10, the ad service has 6 s left.
  RealTimeLimit limit(StartupTimeLimit);

  Ump::ConsentStatus status = Ump::GetConsentStatus();
  engine::Log::log(engine::format("Current consent status: {0}", status));
  bool showsForm = status == Ump::ConsentStatus::Required;
  if (showsForm) {
    Ump::ShowUI([startup](Ump::ConsentStatus answer) {
      // The result is stored before the flag, so when the routine sees the flag set it also reads
      // the matching result.
      startup->consentResult.store(static_cast<int>(answer));
      startup->umpProcessed.store(true);
    });
  } else {
    startup->umpProcessed.store(true);
  }
  while (!startup->umpProcessed.load()) {
    co_await engine::nextFrame();
    // The flag is read again after the frame, so an answer that arrives just as the limit expires
    // still counts.
    if (!startup->umpProcessed.load() && limit.expired()) {
      giveUpStartup("the consent answer");
      co_return;
    }
  }
  if (showsForm) {
    engine::Log::log(
        engine::format("Result consent status: {0}", static_cast<Ump::ConsentStatus>(startup->consentResult.load())));
  }

  engine::AdService::initialize([startup](const engine::InitializationStatus& report) {
    for (const engine::AdapterStatus& adapter : report.adapters) {
      if (adapter.initializationState == engine::AdapterStatus::State::NotReady) {
        engine::Log::log("Adapter: " + adapter.name + " not ready.");
      } else {
        engine::Log::log("Adapter: " + adapter.name + " is initialized.");
      }
      engine::Log::log("Adapter " + adapter.name + " Description : " + adapter.description);
    }
    startup->admobInitialized.store(true);
  });
  while (!startup->admobInitialized.load()) {
    co_await engine::nextFrame();
    if (!startup->admobInitialized.load() && limit.expired()) {
      giveUpStartup("the ad service's start-up");
      co_return;
    }
  }

  engine::AdService::setPauseAppDuringAd(true);
  // An empty table stands in for a missing one: registerKind then still creates and maps both
  // packages, and logs the absent rows.
  static const AdsIdTable noRows;
  const AdsIdTable* table = GameTableManager::instance()->isRegistered(eTable::AdsId)
                                ? GameTableManager::instance()->getTable<AdsIdTable>(eTable::AdsId)
                                : nullptr;
  if (!table) engine::Log::error("The AdsId table is not loaded: no ad unit is registered");
  registerKind(AdsUnit::eUnit::Interstitial, getDevice(), 0, table ? *table : noRows);
  registerKind(AdsUnit::eUnit::Reward, getDevice(), 0, table ? *table : noRows);
  // With no-ads the units are registered but not loaded here; a rewarded ad can still be requested
  // later by coWaitRewardLoaded.
  if (!isNoAds()) {
    request(m_interstitialUuid);
    request(m_rewardUuid);
  }
  m_initialized = true;
}

// Sets the initialized flag although nothing was registered, so that the scene waiting on it can
// go on. The package maps stay empty, getPkgId gives -1, and showAds answers false.
void GameAdsManager::giveUpStartup(const char* waitingFor) {
  engine::Log::warning(engine::format("Ads start-up waited {0} s for {1}; no ad unit is registered for this run",
                                      StartupTimeLimit, waitingFor));
  m_initialized = true;
}

void GameAdsManager::registerKind(AdsUnit::eUnit kind, Tamlib::eAdsDevice device, int unitIndex,
                                  const AdsIdTable& table) {
  bool interstitial = kind == AdsUnit::eUnit::Interstitial;
  int packageId = addPackage();
  (interstitial ? m_interstitialPkgIds : m_rewardPkgIds)[unitIndex] = packageId;
  const AdsIdRow* row = table.findRow(AdsUnit::eCom::AdMob, device, kind, unitIndex);
  if (!row) {
    engine::Log::warning(
        engine::format("No AdsId row for AdMob {0} {1} unit {2}: that kind shows no ad", device, kind, unitIndex));
    return;
  }
  if (interstitial) {
    m_interstitialUuid = addUnit(m_unitAdmobInterstitial.get(), packageId, row->appId(), row->unitId());
  } else {
    m_rewardUuid = addUnit(m_unitAdmobReward.get(), packageId, row->appId(), row->unitId());
  }
}

// Clearing the requests along with the answer keeps one test's placement ids out of the next
// test's list.
void GameAdsManager::setTestAnswer(std::optional<TestAnswer> answer) {
  testHook().answer = answer;
  testHook().requests.clear();
}

const std::vector<int>& GameAdsManager::testRequests() { return testHook().requests; }

void GameAdsManager::showAds(eAdsSystem type, Callback callback) { showAds(static_cast<int>(type), std::move(callback)); }

void GameAdsManager::showAds(int adsSystemId, Callback callback) {
  const std::optional<TestAnswer>& scripted = testHook().answer;
  if (!scripted) {
    m_gameAdsSystem.showAds(adsSystemId, *this, std::move(callback));
    return;
  }
  // The id is recorded before the callback is checked, so requests without a callback are listed
  // too.
  testHook().requests.push_back(adsSystemId);
  if (!callback) return;
  if (scripted->nextFrame) {
    // The watched value is copied at the time of the request, so a later setTestAnswer does not
    // change an answer already held.
    m_heldAnswers.push_back({engine::Time::frameCount(),
                             [callback = std::move(callback), watched = scripted->watched] { callback(watched); }});
  } else {
    callback(scripted->watched);
  }
}

void GameAdsManager::update() {
  if (m_heldAnswers.empty()) return;
  // Answers of this frame's requests wait for the next one; an answer may ask for another
  // ad, which is held the same way.
  std::vector<HeldAnswer> held = std::move(m_heldAnswers);
  // A moved-from vector has no guaranteed content, so it is emptied before entries are put back.
  // The loop runs over the local vector, which callbacks that add new entries cannot disturb.
  m_heldAnswers.clear();
  for (HeldAnswer& entry : held) {
    // A request made in frame 100 is put back if update runs later in frame 100, and is answered
    // in frame 101.
    if (entry.frame < engine::Time::frameCount()) {
      entry.answer();
    } else {
      m_heldAnswers.push_back(std::move(entry));
    }
  }
}

void GameAdsManager::showAds(const PackageIds& packageIdx, int unitIndex, bool isReward, Callback callback) {
  int packageId = getPkgId(packageIdx, unitIndex);
  // A rewarded request skips the internet check on purpose: it goes on to show, whose
  // InternetNotRechable result makes onShowResult open the toast. An interstitial without internet
  // is refused here with no message.
  if (packageId >= 0 && !m_isShowing && (isReward || Tamlib::SystemHelper::isInternetReachable())) {
    // The flag and the mute are set before show is called, so an answer that came before show
    // returned would still find them set and undo them.
    m_isShowing = true;
    engine::AdService::setAppMuted(true);
    show(packageId,
         [this, isReward, callback = std::move(callback)](eAdsShowResult showResult, eAdsPlayResult playResult) {
           onShowResult(showResult, playResult, isReward, callback);
         });
    return;
  }
  if (callback) callback(false);
}

// Ends a show in a fixed order: sound back on, the caller's answer, the toast, then the showing
// flag. Because the flag is cleared last, an ad requested from inside the callback is answered
// false. Show with Done counts as watched; Show with Stop, or another show result, gives false.
void GameAdsManager::onShowResult(eAdsShowResult showResult, eAdsPlayResult playResult, bool isReward,
                                  const Callback& callback) {
  engine::AdService::setAppMuted(false);
  bool watched = showResult == eAdsShowResult::Show && playResult == eAdsPlayResult::Done;
  if (callback) callback(watched);
  if (isReward && showResult == eAdsShowResult::InternetNotRechable) {
    std::string text = StringHelper::get(eString::ToastNoConnectInternet);
    if (toastOpener()) {
      toastOpener()(text);
    } else {
      engine::Log::log("No toast opener is installed; toast not shown: " + text);
    }
  }
  m_isShowing = false;
}

void GameAdsManager::showInterstitial(int unitIndex, Callback callback) {
  showAds(m_interstitialPkgIds, unitIndex, false, std::move(callback));
}

void GameAdsManager::showReward(int unitIndex, Callback callback) {
  showAds(m_rewardPkgIds, unitIndex, true, std::move(callback));
}

// Uses find rather than operator[], which would add a missing index with package id 0 instead of
// reporting -1.
int GameAdsManager::getPkgId(const PackageIds& packageIdx, int unitIndex) {
  auto found = packageIdx.find(unitIndex);
  return found != packageIdx.end() ? found->second : -1;
}

// The map is keyed by unit index, so finding a package id means searching the values.
bool GameAdsManager::containRewardPkgId(int packageId) const {
  return std::any_of(m_rewardPkgIds.begin(), m_rewardPkgIds.end(),
                     [packageId](const auto& entry) { return entry.second == packageId; });
}

bool GameAdsManager::containInterstitialPkgId(int packageId) const {
  return std::any_of(m_interstitialPkgIds.begin(), m_interstitialPkgIds.end(),
                     [packageId](const auto& entry) { return entry.second == packageId; });
}

void GameAdsManager::initBanner(bool isNoAds, Tamlib::eAdsDevice device, const AdsIdTable& table) {
  (void)isNoAds, (void)device, (void)table;
  addPackage();
}

// Without a registered unit the lookup gives null, which counts as not loaded.
bool GameAdsManager::isRewardLoaded() const {
  AdsUnit* unit = getUnit(m_rewardUuid);
  return unit && unit->isLoaded();
}

void GameAdsManager::asyncRewardLoaded(engine::MonoBehaviour* caller, std::function<void(eAdsLoadResult)> callback) {
  if (!callback) return;
  if (isRewardLoaded()) {
    callback(eAdsLoadResult::Done);
    return;
  }
  // Waits are kept per asking object, with key 0 when there is none; stopRewardLoaded builds the
  // same key to find the wait again.
  int key = caller ? caller->getInstanceID() : 0;
  if (m_rewardLoadedWaits.contains(key)) return;
  m_rewardLoadedWaits[key] = engine::startCoroutine(*this, coWaitRewardLoaded(caller, std::move(callback)));
}

void GameAdsManager::stopRewardLoaded(engine::MonoBehaviour* caller) {
  auto found = m_rewardLoadedWaits.find(caller ? caller->getInstanceID() : 0);
  if (found == m_rewardLoadedWaits.end()) return;
  // The coroutine is stopped before its handle is erased, since the map entry is where the handle
  // is kept.
  engine::stopCoroutine(*this, found->second);
  m_rewardLoadedWaits.erase(found);
}

// Looks at the state every half second until one of four endings applies. The order decides ties:
// a gone or disabled caller ends it silently, lost internet is reported even if an ad has loaded,
// and a loaded ad wins over an expired time limit.
engine::Routine GameAdsManager::coWaitRewardLoaded(engine::Ref<engine::MonoBehaviour> caller,
                                                   std::function<void(eAdsLoadResult)> callback) {
  std::int64_t start = engine::TamperResistantClock::nowTicks();
  if (Tamlib::SystemHelper::isInternetReachable() && !isRewardLoaded()) request(m_rewardUuid);
  while (true) {
    if (!caller || !caller->isActiveAndEnabled()) co_return;
    if (!Tamlib::SystemHelper::isInternetReachable()) {
      callback(eAdsLoadResult::InternetReachable);
      co_return;
    }
    if (isRewardLoaded()) {
      callback(eAdsLoadResult::Done);
      co_return;
    }
    // Time is checked only between the half-second pauses and must exceed the limit, so a look at
    // exactly 10 s waits once more and TimeOut comes at about 10.5 s.
    if (engine::TamperResistantClock::nowTicks() - start >
        static_cast<std::int64_t>(RewardLoadTimeLimit * TicksPerSecond)) {
      callback(eAdsLoadResult::TimeOut);
      co_return;
    }
    co_await engine::waitRealSeconds(0.5);
  }
}

void GameAdsManager::setToastOpener(std::function<void(const std::string& text)> opener) {
  toastOpener() = std::move(opener);
}
