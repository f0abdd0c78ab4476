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

// The main screen with the loading screens' templates and an internet connection. The shop
// is opened from the main screen's shop button.
class ShopScreenFixture : public MainScreenFixture {
 protected:
  void SetUp() override;

  // Taps the main window's shop button, then, unless it is the first, the tab of that page,
  // and steps past the fades.
  void openShop(int tab = 0);
  void completeShopTutorial();

  // Drives the box opening on top to its end by taps (the open button, the new-manager
  // panel, then the confirm button; skip when `skip`), or the new-manager window on top by
  // the tap that closes its panel; false when neither is on top.
  bool finishOpening(bool skip = false);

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
