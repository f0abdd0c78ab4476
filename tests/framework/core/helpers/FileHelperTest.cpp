/*
 * Checks how FileHelper joins paths, places files in the data folder and lists a folder. Joining
 * is tested on text alone, while the listing runs on real files in a temporary folder.
 */
#include "framework/core/helpers/FileHelper.h"

#include <algorithm>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/assets/DataFolder.h"
#include "engine/base/Log.h"
#include "tests/support/TempDir.h"

namespace {

using Tamlib::FileHelper;
using Names = std::vector<std::string>;

TEST(FileHelperTest, CombineJoinsWithOneSeparator) {
  struct Case {
    const char* path1;
    const char* path2;
    const char* expected;
  };
  // A trailing separator is not doubled, and an empty part on either side adds none.
  const Case cases[] = {
      {"/data", "UserDB.sav", "/data/UserDB.sav"},
      {"/data/", "UserDB.sav", "/data/UserDB.sav"},
      {"/data", "/etc/passwd", "/etc/passwd"},  // a rooted second part stands alone
      {"", "UserDB.sav", "UserDB.sav"},
      {"/data", "", "/data"},
      {"Table", "StallTable", "Table/StallTable"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FileHelper::combine(c.path1, c.path2), c.expected) << c.path1 << " + " << c.path2;
  }
}

TEST(FileHelperTest, PersistentDataPathIsInTheDataFolder) {
  testing_support::TempDir folder;
  engine::DataFolder::setPath(folder.path());
  EXPECT_EQ(FileHelper::makePersistentDataPath("PlayDB.sav"), (folder.path() / "PlayDB.sav").string());
  // Clears the setting, because the temporary folder belongs to this test and later paths must not
  // resolve into it.
  engine::DataFolder::setPath(std::nullopt);
}

TEST(FileHelperTest, GetFilesListsOnlyFilesAndSkipsExtensionsExactly) {
  testing_support::TempDir folder;
  for (const char* name : {"a.json", "b.meta", "c.JSON", "d", "e.tar.gz"}) {
    std::ofstream(folder.path() / name) << "x";
  }
  // Its name looks like a file's, so its absence from both lists shows that folders are told apart
  // by kind and not by name.
  std::filesystem::create_directory(folder.path() / "sub.json");

  // Just the last extension counts, dot included: e.tar.gz is skipped through .gz. The true
  // argument strips extensions, so c.JSON is listed as c.
  const std::set<std::string> skip = {".meta", ".gz"};
  Names names = FileHelper::getFiles(folder.path().string(), true, &skip);
  std::sort(names.begin(), names.end());  // the listing order is the file system's own
  EXPECT_EQ(names, (Names{"a", "c", "d"}));

  Names all = FileHelper::getFiles(folder.path().string(), false);
  std::sort(all.begin(), all.end());
  EXPECT_EQ(all, (Names{"a.json", "b.meta", "c.JSON", "d", "e.tar.gz"}));
}

TEST(FileHelperTest, MissingFolderIsLoggedAndGivesNoNames) {
  engine::LogCapture log;
  // The call returns an empty list and does not throw, so the logged error is what tells a missing
  // folder from an empty one.
  EXPECT_TRUE(FileHelper::getFiles("/no/such/folder/here", false).empty());
  EXPECT_TRUE(log.contains(engine::LogType::Error, "/no/such/folder/here"));
}

}  // namespace
