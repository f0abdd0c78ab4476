#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/assets/DataFolder.h"
#include "engine/runtime/Runtime.h"
#include "tests/game/data/FixtureTables.h"
#include "tests/game/data/RecordsFixture.h"

namespace platform_test {

// The fixture tables, the records of a fresh install in a temp data folder (which the phone
// services' stand-ins use too) with the clock pinned at 2024-03-10 12:00 local time, and a
// fresh engine for each test.
class PlatformTest : public records_test::RecordsTest {
 protected:
  static void SetUpTestSuite() {
    RecordsTest::SetUpTestSuite();
    fixture_tables::loadFixtureTables();
  }

  void SetUp() override {
    RecordsTest::SetUp();
    manager().loadOrCreate();
  }

  void frame() { engine::Runtime::step(1.0f / 32.0f); }
  void frames(int count) {
    for (int i = 0; i < count; ++i) frame();
  }

  // The file a stand-in keeps in the data folder.
  static nlohmann::json dataFile(const char* name) {
    std::ifstream in(engine::DataFolder::file(name));
    if (!in) return nlohmann::json();
    return nlohmann::json::parse(in);
  }

  engine::RuntimeScope m_runtime;
};

}  // namespace platform_test
