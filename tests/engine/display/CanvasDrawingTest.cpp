/*
 * Draws small canvases, takes a screenshot with shot() and judges the result by single pixels or
 * by counting pixels in a region. Images are placed by size and offset from the screen centre,
 * (180, 320), and pixel coordinates run the same way, so expected regions follow by arithmetic.
 * Most tests read the background colour near a corner, at (5, 5), which no graphic there may
 * cover. The last test works without the fixture, because it needs the display to be closed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "tests/engine/display/DisplayFixture.h"

namespace engine {
namespace {

// Pixels are compared with these exactly, so the places sampled must be fully opaque and away from
// blended edges.
constexpr Color32 Red{255, 0, 0, 255};
constexpr Color32 Blue{0, 0, 255, 255};
constexpr Color32 White{255, 255, 255, 255};
constexpr Color32 Green{0, 255, 0, 255};

// Pixels inside `rect` that differ from `colour`.
int pixelsUnlike(const Texture2D& picture, Rect rect, Color32 colour) {
  int count = 0;
  // Bounds are truncated to whole pixels and the maximum edge is left out, so regions that share
  // an edge never count a pixel twice.
  for (int y = static_cast<int>(rect.yMin()); y < static_cast<int>(rect.yMax()); ++y) {
    for (int x = static_cast<int>(rect.xMin()); x < static_cast<int>(rect.xMax()); ++x) {
      if (toColor32(picture.getPixel(x, y)) != colour) ++count;
    }
  }
  return count;
}

using CanvasDrawingTest = DisplayFixture;

TEST_F(CanvasDrawingTest, MaskedGraphicsDrawOnlyInsideTheirMask) {
  Canvas* canvas = makeCanvas("Canvas");
  // A masked view x 130..230, y 270..370 (seen by no graphic of its own); its row, 200 wide
  // and 60 tall at y 340..400, sticks out of it on three sides.
  GameObject* view = GameObject::create("View", canvas->transform());
  view->addComponent<RectTransform>()->setSizeDelta({100.0f, 100.0f});
  view->addComponent<RectMask2D>();
  makeImage(view->transform(), "Row", Color::red(), {200.0f, 60.0f}, {0.0f, 50.0f});
  // Beside the view, not under it: drawn whole.
  makeImage(canvas->transform(), "Free", Color::blue(), {40.0f, 40.0f}, {-140.0f, 0.0f});

  std::optional<Texture2D> picture = shot();
  // An empty optional must not be dereferenced, so a failed screenshot ends the test here.
  ASSERT_TRUE(picture);
  const Color32 ground = pixelAt(*picture, {5.0f, 5.0f});
  EXPECT_EQ(pixelAt(*picture, {180.0f, 350.0f}), Red);
  // This is where row and view overlap: x 130 to 230, and y from the row's bottom at 340 to the
  // view's top at 370.
  EXPECT_EQ(pixelsUnlike(*picture, {130.0f, 340.0f, 100.0f, 30.0f}, Red), 0);
  // All three points lie within the row, which spans x 80 to 280, but left of, right of and above
  // the view. Without the mask they would be red.
  for (Vector2 outside : {Vector2(100.0f, 350.0f), Vector2(260.0f, 350.0f), Vector2(180.0f, 385.0f)}) {
    EXPECT_EQ(pixelAt(*picture, outside), ground);
  }
  EXPECT_EQ(pixelAt(*picture, {40.0f, 320.0f}), Blue);
}

TEST_F(CanvasDrawingTest, ImagesAndTextDrawOverTheirRectanglesTopMostLast) {
  Canvas* canvas = makeCanvas("Canvas");
  // Centre (180, 320): the lower image spans x 60..220, the upper 140..300, both y 340..500.
  makeImage(canvas->transform(), "Lower", Color::red(), {160.0f, 160.0f}, {-40.0f, 100.0f});
  makeImage(canvas->transform(), "Upper", Color::blue(), {160.0f, 160.0f}, {40.0f, 100.0f});
  GameObject* label = GameObject::create("Label", canvas->transform());
  auto* labelRect = label->addComponent<RectTransform>();
  labelRect->setSizeDelta({300.0f, 60.0f});
  labelRect->setAnchoredPosition({0.0f, -150.0f});  // x 30..330, y 140..200
  auto* text = label->addComponent<Text>();
  text->setFontSize(40);
  text->setText("Harbour 1,250");

  std::optional<Texture2D> picture = shot();
  ASSERT_TRUE(picture);
  const Color32 ground = pixelAt(*picture, {5.0f, 5.0f});
  EXPECT_NE(ground, Red);
  EXPECT_NE(ground, Blue);
  // Each image is sampled where it lies alone, at x 80 and 280, and both at x 180; x 320 is past
  // the upper image's right edge at 300.
  EXPECT_EQ(pixelAt(*picture, {80.0f, 420.0f}), Red);
  EXPECT_EQ(pixelAt(*picture, {180.0f, 420.0f}), Blue);  // the overlap: the later sibling is on top
  EXPECT_EQ(pixelAt(*picture, {280.0f, 420.0f}), Blue);
  EXPECT_EQ(pixelAt(*picture, {320.0f, 420.0f}), ground);
  // Only a minimum of changed pixels is asked for, out of 18000, so the test does not depend on
  // exact glyph shapes.
  EXPECT_GT(pixelsUnlike(*picture, {30.0f, 140.0f, 300.0f, 60.0f}, ground), 200);
  // The label draws inside its rectangle only.
  EXPECT_EQ(pixelsUnlike(*picture, {0.0f, 0.0f, 360.0f, 130.0f}, ground), 0);
  // This band lies between the label's top at 200 and the images' bottom at 340, so neither may
  // reach into it.
  EXPECT_EQ(pixelsUnlike(*picture, {0.0f, 210.0f, 360.0f, 120.0f}, ground), 0);
}

TEST_F(CanvasDrawingTest, CanvasGroupAlphaFadesEverythingUnderIt) {
  Canvas* canvas = makeCanvas("Canvas");
  GameObject* panel = GameObject::create("Panel", canvas->transform());
  panel->addComponent<RectTransform>();
  auto* group = panel->addComponent<CanvasGroup>();
  makeImage(panel->transform(), "Image", Color::white(), {200.0f, 200.0f});
  const Vector2 centre(180.0f, 320.0f);

  group->setAlpha(0.0f);
  std::optional<Texture2D> hidden = shot();
  ASSERT_TRUE(hidden);
  const Color32 ground = pixelAt(*hidden, {5.0f, 5.0f});
  EXPECT_EQ(pixelAt(*hidden, centre), ground);

  // Only the group's alpha changes between shots; the image below it stays opaque white.
  group->setAlpha(0.5f);
  std::optional<Texture2D> half = shot();
  ASSERT_TRUE(half);
  const Color32 blended = pixelAt(*half, centre);
  // Half alpha must land strictly between the background and white; the exact blend is left open.
  EXPECT_GT(blended.r, ground.r);
  EXPECT_LT(blended.r, 255);

  group->setAlpha(1.0f);
  std::optional<Texture2D> shown = shot();
  ASSERT_TRUE(shown);
  EXPECT_EQ(pixelAt(*shown, centre), White);
}

TEST_F(CanvasDrawingTest, HigherSortingOrderDrawsAbove) {
  struct Case {
    const char* name;
    int firstOrder;
    int secondOrder;
    Color32 expected;
  };
  const Case cases[] = {
      {"SameOrderLaterRootOnTop", 0, 0, Blue},
      {"FirstHigher", 5, 0, Red},
      {"SecondHigher", -1, 3, Blue},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Canvas* first = makeCanvas("First", c.firstOrder);
    // Both squares cover the same pixels around the centre, so the sampled colour tells which
    // canvas was drawn last. With orders 5 and 0 the first wins although it was created earlier.
    makeImage(first->transform(), "Red", Color::red(), {100.0f, 100.0f});
    Canvas* second = makeCanvas("Second", c.secondOrder);
    makeImage(second->transform(), "Blue", Color::blue(), {100.0f, 100.0f});
    std::optional<Texture2D> picture = shot();
    ASSERT_TRUE(picture);
    EXPECT_EQ(pixelAt(*picture, {180.0f, 320.0f}), c.expected);
    // Both canvases are destroyed before the next case, as leftovers at the same spot could cover
    // its squares.
    Object::destroy(first->gameObject());
    Object::destroy(second->gameObject());
  }
}

TEST_F(CanvasDrawingTest, ImagesDrawTheirSpritesOrPlaceholders) {
  Canvas* canvas = makeCanvas("Canvas");
  auto art = std::make_shared<Texture2D>(4, 4);
  art->setPixels32(std::vector<Color32>(16, Green));
  const auto noArt = std::make_shared<Texture2D>(4, 4);  // never painted: every pixel clear
  const Rect whole(0.0f, 0.0f, 4.0f, 4.0f);

  // Four images of 140 x 100, in the corners of the screen's middle.
  makeImage(canvas->transform(), "Art", Color::white(), {140.0f, 100.0f}, {-90.0f, 100.0f})
      ->setSprite(Sprite::create(art, whole, {0.5f, 0.5f}));
  // This sprite and the unnamed one below share the same clear texture and area, so the name alone
  // decides between the labelled shape and the plain rectangle. Both take their colour from the
  // image's red.
  std::shared_ptr<Sprite> named = Sprite::create(noArt, whole, {0.5f, 0.5f});
  named->setName("icon_gold");
  makeImage(canvas->transform(), "Named", Color::red(), {140.0f, 100.0f}, {90.0f, 100.0f})->setSprite(named);
  makeImage(canvas->transform(), "Unnamed", Color::red(), {140.0f, 100.0f}, {-90.0f, -100.0f})
      ->setSprite(Sprite::create(noArt, whole, {0.5f, 0.5f}));
  Image* gauge = makeImage(canvas->transform(), "Gauge", Color::blue(), {140.0f, 100.0f}, {90.0f, -100.0f});
  gauge->setType(Image::Type::Filled);
  // The gauge spans x 200 to 340, so half of its 140 width fills up to x 270. It is given no
  // sprite here, and the fill must still apply.
  gauge->setFillAmount(0.5f);

  std::optional<Texture2D> picture = shot();
  ASSERT_TRUE(picture);
  const Color32 ground = pixelAt(*picture, {5.0f, 5.0f});
  // The sprite's own pixels, under a white tint.
  EXPECT_EQ(pixelsUnlike(*picture, {20.0f, 370.0f, 140.0f, 100.0f}, Green), 0);
  // A labelled rounded shape: its colour at the edge's middle, the ground in its corner,
  // the name's glyphs in its middle.
  EXPECT_EQ(pixelAt(*picture, {203.0f, 420.0f}), Red);
  // Half a pixel inside the rectangle's lower left corner, which only a rounded shape leaves bare.
  EXPECT_EQ(pixelAt(*picture, {200.5f, 370.5f}), ground);
  EXPECT_GT(pixelsUnlike(*picture, {220.0f, 405.0f, 100.0f, 30.0f}, Red), 20);
  // Without a name the missing art is a plain rectangle, corners too.
  EXPECT_EQ(pixelsUnlike(*picture, {20.0f, 170.0f, 140.0f, 100.0f}, Red), 0);
  // Half filled from the left.
  EXPECT_EQ(pixelsUnlike(*picture, {200.0f, 170.0f, 70.0f, 100.0f}, Blue), 0);
  EXPECT_EQ(pixelsUnlike(*picture, {270.0f, 170.0f, 70.0f, 100.0f}, ground), 0);
}

TEST_F(CanvasDrawingTest, NewPixelsShowAfterTheirUpload) {
  Canvas* canvas = makeCanvas("Canvas");
  auto texture = std::make_shared<Texture2D>(2, 2);
  texture->setPixels32(std::vector<Color32>(4, Green));
  makeImage(canvas->transform(), "Picture", Color::white(), {100.0f, 100.0f})
      ->setSprite(Sprite::create(texture, {0.0f, 0.0f, 2.0f, 2.0f}, {0.5f, 0.5f}));
  std::optional<Texture2D> before = shot();
  ASSERT_TRUE(before);
  EXPECT_EQ(pixelAt(*before, {180.0f, 320.0f}), Green);

  texture->setPixels32(std::vector<Color32>(4, Blue));
  // By now the texture has been drawn, so the repainted pixels are applied before the next shot.
  // The sprite and image are left alone: the same texture object must show its new content.
  texture->apply();
  std::optional<Texture2D> after = shot();
  ASSERT_TRUE(after);
  EXPECT_EQ(pixelAt(*after, {180.0f, 320.0f}), Blue);
}

TEST(DisplayTest, RefusesWhatItCannotDo) {
  RuntimeScope scope;
  LogCapture log;
  EXPECT_FALSE(Display::open(Display::Mode::Offscreen, 0, 640));
  EXPECT_FALSE(Display::isOpen());
  EXPECT_FALSE(Display::saveScreenshot("unused.png"));
  EXPECT_TRUE(Display::pumpEvents());
  Display::present();  // nothing open: nothing to draw
  // Two errors are expected over all these calls, matching the two that report failure. With
  // nothing open, pumpEvents() still answers true.
  EXPECT_EQ(log.count(LogType::Error, "Display: "), 2u) << log.text();
}

}  // namespace
}  // namespace engine
