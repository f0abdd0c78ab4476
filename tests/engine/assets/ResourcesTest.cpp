/*
 * Covers the ways assets come in from the assets folder: text files loaded at once, text files
 * loaded through a queue of requests, and typed settings objects built from JSON. It also covers
 * the command line options that choose the folders. The assets root and the request queue are
 * static and shared by the tests, so the fixture points the root at a fresh folder and empties the
 * queue afterwards. A request runs its completion steps when its turn comes, either by a direct
 * call or by a step of the frame loop.
 */
#include "engine/assets/Resources.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/DataFolder.h"
#include "engine/base/Log.h"
#include "engine/runtime/Runtime.h"
#include "tests/support/TempDir.h"

namespace {

// A file belongs to this type if its "$type" gives assetTypeName. The loader fills fields through
// describe, by the names passed to the visitor; fields absent from the file keep the defaults set
// here.
struct SampleSettings {
  static constexpr std::string_view assetTypeName = "SampleSettings";
  int level = 1;
  std::string title;
  template <class Visitor>
  void describe(Visitor& v) {
    v("level", level);
    v("title", title);
  }
};

// A second type in the same folder, to show that loadAll picks files by type and not by place
// alone.
struct OtherSettings {
  static constexpr std::string_view assetTypeName = "OtherSettings";
  int value = 0;
  template <class Visitor>
  void describe(Visitor& v) {
    v("value", value);
  }
};

void put(const std::filesystem::path& file, const std::string& text) {
  // An output stream does not create folders, so without this the write would fail silently and
  // the test would miss its file.
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

// Points Resources at a fresh assets folder for one test.
class ResourcesTest : public testing::Test {
 protected:
  void SetUp() override { engine::Resources::setAssetsRoot(dir.path()); }
  void TearDown() override {
    // Requests left in the shared queue would otherwise complete during a later test, taking its
    // turn and calling steps whose captured variables are gone.
    while (engine::Resources::completeNextRequest()) {
    }
    engine::Resources::setAssetsRoot(engine::Resources::builtInAssetsRoot());
  }
  testing_support::TempDir dir;
};

TEST_F(ResourcesTest, TextAssetsAreJsonFilesElseTextFiles) {
  put(dir.path() / "Table/StallTable.json", "[1]");
  // Same path with the other ending: the .json file wins and this one must not be read.
  put(dir.path() / "Table/StallTable.txt", "ignored");
  put(dir.path() / "Table/Secret.txt", "c2VjcmV0");

  std::optional<engine::TextAsset> json = engine::Resources::loadTextAsset("Table/StallTable");
  ASSERT_TRUE(json);
  EXPECT_EQ(json->name, "StallTable");
  EXPECT_EQ(json->text, "[1]");
  // The text is handed over as it stands in the file, without any decoding.
  EXPECT_EQ(engine::Resources::loadTextAsset("Table/Secret")->text, "c2VjcmV0");

  engine::LogCapture log;
  EXPECT_FALSE(engine::Resources::loadTextAsset("Table/Missing"));
  EXPECT_TRUE(log.contains(engine::LogType::Warning, "Table/Missing"));
}

TEST_F(ResourcesTest, RequestsCompleteOnePerFrameInIssueOrderAfterTheirSteps) {
  put(dir.path() / "A.json", "a");
  put(dir.path() / "B.json", "b");
  std::vector<std::string> events;
  auto first = engine::Resources::loadTextAssetAsync("A");
  auto second = engine::Resources::loadTextAssetAsync("B");
  // No file exists for C. Its request still takes a turn, runs its steps and ends as done, with a
  // null asset.
  auto missing = engine::Resources::loadTextAssetAsync("C");
  for (auto& request : {first, second, missing}) {
    request->addCompletion([&events](engine::ResourceRequest& done) {
      // Records what a step can see: the asset is already set, but isDone() is still false while
      // steps run. For A this gives "A step 1=a", not "A seen done=a".
      events.push_back(done.path() + (done.isDone() ? " seen done" : " step 1") +
                       (done.asset() ? "=" + done.asset()->text : ""));
    });
    request->addCompletion([&events](engine::ResourceRequest& done) { events.push_back(done.path() + " step 2"); });
  }
  EXPECT_FALSE(first->isDone());

  ASSERT_TRUE(engine::Resources::completeNextRequest());
  EXPECT_TRUE(first->isDone());
  EXPECT_FALSE(second->isDone());
  EXPECT_EQ(events, (std::vector<std::string>{"A step 1=a", "A step 2"}));

  engine::LogCapture log;
  ASSERT_TRUE(engine::Resources::completeNextRequest());
  ASSERT_TRUE(engine::Resources::completeNextRequest());
  // Three requests were issued, so the fourth call finds the queue empty and says so.
  EXPECT_FALSE(engine::Resources::completeNextRequest());
  EXPECT_TRUE(missing->isDone());
  EXPECT_EQ(missing->asset(), nullptr);
  EXPECT_EQ(events, (std::vector<std::string>{"A step 1=a", "A step 2", "B step 1=b", "B step 2", "C step 1",
                                              "C step 2"}));

  // A step added once the request is done runs at once.
  first->addCompletion([&events](engine::ResourceRequest& done) { events.push_back(done.path() + " late"); });
  EXPECT_EQ(events.back(), "A late");
}

TEST_F(ResourcesTest, TheFrameLoopCompletesOneRequestPerFrame) {
  engine::RuntimeScope runtime;
  put(dir.path() / "A.json", "a");
  auto first = engine::Resources::loadTextAssetAsync("A");
  // The same path asked for twice gives two requests with a turn each; they are not merged, so the
  // second needs another frame.
  auto second = engine::Resources::loadTextAssetAsync("A");
  engine::Runtime::step(1.0f / 32);
  EXPECT_TRUE(first->isDone());
  EXPECT_FALSE(second->isDone());
  engine::Runtime::step(1.0f / 32);
  EXPECT_TRUE(second->isDone());
  EXPECT_EQ(engine::Resources::pendingRequestCount(), 0u);
}

TEST_F(ResourcesTest, AThrowingStepIsLoggedAndStopsTheStepsAfterIt) {
  put(dir.path() / "A.json", "a");
  auto request = engine::Resources::loadTextAssetAsync("A");
  bool laterRan = false;
  request->addCompletion([](engine::ResourceRequest&) { throw std::invalid_argument("duplicate key 7"); });
  request->addCompletion([&laterRan](engine::ResourceRequest&) { laterRan = true; });
  engine::LogCapture log;
  engine::Resources::completeNextRequest();
  // The exception does not escape completeNextRequest, and the request still counts as done, so
  // code waiting for it does not hang.
  EXPECT_TRUE(request->isDone());
  EXPECT_FALSE(laterRan);
  EXPECT_TRUE(log.contains(engine::LogType::Exception, "duplicate key 7")) << log.text();
}

TEST_F(ResourcesTest, LoadAllReadsSettingsOfTheTypeUnderTheFolderOnce) {
  // The unknown member "extra" is passed over without spoiling the file.
  put(dir.path() / "Settings/Game.json", R"({"$type": "SampleSettings", "level": 3, "title": "t", "extra": 1})");
  put(dir.path() / "Settings/Other.json", R"({"$type": "OtherSettings, Harbour", "value": 9})");
  // Two leniencies in one file: the part of "$type" after the comma is ignored, and "LEVEL"
  // matches the field level regardless of case.
  put(dir.path() / "Settings/Deep/Second.json", R"({"$type": "SampleSettings, Harbour", "LEVEL": 4})");
  put(dir.path() / "Elsewhere/Third.json", R"({"$type": "SampleSettings"})");
  // Neither this nor Plain.json counts as settings: here the top level is an array, and there
  // "$type" is missing.
  put(dir.path() / "Table/ATable.json", R"([{"$type": "SampleSettings"}])");
  put(dir.path() / "Settings/Plain.json", R"({"level": 5})");

  std::vector<SampleSettings*> settings = engine::Resources::loadAll<SampleSettings>("Settings");
  ASSERT_EQ(settings.size(), 2u);
  EXPECT_EQ(settings[0]->level, 4);  // Settings/Deep/Second.json sorts first
  EXPECT_EQ(settings[1]->level, 3);
  EXPECT_EQ(settings[1]->title, "t");
  // The vectors hold pointers, so equality means the very same objects came back. The trailing
  // slash makes no difference to the folder.
  EXPECT_EQ(engine::Resources::loadAll<SampleSettings>("Settings/"), settings) << "loaded once";
  // An empty folder name means the whole root: Second, Game and Third make 3.
  EXPECT_EQ(engine::Resources::loadAll<SampleSettings>("").size(), 3u);
  // "Sett" begins the name "Settings" but is no folder itself; matching goes by whole path parts.
  EXPECT_EQ(engine::Resources::loadAll<SampleSettings>("Sett").size(), 0u);
  ASSERT_EQ(engine::Resources::loadAll<OtherSettings>("Settings").size(), 1u);
  EXPECT_EQ(engine::Resources::loadAll<OtherSettings>("Settings")[0]->value, 9);
}

TEST_F(ResourcesTest, ABrokenSettingsFileIsLoggedOnceAndLeftOut) {
  put(dir.path() / "Settings/Good.json", R"({"$type": "SampleSettings", "level": 2})");
  // Proper JSON of the right type, but the text "high" does not fit an int, so the whole file is
  // dropped and not just the field.
  put(dir.path() / "Settings/WrongValue.json", R"({"$type": "SampleSettings", "level": "high"})");
  put(dir.path() / "Settings/NotJson.json", R"({"$type": "SampleSettings", )");
  engine::LogCapture log;
  EXPECT_EQ(engine::Resources::loadAll<SampleSettings>("Settings").size(), 1u);
  // The second call gives the same single object and must not report the broken files again, hence
  // the counts of 1 below.
  EXPECT_EQ(engine::Resources::loadAll<SampleSettings>("Settings").size(), 1u);
  EXPECT_EQ(log.count(engine::LogType::Error, "WrongValue.json"), 1u) << log.text();
  EXPECT_EQ(log.count(engine::LogType::Error, "NotJson.json"), 1u) << log.text();
}

TEST_F(ResourcesTest, FolderOptionsSetTheAssetsAndDataFolders) {
  const std::string a = (dir.path() / "a").string(), d = (dir.path() / "d").string();
  // Kept in named strings because the cases below store only their c_str() pointers; temporaries
  // would be gone before the loop runs.
  const std::string assetsOption = "--assets=" + a, dataOption = "--data-dir=" + d;
  struct Case {
    std::vector<const char*> arguments;
    std::string assets;
    std::string data;
  };
  const std::string unchanged = (dir.path() / "unchanged").string();
  const std::vector<Case> cases = {
      {{"harbour", "--assets", a.c_str(), "--data-dir", d.c_str()}, a, d},
      {{"harbour", assetsOption.c_str(), "--other", dataOption.c_str()}, a, d},
      {{"harbour", "--assets"}, unchanged, unchanged},
  };
  for (const Case& c : cases) {
    // Both folders are set back before each case, so a value from the row before cannot make this
    // one pass.
    engine::Resources::setAssetsRoot(unchanged);
    engine::DataFolder::setPath(unchanged);
    engine::applyFolderOptions(static_cast<int>(c.arguments.size()), c.arguments.data());
    EXPECT_EQ(engine::Resources::assetsRoot(), c.assets);
    EXPECT_EQ(engine::DataFolder::path(), c.data);
  }
  // The fixture restores only the assets root, so the data folder has to be put back here.
  engine::DataFolder::setPath(std::nullopt);
}

}  // namespace
