#include "engine/ui/EventSystem.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/objects/Ref.h"
#include "engine/runtime/Input.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Screen.h"
#include "engine/ui/TouchReceiver.h"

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

// A button lifted above a cover by its own canvas (override sorting) is drawn above it, but
// takes the tap only while its canvas has a touch receiver; added and removed at run time.
TEST_F(EventSystemTest, LiftedButtonTakesTapsOnlyThroughATouchReceiver) {
  Canvas* low = makeCanvas("Low", 0);
  Canvas* high = makeCanvas("High", 5);
  Button* lifted = makeButton(low->transform(), "Lifted");
  makeButton(high->transform(), "Cover");
  auto* own = lifted->gameObject()->addComponent<Canvas>();
  own->setOverrideSorting(true);
  own->setSortingOrder(6);
  own->setPixelPerfect(false);
  tapAt(centre);  // drawn above the cover, yet the tap passes through to it
  std::vector<Graphic*> drawn;
  EventSystem::drawOrder(drawn);
  EXPECT_EQ(drawn.back(), lifted->getComponent<Image>());
  auto* receiver = lifted->gameObject()->addComponent<TouchReceiver>();
  tapAt(centre);
  receiver->setEnabled(false);
  tapAt(centre);
  receiver->setEnabled(true);
  tapAt(centre);
  Object::destroyImmediate(receiver);
  tapAt(centre);
  EXPECT_EQ(clicks, (std::vector<std::string>{"Cover", "Lifted", "Cover", "Lifted", "Cover"}));
  // Without its canvas the button sorts with its root again, below the cover.
  lifted->gameObject()->addComponent<TouchReceiver>();
  Object::destroyImmediate(own);
  tapAt(centre);
  EXPECT_EQ(clicks.back(), "Cover");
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
  Input::move(left + Vector2(5.0f, 0.0f));  // a move within the drag threshold is still a tap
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

// The walk a tap made before targets were cached, written from the routing contract: every
// enabled graphic of the loaded scenes under a canvas, in hierarchy order, ordered by
// overlay, then sorting order, then hierarchy order; a target's rectangle from its world
// corners.
class PlainWalk {
 public:
  // The targets under the point, top-most first.
  std::vector<Graphic*> raycastAll(Vector2 point) {
    walk(point);
    return graphicsOf(m_hits);
  }
  // Every graphic under a canvas, bottom-most first.
  std::vector<Graphic*> drawOrder() {
    walk({});
    std::vector<Graphic*> drawn = graphicsOf(m_drawn);
    std::reverse(drawn.begin(), drawn.end());
    return drawn;
  }

 private:
  struct Hit {
    Graphic* graphic;
    std::array<int, 3> key;  // overlay, sorting order, place in the hierarchy
  };

  void walk(Vector2 point) {
    m_point = point;
    m_hits.clear();
    m_drawn.clear();
    m_rank = 0;
    for (Scene* scene : World::loadedScenes()) {
      for (GameObject* root : scene->getRootGameObjects()) visit(root);
    }
  }

  static std::vector<Graphic*> graphicsOf(std::vector<Hit>& hits) {
    std::sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) { return a.key > b.key; });
    std::vector<Graphic*> graphics;
    for (const Hit& hit : hits) graphics.push_back(hit.graphic);
    return graphics;
  }

  static const Canvas* enabledCanvasOn(const GameObject& object, bool overridingOnly) {
    for (Component* component : object.components()) {
      auto* canvas = dynamic_cast<Canvas*>(component);
      if (canvas && canvas->isActiveAndEnabled() && (!overridingOnly || canvas->overrideSorting())) return canvas;
    }
    return nullptr;
  }

  void visit(GameObject* object) {
    if (!object->activeInHierarchy()) return;
    const int rank = ++m_rank;
    for (Component* component : object->components()) {
      auto* graphic = dynamic_cast<Graphic*>(component);
      if (graphic && graphic->isActiveAndEnabled()) consider(*graphic, rank);
    }
    for (Transform* child : object->transform()->children()) visit(child->gameObject());
  }

  void consider(Graphic& graphic, int rank) {
    const Canvas* nearest = nullptr;
    const Canvas* root = nullptr;
    const Canvas* sorting = nullptr;
    for (const Transform* at = graphic.transform(); at; at = at->parent()) {
      if (const Canvas* canvas = enabledCanvasOn(*at->gameObject(), false)) {
        if (!nearest) nearest = canvas;
        root = canvas;
      }
      if (!sorting) sorting = enabledCanvasOn(*at->gameObject(), true);
    }
    if (!nearest) return;
    if (!sorting) sorting = root;
    const int overlay = root->renderMode() == RenderMode::ScreenSpaceOverlay ? 1 : 0;
    const Hit drawn{&graphic, {overlay, sorting->sortingOrder(), rank}};
    m_drawn.push_back(drawn);
    if (!graphic.raycastTarget()) return;
    // A nested sorting canvas passes taps through unless it has a touch receiver.
    if (sorting != root) {
      auto* receiver = sorting->gameObject()->getComponent<TouchReceiver>();
      if (!receiver || !receiver->isActiveAndEnabled()) return;
    }
    const Camera* camera = nullptr;
    if (root->renderMode() == RenderMode::ScreenSpaceCamera) camera = root->worldCamera();
    if (root->renderMode() == RenderMode::WorldSpace) {
      camera = root->worldCamera() ? root->worldCamera() : Camera::main();
    }
    std::array<Vector3, 4> corners = graphic.rectTransform()->getWorldCorners();
    Vector2 low = {1e30f, 1e30f}, high = {-1e30f, -1e30f};
    for (Vector3 corner : corners) {
      Vector3 screen = camera ? camera->worldToScreenPoint(corner) : corner;
      low = {std::min(low.x, screen.x), std::min(low.y, screen.y)};
      high = {std::max(high.x, screen.x), std::max(high.y, screen.y)};
    }
    if (!Rect::minMaxRect(low.x, low.y, high.x, high.y).contains(m_point)) return;
    if (!CanvasGroup::allowsRaycasts(*graphic.gameObject())) return;
    m_hits.push_back(drawn);
  }

  Vector2 m_point;
  std::vector<Hit> m_hits;
  std::vector<Hit> m_drawn;
  int m_rank = 0;
};

