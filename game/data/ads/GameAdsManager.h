#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/objects/MonoBehaviour.h"
#include "engine/objects/Ref.h"
#include "engine/runtime/Routine.h"
#include "framework/data/ads/AdMobInterstitial.h"
#include "framework/data/ads/AdMobRewarded.h"
#include "framework/data/ads/AdsManager.h"
#include "game/data/ads/GameAdsSystem.h"
#include "game/data/kinds/eAdsSystem.h"

class AdsIdTable;

// The game's ad layer: one manager for the run, carrying one interstitial and one rewarded
// unit, that answers every placement's request with one boolean on the main thread. True
// means the ad was watched to the end, or that the placement is waived because the player
// owns no-ads; callers grant on true. The placement rules are GameAdsSystem's.
//
// Start-up, for the Init scene:
//   1. the consent step: `co_await Ump::coInit(testDeviceId, GameAdsManager::StartupTimeLimit)`
//      (framework/data/consent/Ump.h), with the build's test-device hashed id (32 upper-case
//      hexadecimal digits; empty sends no debug settings): the consent information is asked
//      for, without a form; the step ends when it answers, or after the limit with the
//      current status;
//   2. `GameAdsManager::instance()->initialize(userDB.noAds())`, then wait frame by frame
//      until `initialized()`. The manager shows the consent form when the status is Required,
//      starts the ad service, registers its units from the AdsId rows and asks them to load
//      (not with no-ads). It waits for the platform at most StartupTimeLimit seconds of real
//      time in all (the time a consent form is on screen, waiting for the player, does not
//      count): past that it logs and reports `initialized()` without any unit, so every
//      placement not waived by no-ads answers false for the run. So this wait needs no limit
//      of its own.
//
// The `harbour` program makes the local ad network behave as a phone's by installing
// `engine::AdService::setDefaultScript(engine::AdUnitScript::timedDefault())` before the
// start-up: ads fill 1 s after a load and close 3 s after they open, with their reward.
//
// One ad at a time: a request made while an ad of this manager shows, also from inside
// another request's callback, answers false at once. The ads' audio is muted from the
// hand-over to the answer. A rewarded request without internet answers false and then opens
// toast 8129 through the toast opener the screens install (setToastOpener).
//
// Tests of the callers script the placements' answer with setTestAnswer: while one is set,
// every placement request answers it in place of the rules and the network, before showAds
// returns or in the manager's next frame, and testRequests lists the placement ids asked for.
class GameAdsManager : public Tamlib::AdsManager<GameAdsManager> {
 public:
  // The answer of the reward-ready wait; InternetReachable is reported when there is no
  // internet.
  enum class eAdsLoadResult { InternetReachable = 0, Done = 1, TimeOut = 2 };
  using Callback = std::function<void(bool)>;
  using PackageIds = std::map<int, int>;  // unit index -> framework package id
  struct TestAnswer {
    bool watched = true;
    // The answer comes in the manager's next frame rather than before showAds returns.
    bool nextFrame = false;
  };

  // Real seconds the start-up may wait for the platform (consent and ad service answers).
  static constexpr double StartupTimeLimit = 10.0;
  // Tamper-resistant clock seconds after which the reward-ready wait gives up.
  static constexpr double RewardLoadTimeLimit = 10.0;

  void awake() override;

  // The framework's initialize (id counter, no-ads flag), then the start-up routine.
  // Called once, by the Init scene.
  void initialize(bool isNoAds) override;
  bool initialized() const { return m_initialized; }
  // An ad requested through this manager is on screen.
  bool isShowing() const { return m_isShowing; }

  // A placement's ad, by the rules of its AdsSystem row. The callback may be absent.
  void showAds(eAdsSystem type, Callback callback);
  void showAds(int adsSystemId, Callback callback);
  // The package of the unit index, without any table rule: shown when none of this
  // manager's ads shows and the request is rewarded or the internet is reachable; otherwise
  // false at once.
  void showAds(const PackageIds& packageIdx, int unitIndex, bool isReward, Callback callback);
  void showInterstitial(int unitIndex, Callback callback);
  void showReward(int unitIndex, Callback callback);

