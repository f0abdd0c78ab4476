/*
 * Checks text measuring and line breaking, image fill and native size, the three layout groups,
 * scroll positions and toggle clicks. Each test opens a RuntimeScope, builds its objects in code
 * and compares results with sizes worked out by hand. Layout is triggered either by stepping the
 * runtime one frame or by calling layoutNow directly. Placed children report positions from the
 * group's top-left corner to their own centre, so y is negative going down.
 */
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "engine/runtime/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {
namespace {

TEST(TextTest, PreferredSizeWrapsAtBlanks) {
  RuntimeScope scope;
  auto* text = GameObject::create("Label")->addComponent<Text>();
  text->setFontSize(20);  // 10 units a glyph, 20 a line
  struct Case {
    const char* str;
    Vector2 extents;
    Vector2 expected;
  };
  // A width of 0 sets no limit, so "two three" stays whole at 9 * 10 = 90. At width 50 the five
  // glyphs of "ab cd" fit exactly, and the blank at the break counts for neither line. An empty
  // string has no lines and so no height.
  const Case cases[] = {
      {"", {100.0f, 0.0f}, {0.0f, 0.0f}},
      {"abcd", {0.0f, 0.0f}, {40.0f, 20.0f}},
      {"ab cd ef", {50.0f, 0.0f}, {50.0f, 40.0f}},      // "ab cd" | "ef"
      {"abcdefghijkl", {50.0f, 0.0f}, {50.0f, 60.0f}},  // a long word breaks where it must
      {"one\ntwo three", {0.0f, 0.0f}, {90.0f, 40.0f}},
      {"\xc3\xa9t\xc3\xa9", {0.0f, 0.0f}, {30.0f, 20.0f}},  // code points, not bytes
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.str);
    EXPECT_EQ(text->preferredSize(c.str, c.extents), c.expected);
  }
  text->setHorizontalOverflow(Text::Overflow::Overflow);
  // With overflow allowed the width limit is ignored: 8 glyphs make 80 on one line.
  EXPECT_EQ(text->preferredSize("ab cd ef", {50.0f, 0.0f}), Vector2(80.0f, 20.0f));
}

TEST(TextTest, LinesBreakWhereTheMeasureBreaksThem) {
  RuntimeScope scope;
  auto* text = GameObject::create("Label")->addComponent<Text>();
  text->setFontSize(20);  // five glyphs in 50 units
  struct Case {
    const char* str;
    std::vector<std::string_view> lines;
  };
  // A word too long for a line first moves to a line of its own and is then cut every five glyphs,
  // as "go abcdefgh" shows. In the last case each glyph takes two bytes, so the first line holds
  // ten bytes and the cut must not fall inside a glyph.
  const Case cases[] = {
      {"ab cd ef", {"ab cd", "ef"}},
      {"abcdefghijkl", {"abcde", "fghij", "kl"}},
      {"go abcdefgh", {"go", "abcde", "fgh"}},
      {"one\ntwo three", {"one", "two", "three"}},
      {"\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9", {"\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9", "\xc3\xa9"}},
  };
  std::vector<std::string_view> lines;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.str);
    // The same vector is reused, so each call has to replace the lines of the one before.
    text->breakLines(c.str, {50.0f, 0.0f}, lines);
    EXPECT_EQ(lines, c.lines);
    // Ties the two methods together: if they broke lines differently, the measured height would
    // not match the lines, 20 for each.
    EXPECT_EQ(text->preferredSize(c.str, {50.0f, 0.0f}).y, 20.0f * static_cast<float>(lines.size()));
  }
}

