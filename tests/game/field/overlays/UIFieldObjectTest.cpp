/*
 * Checks how field overlays follow a target on the canvas, scale in and out, and go back to their
 * pools. An overlay is popped, tied to an anchor with initialize where its place matters, then
 * opened or closed either at once (true) or over a tween (false) that advances with each 1/32 s
 * frame. One parameterized test runs the same open and close on five overlay kinds; the emotion
 * bubbles get tests of their own because closing one also returns it to its pool.
 */
#include "game/field/overlays/UIFieldObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioMiddleware.h"
#include "engine/motion/Ease.h"
#include "engine/objects/MonoBehaviour.h"
#include "engine/ui/RectTransform.h"
#include "framework/data/GamePoolManager.h"
#include "game/data/kinds/NameConstants.h"
#include "game/field/overlays/UIFieldBuild.h"
#include "game/field/overlays/UIFieldBuildComplete.h"
#include "game/field/overlays/UIFieldEmoji.h"
#include "game/field/overlays/UIFieldHeart.h"
#include "game/field/overlays/UIFieldProcess.h"
#include "game/field/root/FieldPools.h"
#include "tests/game/field/FieldFixture.h"

namespace {

using field_test::FieldTest;

// Moves its object in its late update, as the camera and the field objects may.
class LateMover : public engine::MonoBehaviour {
 public:
  engine::Vector3 to;
  void lateUpdate() override { transform()->setPosition(to); }
};

using UIFieldObjectTest = FieldTest;

TEST_F(UIFieldObjectTest, AnOverlayFollowsItsTargetAfterEveryLateUpdateAndStaysWhenItIsGone) {
  // Viewport (0.75, 0.25) of the 5.625 by 10 view: the canvas point (270, -480) of 1080x1920.
  engine::Transform* target = anchorAt({1.40625f, -2.5f, 10.0f}, "Target");
  auto* overlay = FieldPools::popOverlay<UIFieldProcess>(ePool::UIFieldProcess);
  ASSERT_NE(overlay, nullptr);
  EXPECT_EQ(overlay->transform()->parent(), recorder.field->transform());
  overlay->initialize(target);
  auto* rect = overlay->getComponent<engine::RectTransform>();
  EXPECT_EQ(rect->anchoredPosition(), engine::Vector2(270.0f, -480.0f)) << "placed at once";

  // The mover changes the target during the frame's late updates, so an overlay that placed itself
  // before them would still show the old point after this step.
  auto* mover = target->gameObject()->addComponent<LateMover>();
  mover->to = {0.0f, 2.5f, 10.0f};  // viewport (0.5, 0.75)
  step();
  EXPECT_EQ(rect->anchoredPosition(), engine::Vector2(0.0f, 480.0f)) << "after the target's late move";

  engine::Object::destroy(target->gameObject());
  // The destroyed target goes at the end of the first frame, so the second is the one that runs
  // without it.
  step();
  step();
  EXPECT_EQ(rect->anchoredPosition(), engine::Vector2(0.0f, 480.0f)) << "a gone target leaves it in place";
}

// The content's (or gauge's) scale through an animated open and close.
struct OpenCloseCase {
  const char* name;
  std::string_view pool;
  float seconds;
  engine::Ease openEase;
  engine::Ease closeEase;
  bool openSound;
};

class OpenCloseTest : public FieldTest, public ::testing::WithParamInterface<OpenCloseCase> {
 protected:
  // Finds the transform whose scale the tween drives; a kind not listed gives null, and the test
  // stops on its assert.
  static engine::Transform* part(UIFieldObject& overlay) {
    if (auto* build = dynamic_cast<UIFieldBuild*>(&overlay)) return build->content();
    if (auto* complete = dynamic_cast<UIFieldBuildComplete*>(&overlay)) return complete->content();
    if (auto* emoji = dynamic_cast<UIFieldEmoji*>(&overlay)) return emoji->content();
    if (auto* heart = dynamic_cast<UIFieldHeart*>(&overlay)) return heart->content();
    if (auto* process = dynamic_cast<UIFieldProcess*>(&overlay)) return process->gauge();
    return nullptr;
  }
};

TEST_P(OpenCloseTest, AnimatedAndImmediateOpenAndClose) {
  const OpenCloseCase& c = GetParam();
  auto* overlay = FieldPools::popOverlay<UIFieldObject>(c.pool);
  ASSERT_NE(overlay, nullptr);
  engine::Transform* scaled = part(*overlay);
  ASSERT_NE(scaled, nullptr);
  // Rounds up to whole frames: 0.5 s gives 16, 0.25 s gives 8, and 0.15 s is 4.8 frames and gives
  // 5. The name hides the fixture's frames(), hence the qualified calls below.
  const int frames = static_cast<int>(c.seconds * 32.0f + 0.999f);
  auto scale = [scaled] { return scaled->localScale().x; };

  // Cleared so that a start sound found below was played by this open.
  engine::AudioMiddleware::clearEvents();
  overlay->open(false);
  EXPECT_EQ(scale(), 0.0f);
  EXPECT_EQ(!engine::AudioMiddleware::events().empty() &&
                engine::AudioMiddleware::events().back().name == eSound::Se_ObjStart,
            c.openSound);
  FieldTest::frames(2);
  // Two frames are 0.0625 s: an eighth of a 0.5 s tween, a quarter of a 0.25 s one.
  EXPECT_NEAR(scale(), engine::evaluateEase(c.openEase, 2.0f / 32.0f / c.seconds), 1e-5f);
  FieldTest::frames(frames - 2);
  EXPECT_EQ(scale(), 1.0f);

  overlay->close(false);
  EXPECT_EQ(scale(), 1.0f);
  FieldTest::frames(2);
  EXPECT_NEAR(scale(), 1.0f - engine::evaluateEase(c.closeEase, 2.0f / 32.0f / c.seconds), 1e-5f);
  // A new request ends the running one: the immediate open wins over the animated close.
  overlay->open(true);
  EXPECT_EQ(scale(), 1.0f);
  // Runs the whole length of the replaced close to show that it no longer writes the scale.
  FieldTest::frames(frames);
  EXPECT_EQ(scale(), 1.0f);
  if (c.pool.starts_with("UIFieldEmoji")) return;  // an emoji's close returns it (below)
  overlay->close(true);
  EXPECT_EQ(scale(), 0.0f);
}

const OpenCloseCase kOpenClose[] = {
    {"Build", ePool::UIFieldBuild, 0.5f, engine::Ease::OutBack, engine::Ease::InBack, true},
    {"BuildComplete", ePool::UIFieldBuildComplete, 0.5f, engine::Ease::OutBack, engine::Ease::InBack, false},
    {"Emoji", ePool::UIFieldEmojiHappy, 0.5f, engine::Ease::OutBack, engine::Ease::InBack, false},
    {"Heart", ePool::UIFieldHeart, 0.25f, engine::Ease::OutBack, engine::Ease::InBack, false},
    {"Process", ePool::UIFieldProcess, 0.15f, engine::Ease::OutQuad, engine::Ease::InQuad, false},
};
// The case names become part of the gtest test names, so they must be unique and contain no
// spaces.
INSTANTIATE_TEST_SUITE_P(Overlays, OpenCloseTest, ::testing::ValuesIn(kOpenClose),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UIFieldObjectTest, AnEmotionBubbleGoesBackToItsPoolWhenItCloses) {
  auto* pools = Tamlib::GamePoolManager::instance();
  for (std::string_view pool :
       {ePool::UIFieldEmojiHappy, ePool::UIFieldEmojiWait, ePool::UIFieldEmojiAngry, ePool::UIFieldEmojiUpset}) {
    SCOPED_TRACE(pool);
    auto* emoji = FieldPools::popOverlay<UIFieldEmoji>(pool);
    ASSERT_NE(emoji, nullptr);
    emoji->close(true);
    EXPECT_EQ(pools->getPoolPopCount(pool), 0) << "in the same call";

    emoji = FieldPools::popOverlay<UIFieldEmoji>(pool);
    emoji->open(true);
    emoji->close(false);
    // Fifteen frames are 0.46875 s, just short of the 0.5 s close; the next step completes it.
    frames(15);
    EXPECT_EQ(pools->getPoolPopCount(pool), 1);
    step();
    EXPECT_EQ(pools->getPoolPopCount(pool), 0) << "0.5 s later";
    EXPECT_FALSE(emoji->gameObject()->activeSelf());
  }
}

TEST_F(UIFieldObjectTest, AnOverlayBackInItsPoolIsNotTouchedByItsLateTween) {
  auto* pools = Tamlib::GamePoolManager::instance();
  auto* emoji = FieldPools::popOverlay<UIFieldEmoji>(ePool::UIFieldEmojiWait);
  emoji->close(false);  // would hand it back in 0.5 s
  frames(4);
  emoji->Dispose();  // its owner lets it go first
  auto* again = FieldPools::popOverlay<UIFieldEmoji>(ePool::UIFieldEmojiWait);
  ASSERT_EQ(again, emoji) << "the same copy, taken out again";
  again->open(true);
  // With the 4 frames before the dispose this makes 24, past the 16 at which the old close would
  // have finished and handed the bubble back.
  frames(20);
  EXPECT_TRUE(again->gameObject()->activeSelf()) << "the first close's completion never ran";
  EXPECT_EQ(pools->getPoolPopCount(ePool::UIFieldEmojiWait), 1);
  EXPECT_EQ(again->content()->localScale().x, 1.0f);
}

}  // namespace
