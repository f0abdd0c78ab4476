/*
 * Tests how the settings turn a grade or an upgrade kind into a sprite. The kind selects a stored
 * name, and GameResourceManager looks for that name in its atlases or as a file under the assets
 * root. The fixture moves the root to a temporary folder and fills the settings from JSON. A name
 * that leads nowhere gives null, whereas a kind outside the list throws.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/Resources.h"
#include "engine/base/Json.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Texture2D.h"
#include "game/data/kinds/ArgumentOutOfRangeError.h"
#include "game/data/services/GameResourceManager.h"
#include "game/data/settings/GameSettings.h"
#include "tests/support/TempDir.h"

namespace {

using SpritePtr = std::shared_ptr<engine::Sprite>;

class SettingsSpritesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Assets::reset();
    // The assets root is shared by the whole process, so the old one is kept for TearDown to put
    // back.
    previousRoot = engine::Resources::assetsRoot();
    engine::Resources::setAssetsRoot(folder.path());
    engine::json::read(engine::json::parse(R"({
        "m_managerGradeIcon": {"common": "Icon_Common", "rare": "Icon/Icon_Rare", "legendary": "Icon_Missing"},
        "m_managerGradeBg": {"common": "Bg_Common", "rare": "Bg_Rare"},
        "m_upgradeContentIcon": {"shipHire": "Up_ShipHire"}})"),
                       settings, engine::json::KeyMode::Lenient);
  }
  void TearDown() override {
    engine::Resources::setAssetsRoot(previousRoot);
    engine::Assets::reset();
  }

  // The sprites all share one blank texture, because the tests tell them apart by name and pointer
  // and not by picture.
  SpritePtr atlasSprite(const char* name) {
    auto sprite = engine::Sprite::create(texture, engine::Rect(0.0f, 0.0f, 4.0f, 4.0f), {0.5f, 0.5f});
    sprite->setName(name);
    return sprite;
  }
  // The parent folders are made first, since an ofstream does not create them. Binary mode keeps
  // the PNG bytes free of newline translation.
  void writeSprite(const char* file) {
    std::filesystem::create_directories((folder.path() / file).parent_path());
    std::vector<std::uint8_t> png = engine::Texture2D(2, 2).encodeToPNG();
    std::ofstream(folder.path() / file, std::ios::binary) << std::string(png.begin(), png.end());
  }

  engine::RuntimeScope scope;
  testing_support::TempDir folder;
  std::filesystem::path previousRoot;
  std::shared_ptr<engine::Texture2D> texture = std::make_shared<engine::Texture2D>(4, 4);
  GameSettings settings;
};

TEST_F(SettingsSpritesTest, LookupsAskTheGameResourceManagerByTheStoredName) {
  auto atlas = std::make_shared<engine::SpriteAtlas>("Manager");
  SpritePtr commonIcon = atlasSprite("Icon_Common");
  SpritePtr rareBg = atlasSprite("Bg_Rare");
  SpritePtr shipHire = atlasSprite("Up_ShipHire");
  for (const SpritePtr& sprite : {commonIcon, rareBg, shipHire}) atlas->add(sprite);
  // The settings ask the shared manager instance, so the atlas goes straight into its list.
  GameResourceManager::instance()->spriteAtlas().push_back(atlas);
  writeSprite("Icon/Icon_Rare.png");  // not in an atlas: loaded by its whole path

  // Equal pointers show that the atlas's own sprite is handed out and not a copy. The rare icon is
  // created during loading, so it can be checked by name only: "Icon/Icon_Rare" gives a sprite
  // called "Icon_Rare".
  EXPECT_EQ(settings.managerGradeIcon().getIcon(eGrade::Common), commonIcon);
  SpritePtr rareIcon = settings.managerGradeIcon().getIcon(eGrade::Rare);
  ASSERT_NE(rareIcon, nullptr);
  EXPECT_EQ(rareIcon->name(), "Icon_Rare");
  EXPECT_EQ(settings.managerGradeIcon().getIcon(eGrade::Legendary), nullptr);  // nowhere to be found
  EXPECT_EQ(settings.managerGradeBg().getBg(eGrade::Rare), rareBg);
  // The settings do hold the name Bg_Common, but neither the atlas nor the folder has such a
  // sprite, so the result is null and not an error.
  EXPECT_EQ(settings.managerGradeBg().getBg(eGrade::Common), nullptr);
  EXPECT_EQ(settings.upgradeContentIcon().getIcon(eUpgrade::ShipHire), shipHire);
}

// No atlas or file is prepared here, so a lookup that got past the kind check would have nothing
// to find. The value 99 is a cast outside the grades, while None and DecoAmount are named kinds
// that have no icon of their own.
TEST_F(SettingsSpritesTest, KindsOutsideTheListsThrowBeforeAnyLookup) {
  const std::vector<std::function<void()>> lookups = {
      [&] { settings.managerGradeIcon().getIcon(static_cast<eGrade>(99)); },
      [&] { settings.managerGradeBg().getBg(static_cast<eGrade>(99)); },
      [&] { settings.upgradeContentIcon().getIcon(eUpgrade::None); },
      [&] { settings.upgradeContentIcon().getIcon(eUpgrade::DecoAmount); },
  };
  for (std::size_t i = 0; i < lookups.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_THROW(lookups[i](), ArgumentOutOfRangeError);
  }
}

}  // namespace
