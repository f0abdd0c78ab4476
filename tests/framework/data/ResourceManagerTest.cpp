/*
 * Exercises a manager that loads assets by path and keeps them, copies templates into the scene
 * and finds sprites in atlases or resources. The fixture points the assets root at a temporary
 * folder, so a test can write or delete a file and tell a kept asset from a fresh load. Background
 * loads complete when the runtime is stepped; until then the path counts as pending. TearDown
 * restores the shared assets root.
 */
#include "framework/data/ResourceManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/runtime/Runtime.h"
#include "tests/support/TempDir.h"

namespace {

using engine::GameObject;
using engine::TextAsset;

// The base class takes the concrete manager as its template argument. Inside this namespace the
// plain name Resources means this struct, which is why the engine's class is written out in full.
struct Resources : Tamlib::ResourceManager<Resources> {};
struct Wheel : engine::MonoBehaviour {};

class ResourceManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Assets::reset();
    previousRoot = engine::Resources::assetsRoot();
    engine::Resources::setAssetsRoot(folder.path());
    write("Text/Greeting.txt", "hello");
    if (!engine::Templates::find("Test/Resource/Cart")) {
      engine::Templates::add("Test/Resource/Cart", [](GameObject& root) {
        root.addComponent<Wheel>();
        // A position other than zero lets the instantiate test see whether the template's
        // placement survives.
        root.transform()->setLocalPosition({1.0f, 0.0f, 0.0f});
      });
    }
    manager = Resources::instance();
  }
  void TearDown() override {
    engine::Resources::setAssetsRoot(previousRoot);
    engine::Assets::reset();
  }
  void write(const std::string& file, const std::string& bytes) {
    std::filesystem::create_directories((folder.path() / file).parent_path());
    // Binary mode keeps PNG bytes intact on platforms that translate line ends in text files.
    std::ofstream(folder.path() / file, std::ios::binary) << bytes;
  }
  void writeSprite(const std::string& file) {
    // A real image is encoded because the file has to decode into a sprite.
    std::vector<std::uint8_t> png = engine::Texture2D(2, 2).encodeToPNG();
    write(file, std::string(png.begin(), png.end()));
  }

  engine::RuntimeScope scope;
  testing_support::TempDir folder;
  std::filesystem::path previousRoot;
  Resources* manager = nullptr;
};

TEST_F(ResourceManagerTest, APathIsLoadedOnceAsTheTypeFirstAskedFor) {
  std::shared_ptr<TextAsset> greeting = manager->getResource<TextAsset>("Text/Greeting");
  ASSERT_NE(greeting, nullptr);
  // With the file gone, the next call can answer just from what was kept, and it must be the very
  // same object.
  std::filesystem::remove(folder.path() / "Text/Greeting.txt");
  EXPECT_EQ(manager->getResource<TextAsset>("Text/Greeting"), greeting);
  // Kept as a text asset, so asking for a template answers null without loading.
  EXPECT_EQ(manager->getResource<engine::Template>("Text/Greeting"), nullptr);

  // Nothing found is not kept: the next call looks again.
  EXPECT_EQ(manager->getResource<TextAsset>("Text/Later"), nullptr);
  write("Text/Later.txt", "now");
  EXPECT_EQ(manager->getResource<TextAsset>("Text/Later")->text, "now");
}

TEST_F(ResourceManagerTest, BackgroundLoadsCallBackOnceAndAPendingPathIsNotServedAgain) {
  std::vector<std::string> calls;
  manager->getResourceAsync<TextAsset>("Text/Greeting",
                                       [&](std::shared_ptr<TextAsset> asset) { calls.push_back("first " + asset->text); });
  // A second request for a pending path is dropped, not queued: its callback does not run even
  // after the load completes.
  manager->getResourceAsync<TextAsset>("Text/Greeting", [&](std::shared_ptr<TextAsset>) { calls.push_back("second"); });
  EXPECT_EQ(manager->getResource<TextAsset>("Text/Greeting"), nullptr);  // pending
  engine::Runtime::step(1.0f / 32.0f);
  EXPECT_EQ(calls, (std::vector<std::string>{"first hello"}));

  // Kept now: answered inside the call, null as another type.
  manager->getResourceAsync<TextAsset>("Text/Greeting", [&](std::shared_ptr<TextAsset>) { calls.push_back("kept"); });
  manager->getResourceAsync<engine::Template>("Text/Greeting", [&](std::shared_ptr<engine::Template> asset) {
    calls.push_back(asset ? "template" : "null");
  });
  // No step comes before this check, so the two callbacks ran before getResourceAsync returned.
  EXPECT_EQ(calls, (std::vector<std::string>{"first hello", "kept", "null"}));
}

