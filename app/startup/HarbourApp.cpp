#include "app/startup/HarbourApp.h"

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>

#include "app/startup/AppInstall.h"
#include "engine/assets/DataFolder.h"
#include "engine/assets/PlayerPrefs.h"
#include "engine/assets/SceneLoader.h"
#include "engine/base/Log.h"
#include "engine/objects/Scene.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Runtime.h"
#include "engine/services/MainThread.h"
#include "engine/services/ads/AdService.h"
#include "engine/services/TamperResistantClock.h"
#include "game/data/kinds/NameConstants.h"
#include "game/data/tables/GameTableManager.h"

namespace {

// Set from signal handlers: lock-free atomics only.
std::atomic<bool> quitRequested{false};
std::atomic<bool> backgroundRequested{false};
std::atomic<bool> foregroundRequested{false};
static_assert(std::atomic<bool>::is_always_lock_free);

// While in the background the app draws no frames; it looks for requests this often.
constexpr std::chrono::milliseconds kBackgroundPoll{10};

}  // namespace

HarbourApp::HarbourApp() : HarbourApp(Options{}) {}

HarbourApp::HarbourApp(Options options) : m_options(std::move(options)) {
  engine::Runtime::reset();
  quitRequested = false;
  backgroundRequested = false;
  foregroundRequested = false;
  engine::MainThread::install();
  engine::Application::setVersion(std::string(Version));
  const std::filesystem::path& dataFolder = engine::DataFolder::path();
  engine::Application::setPersistentDataPath(dataFolder.string());
  // Before the clock's first reading, so that a run on the same boot carries on from the
  // last one instead of trusting the device clock again.
  engine::TamperResistantClock::setStateFile(dataFolder / ClockStateFileName);
  engine::TamperResistantClock::setSource(m_options.clock);
  engine::PlayerPrefs::reload();
  // The local ad network behaves as a phone's: ads fill a second after a load and close
  // three seconds after they open, with their reward.
  engine::AdService::setDefaultScript(engine::AdUnitScript::timedDefault());
  GameTableManager::releaseInstance();
  AppInstall::registerTemplates();
  AppInstall::installPorts();
  engine::SceneLoader::setLoadedListener([](const engine::Scene& scene, engine::LoadSceneMode) {
    engine::Log::log("Harbour: scene " + scene.name());
  });
  engine::Log::log("Harbour " + std::string(Version) + ": data folder " + dataFolder.string());
}

HarbourApp::~HarbourApp() {
  engine::SceneLoader::setLoadedListener(nullptr);
  // Another run in this process reads its own clock.
  engine::TamperResistantClock::setStateFile({});
  engine::TamperResistantClock::setSource(nullptr);
}

void HarbourApp::start() { engine::SceneLoader::loadScene(eScene::Start); }

void HarbourApp::step(float deltaTime) {
  if (m_quit || isInBackground()) return;
  engine::Runtime::step(std::clamp(deltaTime, 0.0f, MaxFrameSeconds));
}

void HarbourApp::background() {
  if (!m_quit) engine::Application::setPaused(true);
}

void HarbourApp::foreground() {
  if (!m_quit) engine::Application::setPaused(false);
}

bool HarbourApp::isInBackground() const { return engine::Application::isPaused(); }

void HarbourApp::quit() {
  if (m_quit) return;
  m_quit = true;
  engine::Runtime::shutdown();
  engine::Log::log("Harbour: stopped");
}

void HarbourApp::requestQuit() { quitRequested = true; }
void HarbourApp::requestBackground() { backgroundRequested = true; }
void HarbourApp::requestForeground() { foregroundRequested = true; }
bool HarbourApp::isQuitRequested() { return quitRequested; }

void HarbourApp::handleRequests() {
  // A background and a return asked for between two polls both happen, in that order, so
  // the background's save is not skipped.
  if (backgroundRequested.exchange(false)) background();
  if (foregroundRequested.exchange(false)) foreground();
}

bool HarbourApp::isTimeUp(std::chrono::steady_clock::time_point started) const {
  if (!m_options.quitAfterSeconds) return false;
  const std::chrono::duration<double> ran = std::chrono::steady_clock::now() - started;
  return ran.count() >= *m_options.quitAfterSeconds;
}

int HarbourApp::run() {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point started = Clock::now();
  start();
  Clock::time_point last = started;
  while (!quitRequested && !engine::Application::isQuitRequested() && !isTimeUp(started)) {
    if (m_options.poll) m_options.poll();
    handleRequests();
    if (isInBackground()) {
      std::this_thread::sleep_for(kBackgroundPoll);
      last = Clock::now();  // time away is no frame's delta
      continue;
    }
    const Clock::time_point now = Clock::now();
    step(std::chrono::duration<float>(now - last).count());
    last = now;
    if (m_options.afterFrame) m_options.afterFrame();
    const int rate = engine::Application::targetFrameRate() > 0 ? engine::Application::targetFrameRate()
                                                                 : DefaultFrameRate;
    std::this_thread::sleep_until(now + std::chrono::duration_cast<Clock::duration>(
                                            std::chrono::duration<double>(1.0 / rate)));
  }
  quit();
  return 0;
}
