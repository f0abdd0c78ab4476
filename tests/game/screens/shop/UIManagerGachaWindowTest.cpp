#include "game/screens/shop/UIManagerGachaWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "game/data/records/DBHelper.h"
#include "game/data/records/player/ManagerDB.h"
#include "game/screens/manager/WindowHelper.h"
#include "game/screens/shop/ManagerBox.h"
#include "game/screens/shop/UIManagerGachaLayoutGroupItem.h"
#include "game/screens/shop/UIManagerGachaWindowCreateData.h"
#include "game/screens/shop/UINewManagerWindowCreateData.h"
#include "tests/game/screens/ScreenFixture.h"

namespace screens_test {
namespace {

constexpr int A = 1001;  // "Manager 1"
constexpr int B = 1002;

// The box opening as a draw opens it: the cards are recorded first (A new to the player, B
// held already), then the main window's action opens the window.
class UIManagerGachaWindowTest : public ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    main = openMainWindow();
  }

  UIManagerGachaWindow* openGacha(std::vector<GachaData> draws) {
    ManagerDB* managers = DBHelper::get<ManagerDB>();
    for (const GachaData& draw : draws) {
      ManagerData* held = nullptr;
      if (managers->tryGetManager(draw.managerId, held)) {
        held->increaseAmount(1);
      } else {
        managers->addManager(draw.managerId, 1);
      }
    }
    main->action = [draws] {
      UIManagerGachaWindowCreateData data;
      data.managerboxId = 1;
      data.gachaDatas = draws;
      WindowHelper::openManagerGachaWindow(data);
    };
    EXPECT_TRUE(tapButton("MainActionButton"));
    frames(8);
    return gacha();
  }
  UIManagerGachaWindow* gacha() const { return manager->getWindow<UIManagerGachaWindow>("UIManagerGachaWindow"); }

  // An object of the window's content by its path there, or by its name anywhere under it.
  engine::GameObject* find(const char* name) const {
    UIManagerGachaWindow* window = gacha();
    if (!window) return nullptr;
    if (engine::Transform* found = window->content()->transform()->find(name)) return found->gameObject();
    return findUnder(*window->content(), name);
  }
  static engine::GameObject* findUnder(engine::GameObject& root, std::string_view name) {
    for (engine::Transform* child : root.transform()->children()) {
      if (child->gameObject()->name() == name) return child->gameObject();
      if (engine::GameObject* found = findUnder(*child->gameObject(), name)) return found;
    }
    return nullptr;
  }
  bool shown(const char* name) const {
    engine::GameObject* object = find(name);
    return object && object->activeInHierarchy();
  }
  std::string text(const char* path) const {
    engine::GameObject* object = find(path);
    auto* label = object ? object->getComponent<engine::Text>() : nullptr;
    return label ? label->text() : "<none>";
  }
  // The cells' counts, in list order, as "<managerId>:<count>".
  std::vector<std::string> cells() const {
    std::vector<std::string> counts;
    engine::GameObject* list = find("Cells");
    if (!list) return counts;
    for (engine::Transform* child : list->transform()->children()) {
      if (auto* cell = child->gameObject()->getComponent<UIManagerGachaLayoutGroupItem>()) {
        counts.push_back(std::to_string(cell->managerId()) + ":" + std::to_string(cell->count()));
      }
    }
    return counts;
  }
  // One tap on the open button and the reveal to its end (the box opens at half a second,
  // the card flies a quarter, pauses a quarter and settles in a tenth).
  void reveal() {
    ASSERT_TRUE(tapButton("ManagerGachaOpenButton"));
    frames(40);
  }
  // Past the panel's fade-in, in which it takes no taps.
  void closePanel() {
    frames(10);
    ASSERT_TRUE(tapButton("ManagerGachaInfoPanelButton"));
    frames(10);
  }

  ScreenTestWindow* main = nullptr;
};

