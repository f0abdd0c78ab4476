/*
 * Holds the local ad network's whole state in one mutex-guarded object and runs its delayed
 * answers on a single task thread. Setters and getters copy values in and out under the mutex, the
 * ad objects reach in through scriptFor, record and schedule, and keepAlive and release manage the
 * network's owning pointer to each full-screen ad. Completions and ad destructors run outside the
 * mutex, because it is not recursive and they may call back into the service.
 */
#include "engine/services/ads/AdService.h"

#include <map>
#include <mutex>
#include <utility>

#include "engine/runtime/Runtime.h"
#include "engine/services/TaskThread.h"

namespace engine {
namespace {

struct ServiceState {
  std::mutex mutex;
  AdUnitScript defaultScript;
  std::map<std::string, AdUnitScript> scripts;
  AdStartupScript startup;
  std::vector<std::string> calls;
  struct LiveAd {
    // A view, not a copy: the ad classes pass their static Kind constants, which outlive every
    // entry.
    std::string_view kind;
    std::shared_ptr<void> object;
  };
  // Keyed by the address of the AdObject base, the same pointer markDestroyed later hands to
  // release.
  std::map<const void*, LiveAd> liveAds;
  bool muted = false;
  bool pauseDuringAd = false;
};

ServiceState& state() {
  static ServiceState service;
  return service;
}

// The network's own thread.
TaskThread& network() {
  static TaskThread thread;
  // A static initialiser runs once even with several threads calling, so the hook is added a
  // single time, on first use of the network.
  static const bool resetHooked = [] {
    Runtime::addResetHook([] { AdService::reset(); });
    return true;
  }();
  (void)resetHooked;
  return thread;
}

}  // namespace

void AdService::initialize(InitializationCompleted completion) {
  record("initialize");
  AdStartupScript startup;
  {
    std::lock_guard guard(state().mutex);
    startup = state().startup;
  }
  // The call is already recorded here, so a silent start-up still shows in the log.
  if (startup.silent || !completion) return;
  InitializationStatus status{startup.adapters};
  schedule(startup.seconds, [completion = std::move(completion), status = std::move(status)] { completion(status); });
}

void AdService::setAppMuted(bool muted) {
  record(muted ? "setAppMuted true" : "setAppMuted false");
  std::lock_guard guard(state().mutex);
  state().muted = muted;
}

bool AdService::appMuted() {
  std::lock_guard guard(state().mutex);
  return state().muted;
}

void AdService::setPauseAppDuringAd(bool pause) {
  record(pause ? "setPauseAppDuringAd true" : "setPauseAppDuringAd false");
  std::lock_guard guard(state().mutex);
  state().pauseDuringAd = pause;
}

bool AdService::pauseAppDuringAd() {
  std::lock_guard guard(state().mutex);
  return state().pauseDuringAd;
}

void AdService::setDefaultScript(AdUnitScript script) {
  std::lock_guard guard(state().mutex);
  state().defaultScript = script;
}

void AdService::setScript(std::string adUnitId, AdUnitScript script) {
  std::lock_guard guard(state().mutex);
  state().scripts[std::move(adUnitId)] = script;
}

void AdService::setStartupScript(AdStartupScript script) {
  std::lock_guard guard(state().mutex);
  state().startup = std::move(script);
}

std::vector<std::string> AdService::calls() {
  std::lock_guard guard(state().mutex);
  return state().calls;
}

void AdService::clearCalls() {
  std::lock_guard guard(state().mutex);
  state().calls.clear();
}

int AdService::liveAdCount(std::string_view kind) {
  std::lock_guard guard(state().mutex);
  int count = 0;
  for (const auto& [key, live] : state().liveAds) count += live.kind == kind ? 1 : 0;
  return count;
}

void AdService::flush() { network().flush(); }

void AdService::reset() {
  network().clear();
  // The network's hold on the ad objects is let go after the lock, like everything else
  // that may run a destructor.
  std::map<const void*, ServiceState::LiveAd> dropped;
  // Declared after `dropped` and so destroyed before it: the mutex is free by the time the ads'
  // destructors run.
  std::lock_guard guard(state().mutex);
  ServiceState& s = state();
  dropped.swap(s.liveAds);
  s.defaultScript = AdUnitScript{};
  s.scripts.clear();
  s.startup = AdStartupScript{};
  s.calls.clear();
  s.muted = false;
  s.pauseDuringAd = false;
}

AdUnitScript AdService::scriptFor(const std::string& adUnitId) {
  std::lock_guard guard(state().mutex);
  auto found = state().scripts.find(adUnitId);
  // Returned by value, so a show already under way keeps its delays when a test replaces the
  // script.
  return found != state().scripts.end() ? found->second : state().defaultScript;
}

void AdService::record(std::string call) {
  network();  // the reset hook is in place before anything is recorded
  std::lock_guard guard(state().mutex);
  state().calls.push_back(std::move(call));
}

void AdService::schedule(double seconds, std::function<void()> task) { network().schedule(seconds, std::move(task)); }

void AdService::keepAlive(const void* key, std::string_view kind, std::shared_ptr<void> object) {
  network();
  std::lock_guard guard(state().mutex);
  state().liveAds[key] = {kind, std::move(object)};
}

void AdService::release(const void* key) {
  std::shared_ptr<void> object;  // let go outside the lock
  std::lock_guard guard(state().mutex);
  auto found = state().liveAds.find(key);
  // The key is missing when reset dropped the network's hold before the game destroyed the ad.
  if (found == state().liveAds.end()) return;
  // Moved out first, so that the erase destroys only an empty pointer under the mutex.
  object = std::move(found->second.object);
  state().liveAds.erase(found);
}

}  // namespace engine
