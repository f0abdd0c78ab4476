/*
 * Builds the game's scenes in code and registers a builder for each with the scene loader. Each
 * builder makes an inactive root, hangs the UI and its canvases below it, adds what is special to
 * that scene and only then activates the root. That order matters, because the scene's components
 * find all their parts in place when they wake.
 */
#include "app/scenes/GameSceneTemplates.h"

#include <memory>
#include <string>
#include <string_view>

#include "app/scenes/CartoonScene.h"
#include "app/scenes/InitScene.h"
#include "app/scenes/LoadDataScene.h"
#include "app/scenes/PlayScene.h"
#include "app/scenes/StartScene.h"
#include "app/scenes/UICartoonScene.h"
#include "app/scenes/UIInitScene.h"
#include "app/scenes/UILoadDataScene.h"
#include "app/scenes/UIPlayScene.h"
#include "app/scenes/UIStartScene.h"
#include "engine/assets/SceneLoader.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/base/Color.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/data/kinds/NameConstants.h"
#include "game/field/root/FieldTemplates.h"

namespace {

// Makes a child of the UI object with its own canvas; a higher sorting order lies further in
// front. An empty tag leaves the object untagged, as for the play scene's two extra canvases,
// which are handed over by pointer instead.
engine::Canvas* canvas(engine::GameObject& ui, std::string name, std::string_view tag, int sortingOrder) {
  engine::GameObject* object = engine::GameObject::create(std::move(name), ui.transform());
  if (!tag.empty()) object->setTag(std::string(tag));
  object->addComponent<engine::RectTransform>();
  auto* result = object->addComponent<engine::Canvas>();
  result->setSortingOrder(sortingOrder);
  return result;
}

void windowCanvases(engine::GameObject& ui) {
  canvas(ui, "RootCanvas", eTag::RootCanvas, 0);
  canvas(ui, "MessageBoxCanvas", eTag::MessageBoxCanvas, 10);
  canvas(ui, "TutorialCanvas", eTag::TutorialCanvas, 20);
  // At 30 the block lies in front of the other window canvases. Its image is clear, so it hides
  // nothing from view.
  engine::GameObject* block = canvas(ui, "ScreenBlock", eTag::ScreenBlock, 30)->gameObject();
  block->addComponent<engine::Image>()->setColor(engine::Color::clear());
  block->addComponent<engine::CanvasGroup>();
}

// The scene root and its UI root; the UI's parts are in place before either wakes.
template <class SceneRoot, class UIRoot>
UIRoot& build(std::string_view sceneName) {
  engine::GameObject* root = engine::GameObject::create(std::string(sceneName) + "Scene");
  // Switched off before any component is added, so nothing below it wakes while it is half built.
  // The caller must switch it on again.
  root->setActive(false);
  engine::GameObject* uiObject = engine::GameObject::create("UI" + std::string(sceneName) + "Scene", root->transform());
  auto* ui = uiObject->addComponent<UIRoot>();
  windowCanvases(*uiObject);
  // The scene root gets its UI while still inactive, so it can use it from its first call on.
  root->addComponent<SceneRoot>()->setUI(ui);
  return *ui;
}

template <class SceneRoot, class UIRoot>
void registerScene(std::string_view sceneName) {
  // The builder keeps only a view of the name, so the characters must live as long as the
  // registration. It runs at each load of the scene and makes new objects each time.
  engine::SceneLoader::registerScene(std::string(sceneName), [sceneName](engine::Scene&) {
    // build() returns the UI root, whose parent is the scene root; switching that on wakes the
    // whole tree.
    build<SceneRoot, UIRoot>(sceneName).transform()->parent()->gameObject()->setActive(true);
  });
}

// The cartoon scene also holds the opening's cut scene, which its start collects.
void registerCartoonScene() {
  engine::SceneLoader::registerScene(std::string(eScene::Cartoon), [](engine::Scene&) {
    UICartoonScene& ui = build<CartoonScene, UICartoonScene>(eScene::Cartoon);
    // The cut scene must exist before the root is switched on, because the scene's start collects
    // what is there. Without the template the scene still starts, and the opening counts as ended.
    if (std::shared_ptr<const engine::Template> cartoon = engine::Templates::find(FieldTemplates::CartoonCutScenePath)) {
      cartoon->instantiate();
    } else {
      engine::Log::error("The cartoon scene has no cut scene: no template at " +
                         std::string(FieldTemplates::CartoonCutScenePath));
    }
    ui.transform()->parent()->gameObject()->setActive(true);
  });
}

void registerPlayScene() {
  engine::SceneLoader::registerScene(std::string(eScene::Play), [](engine::Scene&) {
    UIPlayScene& ui = build<PlayScene, UIPlayScene>(eScene::Play);
    // Orders -10 and -5 put both behind the root canvas at 0, the view points in front of the
    // field. They are set before activation, like the other parts.
    ui.setFieldCanvas(canvas(*ui.gameObject(), "FieldCanvas", "", -10));
    ui.setViewPointCanvas(canvas(*ui.gameObject(), "ViewPointCanvas", "", -5));
    ui.transform()->parent()->gameObject()->setActive(true);
  });
}

}  // namespace

void GameSceneTemplates::registerAll() {
  // The initialiser of a static local runs once, at the first call, which is what makes later
  // calls do nothing.
  static const bool registered = [] {
    registerScene<StartScene, UIStartScene>(eScene::Start);
    registerScene<InitScene, UIInitScene>(eScene::Init);
    registerCartoonScene();
    registerPlayScene();
    registerScene<LoadDataScene, UILoadDataScene>(eScene::LoadData);
    return true;
  }();
  (void)registered;
}
