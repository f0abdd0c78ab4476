/*
 * Checks how tweens and sequences move transforms, canvas groups and images while the runtime is
 * stepped by hand. A test starts tweens on its targets, advances a fixed number of frames, then
 * compares the target's value, the completion counter or the number of active tweens. Durations
 * and delays are whole numbers of 1/32 s frames, so the frame in which something must happen can
 * be counted. The cases run from arrival and delays to killing, destroyed targets, replaced fades,
 * sequence timing, shakes and allocations.
 */
#include "engine/motion/Tween.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "engine/base/Random.h"
#include "engine/motion/Sequence.h"
#include "engine/objects/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// A power of two is exact in binary floating point, so 16 steps add up to exactly 0.5 s and the
// tests can compare with EXPECT_EQ.
constexpr float Frame = 1.0f / 32.0f;

class TweenTest : public ::testing::Test {
 protected:
  RectTransform* makeRect(const char* name) { return GameObject::create(name)->addComponent<RectTransform>(); }
  void frames(int count) {
    for (int i = 0; i < count; ++i) Runtime::step(Frame);
  }

  // Members are built in this order and destroyed in reverse: the scope must stay above rect,
  // whose initializer already creates an object.
  RuntimeScope scope;
  RectTransform* rect = makeRect("Content");
  int completed = 0;
};

TEST_F(TweenTest, AnOutBackScaleArrivesExactlyInTheFrameItsDurationIsReached) {
  rect->setLocalScale(Vector3::zero());
  Tween tween = Tween::scale(rect, 1.0f, 0.5f).setEase(Ease::OutBack).onComplete([this] { ++completed; });
  float highest = 0.0f;
  // 15 frames reach 0.46875 s, one frame short of the 0.5 s duration.
  for (int frame = 1; frame <= 15; ++frame) {
    Runtime::step(Frame);
    highest = std::max(highest, rect->localScale().x);
    // Frame 8 is 0.25 s, half the duration. The scale runs from 0 to 1, so its value is the eased
    // fraction itself.
    if (frame == 8) {
      EXPECT_EQ(rect->localScale().x, evaluateEase(Ease::OutBack, 0.5f));
    }
  }
  EXPECT_GT(highest, 1.0f) << "out-back passes its end before settling";
  EXPECT_EQ(completed, 0);
  EXPECT_TRUE(tween.isActive());
  Runtime::step(Frame);
  EXPECT_EQ(rect->localScale(), Vector3::one());
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(tween.isActive());
  frames(4);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(Tween::activeCount(), 0);
}

// Made inside a frame, a tween waits for the next one, so "0.5 s later" is measured from
// the frame that made it.
class MakesATween : public MonoBehaviour {
 public:
  RectTransform* target = nullptr;
  int* completed = nullptr;
  void update() override {
    // Acts in the second frame alone; without this test a new tween would start in every update.
    if (Time::frameCount() != 2) return;
    Tween::anchorPosY(target, 50.0f, 0.25f).setEase(Ease::Linear).onComplete([this] { ++*completed; });
  }
};

TEST_F(TweenTest, ATweenMadeInAFrameFirstMovesInTheNextAndDurationZeroEndsInItsFirstStep) {
  auto* maker = GameObject::create("Maker")->addComponent<MakesATween>();
  maker->target = rect;
  maker->completed = &completed;
  // The second of these frames makes the tween, after which it must still be at its start.
  frames(2);
  EXPECT_EQ(rect->anchoredPosition().y, 0.0f) << "not moved in the frame that made it";
  frames(1);
  // One frame is 1/8 of 0.25 s, and 50 / 8 = 6.25.
  EXPECT_EQ(rect->anchoredPosition().y, 6.25f);
  frames(7);
  EXPECT_EQ(completed, 1) << "8 frames of 1/32 s after the making frame";
  EXPECT_EQ(rect->anchoredPosition().y, 50.0f);

  // With scaled time stopped, a tween can end only if its duration needs no time to pass.
  Time::setTimeScale(0.0f);
  auto* group = rect->gameObject()->addComponent<CanvasGroup>();
  Tween::fade(group, 0.25f, 0.0f).onComplete([this] { ++completed; });
  EXPECT_EQ(group->alpha(), 1.0f) << "nothing happens inside the call";
  frames(1);
  EXPECT_EQ(group->alpha(), 0.25f);
  EXPECT_EQ(completed, 2) << "a zero duration ends in its first step, whatever the time scale";
}

