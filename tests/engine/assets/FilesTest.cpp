#include "engine/assets/Files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/base/Log.h"
#include "tests/engine/assets/FaultyFileSystem.h"
#include "tests/support/TempDir.h"

namespace {

using testing_support::FaultyFileSystem;
using Fault = FaultyFileSystem::Fault;

void writeDirect(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

std::size_t fileCount(const std::filesystem::path& folder) {
  std::size_t count = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++count;
  return count;
}

struct FaultCase {
  Fault fault;
  const char* step;
};

// Names each case after its step in test listings.
void PrintTo(const FaultCase& faultCase, std::ostream* out) { *out << faultCase.step; }

class FailedWrite : public testing::TestWithParam<FaultCase> {};

TEST_P(FailedWrite, LeavesTheOldFileWholeAndNoTemporaryFile) {
  testing_support::TempDir dir;
  std::filesystem::path file = dir.path() / "UserDB.sav";
  const std::string old(5000, 'o');
  writeDirect(file, old);

  FaultyFileSystem faulty(GetParam().fault);
  engine::ScopedFileSystem scope(faulty);
  engine::LogCapture log;
  EXPECT_FALSE(engine::Files::writeAtomically(file, std::string(9000, 'n')));

  EXPECT_EQ(engine::Files::readAll(file), old);
  EXPECT_EQ(fileCount(dir.path()), 1u) << "temporary file left behind";
  EXPECT_TRUE(log.contains(engine::LogType::Error, file.string())) << log.text();
  EXPECT_TRUE(log.contains(engine::LogType::Error, GetParam().step)) << log.text();
}

INSTANTIATE_TEST_SUITE_P(EachStep, FailedWrite,
                         testing::Values(FaultCase{Fault::Open, "open"}, FaultCase{Fault::Write, "write"},
                                         FaultCase{Fault::ZeroWrite, "short write"},
                                         FaultCase{Fault::Fsync, "fsync"}, FaultCase{Fault::Close, "close"},
                                         FaultCase{Fault::Rename, "rename"}));

TEST(Files, WriteReplacesTheFileEvenThroughPartialWrites) {
  testing_support::TempDir dir;
  std::filesystem::path file = dir.path() / "sub" / "a.sav";
  ASSERT_TRUE(engine::Files::writeAtomically(file, "first"));

  FaultyFileSystem slow;
  slow.chunk = 7;
  engine::ScopedFileSystem scope(slow);
  std::string bytes(1000, '\0');
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 31);
  ASSERT_TRUE(engine::Files::writeAtomically(file, bytes));
  EXPECT_EQ(engine::Files::readAll(file), bytes);
  EXPECT_EQ(fileCount(file.parent_path()), 1u);
}

TEST(Files, CrashBeforeRenameKeepsTheOldFileAndTheNextWriteSucceeds) {
  testing_support::TempDir dir;
  std::filesystem::path file = dir.path() / "a.sav";
  writeDirect(file, "old");
  {
    FaultyFileSystem crashing(Fault::Crash);
    engine::ScopedFileSystem scope(crashing);
    EXPECT_THROW(engine::Files::writeAtomically(file, "new"), FaultyFileSystem::Crashed);
  }
  EXPECT_EQ(engine::Files::readAll(file), "old");
  ASSERT_TRUE(engine::Files::writeAtomically(file, "newer"));
  EXPECT_EQ(engine::Files::readAll(file), "newer");
}

TEST(Files, WriteNewNeverReplaces) {
  testing_support::TempDir dir;
  std::filesystem::path file = dir.path() / "a.bad";
  ASSERT_TRUE(engine::Files::writeNew(file, "first"));
  engine::LogCapture log;
  EXPECT_FALSE(engine::Files::writeNew(file, "second"));
  EXPECT_EQ(engine::Files::readAll(file), "first");
  EXPECT_EQ(fileCount(dir.path()), 1u);
  EXPECT_EQ(log.count(engine::LogType::Error, file.string()), 1u);
}

TEST(Files, ReadAllOfAMissingFileIsNoneWithoutALogLine) {
  testing_support::TempDir dir;
  engine::LogCapture log;
  EXPECT_EQ(engine::Files::readAll(dir.path() / "missing"), std::nullopt);
  EXPECT_EQ(engine::Files::readAll(dir.path()), std::nullopt) << "a folder is not a file";
  writeDirect(dir.path() / "empty", "");
  EXPECT_EQ(engine::Files::readAll(dir.path() / "empty"), "");
  EXPECT_EQ(log.entries().size(), 0u) << log.text();
}

TEST(Files, AReadErrorIsLoggedAndGivesNone) {
  testing_support::TempDir dir;
  std::filesystem::path file = dir.path() / "a.sav";
  writeDirect(file, std::string(40000, 'x'));
  EXPECT_EQ(engine::Files::readAll(file)->size(), 40000u) << "read in several chunks";
  FaultyFileSystem faulty(Fault::Read);
  engine::ScopedFileSystem scope(faulty);
  engine::LogCapture log;
  EXPECT_EQ(engine::Files::readAll(file), std::nullopt);
  EXPECT_TRUE(log.contains(engine::LogType::Error, file.string())) << log.text();
}

}  // namespace
