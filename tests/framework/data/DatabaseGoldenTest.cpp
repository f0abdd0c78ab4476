/*
 * Pins the stored form of a record from both sides: a fixed encrypted file must load into known
 * values, and saving them unchanged must give back the same bytes. A change in member order,
 * number format or encryption therefore fails here even if saving and loading still agree with
 * each other.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "tests/framework/data/DatabaseFixture.h"

namespace {

using namespace database_fixture;

// A fixed test key and IV (bytes 0..31 and 0xa0..0xaf); the golden file was made once from
// a known record with an independent AES tool.
std::string patternBase64(std::size_t size, int first) {
  std::string bytes(size, '\0');
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(first + static_cast<int>(i));
  return engine::base64Encode(bytes);
}

TEST_F(DatabaseTest, TheGoldenFileLoadsAndTheSameRecordSavesToTheSameBytes) {
  // Must come before startManager, which hands the key and IV to the manager.
  key = patternBase64(32, 0x00);
  iv = patternBase64(16, 0xa0);
  const std::string golden = *engine::Files::readAll(testing_support::fixturesDir() / "Database/PlayDB.sav");
  ASSERT_TRUE(engine::Files::writeAtomically(file("Play"), golden));

  engine::LogCapture log;
  auto manager = startManager();
  const PlayDB& play = manager->play();
  EXPECT_EQ(play.gold, BigInteger("98765432109876543210"));
  EXPECT_EQ(play.level, 42);
  EXPECT_EQ(play.speed, 2.5f);
  EXPECT_EQ(play.boat, eBoat::Trawler);
  ASSERT_EQ(play.stock.size(), 2u);
  EXPECT_EQ(play.stock.at(7), BigInteger("1000000000000"));
  EXPECT_EQ(play.stock.at(2), 0);
  EXPECT_EQ(play.names, (std::vector<std::string>{"sea \"bream\"", "고등어"}));
  // Only the Play file exists here, so this also shows that an absent Setting file is not logged.
  EXPECT_EQ(log.entries().size(), 0u) << log.text();

  manager->saveAll();
  EXPECT_EQ(read(file("Play")), golden);
}

}  // namespace