  // The mapped package id, or -1.
  static int getPkgId(const PackageIds& packageIdx, int unitIndex);
  const PackageIds& interstitialPkgIds() const { return m_interstitialPkgIds; }
  const PackageIds& rewardPkgIds() const { return m_rewardPkgIds; }
  bool containRewardPkgId(int packageId) const;
  bool containInterstitialPkgId(int packageId) const;
  // Adds an empty package; nothing calls it.
  void initBanner(bool isNoAds, Tamlib::eAdsDevice device, const AdsIdTable& table);
  Tamlib::eAdsDevice getDevice() const { return Tamlib::eAdsDevice::Android; }

  // Registers one kind (Interstitial or Reward) for the device and unit index: a new
  // package under that index, and the kind's unit in it with the ids of the AdsId row of
  // network AdMob; without a row the package stays empty. The start-up registers the
  // interstitial, then the rewarded kind, of unit index 0.
  void registerKind(Tamlib::AdsUnit::eUnit kind, Tamlib::eAdsDevice device, int unitIndex, const AdsIdTable& table);

  // The rewarded unit is registered and holds a loaded ad.
  bool isRewardLoaded() const;
  // Waits, for the object that asks, until a rewarded ad is loaded: Done at once when one
  // is; otherwise a wait that asks the unit to load and looks every 0.5 s of real time:
  // InternetReachable without internet, Done once loaded, TimeOut once more than
  // RewardLoadTimeLimit seconds of the tamper-resistant clock have passed. It ends without
  // an answer when the caller is gone or disabled. Nothing happens without a callback, nor
  // while the caller has a wait registered: the registration stays after the wait ends,
  // until stopRewardLoaded.
  void asyncRewardLoaded(engine::MonoBehaviour* caller, std::function<void(eAdsLoadResult)> callback);
  void stopRewardLoaded(engine::MonoBehaviour* caller);

  // Opens a toast with the text; installed by the screens. Unset, the toast is only logged.
  static void setToastOpener(std::function<void(const std::string& text)> opener);

  // None goes back to the rules; either way the request list starts empty.
  static void setTestAnswer(std::optional<TestAnswer> answer);
  static const std::vector<int>& testRequests();
  // Hands the scripted answers held for the next frame to their callbacks.
  void update() override;

  // Start-up flags the platforms' threads set.
  bool umpProcessed() const { return m_startup->umpProcessed.load(); }
  bool admobInitialized() const { return m_startup->admobInitialized.load(); }

 private:
  struct StartupFlags {
    std::atomic<bool> umpProcessed{false};
    std::atomic<bool> admobInitialized{false};
    std::atomic<int> consentResult{0};
  };

  engine::Routine coInit();
  engine::Routine coWaitRewardLoaded(engine::Ref<engine::MonoBehaviour> caller,
                                     std::function<void(eAdsLoadResult)> callback);
  void onShowResult(Tamlib::eAdsShowResult showResult, Tamlib::eAdsPlayResult playResult, bool isReward,
                    const Callback& callback);
  void giveUpStartup(const char* waitingFor);

  engine::Ref<Tamlib::AdMobInterstitial> m_unitAdmobInterstitial;
  engine::Ref<Tamlib::AdMobRewarded> m_unitAdmobReward;
  GameAdsSystem m_gameAdsSystem;
  PackageIds m_interstitialPkgIds;
  PackageIds m_rewardPkgIds;
  int m_interstitialUuid = 0;
  int m_rewardUuid = 0;
  bool m_isShowing = false;
  bool m_initialized = false;
  // Shared with the platforms' callbacks, which may outlive the manager.
  std::shared_ptr<StartupFlags> m_startup = std::make_shared<StartupFlags>();
  std::map<int, engine::Coroutine> m_rewardLoadedWaits;  // by the asking object's id
  struct HeldAnswer {
    std::int64_t frame;  // the frame of the request
    std::function<void()> answer;
  };
  std::vector<HeldAnswer> m_heldAnswers;
};
