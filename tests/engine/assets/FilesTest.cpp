/*
 * Checks engine::Files against real files in a temporary folder: replacing a file atomically,
 * creating one without replacing, batches, reading, setting bad bytes aside and sweeping
 * leftovers. Tests that need trouble install a FaultyFileSystem through a ScopedFileSystem, and
 * Files then runs on it until the scope ends. Results are judged by the bytes on disk, the number
 * of entries in the folder and the lines held by a LogCapture. Batches may leave old copies behind
 * for a while, so finishRemovingOldCopies has to run before their folder is counted.
 */
#include "engine/assets/Files.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "tests/engine/assets/FaultyFileSystem.h"
#include "tests/support/TempDir.h"

namespace {

using testing_support::FaultyFileSystem;
using Fault = FaultyFileSystem::Fault;

// Goes around engine::Files, so preparing a file neither meets an injected fault nor relies on the
// code under test. The stream is a temporary: it is flushed and closed when the statement ends, so
// the bytes can be read as soon as this returns.
void writeDirect(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// Counts direct entries of any kind, subfolders included, without descending. A forgotten
// temporary file therefore shows up as one too many.
std::size_t fileCount(const std::filesystem::path& folder) {
  std::size_t count = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++count;
  return count;
}

// Pairs an injected fault with the word that the error line must contain for it.
struct FaultCase {
  Fault fault;
  const char* step;
};

// Names each case after its step in test listings.
void PrintTo(const FaultCase& faultCase, std::ostream* out) { *out << faultCase.step; }

// Holds no state of its own; it ties the parameter to the tests. Both TEST_P bodies using it run
// for each of the six cases, the batch test further down included, since gtest combines them when
// the program starts.
class FailedWrite : public testing::TestWithParam<FaultCase> {};

// Old and new contents differ in letter and in length (5000 against 9000), so a truncated, mixed
// or half-written file cannot pass for the old one.
TEST_P(FailedWrite, LeavesTheOldFileWholeAndNoTemporaryFile) {
  testing_support::TempDir dir;
  std::filesystem::path file = dir.path() / "UserDB.sav";
  const std::string old(5000, 'o');
  writeDirect(file, old);

  // The scope lasts to the end of the test, so readAll below also runs with the fault installed.
  // The listed faults concern writing; a read fault added to the list would break the comparison
  // itself.
  FaultyFileSystem faulty(GetParam().fault);
  engine::ScopedFileSystem scope(faulty);
  engine::LogCapture log;
  EXPECT_FALSE(engine::Files::writeAtomically(file, std::string(9000, 'n')));

  EXPECT_EQ(engine::Files::readAll(file), old);
  EXPECT_EQ(fileCount(dir.path()), 1u) << "temporary file left behind";
  // The error has to name both the target file and the step that failed; the temporary name alone
  // would not tell which save was lost.
  EXPECT_TRUE(log.contains(engine::LogType::Error, file.string())) << log.text();
  EXPECT_TRUE(log.contains(engine::LogType::Error, GetParam().step)) << log.text();
}

INSTANTIATE_TEST_SUITE_P(EachStep, FailedWrite,
                         testing::Values(FaultCase{Fault::Open, "open"}, FaultCase{Fault::Write, "write"},
                                         FaultCase{Fault::ZeroWrite, "short write"},
                                         FaultCase{Fault::Fsync, "fsync"}, FaultCase{Fault::Close, "close"},
                                         FaultCase{Fault::Rename, "rename"}));

// The folder "sub" does not exist at first, so the first write also shows that missing parent
// folders are created.
TEST(Files, WriteReplacesTheFileEvenThroughPartialWrites) {
  testing_support::TempDir dir;
  std::filesystem::path file = dir.path() / "sub" / "a.sav";
  ASSERT_TRUE(engine::Files::writeAtomically(file, "first"));

  FaultyFileSystem slow;
  // With 7 bytes at a time, 1000 bytes take 142 full pieces and a last one of 6, so the write has
  // to continue from where each short write stopped.
  slow.chunk = 7;
  engine::ScopedFileSystem scope(slow);
  std::string bytes(1000, '\0');
  // Since 31 is odd, the pattern repeats only every 256 bytes, which is no multiple of 7: a piece
  // lost, doubled or out of place changes the result. It also covers zero bytes and values above
  // 127.
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 31);
  ASSERT_TRUE(engine::Files::writeAtomically(file, bytes));
  EXPECT_EQ(engine::Files::readAll(file), bytes);
  EXPECT_EQ(fileCount(file.parent_path()), 1u);
}

// The crash is an exception that leaves writeAtomically midway. Entries are not counted here, as
// the test makes no demand on what a crash leaves in the folder.
TEST(Files, CrashBeforeRenameKeepsTheOldFileAndTheNextWriteSucceeds) {
  testing_support::TempDir dir;
  std::filesystem::path file = dir.path() / "a.sav";
  writeDirect(file, "old");
  {
    // The inner block takes the crashing file system away again, so the later write runs as it
    // would after a restart.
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
  // The capture starts after the first write, so the single error counted below belongs to this
  // refusal.
  EXPECT_FALSE(engine::Files::writeNew(file, "second"));
  EXPECT_EQ(engine::Files::readAll(file), "first");
  EXPECT_EQ(fileCount(dir.path()), 1u);
  EXPECT_EQ(log.count(engine::LogType::Error, file.string()), 1u);
}

// Not finding a file is an ordinary answer and stays silent. An empty file is different from a
// missing one: it gives an engaged optional holding an empty string.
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
  // Read before the fault is installed, which shows that the file itself is fine and that the
  // failure below comes from the injected read error.
  EXPECT_EQ(engine::Files::readAll(file)->size(), 40000u) << "read in several chunks";
  FaultyFileSystem faulty(Fault::Read);
  engine::ScopedFileSystem scope(faulty);
  engine::LogCapture log;
  EXPECT_EQ(engine::Files::readAll(file), std::nullopt);
  EXPECT_TRUE(log.contains(engine::LogType::Error, file.string())) << log.text();
}

// A batch with one file failing at one step: that file keeps its old bytes, the others land.
TEST_P(FailedWrite, InABatchFailsOnlyItsOwnFile) {
  testing_support::TempDir dir;
  std::vector<std::filesystem::path> paths;
  for (const char* name : {"A.sav", "B.sav", "C.sav"}) {
    paths.push_back(dir.path() / name);
    writeDirect(paths.back(), std::string("old ") + name);
  }
  const std::string fresh = "fresh bytes";
  std::vector<engine::Files::Replacement> files;
  for (const auto& path : paths) files.push_back({path, fresh});

  FaultyFileSystem faulty(GetParam().fault);
  // Limits the fault to B.sav. It sits in the middle, so the batch must keep the file before it
  // and still go on to the one after it.
  faulty.onlyPath = paths[1].string();
  std::vector<bool> landed;
  engine::LogCapture log;
  {
    engine::ScopedFileSystem scope(faulty);
    landed = engine::Files::writeAllAtomically(files);
  }
  // A replaced file may still lie in the folder under a temporary name when the batch returns.
  // Without this call the count of 3 below could include such copies.
  engine::Files::finishRemovingOldCopies();
  // The results stand in the order of the input, one for each file.
  EXPECT_EQ(landed, (std::vector<bool>{true, false, true}));
  EXPECT_EQ(engine::Files::readAll(paths[0]), fresh);
  EXPECT_EQ(engine::Files::readAll(paths[1]), "old B.sav");
  EXPECT_EQ(engine::Files::readAll(paths[2]), fresh);
  EXPECT_EQ(fileCount(dir.path()), 3u) << "temporary file left behind";
  EXPECT_EQ(log.count(engine::LogType::Error), 1u) << log.text();
  EXPECT_TRUE(log.contains(engine::LogType::Error, paths[1].string())) << log.text();
}

TEST(Files, ABatchSyncsEachFolderOnceAfterEveryFile) {
  testing_support::TempDir dir;
  std::string bytes = "x";
  std::vector<engine::Files::Replacement> files{
      {dir.path() / "a", bytes}, {dir.path() / "sub" / "b", bytes}, {dir.path() / "c", bytes}};
  FaultyFileSystem counting;
  engine::ScopedFileSystem scope(counting);
  EXPECT_EQ(engine::Files::writeAllAtomically(files), (std::vector<bool>{true, true, true}));
  // Three files plus two folders make five syncs, although the temporary folder itself is the
  // parent of two of the files.
  ASSERT_EQ(counting.synced.size(), 5u);
  // The order among the files is left open: a set of size 3 only demands three different paths.
  // The folders must come afterwards, because syncing a folder is what makes the renames in it
  // durable.
  EXPECT_EQ(std::set<std::string>(counting.synced.begin(), counting.synced.begin() + 3).size(), 3u);
  EXPECT_EQ(counting.synced[3], dir.path().string());
  EXPECT_EQ(counting.synced[4], (dir.path() / "sub").string());
}

// The old files leave under the temporary names and are removed after the batch; a file
// system that cannot swap names gets plain renames. Either way the new bytes are in place.
TEST(Files, ABatchSwapsNamesWithTheOldFilesAndRemovesThem) {
  for (bool canSwap : {true, false}) {
    SCOPED_TRACE(canSwap ? "swap" : "no swap");
    testing_support::TempDir dir;
    writeDirect(dir.path() / "old.sav", "old");
    // One target exists and the other does not, so a single batch covers both a replacement and a
    // name with no old file to swap with.
    std::vector<engine::Files::Replacement> files{{dir.path() / "old.sav", "new"}, {dir.path() / "fresh.sav", "first"}};
    FaultyFileSystem fs;
    fs.refuseExchange = !canSwap;
    {
      engine::ScopedFileSystem scope(fs);
      EXPECT_EQ(engine::Files::writeAllAtomically(files), (std::vector<bool>{true, true}));
    }
    engine::Files::finishRemovingOldCopies();
    EXPECT_EQ(engine::Files::readAll(dir.path() / "old.sav"), "new");
    EXPECT_EQ(engine::Files::readAll(dir.path() / "fresh.sav"), "first");
    EXPECT_EQ(fileCount(dir.path()), 2u) << "the old copy is gone";
  }
}

// Without hard links writeNew needs another way to claim the name, and that way must still refuse
// a name already taken.
TEST(Files, WriteNewCopiesTheBytesWhereHardLinksAreRefused) {
  testing_support::TempDir dir;
  FaultyFileSystem noLinks;
  noLinks.refuseLinks = true;
  engine::ScopedFileSystem scope(noLinks);
  std::filesystem::path file = dir.path() / "a.bad";
  ASSERT_TRUE(engine::Files::writeNew(file, "first"));
  engine::LogCapture log;
  EXPECT_FALSE(engine::Files::writeNew(file, "second")) << "still never replaces";
  EXPECT_EQ(engine::Files::readAll(file), "first");
  EXPECT_EQ(fileCount(dir.path()), 1u);
}

// The bytes come in as an argument, and UserDB.sav itself is never created here. Names are tried
// as .bad, .bad.1, .bad.2 and so on: "two" gets .bad.1, and "three" has to skip the hand-made
// .bad.2 and gets .bad.3.
TEST(Files, KeepAsideTakesTheNextFreeName) {
  testing_support::TempDir dir;
  std::filesystem::path file = dir.path() / "UserDB.sav";
  std::filesystem::path bad = dir.path() / "UserDB.sav.bad";
  EXPECT_EQ(engine::Files::keepAside(file, "one"), bad);
  writeDirect(dir.path() / "UserDB.sav.bad.2", "kept by hand");
  EXPECT_EQ(engine::Files::keepAside(file, "two"), dir.path() / "UserDB.sav.bad.1");
  EXPECT_EQ(engine::Files::keepAside(file, "three"), dir.path() / "UserDB.sav.bad.3");
  EXPECT_EQ(engine::Files::readAll(bad), "one");
  EXPECT_EQ(engine::Files::readAll(dir.path() / "UserDB.sav.bad.1"), "two");
  EXPECT_EQ(engine::Files::readAll(dir.path() / "UserDB.sav.bad.2"), "kept by hand");
  EXPECT_EQ(engine::Files::readAll(dir.path() / "UserDB.sav.bad.3"), "three");

  FaultyFileSystem full(Fault::Write);
  engine::ScopedFileSystem scope(full);
  engine::LogCapture log;
  // A failed write gives none instead of a path, and the error names .bad.4, the next free name it
  // was trying to fill.
  EXPECT_EQ(engine::Files::keepAside(file, "four"), std::nullopt);
  EXPECT_TRUE(log.contains(engine::LogType::Error, "UserDB.sav.bad.4")) << log.text();
}

// Callers need the difference: a missing file may be created, while one that exists but could not
// be read must not be taken for absent.
TEST(Files, ReadTellsAMissingFileFromAReadError) {
  testing_support::TempDir dir;
  using Status = engine::Files::ReadResult::Status;
  EXPECT_EQ(engine::Files::read(dir.path() / "missing").status, Status::Missing);
  writeDirect(dir.path() / "a", "bytes");
  engine::Files::ReadResult read = engine::Files::read(dir.path() / "a");
  EXPECT_EQ(read.status, Status::Read);
  EXPECT_EQ(read.bytes, "bytes");
  FaultyFileSystem faulty(Fault::OpenRead);
  engine::ScopedFileSystem scope(faulty);
  engine::LogCapture log;
  read = engine::Files::read(dir.path() / "a");
  EXPECT_EQ(read.status, Status::Failed);
  // EMFILE means the process has run out of file descriptors, which says nothing about whether the
  // file exists. The code is handed on in the result.
  EXPECT_EQ(read.error, EMFILE);
}

// Only names of the write's own pattern, and only those older than this process.
TEST(Files, StaleTemporaryFilesAreSwept) {
  testing_support::TempDir dir;
  // An hour back puts the file before the start of this test process; files keeping their fresh
  // time count as its own.
  const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
  // A name is swept if it has a non-empty part before ".tmp.", then digits, a dot and digits.
  // ".tmp.1.2" lacks the first part, "12x" is not all digits, and "12." has no second number. The
  // file ending in .8 fits the pattern but is too new.
  struct Case {
    const char* name;
    bool stale;  // last written before the process started
    bool removed;
  } cases[] = {
      {"UserDB.sav.tmp.4242.7", true, true},
      {"PlayerPrefs.json.tmp.1.0", true, true},
      {"UserDB.sav.tmp.4242.8", false, false},
      {"UserDB.sav", true, false},
      {"UserDB.sav.bad", true, false},
      {"notes.tmp", true, false},
      {".tmp.1.2", true, false},
      {"UserDB.sav.tmp.12x.3", true, false},
      {"UserDB.sav.tmp.12.", true, false},
  };
  for (const Case& c : cases) {
    writeDirect(dir.path() / c.name, "x");
    if (c.stale) std::filesystem::last_write_time(dir.path() / c.name, old);
  }
  engine::LogCapture log;
  EXPECT_EQ(engine::Files::removeStaleTemporaries(dir.path()), 2u);
  for (const Case& c : cases) {
    EXPECT_EQ(engine::Files::exists(dir.path() / c.name), !c.removed) << c.name;
  }
  EXPECT_TRUE(log.contains(engine::LogType::Warning, "Removed 2 temporary file(s)")) << log.text();
  log.clear();
  // The file ending in .8 is still there and still too new, so a second sweep removes nothing and
  // logs nothing.
  EXPECT_EQ(engine::Files::removeStaleTemporaries(dir.path()), 0u);
  EXPECT_EQ(log.entries().size(), 0u) << "nothing to say";
}

}  // namespace
