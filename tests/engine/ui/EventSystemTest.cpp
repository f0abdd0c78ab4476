#include "engine/ui/EventSystem.h"

#include <gtest/gtest.h>

#include "engine/runtime/Input.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

namespace engine {
namespace {

// Screen 1080 x 1920; an overlay canvas's units are pixels, its centre at (540, 960).
class EventSystemTest : public ::testing::Test {
 protected:
  EventSystemTest() { Screen::setResolution(1080, 1920); }

  static Canvas* makeCanvas(const char* name, int sortingOrder = 0) {
    GameObject* object = GameObject::create(name);
    auto* canvas = object->addComponent<Canvas>();
    canvas->setSortingOrder(sortingOrder);
    return canvas;
  }
  // A 100 x 100 button at `offset` from the parent's centre, counting its clicks.
  Button* makeButton(Transform* parent, const char* name, Vector2 offset = {}) {
    GameObject* object = GameObject::create(name, parent);
    object->addComponent<RectTransform>()->setAnchoredPosition(offset);
    object->addComponent<Image>();
    auto* button = object->addComponent<Button>();
    button->onClick() += [this, name] { clicks.push_back(name); };
    return button;
  }
  void tapAt(Vector2 point) {
    Input::tap(point);
    Runtime::step(1.0f / 32.0f);
  }