TEST_F(TweenTest, RealTimeTweensMoveWhileTheTimeScaleIsZero) {
  auto* group = rect->gameObject()->addComponent<CanvasGroup>();
  auto* image = GameObject::create("Bar")->addComponent<Image>();
  image->setFillAmount(0.0f);
  // The two tweens differ in their clock: the fade counts real time, the fill counts scaled time.
  Tween::fade(group, 0.0f, 0.25f).setUnscaledTime().setEase(Ease::Linear);
  Tween::fillAmount(image, 1.0f, 0.25f).setEase(Ease::Linear);
  Time::setTimeScale(0.0f);
  // Four frames are 0.125 s, half of the fade, so alpha falls from 1 to 0.5.
  frames(4);
  EXPECT_EQ(group->alpha(), 0.5f);
  EXPECT_EQ(image->fillAmount(), 0.0f) << "scaled time stands still";
  frames(4);
  EXPECT_EQ(group->alpha(), 0.0f);
  // The tween still counted is the fill, waiting for scaled time.
  EXPECT_EQ(Tween::activeCount(), 1);
}

TEST_F(TweenTest, KillingByTargetEndsItsTweensWhereTheyAreOrAtTheirEnd) {
  struct Case {
    const char* name;
    bool complete;
    // Expected x after the kill: 8 frames are 0.25 s of a 1 s linear move to 10, hence 2.5, or 10
    // when the kill completes it.
    float x;
    int completions;
  };
  for (const Case& c : {Case{"where it is", false, 2.5f, 0}, Case{"completed", true, 10.0f, 2}}) {
    SCOPED_TRACE(c.name);
    completed = 0;
    // The second case reuses the same rect, so the values left by the first must be put back.
    rect->setLocalPosition(Vector3::zero());
    rect->setLocalScale(Vector3::one());
    Tween move = Tween::moveLocal(rect, {10.0f, 0.0f, 0.0f}, 1.0f).setEase(Ease::Linear).onComplete([this] { ++completed; });
    Tween::scale(rect, 2.0f, 1.0f).setDelay(5.0f).onComplete([this] { ++completed; });
    Tween other = Tween::scale(makeRect("Other"), 2.0f, 1.0f);
    frames(8);
    EXPECT_EQ(Tween::kill(rect, c.complete), 2) << "a tween waiting out its delay counts";
    EXPECT_EQ(rect->localPosition().x, c.x);
    // The scale is still in its 5 s delay: a plain kill leaves it at 1, a completing kill jumps to
    // 2 without waiting.
    EXPECT_EQ(rect->localScale().x, c.complete ? 2.0f : 1.0f);
    EXPECT_EQ(completed, c.completions);
    EXPECT_FALSE(move.isActive());
    EXPECT_TRUE(other.isActive());
    // 40 frames are 1.25 s, longer than the 0.75 s the move had left, so a surviving tween would
    // show.
    frames(40);
    EXPECT_EQ(rect->localPosition().x, c.x) << "killed tweens write nothing more";
    EXPECT_EQ(completed, c.completions);
  }
}