// Random screens, changed between taps in every way that moves or reorders targets: the
// cached routing must pick the same target as the plain walk for every tap, list the same
// targets under the point in the same order, and draw what the walk draws in its order.
TEST_F(EventSystemTest, CachedTargetsPickWhatThePlainWalkPicks) {
  std::uint64_t seed = 0x5eed1234u;
  auto next = [&seed](int bound) {  // a fixed sequence on every platform
    seed = seed * 6364136223846793005u + 1442695040888963407u;
    return static_cast<int>((seed >> 33) % static_cast<std::uint64_t>(bound));
  };
  auto chance = [&next](int percent) { return next(100) < percent; };

  GameObject* eye = GameObject::create("Camera");
  auto* camera = eye->addComponent<Camera>();
  eye->transform()->setPosition({0.0f, 0.0f, -10.0f});
  std::vector<Canvas*> canvases = {makeCanvas("Low", 0), makeCanvas("High", 2), makeCanvas("Seen", 1)};
  canvases[2]->setRenderMode(RenderMode::ScreenSpaceCamera);
  canvases[2]->setWorldCamera(camera);
  std::vector<Ref<GameObject>> objects;
  for (Canvas* canvas : canvases) objects.emplace_back(canvas->gameObject());

  // Any live object; from 3 on, not one of the three root canvases.
  auto randomObject = [&](int from = 0) -> GameObject* {
    for (int tries = 0; tries < 20; ++tries) {
      const int index = from + next(static_cast<int>(objects.size()) - from);
      if (GameObject* object = objects[static_cast<std::size_t>(index)].get()) return object;
    }
    return canvases[0]->gameObject();
  };
  auto place = [&](RectTransform* rect) {
    rect->setSizeDelta({static_cast<float>(100 + next(500)), static_cast<float>(100 + next(500))});
    rect->setAnchoredPosition({static_cast<float>(next(600) - 300), static_cast<float>(next(1000) - 500)});
  };
  auto addObject = [&](Transform* parent) {
    GameObject* object = GameObject::create("Node", parent);
    auto* rect = object->addComponent<RectTransform>();
    place(rect);
    if (chance(20)) rect->setPivot({static_cast<float>(next(11)) / 10.0f, static_cast<float>(next(11)) / 10.0f});
    if (chance(70)) object->addComponent<Image>()->setRaycastTarget(!chance(10));
    if (chance(8)) {
      auto* nested = object->addComponent<Canvas>();
      nested->setOverrideSorting(chance(70));
      nested->setSortingOrder(next(4));
      if (chance(70)) object->addComponent<TouchReceiver>();
    }
    if (chance(8)) object->addComponent<CanvasGroup>()->setBlocksRaycasts(chance(30));
    if (chance(8)) object->setActive(false);
    objects.emplace_back(object);
  };
  // Half straight under a canvas, so that siblings crowd and overlap.
  for (int i = 0; i < 150; ++i) addObject(chance(50) ? canvases[next(3)]->transform() : randomObject()->transform());

  // Changes one object and answers it, so that taps can land where the change matters.
  auto change = [&]() -> Ref<GameObject> {
    GameObject* object = randomObject(3);
    Ref<GameObject> handle(object);  // reads null when the change destroys the object
    if (object->getComponent<Canvas>() && !object->transform()->parent()) return handle;
    auto* rect = dynamic_cast<RectTransform*>(object->transform());
    auto* image = object->getComponent<Image>();
    auto* canvas = object->getComponent<Canvas>();
    auto* group = object->getComponent<CanvasGroup>();
    switch (next(18)) {
      case 0: place(rect); break;
      case 1: rect->setLocalScale({0.5f + static_cast<float>(next(4)) * 0.5f, 1.0f, 1.0f}); break;
      case 2: rect->setLocalEulerAngles({0.0f, 0.0f, static_cast<float>(next(4)) * 30.0f}); break;
      case 3: {
        GameObject* parent = randomObject();
        if (!parent->transform()->isChildOf(object->transform())) {
          object->transform()->setParent(parent->transform(), chance(50));
        }
        break;
      }
      case 4: {
        Transform* parent = object->transform()->parent();
        object->transform()->setSiblingIndex(next(parent ? parent->childCount() : 3));
        break;
      }
      case 5: object->setActive(!object->activeSelf()); break;
      case 6: if (image) image->setEnabled(!image->enabled()); break;
      case 7: if (image) image->setRaycastTarget(!image->raycastTarget()); break;
      case 8: (canvas ? canvas : canvases[static_cast<std::size_t>(next(3))])->setSortingOrder(next(4)); break;
      case 9:
        if (canvas && chance(30)) {
          if (auto* receiver = object->getComponent<TouchReceiver>()) {
            receiver->setEnabled(!receiver->enabled());
          } else {
            object->addComponent<TouchReceiver>();
          }
        } else if (canvas) {
          canvas->setOverrideSorting(!canvas->overrideSorting());
        } else {
          object->addComponent<Canvas>()->setOverrideSorting(true);
        }
        break;
      case 10: if (group) group->setBlocksRaycasts(!group->blocksRaycasts()); break;
      case 11: eye->transform()->setPosition({static_cast<float>(next(5) - 2), 0.0f, -10.0f}); break;
      case 12: Object::destroyImmediate(object); break;
      case 13: addObject(object->transform()); break;
      case 14: rect->setLocalPosition({static_cast<float>(next(200) - 100), 0.0f, 0.0f}); break;
      case 15: rect->setAnchorMax({1.0f, static_cast<float>(next(3)) * 0.5f}); break;
      case 16: Screen::setResolution(1080 - next(3) * 100, 1920); break;
      case 17: camera->setFieldOfView(50.0f + static_cast<float>(next(3)) * 10.0f); break;
    }
    return handle;
  };

  int taps = 0, hits = 0, mismatches = 0;
  std::string firstMismatch;
  PlainWalk plain;
  // One change a round, so that a change that moves no count is not hidden by another that does.
  for (int round = 0; round < 1000; ++round) {
    Ref<GameObject> changed = change();
    std::vector<Graphic*> drawn;
    EventSystem::drawOrder(drawn);
    if (drawn != plain.drawOrder() && mismatches++ == 0) firstMismatch = "draw order, round " + std::to_string(round);
    for (int t = 0; t < 10; ++t) {
      // Taps on the changed object, on the centre of some object (where targets crowd) and
      // anywhere.
      GameObject* aim = t < 4 && changed ? changed.get() : randomObject();
      const Vector2 anywhere{static_cast<float>(next(1080)), static_cast<float>(next(1920))};
      const Vector2 point =
          t < 7 ? EventSystem::screenRect(*dynamic_cast<RectTransform*>(aim->transform())).center() : anywhere;
      const std::vector<Graphic*> walked = plain.raycastAll(point);
      Graphic* top = EventSystem::raycast(point);
      ++taps;
      hits += !walked.empty();
      if ((top != (walked.empty() ? nullptr : walked.front()) || EventSystem::raycastAll(point) != walked) &&
          mismatches++ == 0) {
        firstMismatch = "round " + std::to_string(round) + " at " + std::to_string(point.x) + "," +
                        std::to_string(point.y);
      }
    }
  }
  EXPECT_EQ(mismatches, 0) << "first: " << firstMismatch;
  EXPECT_GT(hits, taps / 5);  // the screens are full enough to test something
}

}  // namespace
}  // namespace engine
