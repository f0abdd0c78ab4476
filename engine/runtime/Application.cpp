/*
 * Holds the process-wide application settings and passes pause and focus changes on to the
 * behaviours in World. The values live in one static state that the accessors read and write
 * directly. Opening a URL, requesting a break and quitting are merely recorded here, for other
 * code to query and act on.
 */
#include "engine/runtime/Application.h"

#include "engine/base/Log.h"
#include "engine/objects/World.h"

namespace engine {

namespace {

// The initialisers double as the values that reset brings back.
struct ApplicationState {
  std::string persistentDataPath;
  std::string version = "1.0.0";
  std::string identifier = "com.harbour.game";
  std::string productName = "Harbour";
  RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
  bool editor = false;
  NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
  int targetFrameRate = -1;
  std::vector<std::string> openedUrls;
  int breakRequests = 0;
  bool quitRequested = false;
  bool paused = false;
  bool focused = true;
};

ApplicationState& state() {
  static ApplicationState application;
  return application;
}

// Kept apart from the state above: a reset of the application leaves them in place.
std::vector<std::function<void(bool)>>& pauseHooks() {
  static std::vector<std::function<void(bool)>> hooks;
  return hooks;
}

}  // namespace

const std::string& Application::persistentDataPath() { return state().persistentDataPath; }
void Application::setPersistentDataPath(std::string path) { state().persistentDataPath = std::move(path); }
const std::string& Application::version() { return state().version; }
void Application::setVersion(std::string version) { state().version = std::move(version); }
const std::string& Application::identifier() { return state().identifier; }
void Application::setIdentifier(std::string identifier) { state().identifier = std::move(identifier); }
const std::string& Application::productName() { return state().productName; }
void Application::setProductName(std::string name) { state().productName = std::move(name); }
RuntimePlatform Application::platform() { return state().platform; }
void Application::setPlatform(RuntimePlatform platform) { state().platform = platform; }
bool Application::isEditor() { return state().editor; }
void Application::setEditor(bool isEditor) { state().editor = isEditor; }
NetworkReachability Application::internetReachability() { return state().reachability; }
void Application::setInternetReachability(NetworkReachability reachability) { state().reachability = reachability; }
int Application::targetFrameRate() { return state().targetFrameRate; }
void Application::setTargetFrameRate(int framesPerSecond) { state().targetFrameRate = framesPerSecond; }

void Application::openURL(std::string url) {
  // Logged before the string is moved into the list, after which its content can no longer be
  // relied on.
  Log::log("Application: open URL " + url);
  state().openedUrls.push_back(std::move(url));
}
const std::vector<std::string>& Application::openedUrls() { return state().openedUrls; }

void Application::requestBreak() { ++state().breakRequests; }
int Application::breakRequestCount() { return state().breakRequests; }

// Raises the flag and nothing more; World::sendApplicationQuit is not called from here.
void Application::quit() { state().quitRequested = true; }
bool Application::isQuitRequested() { return state().quitRequested; }

// Repeating the current value does nothing, so two calls with true notify once. The new value is
// stored first, so isPaused already answers with it inside the hooks. Behaviours hear of the
// change before the pause hooks do.
void Application::setPaused(bool paused) {
  if (state().paused == paused) return;
  state().paused = paused;
  World::sendApplicationPause(paused);
  // The size is read each time round, so a hook added by another hook is called in the same pass.
  for (std::size_t i = 0; i < pauseHooks().size(); ++i) {
    // Copied because a hook may call addPauseHook, which can move the vector's storage and destroy
    // the function while it runs.
    std::function<void(bool)> hook = pauseHooks()[i];
    try {
      hook(paused);
    } catch (const std::exception& error) {
      Log::exception(error);
    }
  }
}

void Application::addPauseHook(std::function<void(bool paused)> hook) { pauseHooks().push_back(std::move(hook)); }
bool Application::isPaused() { return state().paused; }

// The state starts as focused, so a first call with true sends nothing.
void Application::setFocused(bool focused) {
  if (state().focused == focused) return;
  state().focused = focused;
  World::sendApplicationFocus(focused);
}
bool Application::isFocused() { return state().focused; }

// Replaces the values without notifying anyone: after a reset while paused, isPaused is false but
// no behaviour or hook was told.
void Application::reset() { state() = ApplicationState{}; }

}  // namespace engine