  RuntimeScope scope;
  std::vector<std::string> clicks;
  const Vector2 centre{540.0f, 960.0f};
};

TEST_F(EventSystemTest, TapReachesTheTopMostTarget) {
  Canvas* low = makeCanvas("Low", 0);
  Canvas* high = makeCanvas("High", 5);
  makeButton(high->transform(), "OnHigh");
  makeButton(low->transform(), "OnLowFirst");
  makeButton(low->transform(), "OnLowSecond");
  // The higher canvas wins over hierarchy order.
  tapAt(centre);
  high->gameObject()->setActive(false);
  // The later sibling is drawn above the earlier one.
  tapAt(centre);
  // Outside every rectangle nothing is clicked.
  tapAt({10.0f, 10.0f});
  EXPECT_EQ(clicks, (std::vector<std::string>{"OnHigh", "OnLowSecond"}));
}

TEST_F(EventSystemTest, GraphicsAreDrawnInTheOrderTapsSeeThemFromTheBottom) {
  Canvas* low = makeCanvas("Low", 0);
  Canvas* high = makeCanvas("High", 5);
  Graphic* onHigh = makeButton(high->transform(), "OnHigh")->getComponent<Image>();
  Graphic* first = makeButton(low->transform(), "OnLowFirst")->getComponent<Image>();
  Graphic* second = makeButton(low->transform(), "OnLowSecond")->getComponent<Image>();
  // Drawn although taps pass through it.
  Graphic* shade = makeButton(low->transform(), "Shade")->getComponent<Image>();
  shade->setRaycastTarget(false);
  std::vector<Graphic*> drawn;
  EventSystem::drawOrder(drawn);
  EXPECT_EQ(drawn, (std::vector<Graphic*>{first, second, shade, onHigh}));
  std::vector<Graphic*> tapped = EventSystem::raycastAll(centre);
  EXPECT_EQ(tapped, (std::vector<Graphic*>{onHigh, second, first}));
}

TEST_F(EventSystemTest, ChildTargetClicksItsParentButton) {
  Canvas* canvas = makeCanvas("Canvas");
  Button* button = makeButton(canvas->transform(), "Parent");
  button->getComponent<Image>()->setRaycastTarget(false);
  GameObject* label = GameObject::create("Label", button->transform());
  label->addComponent<RectTransform>()->setSizeDelta({20.0f, 20.0f});
  label->addComponent<Image>();
  tapAt(centre);
  tapAt(centre + Vector2(40.0f, 40.0f));  // on the button, off its only target
  EXPECT_EQ(clicks, (std::vector<std::string>{"Parent"}));
}

TEST_F(EventSystemTest, CanvasGroupsBlockAsTheEngineDoes) {
  struct Case {
    const char* name;
    bool coverBlocks;         // a cover image above the button, under a group with this switch
    bool groupInteractable;   // the button's own parent group
    bool ignoreParentGroups;  // the button's group ignores a non-interactable group above
    bool clicked;
  };
  const Case cases[] = {
      {"cover swallows the tap", true, true, false, false},
      {"cover that lets raycasts through", false, true, false, true},
      {"non-interactable group", false, false, false, false},
      {"group ignoring a non-interactable parent", false, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Runtime::reset();
    clicks.clear();
    Canvas* canvas = makeCanvas("Canvas");
    GameObject* outer = GameObject::create("Outer", canvas->transform());
    outer->addComponent<RectTransform>();
    auto* outerGroup = outer->addComponent<CanvasGroup>();
    outerGroup->setInteractable(!c.ignoreParentGroups);
    GameObject* inner = GameObject::create("Inner", outer->transform());
    inner->addComponent<RectTransform>();
    auto* innerGroup = inner->addComponent<CanvasGroup>();
    innerGroup->setInteractable(c.groupInteractable);
    innerGroup->setIgnoreParentGroups(c.ignoreParentGroups);
    makeButton(inner->transform(), "Button");
    if (c.coverBlocks || !c.clicked) {
      GameObject* cover = GameObject::create("Cover", canvas->transform());
      cover->addComponent<RectTransform>();
      cover->addComponent<Image>();
      cover->addComponent<CanvasGroup>()->setBlocksRaycasts(c.coverBlocks);
    }
    tapAt(centre);
    EXPECT_EQ(clicks.size(), c.clicked ? 1u : 0u);
  }
}

TEST_F(EventSystemTest, PressAndReleaseMustLandOnTheSameButton) {
  Canvas* canvas = makeCanvas("Canvas");
  makeButton(canvas->transform(), "Left", {-200.0f, 0.0f});
  makeButton(canvas->transform(), "Right", {200.0f, 0.0f});
  Input::press(centre + Vector2(-200.0f, 0.0f));
  Runtime::step(1.0f / 32.0f);
  Input::release(centre + Vector2(200.0f, 0.0f));
  Runtime::step(1.0f / 32.0f);
  EXPECT_TRUE(clicks.empty());
}

TEST_F(EventSystemTest, OnlyTheFirstPointersPressAndReleaseTap) {
  Canvas* canvas = makeCanvas("Canvas");
  makeButton(canvas->transform(), "Left", {-200.0f, 0.0f});
  makeButton(canvas->transform(), "Right", {200.0f, 0.0f});
  const Vector2 left = centre + Vector2(-200.0f, 0.0f), right = centre + Vector2(200.0f, 0.0f);
  Input::press(left);
  Input::move(right);  // a drag over the other button is no release there
  Runtime::step(1.0f / 32.0f);
  Input::press(right, 1);  // a second finger
  Input::release(right, 1);
  Input::move(left);
  Input::release(left);
  Runtime::step(1.0f / 32.0f);
  EXPECT_EQ(clicks, (std::vector<std::string>{"Left"}));
}

TEST_F(EventSystemTest, NonInteractableButtonSwallowsTheTap) {
  Canvas* canvas = makeCanvas("Canvas");
  makeButton(canvas->transform(), "Below");
  makeButton(canvas->transform(), "Above")->setInteractable(false);
  tapAt(centre);
  EXPECT_TRUE(clicks.empty());
}

// Records the pointer events it receives.
class PointerProbe : public MonoBehaviour, public PointerDownHandler, public PointerUpHandler {
 public:
  void onPointerDown(const PointerEventData& data) override { events.push_back("down " + where(data.position)); }
  void onPointerUp(const PointerEventData& data) override {
    events.push_back("up " + where(data.position) + " pressed " + where(data.pressPosition));
  }
  static std::string where(Vector2 p) { return std::to_string(int(p.x)) + "," + std::to_string(int(p.y)); }
  std::vector<std::string> events;
};

TEST_F(EventSystemTest, PressAndReleaseReachTheHandlerThatGotThePress) {
  Canvas* canvas = makeCanvas("Canvas");
  Button* hold = makeButton(canvas->transform(), "Hold");
  auto* probe = hold->gameObject()->addComponent<PointerProbe>();
  Input::press(centre);
  Runtime::step(1.0f / 32.0f);
  EXPECT_EQ(probe->events, std::vector<std::string>{"down 540,960"});
  Input::release({10.0f, 10.0f});  // released away from it: an up, but no click
  Runtime::step(1.0f / 32.0f);
  EXPECT_EQ(probe->events, (std::vector<std::string>{"down 540,960", "up 10,10 pressed 540,960"}));
  EXPECT_TRUE(clicks.empty());
  probe->setEnabled(false);  // a disabled handler gets nothing; the button still clicks
  tapAt(centre);
  EXPECT_EQ(probe->events.size(), 2u);
  EXPECT_EQ(clicks, std::vector<std::string>{"Hold"});
}

TEST_F(EventSystemTest, TapButtonByName) {
  Canvas* canvas = makeCanvas("Canvas");
  makeButton(canvas->transform(), "Ok", {0.0f, -300.0f});
  Button* covered = makeButton(canvas->transform(), "Covered", {300.0f, 0.0f});
  makeButton(canvas->transform(), "Cover", {300.0f, 0.0f});
  EXPECT_EQ(EventSystem::buttonCenter("Ok"), std::optional<Vector2>(Vector2(540.0f, 660.0f)));
  EXPECT_TRUE(EventSystem::tapButton("Ok"));
  EXPECT_FALSE(EventSystem::tapButton("Missing"));
  EXPECT_FALSE(EventSystem::tapButton("Covered"));
  Runtime::step(1.0f / 32.0f);
  covered->gameObject()->setActive(false);
  EXPECT_FALSE(EventSystem::tapButton("Covered"));
  EXPECT_EQ(clicks, (std::vector<std::string>{"Ok"}));
}

TEST_F(EventSystemTest, CameraCanvasHitsThroughItsCamera) {
  GameObject* eye = GameObject::create("Camera");
  auto* camera = eye->addComponent<Camera>();
  Canvas* canvas = makeCanvas("Canvas");
  canvas->setRenderMode(RenderMode::ScreenSpaceCamera);
  canvas->setWorldCamera(camera);
  makeButton(canvas->transform(), "Middle");
  tapAt(centre);
  tapAt({5.0f, 5.0f});
  EXPECT_EQ(clicks, (std::vector<std::string>{"Middle"}));
}

}  // namespace
}  // namespace engine
