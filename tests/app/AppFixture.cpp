/*
 * Runs the whole app inside a test. SetUp points the engine at the shipped assets and a temporary
 * data folder, start builds and starts an app, frames steps it together with the hand-driven
 * clock, and TearDown quits it and puts back the process-wide state. The runUntil helpers are
 * loops over frames, which uses the app without a check, so start has to come first. The record
 * readers give the same map from memory and from the save files, so a test can compare the two.
 */
#include "tests/app/AppFixture.h"

#include <fstream>
#include <sstream>

#include "app/scenes/GameSceneServices.h"
#include "engine/assets/DataFolder.h"
#include "engine/assets/Resources.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "engine/services/AndroidBridge.h"
#include "engine/services/ads/AdService.h"
#include "engine/services/analytics/Analytics.h"
#include "engine/services/gaming/GamingServices.h"
#include "framework/core/codec/AES.h"
#include "game/data/ports/FieldScreens.h"
#include "game/data/ports/FieldServices.h"
#include "game/data/records/GameDatabaseManager.h"
#include "game/data/services/AnalyticsHelper.h"
#include "game/data/services/GameManager.h"
#include "game/data/services/PauseRecords.h"
#include "game/data/settings/AESSettings.h"
#include "game/data/settings/DebugSettings.h"
#include "game/screens/manager/GameScreenServices.h"

namespace app_test {

namespace {

double nowSeconds() { return engine::Time::realtimeSinceStartupAsDouble(); }

std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

void AppTest::SetUp() {
  engine::Resources::setAssetsRoot(engine::Resources::builtInAssetsRoot());
  engine::DataFolder::setPath(m_dataDir.path());
  // The debug settings are one shared object, so their content is kept as JSON for TearDown to
  // read back over whatever setDebugSettings changed.
  m_debugBefore = engine::json::write(*DebugSettings::instance());
  log = std::make_unique<engine::LogCapture>();
}

void AppTest::TearDown() {
  // The app quits before its ports, services and data folder are taken away from under it. One
  // that the test has already quit is not quit again.
  if (m_app && !m_app->hasQuit()) m_app->quit();
  m_app.reset();
  engine::json::read(m_debugBefore, *DebugSettings::instance(), engine::json::KeyMode::Lenient);
  PauseRecords::install(nullptr);
  FieldServices::install(nullptr);
  FieldScreens::install(nullptr);
  GameSceneServices::current() = {};
  GameScreenServices::current() = {};
  AnalyticsHelper::setInitialized(false);
  AnalyticsHelper::setSender(nullptr);
  engine::Runtime::reset();
  engine::DataFolder::setPath(std::nullopt);
  log.reset();
}

HarbourApp& AppTest::start() {
  // The former app is destroyed before the next one is built; the assignment below alone would
  // build the new one while the old one still existed.
  m_app.reset();
  m_app = std::make_unique<HarbourApp>(HarbourApp::Options{std::nullopt, &clock});
  // Lines logged up to here belong to earlier runs or to the construction, and scenes() skips
  // them.
  m_logMark = log->entries().size();
  m_app->start();
  return *m_app;
}

void AppTest::quit() {
  if (m_app) m_app->quit();
}

HarbourApp& AppTest::restart() {
  quit();
  return start();
}

void AppTest::frames(int count, float deltaTime) {
  for (int i = 0; i < count; ++i) {
    m_app->step(deltaTime);
    // A frame of 1/32 s moves the clock by 312,500 ticks; a fraction of a tick is cut off.
    clock.advance(static_cast<std::int64_t>(static_cast<double>(deltaTime) * kSecond));
    // The phone's services answer from their own threads: what is due is in before the
    // next frame, as on a device whose frames take their real time.
    engine::Analytics::waitIdle();
    engine::GamingServices::waitIdle();
    engine::AndroidBridge::waitForUiThread();
    engine::AdService::flush();
  }
}

bool AppTest::runUntil(const std::function<bool()>& done, double limitSeconds) {
  const double started = nowSeconds();
  // The condition is asked before the limit, so one that the last frame fulfilled still counts
  // when the time has run out. The limit is only looked at between frames.
  while (!done()) {
    if (nowSeconds() - started >= limitSeconds) return false;
    frames(1);
  }
  return true;
}

bool AppTest::runUntilHarbour(double limitSeconds) {
  return runUntil([] { return GameManager::isInstantiated() && GameManager::instance()->coreGame(); },
                  limitSeconds);
}

double AppTest::realTime() const { return nowSeconds(); }

std::vector<std::string> AppTest::scenes() const {
  constexpr std::string_view prefix = "Harbour: scene ";
  std::vector<std::string> names;
  const std::vector<engine::LogEntry> entries = log->entries();
  for (std::size_t i = m_logMark; i < entries.size(); ++i) {
    const std::string& message = entries[i].message;
    if (message.starts_with(prefix)) names.push_back(message.substr(prefix.size()));
  }
  return names;
}

std::map<std::string, engine::json::Value> AppTest::recordsInMemory() const {
  std::map<std::string, engine::json::Value> records;
  for (const auto& [name, record] : GameDatabaseManager::instance()->databases()) {
    records[name] = record ? engine::json::writeWithType<Tamlib::Database::Database>(*record) : engine::json::Value();
  }
  return records;
}

std::map<std::string, engine::json::Value> AppTest::recordsOnDisk() const {
  const AESSettings::Crypto& crypto = AESSettings::instance()->db();
  std::map<std::string, engine::json::Value> records;
  for (const auto& entry : std::filesystem::directory_iterator(m_dataDir.path())) {
    const std::string file = entry.path().filename().string();
    if (!file.ends_with("DB.sav")) continue;
    std::optional<std::string> json = Tamlib::AES::tryDecode(readFile(entry.path()), crypto.iv, crypto.key);
    // The suffix "DB.sav" has 6 characters, so "UserDB.sav" is listed as "User". A file that
    // cannot be decoded stays in the map with an empty value, so a comparison with the records in
    // memory shows it.
    records[file.substr(0, file.size() - 6)] = json ? engine::json::parse(*json) : engine::json::Value();
  }
  return records;
}

void AppTest::setDebugSettings(const engine::json::Value& values) {
  engine::json::read(values, *DebugSettings::instance(), engine::json::KeyMode::Lenient);
}

void AppTest::emptyDataFolder() {
  for (const auto& entry : std::filesystem::directory_iterator(m_dataDir.path())) {
    std::filesystem::remove_all(entry.path());
  }
}

}  // namespace app_test