TEST_F(TweenTest, ADestroyedTargetEndsItsTweensAndSequencesSilently) {
  RectTransform* card = makeRect("Card");
  RectTransform* mask = makeRect("Mask");
  Tween::scale(card, 2.0f, 0.5f).onComplete([this] { ++completed; });
  // The card appears only in the second step of this sequence, yet losing it must end the whole
  // sequence while the mask's step is still running.
  Sequence::create()
      .append(Tween::scale(mask, 2.0f, 0.25f).onComplete([this] { ++completed; }))
      .append(Tween::moveLocal(card, Vector3::one(), 0.25f))
      .appendCallback([this] { ++completed; })
      .onComplete([this] { ++completed; });
  RectTransform* badge = makeRect("Badge");
  Tween::moveLocal(badge, Vector3::one(), 0.5f).onComplete([this] { ++completed; });
  frames(2);
  Object::destroy(card->gameObject());
  frames(1);  // the card goes at the end of this frame
  Object::destroyImmediate(badge->gameObject());
  // Ended tweens are still counted until the next step: the card's scale, the sequence as one
  // entry, and the badge's move.
  EXPECT_EQ(Tween::activeCount(), 3);
  frames(1);
  EXPECT_EQ(Tween::activeCount(), 0);
  frames(20);
  EXPECT_EQ(completed, 0) << "no completion reaches code that may be gone with its target";
  EXPECT_EQ(mask->localScale().x, mask->localScale().y);
}

TEST_F(TweenTest, ANewFadeOfAGroupReplacesTheRunningOnes) {
  auto* group = rect->gameObject()->addComponent<CanvasGroup>();
  RectTransform* mask = makeRect("Mask");
  Tween first = Tween::fade(group, 0.0f, 1.0f).setEase(Ease::Linear).onComplete([this] { ++completed; });
  // Making a fade is enough to replace the running one, even though this one would not write
  // before its 2 s delay is over.
  Tween delayed = Tween::fade(group, 0.5f, 0.25f).setDelay(2.0f);
  EXPECT_FALSE(first.isActive()) << "replaced at once by the delayed fade";
  EXPECT_TRUE(delayed.isActive());
  Sequence focus = Sequence::create()
                       .append(Tween::fade(group, 0.8f, 0.5f).onComplete([this] { ++completed; }))
                       .join(Tween::scale(mask, 2.0f, 0.5f));
  frames(4);
  float before = group->alpha();
  // Adding 10 instead of 1 tells the completions apart: a total of 10 means neither the first fade
  // nor the one in the sequence completed.
  Tween::fade(group, 0.0f, 0.25f).setEase(Ease::Linear).setUnscaledTime().onComplete([this] { completed += 10; });
  // With the 4 frames before, this makes 0.5 s, the full length of the mask's scale; the new fade
  // needs 8 of these 12 frames.
  frames(12);
  EXPECT_EQ(group->alpha(), 0.0f);
  EXPECT_NE(before, 0.0f);
  EXPECT_EQ(mask->localScale(), (Vector3{2.0f, 2.0f, 2.0f})) << "the sequence's other tweens run on";
  EXPECT_FALSE(focus.isActive());
  EXPECT_EQ(completed, 10) << "only the latest fade completes";
}

TEST_F(TweenTest, ASequencePlacesItsTweensAndCallbacksInTimeOrder) {
  RectTransform* other = makeRect("Other");
  std::vector<std::string> log;
  // Builds a callback that logs its label with the frame it ran in, such as "move@4".
  auto note = [&log](const char* what) {
    return [&log, what] { log.push_back(std::string(what) + "@" + std::to_string(Time::frameCount())); };
  };
  rect->setLocalScale(Vector3::one() * 0.2f);
  // Timeline in seconds: scale 0 to 0.25 with the move joined at 0, interval to 0.375, callback
  // there, then a 0.125 delay and the settle up to 0.625. The inserted callback sits at 0.0625
  // without moving anything else.
  Sequence sequence = Sequence::create()
                          .append(Tween::scale(rect, 1.0f, 0.25f).setEase(Ease::Linear).onComplete(note("scale")))
                          .join(Tween::moveLocal(other, {4.0f, 0.0f, 0.0f}, 0.125f).onComplete(note("move")))
                          .appendInterval(0.125f)
                          .appendCallback(note("callback"))
                          .append(Tween::scale(rect, 0.7f, 0.125f).setDelay(0.125f).onComplete(note("settle")))
                          .insertCallback(0.0625f, note("early"))
                          .onComplete(note("done"));
  EXPECT_EQ(sequence.duration(), 0.625f);
  // 0.125 s is half of the first scale: 0.2 + 0.8 * 0.5 = 0.6.
  frames(4);
  EXPECT_FLOAT_EQ(rect->localScale().x, 0.6f) << "half way from the start value read in the first step";
  frames(16);
  // Times divided by 1/32 s give the frames: 0.0625 is frame 2, 0.375 is frame 12, 0.625 is frame
  // 20. In that last frame the tween completes before its sequence.
  const std::vector<std::string> expected = {"early@2", "move@4", "scale@8", "callback@12", "settle@20", "done@20"};
  EXPECT_EQ(log, expected);
  EXPECT_EQ(rect->localScale().x, 0.7f);
  EXPECT_FALSE(sequence.isActive());
}

