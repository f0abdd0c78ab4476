#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/startup/HarbourApp.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/services/ClockSource.h"
#include "tests/support/TempDir.h"

namespace app_test {

// 2024-03-10 12:00 in ticks, local time, and one second.
inline constexpr std::int64_t kNoonTicks = 638'456'688'000'000'000;
inline constexpr std::int64_t kSecond = 10'000'000;
inline constexpr float kFrame = 1.0f / 32.0f;

// The app from its first scene, in-process: the shipped assets, a temporary data folder and
// a hand-driven tamper-resistant clock at 2024-03-10 12:00, every log line captured. start()
// makes a HarbourApp (a fresh run: engine, tables, preferences, ports, the phone's services'
// stand-ins with their default answers) and loads "Start"; a test scripts those services
// after start(). restart() quits the running one (every quit step) and starts the next on
// the same data folder and clock, as a player does. Frames are 1/32 s of real time unless
// told; the platform services answer from their own threads, so frames() lets each frame's
// due answers in before it returns.
class AppTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  HarbourApp& start();
  HarbourApp& restart();
  void quit();
  HarbourApp& app() { return *m_app; }

  void frames(int count, float deltaTime = kFrame);
  // Frames until `done` holds or `limitSeconds` of real time have passed; whether it held.
  bool runUntil(const std::function<bool()>& done, double limitSeconds = 60.0);
  // Frames until the harbour's root has started (GameManager holds it).
  bool runUntilHarbour(double limitSeconds = 60.0);
  double realTime() const;

  // The scenes entered since the last start, in order ("Start", ..., "CoreField_01").
  std::vector<std::string> scenes() const;
  // Every record as its JSON, by record name, as the game holds them now.
  std::map<std::string, engine::json::Value> recordsInMemory() const;
  // Every save file of the data folder decrypted with the shipped key, by record name.
  std::map<std::string, engine::json::Value> recordsOnDisk() const;

  std::filesystem::path dataFile(const std::string& name) const { return m_dataDir.path() / name; }
  // Removes everything in the data folder, as on a first install.
  void emptyDataFolder();

  // Sets members of the debug settings asset (by their stored names) for this test.
  void setDebugSettings(const engine::json::Value& values);

  testing_support::TempDir m_dataDir;
  engine::ManualClockSource clock{kNoonTicks};
  std::unique_ptr<engine::LogCapture> log;

 private:
  std::unique_ptr<HarbourApp> m_app;
  std::size_t m_logMark = 0;
  engine::json::Value m_debugBefore;
};

}  // namespace app_test
