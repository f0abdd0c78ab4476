/*
 * Checks the floating amount text with the game's time scale at 0: it is placed once on the
 * canvas, its content rises and fades in real time, and after one second it is back in its pool.
 */
#include "game/field/overlays/UITextEffect.h"

#include <gtest/gtest.h>

#include "engine/motion/Ease.h"
#include "engine/runtime/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/data/GamePoolManager.h"
#include "game/data/kinds/NameConstants.h"
#include "game/field/root/FieldPools.h"
#include "tests/game/field/FieldFixture.h"

namespace {

using UITextEffectTest = field_test::FieldTest;

TEST_F(UITextEffectTest, RisesAndFadesInRealTimeThenGoesBackToItsPool) {
  engine::Time::setTimeScale(0.0f);
  auto* effect = FieldPools::popOverlay<UITextEffect>(ePool::UIGoldTextEffect);
  ASSERT_NE(effect, nullptr);
  effect->initialize("+5", {1.40625f, -2.5f, 10.0f}, recorder.root.get());
  auto* rect = effect->getComponent<engine::RectTransform>();
  auto* group = effect->content()->getComponent<engine::CanvasGroup>();
  EXPECT_EQ(effect->text()->text(), "+5");
  EXPECT_EQ(rect->anchoredPosition(), engine::Vector2(270.0f, -480.0f));
  EXPECT_EQ(group->alpha(), 1.0f);

  frames(16);  // 0.5 s of real time while the game stands still
  // Halfway through the 1 s rise OutQuad gives 0.75, so the content is 37.5 up. The fade has run
  // 0.2 of its 0.7 s, giving an alpha of about 0.51.
  EXPECT_NEAR(effect->content()->anchoredPosition().y, 50.0f * engine::evaluateEase(engine::Ease::OutQuad, 0.5f), 1e-4f);
  EXPECT_NEAR(group->alpha(), 1.0f - engine::evaluateEase(engine::Ease::OutQuad, 0.2f / 0.7f), 1e-4f)
      << "the fade starts after 0.3 s";
  EXPECT_EQ(rect->anchoredPosition(), engine::Vector2(270.0f, -480.0f)) << "placed once, never moved";

  auto* pools = Tamlib::GamePoolManager::instance();
  // This makes 31 frames in all, 0.96875 s, and the text is still out. The next one completes the
  // second.
  frames(15);
  EXPECT_EQ(pools->getPoolPopCount(ePool::UIGoldTextEffect), 1);
  step();
  EXPECT_EQ(pools->getPoolPopCount(ePool::UIGoldTextEffect), 0) << "back after 1 s of real time";
  EXPECT_EQ(effect->content()->anchoredPosition().y, 50.0f);
}

}  // namespace
