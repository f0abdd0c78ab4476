/*
 * Checks how a panel fades in and out and how a tab moves its selection between items. Both parts
 * work by recording: the fade callback stores pairs of alpha and done flag, and the tab items
 * write their calls to one shared log. Comparing whole lists fixes the order and number of the
 * calls as well as the final state.
 */
#include <gtest/gtest.h>

#include "engine/runtime/Runtime.h"
#include "framework/ui/UIPanel.h"
#include "framework/ui/UITab.h"
#include "framework/ui/UITabItem.h"

namespace Tamlib {
namespace {

// The using declarations make these members public here, so the test can call them from outside
// the class.
class FadingPanel : public UIPanel {
 public:
  using UIPanel::isFading;
  using UIPanel::setFadeInOutActive;
};

using Reports = std::vector<std::pair<double, bool>>;

TEST(UIPanelTest, FadesReportTheirValuesAndSwitchTheObject) {
  engine::RuntimeScope scope;
  auto* panel = engine::GameObject::create("Panel")->addComponent<FadingPanel>();
  // The test adds no canvas group itself. Adding the panel must supply one, and not a second.
  EXPECT_TRUE(panel->canvasGroup());
  EXPECT_EQ(panel->getComponents<engine::CanvasGroup>().size(), 1u);
  Reports reports;
  auto record = [&](double alpha, bool done) { reports.emplace_back(alpha, done); };

  panel->gameObject()->setActive(false);
  panel->setFadeInOutActive(true, 1.0f, 4.0f, record);  // already at 1: done at the first step
  EXPECT_EQ(reports, (Reports{{1.0, true}}));
  EXPECT_TRUE(panel->gameObject()->activeSelf());
  EXPECT_FALSE(panel->isFading());

  reports.clear();
  // 0.25 a frame of 1/16 s; the first step, inside the call, has no frame time yet.
  panel->setFadeInOutActive(false, 1.0f, 4.0f, record);
  for (int i = 0; i < 5; ++i) engine::Runtime::step(1.0f / 16.0f);
  // Speed 4 times 1/16 s is 0.25. The call reports 1.0, four steps go down to 0.0, and the fifth
  // finds the end reached and reports done. The object is switched off by then, not when the fade
  // starts. The values are exact in binary, so comparing doubles with == works.
  EXPECT_EQ(reports, (Reports{{1.0, false}, {0.75, false}, {0.5, false}, {0.25, false}, {0.0, false}, {0.0, true}}));
  EXPECT_FALSE(panel->gameObject()->activeSelf());

  // A new fade cuts the running one off without its final report.
  reports.clear();
  Reports cut;
  panel->setFadeInOutActive(true, 0.0f, 4.0f, [&](double alpha, bool done) { cut.emplace_back(alpha, done); });
  engine::Runtime::step(1.0f / 16.0f);
  panel->setFadeInOutActive(true, 0.5f, 4.0f, record);
  engine::Runtime::advance(0.5f, 1.0f / 16.0f);
  // This time the step inside the call already moves by 0.25, because the frames run above left a
  // frame time of 1/16 s. One more step gives 0.5, and no pair with true follows.
  EXPECT_EQ(cut, (Reports{{0.25, false}, {0.5, false}}));
  EXPECT_EQ(reports.back(), (std::pair<double, bool>{1.0, true}));
}

// Replaces the item's reactions with log lines and does not call the base versions. The log
// pointer must be set before the tab reaches the item, which the fixture's item() takes care of.
class RecordingTabItem : public UITabItem {
 public:
  void select() override { log->push_back("select " + std::to_string(id())); }
  void unselect() override { log->push_back("unselect " + std::to_string(id())); }
  void refresh() override { log->push_back("refresh " + std::to_string(id())); }
  using UITabItem::setInfo;
  using UITabItem::setText;
  std::vector<std::string>* log = nullptr;
};

class UITabTest : public ::testing::Test {
 protected:
  UITabTest() {
    tab = engine::GameObject::create("Tab")->addComponent<UITab>();
    // The ids are out of order on purpose for the checks: logs that read 3, 1, 2 show that the tab
    // goes through its items in child order, not sorted by id.
    for (int id : {3, 1, 2}) item(id, tab->transform());
  }
  RecordingTabItem* item(int id, engine::Transform* parent) {
    auto* made = engine::GameObject::create("Item" + std::to_string(id), parent)->addComponent<RecordingTabItem>();
    made->setId(id);
    made->log = &log;
    return made;
  }

