#include "tests/game/screens/ScreenFixture.h"

#include "engine/assets/Template.h"
#include "engine/audio/AudioMiddleware.h"
#include "engine/runtime/Input.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "framework/core/events/EventManager.h"
#include "game/data/events/CameraEventArgs.h"
#include "game/data/events/EventKeys.h"
#include "game/data/kinds/NameConstants.h"
#include "game/screens/manager/GameScreenServices.h"
#include "game/screens/manager/UI3DController.h"
#include "game/screens/manager/WindowLayout.h"
#include "game/screens/manager/WindowTemplates.h"

namespace screens_test {

namespace {

using Listener = Tamlib::Events::EventManager::Listener;

engine::Canvas* makeCanvas(std::string name, std::string_view tag, int sortingOrder) {
  engine::GameObject* object = engine::GameObject::create(std::move(name));
  if (!tag.empty()) object->setTag(std::string(tag));
  auto* canvas = object->addComponent<engine::Canvas>();
  canvas->setSortingOrder(sortingOrder);
  return canvas;
}

// "UITestAWindow" -> "TestA".
std::string shortName(std::string_view windowName) {
  std::string name(windowName);
  if (name.rfind("UI", 0) == 0) name.erase(0, 2);
  if (name.size() > 6 && name.ends_with("Window")) name.erase(name.size() - 6);
  return name;
}

// A stand-in window template made as the real ones are, its content at `place`.
void addTestWindowTemplate(std::string_view path, engine::Vector2 place) {
  const std::string buttons = shortName(engine::resourceFileName(path));
  engine::Templates::add(std::string(path), [buttons, place](engine::GameObject& root) {
    auto* window = WindowLayout::window<ScreenTestWindow>(root);
    UIWindowBlock* backBlock = WindowLayout::backBlock(root);
    engine::Image* content = WindowLayout::panel(root, "Content", {600.0f, 400.0f}, place);
    engine::GameObject& box = *content->gameObject();
    WindowLayout::button(box, buttons + "ActionButton", {240.0f, 120.0f}, {-150.0f, 0.0f},
                         {window, &ScreenTestWindow::onAction});
    WindowLayout::button(box, buttons + "CloseButton", {240.0f, 120.0f}, {150.0f, 0.0f},
                         {static_cast<UIGameWindow*>(window), &UIGameWindow::onClose});
    window->setLayout(backBlock, WindowLayout::screenBlock(root), &box);
  });
}

std::vector<Tamlib::Events::EventKey> busKeys() {
  std::vector<Tamlib::Events::EventKey> keys{eCameraEvent::SetActiveTouch};
  for (const auto& entry : enumEntries(eUIEvent{})) keys.emplace_back(entry.value);
  return keys;
}

}  // namespace

void ScreenTestWindow::back() {
  ++backCount;
  if (closeOnBack) UIGameWindow::back();
}

void ScreenTestWindow::onAction() {
  if (action) action();
}

void ScreenFixture::SetUp() {
  engine::Runtime::reset();
  RulesTest::SetUp();
  engine::Screen::setResolution(1080, 1920);

  fieldCanvas = makeCanvas("FieldCanvas", "", -10);
  rootCanvas = makeCanvas("RootCanvas", eTag::RootCanvas, 0);
  messageBoxCanvas = makeCanvas("MessageBoxCanvas", eTag::MessageBoxCanvas, 10);
  tutorialCanvas = makeCanvas("TutorialCanvas", eTag::TutorialCanvas, 20);
  engine::Canvas* block = makeCanvas("ScreenBlock", eTag::ScreenBlock, 30);
  block->gameObject()->addComponent<engine::Image>()->setColor(engine::Color::clear());
  screenBlock = block->gameObject()->addComponent<engine::CanvasGroup>();

  GameScreenServices& services = GameScreenServices::current();
  services.loadingCount = [this] { return loadingCount; };
  services.isCutScenePlaying = [this] { return cutScenePlaying; };
  services.isTutorialRunning = [this] { return tutorialRunning; };
  services.runTutorial = [this](int tutorialId) { tutorialRuns.push_back(tutorialId); };
  services.fieldCanvas = [this] { return fieldCanvas.get(); };

  WindowTemplates::registerAll();
  addTestWindowTemplate(MainWindowPath, {0.0f, 600.0f});
  addTestWindowTemplate(TestAWindowPath, {0.0f, 0.0f});
  addTestWindowTemplate(TestBWindowPath, {0.0f, -600.0f});

  manager = GameUIManager::instance();
  manager->initialize(eTag::RootCanvas, eTag::MessageBoxCanvas, eTag::TutorialCanvas, eTag::ScreenBlock);
  auto* controller = engine::GameObject::create("UI3DController")->addComponent<UI3DController>();
  boxDummy = engine::GameObject::create("BoxDummy", controller->transform())->transform();
  controller->setBoxDummy(boxDummy.get());
  manager->setUI3DController(controller);

  for (const auto& key : busKeys()) {
    Tamlib::Events::EventManager::AddListener(key, Listener(this, &ScreenFixture::onBusEvent));
  }
  engine::AudioMiddleware::clearEvents();
}

void ScreenFixture::TearDown() {
  for (std::string_view path : {MainWindowPath, TestAWindowPath, TestBWindowPath}) engine::Templates::remove(path);
  GameScreenServices::current() = {};
  RulesTest::TearDown();
  engine::Runtime::reset();
}

ScreenTestWindow* ScreenFixture::openMainWindow() {
  UIGameWindowCreateData data;
  data.activeBackBlock = false;
  data.navigationName = "Main";
  ScreenTestWindow* main = openTestWindow(MainWindowPath, data);
  main->closeOnBack = false;  // the main window asks whether to quit instead
  frames(8);
  return main;
}

ScreenTestWindow* ScreenFixture::openTestWindow(std::string_view path, UIGameWindowCreateData createData) {
  return GameUIManager::instance()->openWindow<ScreenTestWindow>(path, createData);
}

void ScreenFixture::frame() { engine::Runtime::step(kFrame); }

void ScreenFixture::frames(int count) {
  for (int i = 0; i < count; ++i) frame();
}

bool ScreenFixture::tapButton(std::string_view name) {
  if (!engine::EventSystem::tapButton(name)) return false;
  frame();
  return true;
}

void ScreenFixture::tapAt(engine::Vector2 point) {
  engine::Input::tap(point);
  frame();
}

engine::Vector2 ScreenFixture::buttonCenter(std::string_view name) {
  return engine::EventSystem::buttonCenter(name).value_or(engine::Vector2(0.0f, 0.0f));
}

void ScreenFixture::pressBack() {
  engine::Input::pressBack();
  frame();
}

std::vector<std::string> ScreenFixture::sounds() const {
  std::vector<std::string> names;
  for (const engine::SoundEvent& event : engine::AudioMiddleware::events()) {
    if (event.kind == engine::SoundEvent::Kind::Play) names.push_back(event.name);
  }
  return names;
}

void ScreenFixture::clearCaptures() {
  engine::AudioMiddleware::clearEvents();
  m_bus.clear();
}

void ScreenFixture::onBusEvent(Tamlib::Events::BaseEventArgs* args) {
  std::string line(args->eventType().valueName());
  if (auto* touch = dynamic_cast<SetActiveTouchEventArgs*>(args)) line += touch->active() ? "(true)" : "(false)";
  m_bus.push_back(std::move(line));
}

}  // namespace screens_test