TEST_F(ResourceManagerTest, ABackgroundLoadThatFindsNothingNeverCallsBackAndIsTriedAgain) {
  int calls = 0;
  manager->getResourceAsync<TextAsset>("Text/Later", [&](std::shared_ptr<TextAsset>) { ++calls; });
  engine::Runtime::step(1.0f / 32.0f);
  // The caller gets no sign of the failure, so nothing may depend on the callback coming.
  EXPECT_EQ(calls, 0);
  write("Text/Later.txt", "now");
  // The failed load must also clear the pending mark, or this call would answer null as it does
  // during a load.
  EXPECT_EQ(manager->getResource<TextAsset>("Text/Later")->text, "now");
}

TEST_F(ResourceManagerTest, InstantiateCopiesTheTemplateUnderAParentOrAtTheTop) {
  GameObject* parent = GameObject::create("Yard");
  parent->transform()->setLocalPosition({0.0f, 5.0f, 0.0f});
  Wheel* underParent = manager->instantiate<Wheel>("Test/Resource/Cart", parent->transform());
  ASSERT_NE(underParent, nullptr);
  EXPECT_EQ(underParent->gameObject()->name(), "Cart");
  EXPECT_EQ(underParent->transform()->parent(), parent->transform());
  // The local position is the template's own, although the parent stands at y = 5. Keeping the
  // world position instead would have given (1, -5, 0).
  EXPECT_EQ(underParent->transform()->localPosition(), engine::Vector3(1.0f, 0.0f, 0.0f));

  Wheel* atTop = manager->instantiate<Wheel>("Test/Resource/Cart");
  EXPECT_EQ(atTop->transform()->parent(), nullptr);
  EXPECT_EQ(atTop->gameObject()->scene(), engine::World::activeScene());

  // A copy without the component asked for stays in the scene.
  EXPECT_EQ(manager->instantiate<Resources>("Test/Resource/Cart"), nullptr);
  // The first cart is not a root because it hangs under Yard. The two counted are atTop and the
  // copy from the failed request.
  EXPECT_EQ(engine::World::activeScene()->getRootGameObjects().size(), 3u);  // Yard and two carts
  EXPECT_EQ(manager->instantiate<Wheel>("Test/Resource/Missing"), nullptr);
}

TEST_F(ResourceManagerTest, SpritesComeFromTheAtlasesByFileNameElseFromTheWholePath) {
  auto icons = std::make_shared<engine::SpriteAtlas>("Icons");
  auto texture = std::make_shared<engine::Texture2D>(4, 4);
  auto gold = engine::Sprite::create(texture, engine::Rect(0.0f, 0.0f, 4.0f, 4.0f), {0.5f, 0.5f});
  // Atlas sprites are matched by this name against the last part of the path asked for.
  gold->setName("Gold");
  icons->add(gold);
  // An atlas without the sprite goes first, so the search has to carry on to the next one.
  manager->spriteAtlas().push_back(std::make_shared<engine::SpriteAtlas>("Empty"));
  manager->spriteAtlas().push_back(icons);
  writeSprite("Icon/Gem.png");
  writeSprite("Gold.png");  // the atlas wins over the resources

  EXPECT_EQ(manager->getSprite("Any/Folder/Gold"), gold);
  EXPECT_EQ(manager->getSprite("Gold"), gold);
  std::shared_ptr<engine::Sprite> gem = manager->getSprite("Icon/Gem");
  ASSERT_NE(gem, nullptr);
  // A sprite loaded from the resources is named after its file, without folder or extension.
  EXPECT_EQ(gem->name(), "Gem");
  EXPECT_EQ(manager->getSprite("Icon/Gem"), gem);  // kept
  // Having the sprite under "Icon/Gem" does not make it reachable by its short name, unlike
  // sprites in an atlas.
  EXPECT_EQ(manager->getSprite("Gem"), nullptr);   // the resources need the whole path
}

TEST_F(ResourceManagerTest, DisposeForgetsTheKeptAssetsAndStartsUnloading) {
  ASSERT_NE(manager->getResource<TextAsset>("Text/Greeting"), nullptr);
  // Without the file, a null answer after Dispose proves that the kept asset was dropped.
  std::filesystem::remove(folder.path() / "Text/Greeting.txt");
  manager->Dispose();
  EXPECT_EQ(engine::Assets::unloadUnusedAssetsCount(), 1);
  EXPECT_EQ(manager->getResource<TextAsset>("Text/Greeting"), nullptr);
}

}  // namespace
