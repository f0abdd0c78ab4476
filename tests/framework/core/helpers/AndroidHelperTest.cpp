/*
 * Feeds made-up system descriptions and media tables to the Android helper and checks the API
 * level and the gallery paths it derives from them.
 */
#include "framework/core/helpers/AndroidHelper.h"

#include <gtest/gtest.h>

#include "engine/services/MediaStore.h"
#include "engine/services/SystemInfo.h"

namespace {

using Tamlib::AndroidHelper;

class AndroidHelperTest : public ::testing::Test {
 protected:
  // Both overrides are shared engine state; the last test relies on the media tables being unset
  // again.
  void TearDown() override {
    engine::SystemInfo::setOperatingSystem(std::nullopt);
    engine::MediaStore::setTables(std::nullopt);
  }
};

TEST_F(AndroidHelperTest, ApiLevelIsTheNumberAfterTheFirstDash) {
  struct Case {
    const char* description;
    int level;
    bool oreoOver;
  };
  // The first dash decides: "API-29 (" gives 29, while the kernel string fails at its first dash
  // and gives 0 without trying the second. Levels 25 and 26 sit on either side of the Oreo
  // boundary.
  const Case cases[] = {
      {"Android OS 10 / API-29 (QKQ1.190910.002/V11.0.3.0)", 29, true},
      {"Android OS 8.0.0 / API-26 (R16NW/G950FXXU1CRAP)", 26, true},
      {"Android OS 7.1.1 / API-25 (NMF26X)", 25, false},
      {"Android OS 14 / API-34", 34, true},  // two characters follow
      {"Linux 6.1", 0, false},
      {"Linux 6.1.0-18-amd64", 0, false},  // "18-" is no number
      {"Anything-", 0, false},
  };
  for (const Case& c : cases) {
    engine::SystemInfo::setOperatingSystem(c.description);
    EXPECT_EQ(AndroidHelper::getApiLevel(), c.level) << c.description;
    EXPECT_EQ(AndroidHelper::isOreoOver(), c.oreoOver) << c.description;
  }
}

TEST_F(AndroidHelperTest, GalleryListsPicturesExternalFirstUpToTheLimit) {
  engine::MediaStore::setTables(engine::MediaStore::Tables{
      {"/sdcard/DCIM/a.JPG", "/sdcard/notes.txt", "/sdcard/b.png", "/sdcard/png", "/x.y/c"},
      {"/system/d.jpeg", "/system/e.gif"}});
  EXPECT_EQ(AndroidHelper::getAllGalleryImagePaths(0),
            (std::vector<std::string>{"file:////sdcard/DCIM/a.JPG", "file:////sdcard/b.png",
                                      "file:////system/d.jpeg"}));
  EXPECT_EQ(AndroidHelper::getAllGalleryImagePaths(2).size(), 2u);
  // Zero and negative limits both mean no limit, so all three pictures come back.
  EXPECT_EQ(AndroidHelper::getAllGalleryImagePaths(-1).size(), 3u);
}

TEST_F(AndroidHelperTest, DeviceWithoutMediaStoreGivesNoPaths) {
  EXPECT_TRUE(AndroidHelper::getAllGalleryImagePaths(10).empty());
}

}  // namespace