TEST_F(UIManagerGachaWindowTest, EachTapRevealsOneCardIntoItsManagersCellAndTheLastOneBringsTheConfirm) {
  UIManagerGachaWindow* window = openGacha({{A, true}, {B, false}, {A, false}});
  ASSERT_NE(window, nullptr);
  ASSERT_NE(window->managerBox(), nullptr);
  EXPECT_EQ(window->managerBox()->transform()->parent(), boxDummy.get());
  EXPECT_EQ(text("TextCount"), "3");
  EXPECT_EQ(cells(), (std::vector<std::string>{"1001:0", "1002:0"}));
  EXPECT_FALSE(shown("ManagerGachaConfirmButton"));
  EXPECT_TRUE(shown("ManagerGachaSkipButton"));

  reveal();
  EXPECT_EQ(text("TextCount"), "2");
  EXPECT_EQ(cells(), (std::vector<std::string>{"1001:1", "1002:0"}));
  ASSERT_TRUE(shown("ManagerGachaInfoPanelButton"));  // A is new
  EXPECT_EQ(text("NewManagerInfoPanel/TextName"), "Manager 1");
  closePanel();
  EXPECT_FALSE(shown("ManagerGachaInfoPanelButton"));
  EXPECT_TRUE(shown("ManagerGachaSkipButton"));  // two left

  reveal();
  EXPECT_EQ(text("TextCount"), "1");
  EXPECT_EQ(cells(), (std::vector<std::string>{"1001:1", "1002:1"}));
  EXPECT_FALSE(shown("ManagerGachaInfoPanelButton"));  // B was held
  EXPECT_FALSE(shown("ManagerGachaSkipButton"));
  EXPECT_FALSE(shown("ManagerGachaConfirmButton"));

  ASSERT_TRUE(tapButton("ManagerGachaOpenButton"));
  EXPECT_EQ(text("TextCount"), "0");
  EXPECT_TRUE(shown("ManagerGachaConfirmButton"));
  frames(40);
  EXPECT_EQ(cells(), (std::vector<std::string>{"1001:2", "1002:1"}));
  EXPECT_FALSE(shown("ManagerGachaInfoPanelButton"));  // the second A is not new

  ASSERT_TRUE(tapButton("ManagerGachaConfirmButton"));
  frames(10);
  EXPECT_EQ(gacha(), nullptr);
  EXPECT_EQ(boxDummy->children().size(), 0u);  // the box model went with the window
}

TEST_F(UIManagerGachaWindowTest, TheBackKeyWaitsForTheLastDrawAndClosingWithACardInFlightLandsNothing) {
  openGacha({{A, true}, {B, false}});
  pressBack();
  frames(10);
  ASSERT_NE(gacha(), nullptr);  // locked while draws wait
  reveal();
  closePanel();
  ASSERT_TRUE(tapButton("ManagerGachaOpenButton"));
  frames(20);  // the box has opened: the last card is in flight
  pressBack();
  frames(40);
  EXPECT_EQ(gacha(), nullptr);
  EXPECT_EQ(boxDummy->children().size(), 0u);
}

TEST_F(UIManagerGachaWindowTest, ASingleDrawHasNoSkipLandsOnTheEndAnchorAndLeavesItsCellAtZero) {
  openGacha({{A, true}});
  EXPECT_FALSE(shown("ManagerGachaSkipButton"));
  ASSERT_TRUE(tapButton("ManagerGachaOpenButton"));
  EXPECT_FALSE(shown("ManagerGachaOpenButton"));
  EXPECT_TRUE(shown("ManagerGachaConfirmButton"));
  frames(17);  // the box opens: the panel comes at once, before the card lands
  EXPECT_TRUE(shown("ManagerGachaInfoPanelButton"));
  frames(30);
  EXPECT_FALSE(shown("ManagerGachaSkipButton"));
  EXPECT_EQ(cells(), (std::vector<std::string>{"1001:0"}));
  closePanel();
  ASSERT_TRUE(tapButton("ManagerGachaConfirmButton"));
  frames(10);
  EXPECT_EQ(gacha(), nullptr);
}

TEST_F(UIManagerGachaWindowTest, SkipPresentsTheNewManagersFirstAndPlacesEveryCardWhenThePanelCloses) {
  openGacha({{A, true}, {B, false}});
  ASSERT_TRUE(tapButton("ManagerGachaSkipButton"));
  EXPECT_EQ(text("TextCount"), "0");
  EXPECT_FALSE(shown("ManagerGachaSkipButton"));
  EXPECT_FALSE(shown("ManagerGachaOpenButton"));
  frames(20);
  ASSERT_TRUE(shown("ManagerGachaInfoPanelButton"));
  EXPECT_EQ(text("NewManagerInfoPanel/TextName"), "Manager 1");
  EXPECT_TRUE(shown("ManagerGachaConfirmButton"));
  EXPECT_EQ(cells(), (std::vector<std::string>{"1001:0", "1002:0"}));
  closePanel();  // A was the only new one: this tap closes the panel and places both
  EXPECT_EQ(cells(), (std::vector<std::string>{"1001:1", "1002:1"}));
  pressBack();
  frames(10);
  EXPECT_EQ(gacha(), nullptr);
}

TEST_F(UIManagerGachaWindowTest, TheNewManagerWindowShowsItsCardAndClosesWithThePanel) {
  main->action = [] {
    UINewManagerWindowCreateData data;
    data.gachaData = {1005, true};
    WindowHelper::openNewManagerWindow(data);
  };
  ASSERT_TRUE(tapButton("MainActionButton"));
  frames(10);
  Tamlib::UIWindow* window = manager->getWindow<Tamlib::UIWindow>("UINewManagerWindow");
  ASSERT_NE(window, nullptr);
  engine::Transform* name = window->transform()->find("Content/NewManagerInfoPanel/TextName");
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->gameObject()->getComponent<engine::Text>()->text(), "Manager 5");
  ASSERT_TRUE(tapButton("NewManagerInfoPanelButton"));
  frames(10);
  EXPECT_EQ(manager->getWindow<Tamlib::UIWindow>("UINewManagerWindow"), nullptr);
  EXPECT_EQ(tutorialRuns, std::vector<int>{1001});
}

}  // namespace
}  // namespace screens_test
