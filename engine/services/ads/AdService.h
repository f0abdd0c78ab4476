#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/ads/AdTypes.h"

namespace engine {

// How the local ad network answers the ads of one ad unit id. Delays are real seconds, counted
// on the network's own thread from the call that starts each step.
struct AdUnitScript {
  enum class Load {
    Fill,    // the ad loads
    NoFill,  // the load fails ("No fill.")
    Silent,  // no answer ever comes
  };
  enum class Show {
    RewardThenClose,     // opens, earns the reward (rewarded kinds), closes
    CloseWithoutReward,  // opens and closes before the reward
    FailToShow,          // the loaded ad fails to show
    Silent,              // opens and never closes
  };
  Load load = Load::Fill;
  Show show = Show::RewardThenClose;
  double loadSeconds = 0.0;  // from the load call to its answer
  double showSeconds = 0.0;  // from the opening to the close

  // What the `harbour` program installs as its default: loads fill after 1 s and a shown ad
  // closes 3 s after it opened, with its reward.
  static AdUnitScript timedDefault() { return {Load::Fill, Show::RewardThenClose, 1.0, 3.0}; }
};

// How the network's start-up answers.
struct AdStartupScript {
  bool silent = false;  // the completion never comes
  double seconds = 0.0;
  std::vector<AdapterStatus> adapters{
      {std::string(LocalAdapterClassName), AdapterStatus::State::Ready, "Local ad network", 0}};

  static constexpr std::string_view LocalAdapterClassName = "com.harbour.engine.ads.LocalAdapter";
};

// The phone's advertising service, as a local network that fills ads by script. Every
// answer (the start-up completion, the ad objects' events) comes from the network's own
// thread, never from the caller's. Without a script for its unit id an ad follows the
// default script, which answers at once: it fills and is watched to the end with its reward.
// A load without internet fails ("Network error.").
//
// Every call the game makes is recorded, oldest first, as one line:
//   "initialize", "setAppMuted true", "setPauseAppDuringAd true",
//   "<kind> load <unit id>", "<kind> show <unit id>", "<kind> destroy <unit id>",
//   "banner hide <unit id>",
// where kind is "interstitial", "rewarded", "rewardedInterstitial" or "banner".
// The engine's reset forgets the scripts, the calls, the options and every answer not yet
// given.
class AdService {
 public:
  using InitializationCompleted = std::function<void(const InitializationStatus&)>;

  // Starts the network; `completion` receives the adapters on the network's thread.
  static void initialize(InitializationCompleted completion);
  static void setAppMuted(bool muted);
  static bool appMuted();
  // Whether the app pauses while an ad covers it (the network applies it on iOS only).
  static void setPauseAppDuringAd(bool pause);
  static bool pauseAppDuringAd();

  static void setDefaultScript(AdUnitScript script);
  static void setScript(std::string adUnitId, AdUnitScript script);
  static void setStartupScript(AdStartupScript script);

  static std::vector<std::string> calls();
  static void clearCalls();
  // Ad objects of that kind made and not yet destroyed.
  static int liveAdCount(std::string_view kind);
  // Waits until every answer due by now has been given (answers scheduled later stay).
  static void flush();
  static void reset();

 private:
  template <class>
  friend class AdObject;
  friend class BannerView;

  static AdUnitScript scriptFor(const std::string& adUnitId);
  static void record(std::string call);
  // Runs the task on the network's thread once `seconds` have passed.
  static void schedule(double seconds, std::function<void()> task);
  // The network's hold on an ad object, from its making to its destruction.
  static void keepAlive(const void* key, std::string_view kind, std::shared_ptr<void> object);
  static void release(const void* key);
};

}  // namespace engine
