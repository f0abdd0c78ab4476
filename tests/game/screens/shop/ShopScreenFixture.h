#pragma once

#include <string>
#include <string_view>

#include "engine/ui/Button.h"
#include "game/data/records/DBHelper.h"
#include "game/data/records/field/CorePlayDB.h"
#include "game/data/records/player/GoodsDB.h"
#include "game/data/records/player/UserDB.h"
#include "tests/game/screens/main/MainScreenFixture.h"

namespace screens_test {

// The main screen with the loading screens' templates, an internet connection, and stand-ins
// at the paths of the box-opening and new-manager windows (closed by "ManagerGachaCloseButton"
// and "NewManagerCloseButton"), so that the result windows of a grant can be told apart. The
// shop is opened from the main screen's shop button.
class ShopScreenFixture : public MainScreenFixture {
 protected:
  static constexpr std::string_view GachaPath = "UI/Window/UIManagerGachaWindow/UIManagerGachaWindow";
  static constexpr std::string_view NewManagerPath = "UI/Window/UINewManagerWindow/UINewManagerWindow";

  void SetUp() override;
  void TearDown() override;

  // Taps the main window's shop button, then, unless it is the first, the tab of that page,
  // and steps past the fades.
  void openShop(int tab = 0);
  void completeShopTutorial();

  // The resource name of the manager's last window ("" without one).
  std::string lastWindow() const;
  // The text of the label of that name anywhere in the scene ("<none>" without one).
  static std::string label(std::string_view name);
  // The object of that name under the object `parent` of the window.
  engine::GameObject* child(std::string_view parent, std::string_view name, std::string_view window) const;
  std::string childText(std::string_view parent, std::string_view name, std::string_view window) const;
  // Whether the button of that name can take a tap.
  static bool interactable(std::string_view name);
  // Frames for that many seconds.
  static void seconds(float value);

  static UserDB& user() { return *DBHelper::get<UserDB>(); }
  static CorePlayData& playData() { return *DBHelper::get<CorePlayDB>()->getPlayData(); }
  static int taken(int goodsId);
};

}  // namespace screens_test