TEST(ImageTest, FillAmountIsClampedAndNativeSizeFollowsTheSprite) {
  RuntimeScope scope;
  auto* image = GameObject::create("Image")->addComponent<Image>();
  image->setFillAmount(1.5f);
  EXPECT_EQ(image->fillAmount(), 1.0f);
  image->setFillAmount(-0.5f);
  EXPECT_EQ(image->fillAmount(), 0.0f);
  // Larger than the sprite's rectangle, to show that the native size comes from the sprite and not
  // from the whole texture.
  auto texture = std::make_shared<Texture2D>(64, 32);
  image->setSprite(Sprite::create(texture, {0.0f, 0.0f, 48.0f, 16.0f}, {0.5f, 0.5f}));
  image->setNativeSize();
  EXPECT_EQ(image->rectTransform()->sizeDelta(), Vector2(48.0f, 16.0f));
}

RectTransform* child(Transform* parent, const char* name, Vector2 size) {
  GameObject* object = GameObject::create(name, parent);
  auto* rect = object->addComponent<RectTransform>();
  rect->setSizeDelta(size);
  return rect;
}

TEST(LayoutGroupTest, VerticalGroupStacksActiveChildrenFromTheTop) {
  RuntimeScope scope;
  GameObject* list = GameObject::create("List");
  auto* group = list->addComponent<VerticalLayoutGroup>();
  // The first value is the left padding and the third the top, as the preferred sizes below
  // confirm.
  group->setPadding({5, 0, 10, 0});
  group->setSpacing(4.0f);
  RectTransform* a = child(list->transform(), "A", {100.0f, 30.0f});
  // Tall enough to shift B far down if inactive children were counted.
  RectTransform* hidden = child(list->transform(), "Hidden", {100.0f, 500.0f});
  hidden->gameObject()->setActive(false);
  RectTransform* b = child(list->transform(), "B", {80.0f, 20.0f});
  Runtime::step(1.0f / 32.0f);  // laid out in late update
  // A is centred at 5 + 50 across and 10 + 15 down. B comes after A and one spacing: 10 + 30 + 4 +
  // 10 = 54 down, and 5 + 40 = 45 across.
  EXPECT_EQ(a->anchoredPosition(), Vector2(55.0f, -25.0f));
  EXPECT_EQ(b->anchoredPosition(), Vector2(45.0f, -54.0f));
  EXPECT_EQ(group->preferredHeight(), 10.0f + 30.0f + 4.0f + 20.0f);
  EXPECT_EQ(group->preferredWidth(), 5.0f + 100.0f);
  // A new child is placed at the next frame.
  RectTransform* c = child(list->transform(), "C", {10.0f, 10.0f});
  // C's centre lies at 10 + 30 + 4 + 20 + 4 + 5 = 73 down.
  Runtime::step(1.0f / 32.0f);
  EXPECT_EQ(c->anchoredPosition(), Vector2(10.0f, -73.0f));
}

TEST(LayoutGroupTest, HorizontalGroupPlacesChildrenSideBySide) {
  RuntimeScope scope;
  GameObject* row = GameObject::create("Row");
  auto* group = row->addComponent<HorizontalLayoutGroup>();
  group->setSpacing(10.0f);
  RectTransform* a = child(row->transform(), "A", {40.0f, 20.0f});
  RectTransform* b = child(row->transform(), "B", {60.0f, 20.0f});
  // Lays out at once, with no frame step. B's centre is at 40 + 10 + 30 = 80.
  group->layoutNow();
  EXPECT_EQ(a->anchoredPosition(), Vector2(20.0f, -10.0f));
  EXPECT_EQ(b->anchoredPosition(), Vector2(80.0f, -10.0f));
  EXPECT_EQ(group->preferredWidth(), 110.0f);
}