  engine::RuntimeScope scope;
  UITab* tab;
  std::vector<std::string> log;
};

TEST_F(UITabTest, SelectionGoesById) {
  RecordingTabItem* hidden = item(9, tab->transform());
  // Switched off before initialize, so the tab does not pick it up; id 9 then counts as unknown
  // further down.
  hidden->gameObject()->setActive(false);
  tab->initialize();
  EXPECT_FALSE(tab->existTabItem(9));
  EXPECT_EQ(tab->selectTabItemId(), -1);
  tab->setTab(1);  // the first selection unselects every item
  EXPECT_EQ(log, (std::vector<std::string>{"unselect 3", "unselect 1", "unselect 2", "select 1"}));
  log.clear();
  tab->setTab(1);
  EXPECT_TRUE(log.empty());
  // A click on the item arrives at the tab as a selection. From the second selection on, just the
  // previous item is unselected.
  tab->getTabItem<RecordingTabItem>(2)->onClick();
  EXPECT_EQ(log, (std::vector<std::string>{"unselect 1", "select 2"}));
  EXPECT_EQ(tab->selectTabItemId(), 2);
  log.clear();
  // The lookup fails before anything changes, so the log stays empty and item 2 remains selected.
  EXPECT_THROW(tab->setTab(9), std::out_of_range);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(tab->selectTabItemId(), 2);
  tab->refresh();
  tab->resetTab();
  EXPECT_EQ(log, (std::vector<std::string>{"refresh 3", "refresh 1", "refresh 2", "unselect 2"}));
  EXPECT_EQ(tab->selectTabItemId(), -1);
  // Id 1 exists but is not a UITab, and asking for the wrong type gives null instead of an
  // exception.
  EXPECT_EQ(tab->getTabItem<UITab>(1), nullptr);
  tab->setTab(3);
  tab->Dispose();
  EXPECT_EQ(tab->selectTabItemId(), -1);
  // Dispose clears the selection but keeps the items registered.
  EXPECT_TRUE(tab->existTabItem(3));
}

TEST_F(UITabTest, DuplicateIdsAreRefused) {
  // The duplicate sits under Item3, not directly under the tab, so this also shows that initialize
  // searches deeper than its direct children.
  item(1, tab->transform()->getChild(0));
  EXPECT_THROW(tab->initialize(), std::invalid_argument);
}

TEST_F(UITabTest, ItemInfoAppliesTheLook) {
  tab->initialize();
  auto* tabItem = tab->getTabItem<RecordingTabItem>(1);
  auto* bg = engine::GameObject::create("Bg", tabItem->transform())->addComponent<engine::Image>();
  auto* picture = engine::GameObject::create("Picture", tabItem->transform())->addComponent<engine::Image>();
  auto* label = engine::GameObject::create("Label", tabItem->transform())->addComponent<engine::Text>();
  tabItem->setBg(bg);
  tabItem->setItem(picture);
  tabItem->setTextLabel(label);
  tabItem->setText("Shop");
  EXPECT_EQ(label->text(), "Shop");
  UITab::ItemInfo info;
  info.textColor = engine::Color::red();
  info.itemColor = engine::Color::blue();
  tabItem->setInfo(info);
  // Without a background sprite in the info the background image is disabled; once a sprite is
  // given below, the same call enables it again.
  EXPECT_FALSE(bg->enabled());
  EXPECT_EQ(label->color(), engine::Color::red());
  EXPECT_EQ(picture->color(), engine::Color::blue());
  info.bg = engine::Sprite::create(std::make_shared<engine::Texture2D>(4, 4), {0.0f, 0.0f, 4.0f, 4.0f}, {0.5f, 0.5f});
  info.bgColor = engine::Color::green();
  tabItem->setInfo(info);
  EXPECT_TRUE(bg->enabled());
  EXPECT_EQ(bg->sprite(), info.bg);
  EXPECT_EQ(bg->color(), engine::Color::green());
}

}  // namespace
}  // namespace Tamlib
