/*
 * Checks how assets are looked up by path and type, at once or in the background, and how an
 * AsyncOperation reports progress and completion. The fixture points the assets root at a
 * temporary folder with one text file and registers one template in code, so both kinds of asset
 * can be found.
 */
#include "engine/assets/Assets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/runtime/Runtime.h"
#include "tests/support/TempDir.h"

namespace {

class AssetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Reset before and after each test, so that nothing loaded under one root is met under
    // another.
    engine::Assets::reset();
    previousRoot = engine::Resources::assetsRoot();
    std::filesystem::create_directories(folder.path() / "Text");
    std::ofstream(folder.path() / "Text" / "Hello.txt") << "hello";
    engine::Resources::setAssetsRoot(folder.path());
    engine::Templates::add("Test/Assets/Box", [](engine::GameObject&) {});
  }
  void TearDown() override {
    engine::Templates::remove("Test/Assets/Box");
    engine::Resources::setAssetsRoot(previousRoot);
    engine::Assets::reset();
  }

  // Declared first, so it is built before the other members and destroyed after them.
  engine::RuntimeScope scope;
  testing_support::TempDir folder;
  std::filesystem::path previousRoot;
};

TEST_F(AssetsTest, LoadsAreTypedByPath) {
  ASSERT_NE(engine::Assets::load<engine::TextAsset>("Text/Hello"), nullptr);
  EXPECT_EQ(engine::Assets::load<engine::TextAsset>("Text/Hello")->text, "hello");
  // The path exists, but as a text. A load asking for another type gives null and not the wrong
  // object.
  EXPECT_EQ(engine::Assets::load<engine::Template>("Text/Hello"), nullptr);
  EXPECT_EQ(engine::Assets::load<engine::Template>("Test/Assets/Box")->name(), "Box");
}

TEST_F(AssetsTest, ABackgroundLoadIsDoneInTheNextFrameWithItsAssetAsTheTypeAskedFor) {
  auto found = engine::Assets::loadAsync<engine::TextAsset>("Text/Hello");
  auto missing = engine::Assets::loadAsync<engine::TextAsset>("Text/Nothing");
  int completions = 0;
  found->addCompletion([&](engine::AsyncOperation&) { ++completions; });
  EXPECT_FALSE(found->isDone());
  EXPECT_EQ(found->asset<engine::TextAsset>(), nullptr);

  // Background loads finish in a frame step, so before this line even the existing file gives
  // null.
  engine::Runtime::step(1.0f / 32.0f);
  EXPECT_TRUE(found->isDone());
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(found->asset<engine::TextAsset>()->text, "hello");
  EXPECT_EQ(found->asset<engine::Template>(), nullptr);
  // A load that finds nothing still completes; a caller must test the asset, not isDone().
  EXPECT_TRUE(missing->isDone());
  EXPECT_EQ(missing->asset<engine::TextAsset>(), nullptr);
  EXPECT_EQ(engine::Assets::pendingCount(), 0u);
}

TEST_F(AssetsTest, ProgressStaysBelowOneUntilCompleteAndNeverGoesBack) {
  engine::AsyncOperation operation;
  // Even a reported 1.0 is held below one, because that value is kept for complete().
  operation.setProgress(1.0f);
  EXPECT_LT(operation.progress(), 1.0f);
  float reached = operation.progress();
  operation.setProgress(0.2f);
  EXPECT_EQ(operation.progress(), reached);
  operation.complete();
  EXPECT_EQ(operation.progress(), 1.0f);
  int late = 0;
  // Added after completion, the callback runs at once, so late callers are not left waiting.
  operation.addCompletion([&](engine::AsyncOperation&) { ++late; });
  EXPECT_EQ(late, 1);
}

}  // namespace
