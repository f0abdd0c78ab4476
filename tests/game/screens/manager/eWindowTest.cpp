/*
 * Checks that eWindow::path turns a window key into its template path, and that it refuses unknown
 * keys.
 */
#include "game/screens/manager/eWindow.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(eWindowTest, PathsFollowTheFormatWithTheSettingsVariantsInTheirSharedFolder) {
  struct Case {
    std::string_view key;
    const char* path;
  };
  const Case cases[] = {
      {eWindow::ShopWindow, "UI/Window/UIShopWindow/UIShopWindow"},
      {eWindow::MsgWindow, "UI/Window/UIMsgWindow/UIMsgWindow"},
      {eWindow::DeliveryWindow, "UI/Window/UIDeliveryWindow/UIDeliveryWindow"},
      {eWindow::SettingWindow_AOS, "UI/Window/UISettingWindow/UISettingWindow_AOS"},
      {eWindow::SettingWindow_iOS, "UI/Window/UISettingWindow/UISettingWindow_iOS"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(eWindow::path(c.key), c.path);
  }
  // The bare folder name is no key; only the two variants with a suffix are.
  EXPECT_THROW(eWindow::path("UISettingWindow"), std::out_of_range);
  // Keys must match exactly: one trailing space is enough to be refused.
  EXPECT_THROW(eWindow::path("UIShopWindow "), std::out_of_range);
}

}  // namespace
