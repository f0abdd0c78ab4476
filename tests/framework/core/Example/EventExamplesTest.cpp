/*
 * Plays simulated input into the example event components and reads the outcome from the captured
 * log and from material colours. A test builds its objects first, then queues a key, press or tap
 * on Input or calls a dispatcher itself. Runtime::step lets the components act on queued input, so
 * input checks come after a step. Receivers are created before the events they should hear.
 * Listeners are held by the static EventManager and not by the fixture, so they need their own
 * clean-up.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/base/Log.h"
#include "engine/motion/MeshRenderer.h"
#include "engine/motion/SphereCollider.h"
#include "engine/objects/GameObject.h"
#include "engine/runtime/Input.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Screen.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/Example/ColorEventDispatch.h"
#include "framework/core/Example/EventDispatch.h"
#include "framework/core/Example/StylusEventReceive.h"

namespace {

using namespace Tamlib::Events::Example;
using Tamlib::Events::EventManager;

class EventExamplesTest : public ::testing::Test {
 protected:
  // Runs before the fixture's members are destroyed, so the listeners go while the runtime scope
  // still exists, and none is left for the next test.
  void TearDown() override { EventManager::RemoveAllListener(); }
  // The collider is what a pointer ray can hit; the renderer supplies the material that colorOf
  // reads.
  engine::GameObject* ball(const std::string& name, engine::Vector3 position) {
    auto* object = engine::GameObject::create(name);
    object->transform()->setPosition(position);
    object->addComponent<engine::SphereCollider>();
    object->addComponent<engine::MeshRenderer>();
    return object;
  }
  // Only for objects that carry a MeshRenderer, because the component is used without a null
  // check.
  engine::Color colorOf(engine::GameObject* object) {
    return object->getComponent<engine::MeshRenderer>()->material()->getColor("_Color");
  }
  // Declared before log, so the runtime is set up first and torn down last.
  engine::RuntimeScope scope;
  engine::LogCapture log;
};

TEST_F(EventExamplesTest, HtmlColoursReachTheReceiversAndBadTextIsLogged) {
  // Three digits are shorthand with each digit doubled, so #0f0 equals #00FF00. Eight digits add
  // alpha: 80 hex is 128, hence 128 / 255. The colour in the rows that do not parse is never
  // compared.
  struct Case {
    const char* text;
    bool reads;
    engine::Color color;
  } cases[] = {{"#FF0000", true, engine::Color::red()},   {"#0f0", true, engine::Color::green()},
               {"#0000FF80", true, {0, 0, 1, 128 / 255.0f}}, {"white", true, engine::Color::white()},
               {"#12345", false, {}},                     {"#GG0000", false, {}},
               {"", false, {}}};
  for (const Case& c : cases) {
    auto parsed = ColorEventDispatch::parseHtmlColor(c.text);
    EXPECT_EQ(parsed.has_value(), c.reads) << c.text;
    // EXPECT_EQ does not end the test, so this keeps an empty optional from being dereferenced
    // after a mismatch.
    if (parsed && c.reads) {
      EXPECT_EQ(*parsed, c.color) << c.text;
    }
  }
  auto* painted = engine::GameObject::create("Painted");
  painted->addComponent<engine::MeshRenderer>();
  painted->addComponent<ColorEventReceive>();
  auto* dispatch = engine::GameObject::create("Dispatch")->addComponent<ColorEventDispatch>();
  dispatch->ChangeColor("#00FF00");
  EXPECT_EQ(colorOf(painted), engine::Color::green());
  // Text that does not parse must leave the earlier green in place and only write to the log.
  dispatch->ChangeColor("nonsense");
  EXPECT_EQ(colorOf(painted), engine::Color::green());
  EXPECT_NE(log.text().find("Html Parse Failed"), std::string::npos);
}

TEST_F(EventExamplesTest, PointerRaysRaiseEnterPressReleaseAndExit) {
  engine::Screen::setResolution(100, 100);
  auto* camera = engine::GameObject::create("Camera");
  camera->setTag(engine::Camera::MainCameraTag);
  camera->addComponent<engine::Camera>();
  auto* target = ball("Target", {0, 0, 10});
  engine::GameObject::create("Receiver")->addComponent<StylusEventReceive>();
  engine::GameObject::create("Dispatch")->addComponent<EventDispatch>();

  // (50, 50) is the middle of the 100 x 100 screen, where the ray should meet the target 10 units
  // along z.
  engine::Input::press({50, 50});
  engine::Runtime::step(0.1f);
  EXPECT_EQ(colorOf(target), engine::Color::green()) << "entered (red) then pressed (green) in the same frame";
  EXPECT_NE(log.text().find("OnPointEnter--selected:Target,buttonID:-1---Press \u3010R\u3011 Remove This Listener"),
            std::string::npos);
  EXPECT_NE(log.text().find("OnPointPress--selected:Target,buttonID:0"), std::string::npos);
  EXPECT_NE(log.text().find("OnPointPressAddition"), std::string::npos);
  engine::Input::release({50, 50});
  engine::Runtime::step(0.1f);
  EXPECT_NE(log.text().find("OnPointRelease--selected:Target,buttonID:0"), std::string::npos);
  // The corner is off the target, so this frame must raise Exit and turn the colour back to white,
  // even though the button goes down again.
  engine::Input::press({0, 0});
  engine::Runtime::step(0.1f);
  EXPECT_NE(log.text().find("OnPointExit--selected:Target,buttonID:-1"), std::string::npos);
  EXPECT_NE(log.text().find("OnPointExitAddition"), std::string::npos);
  EXPECT_EQ(colorOf(target), engine::Color::white());
}

TEST_F(EventExamplesTest, KeysRemoveTheReceiversListeners) {
  engine::GameObject::create("Receiver")->addComponent<StylusEventReceive>();
  auto* selected = ball("Selected", {0, 0, 0});
  // Invokes the event directly, so this test needs no camera, ray or dispatcher.
  auto raise = [&](StylusEvent type) {
    Tamlib::Events::EventManager::Invoke(EventManager::Allocate<StylusEventArgs>()->Config(type, nullptr, selected, 0, {}));
  };
  engine::Input::typeKey(engine::KeyCode::D);
  engine::Runtime::step(0.1f);
  // Cleared after the key was handled, so the searches below see only what raise causes.
  log.clear();
  raise(StylusEvent::Press);
  EXPECT_EQ(log.text().find("OnPointPress"), std::string::npos) << "D removed every Press listener";
  raise(StylusEvent::Enter);
  EXPECT_NE(log.text().find("OnPointEnter"), std::string::npos);
  engine::Input::typeKey(engine::KeyCode::A);
  engine::Runtime::step(0.1f);
  log.clear();
  raise(StylusEvent::Exit);
  EXPECT_EQ(log.text().find("OnPointExit"), std::string::npos) << "A removed all listeners";
}

TEST_F(EventExamplesTest, ADoubleClickRaisesPressForTheTarget) {
  engine::GameObject::create("Receiver")->addComponent<OnGUIEventReceive>();
  auto* dispatch = engine::GameObject::create("Dispatch")->addComponent<EventDispatchInOnGUI>();
  dispatch->target = engine::GameObject::create("Picked");
  engine::Input::tap({1, 1});
  engine::Runtime::step(0.1f);
  EXPECT_EQ(log.text().find("Picked"), std::string::npos) << "a single click raises nothing";
  engine::Input::tap({1, 1});
  engine::Runtime::step(0.1f);
  EXPECT_NE(log.text().find("Picked"), std::string::npos);
  // With a null target, two taps must still end in a log line, the null reference notice.
  dispatch->target = nullptr;
  engine::Input::tap({1, 1});
  engine::Runtime::step(0.1f);
  engine::Input::tap({1, 1});
  engine::Runtime::step(0.1f);
  EXPECT_NE(log.text().find("you receive a null reference"), std::string::npos);
}

}  // namespace
