/*
 * Writes a described struct as JSON into a temporary assets folder and reads it back through the
 * resources. A missing asset gives null, while malformed text throws.
 */
#include "framework/core/codec/Serializer.h"

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "tests/support/TempDir.h"

namespace {

struct Sample : Tamlib::SerializeData {
  int level = 0;
  std::string name;
  // The order of these calls is the order of the keys in the written JSON.
  template <class Visitor>
  void describe(Visitor& v) {
    v("level", level);
    v("name", name);
  }
};

// The assets root is global, so it is saved and put back; the destructor body does so before m_dir
// is destroyed.
class SerializerTest : public ::testing::Test {
 protected:
  SerializerTest() : m_previousRoot(engine::Resources::assetsRoot()) { engine::Resources::setAssetsRoot(m_dir.path()); }
  ~SerializerTest() override { engine::Resources::setAssetsRoot(m_previousRoot); }
  testing_support::TempDir m_dir;
  std::filesystem::path m_previousRoot;
};

TEST_F(SerializerTest, WrittenDataReadsBackFromTheResources) {
  Sample sample;
  sample.level = 4;
  sample.name = "dock";
  Tamlib::Serializer().write(m_dir.path() / "Data" / "sample.json", sample);
  EXPECT_EQ(engine::Files::readAll(m_dir.path() / "Data" / "sample.json"), R"({"level":4,"name":"dock"})");

  // Resource paths are relative to the assets root and leave out ".json".
  auto back = Tamlib::Deserializer().read<Sample>("Data/sample");
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->level, 4);
  EXPECT_EQ(back->name, "dock");
}

TEST_F(SerializerTest, AMissingAssetGivesNoneAndBadTextThrows) {
  engine::LogCapture log;
  EXPECT_EQ(Tamlib::Deserializer().read<Sample>("Data/absent"), nullptr);
  ASSERT_TRUE(engine::Files::writeAtomically(m_dir.path() / "Data" / "bad.json", "{\"level\":"));
  EXPECT_THROW(Tamlib::Deserializer().read<Sample>("Data/bad"), engine::json::ReadError);
}

}  // namespace