TEST_F(TweenTest, ADelayedTweenStartsFromWhereAnEarlierTweenLeftItsTarget) {
  rect->setLocalScale(Vector3::one() * 0.2f);
  Tween::scale(rect, 1.0f, 0.25f);
  Tween::scale(rect, 0.7f, 0.125f).setDelay(0.25f).setEase(Ease::Linear);
  // 8 of the 10 frames are delay, the other 2 are half of 0.125 s: 1 - 0.3 * 0.5 = 0.85. A start
  // value read at creation would give 0.45.
  frames(10);
  EXPECT_FLOAT_EQ(rect->localScale().x, 0.85f) << "half way from 1, not from 0.2";
  frames(2);
  EXPECT_EQ(rect->localScale().x, 0.7f);
}

TEST_F(TweenTest, AShakeIsTheSameForTheSameSeedAndComesBackToItsStart) {
  auto run = [this](std::uint32_t seed) {
    // Seeding before the shake is made gives runs with equal seeds the same random numbers.
    Random::initState(seed);
    rect->setLocalPosition({1.0f, 2.0f, 3.0f});
    Tween::shakePosition(rect, 0.5f, 0.5f, 10, 90.0f, false, true).onComplete([this] { ++completed; });
    std::vector<Vector3> path;
    // 16 frames cover the 0.5 s shake, so the last entry of the path is the pose after it ended.
    for (int i = 0; i < 16; ++i) {
      Runtime::step(Frame);
      path.push_back(rect->localPosition());
    }
    return path;
  };
  std::vector<Vector3> first = run(7);
  std::vector<Vector3> again = run(7);
  std::vector<Vector3> other = run(8);
  EXPECT_EQ(first, again);
  EXPECT_NE(first, other);
  EXPECT_EQ(first.back(), (Vector3{1.0f, 2.0f, 3.0f}));
  EXPECT_EQ(completed, 3);
  // Index 1 is the second frame (0.0625 s) and index 13 the fourteenth (0.4375 s), near the two
  // ends of the shake.
  float early = Vector3::distance(first[1], {1.0f, 2.0f, 3.0f});
  float late = Vector3::distance(first[13], {1.0f, 2.0f, 3.0f});
  EXPECT_GT(early, 0.0f);
  EXPECT_LE(early, 0.5f);
  EXPECT_LT(late, early) << "fading out";
}

TEST_F(TweenTest, SteppingWarmTweensDoesNotAllocate) {
  auto* group = rect->gameObject()->addComponent<CanvasGroup>();
  // 20 frames outlast the longest tween here (16), so a cycle leaves nothing running.
  auto cycle = [&] {
    Tween::scale(rect, 2.0f, 0.5f).setEase(Ease::OutBack);
    Tween::fade(group, 0.0f, 0.5f).setUnscaledTime();
    Sequence::create().append(Tween::anchorPosY(rect, 50.0f, 0.25f)).appendCallback([] {});
    frames(20);
  };
  cycle();  // fills the pool
  // The measured tweens are made before the count is read, so that stepping and finishing them is
  // measured, not creating them.
  Tween::scale(rect, 1.0f, 0.5f);
  Tween::fade(group, 1.0f, 0.5f);
  Sequence::create().append(Tween::anchorPosY(rect, 0.0f, 0.25f)).appendCallback([] {});
  const std::uint64_t before = bench::allocationCount();
  frames(20);
  EXPECT_EQ(bench::allocationCount() - before, 0u);
  EXPECT_EQ(rect->localScale(), Vector3::one());
}

}  // namespace
}  // namespace engine
