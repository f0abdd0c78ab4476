#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/Json.h"
#include "engine/services/ClockSource.h"
#include "framework/core/events/BaseEventArgs.h"
#include "framework/core/events/EventKey.h"
#include "game/data/records/DBHelper.h"
#include "game/data/events/EventKeys.h"
#include "game/data/records/GameDatabaseManager.h"
#include "game/data/kinds/eDB.h"
#include "tests/support/TempDir.h"

namespace records_test {

// 2024-03-10 12:00 in ticks, local time.
inline constexpr std::int64_t kNoonTicks = 638'456'688'000'000'000;
inline constexpr std::int64_t kSecond = 10'000'000;

// The design tables of tests/fixtures, loaded once per test program from a copy whose
// Config sets MaxOfflineRewardTime to one hour; a fresh data folder, a pinned clock, a key
// and IV made for the test, and a save-record manager initialised with them.
class RecordsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  static void TearDownTestSuite();

  void SetUp() override;
  void TearDown() override;

  // A manager that has registered the records but not loaded any.
  GameDatabaseManager& manager();
  // Destroys the manager (its records and their timers) and makes a new one, as a restart.
  GameDatabaseManager& restart();

  template <class T>
  T& db(eDB key) {
    T* record = DBHelper::getDB<T>(key);
    if (!record) throw std::runtime_error("record not loaded");
    return *record;
  }

  engine::DateTime now() const;
  void advanceClock(double seconds);

  std::filesystem::path savePath(eDB key) const;
  // Every save file's bytes by record name ("" for a missing file).
  std::map<std::string, std::string> fileBytes() const;
  // Every record's JSON, by record name.
  std::map<std::string, std::string> recordJson() const;

  // Encrypts a cloud-copy JSON text with the test's key and IV.
  std::vector<std::uint8_t> blobOf(const std::string& json) const;

  std::string m_key;
  std::string m_iv;

 private:
  static void destroySingletons();

  testing_support::TempDir m_dataDir;
  engine::ManualClockSource m_clock{kNoonTicks};
};

// Records every raise of the given keys, as "Key" or "Key(payload)" texts.
class EventLog {
 public:
  explicit EventLog(std::vector<Tamlib::Events::EventKey> keys);
  ~EventLog();
  EventLog(const EventLog&) = delete;
  EventLog& operator=(const EventLog&) = delete;

  const std::vector<std::string>& lines() const { return m_lines; }
  void clear() { m_lines.clear(); }
  void onEvent(Tamlib::Events::BaseEventArgs* args);

 private:
  std::vector<Tamlib::Events::EventKey> m_keys;
  std::vector<std::string> m_lines;
};

}  // namespace records_test