TEST(LayoutGroupTest, GridFillsRowsOfCells) {
  RuntimeScope scope;
  GameObject* grid = GameObject::create("Grid");
  grid->addComponent<RectTransform>()->setSizeDelta({250.0f, 400.0f});
  auto* group = grid->addComponent<GridLayoutGroup>();
  group->setCellSize({50.0f, 40.0f});
  group->setCellSpacing({10.0f, 5.0f});
  group->setPadding({20, 0, 0, 0});
  std::vector<RectTransform*> cells;
  for (int i = 0; i < 5; ++i) cells.push_back(child(grid->transform(), "Cell", {1.0f, 1.0f}));
  struct Case {
    GridLayoutGroup::Constraint constraint;
    int count;
    int columns;
    Vector2 preferred;
  };
  // Five cells in four columns make two rows: 4 * 50 + 3 * 10 = 230 wide and 2 * 40 + 5 = 85 high.
  // Two columns make three rows, 3 * 40 + 2 * 5 = 130 high. One fixed row puts all five side by
  // side, 5 * 50 + 4 * 10 = 290 wide.
  const Case cases[] = {
      {GridLayoutGroup::Constraint::Flexible, 0, 4, {20.0f + 230.0f, 85.0f}},  // (230 + 10) / 60 columns fit
      {GridLayoutGroup::Constraint::FixedColumnCount, 2, 2, {20.0f + 110.0f, 130.0f}},
      {GridLayoutGroup::Constraint::FixedRowCount, 1, 5, {20.0f + 290.0f, 40.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.columns);
    // Flexible is given a count of 2 and still yields four columns, so the count plays no part in
    // that mode.
    group->setConstraint(c.constraint, c.count == 0 ? 2 : c.count);
    group->layoutNow();
    EXPECT_EQ(group->columnCount(), c.columns);
    EXPECT_EQ(Vector2(group->preferredWidth(), group->preferredHeight()), c.preferred);
    const int last = 4;
    EXPECT_EQ(cells[last]->sizeDelta(), Vector2(50.0f, 40.0f));
    // With four columns cell 4 opens the second row: x = 20 + 0 + 25 = 45 and y = -(45 + 20) =
    // -65.
    EXPECT_EQ(cells[last]->anchoredPosition(),
              Vector2(20.0f + (last % c.columns) * 60.0f + 25.0f, -((last / c.columns) * 45.0f + 20.0f)));
  }
}

TEST(ScrollRectTest, NormalizedPositionMovesTheContent) {
  RuntimeScope scope;
  GameObject* view = GameObject::create("View");
  auto* viewRect = view->addComponent<RectTransform>();
  viewRect->setSizeDelta({100.0f, 100.0f});
  auto* scroll = view->addComponent<ScrollRect>();
  RectTransform* content = child(view->transform(), "Content", {100.0f, 300.0f});
  content->setPivot({0.5f, 1.0f});
  content->setAnchoredPosition({0.0f, 50.0f});  // top edges aligned
  scroll->setContent(content);
  scroll->setHorizontal(false);
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
  // The content is 200 taller than the view, so going from top (1) to bottom (0) raises it from 50
  // to 250.
  scroll->setVerticalNormalizedPosition(0.0f);
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 250.0f);
  scroll->setVerticalNormalizedPosition(0.25f);
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.25f);
  scroll->setVerticalNormalizedPosition(7.0f);
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
  // Content and view are equally wide, which leaves nothing to scroll sideways.
  EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0.0f);
}

TEST(ToggleTest, ClickTurnsItOverAndTellsTheListeners) {
  RuntimeScope scope;
  auto* toggle = GameObject::create("Toggle")->addComponent<Toggle>();
  std::vector<bool> heard;
  toggle->onValueChanged() += [&](bool on) { heard.push_back(on); };
  // Default event data stands for the main button, so this click turns the toggle on and is the
  // one change the listener hears.
  toggle->onPointerClick({});
  toggle->onPointerClick({{}, {}, 1});  // another button: nothing
  toggle->setIsOn(true);                // no change: no call
  // Turns it off silently. Had the click on the disabled toggle below worked, a second true would
  // have been heard.
  toggle->setIsOnWithoutNotify(false);
  toggle->setInteractable(false);
  toggle->onPointerClick({});
  EXPECT_EQ(heard, std::vector<bool>{true});
  EXPECT_FALSE(toggle->isOn());
}

}  // namespace
}  // namespace engine
