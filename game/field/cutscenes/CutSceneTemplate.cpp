#include <string>
#include <string_view>

#include "engine/assets/Template.h"
#include "engine/base/Color.h"
#include "engine/motion/TimelinePlayer.h"
#include "engine/motion/VirtualCamera.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/field/cutscenes/CartoonCutScene.h"
#include "game/field/cutscenes/FieldObjectCutScene.h"
#include "game/field/cutscenes/GameCutScene.h"
#include "game/field/cutscenes/PrestigeCutScene.h"
#include "game/field/root/FieldTemplates.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// Over the field's canvases while a cut scene shows its interface.
constexpr int kCutSceneSortingOrder = 50;
// A cut scene's own shot wins over the default and the view-point cameras.
constexpr int kShotPriority = 30;

engine::TimelinePlayer& timeline(GameObject& object, double duration) {
  auto* player = object.addComponent<engine::TimelinePlayer>();
  player->setDuration(duration);
  return *player;
}

engine::VirtualCamera& shot(GameObject& parent, std::string_view name, Vector3 angles, float distance) {
  GameObject& object = FieldTemplates::child(parent, name, {});
  object.transform()->setLocalEulerAngles(angles);
  object.transform()->setLocalPosition(object.transform()->localRotation() * Vector3::forward() * -distance);
  auto* vcam = object.addComponent<engine::VirtualCamera>();
  vcam->setPriority(kShotPriority);
  vcam->setFieldOfView(40.0f);
  return *vcam;
}

// A screen-space interface of the cut scene, hidden until it plays.
GameObject& cutSceneUI(GameObject& parent) {
  GameObject& ui = FieldTemplates::child(parent, "UI", {});
  FieldTemplates::makeRect(ui, {1080.0f, 1920.0f});
  ui.addComponent<engine::Canvas>()->setSortingOrder(kCutSceneSortingOrder);
  ui.setActive(false);
  return ui;
}

// A reveal of a fishing spot, stall or decoration: the shot opens close by, shakes as the
// model lands and closes where the player takes over again.
void buildReveal(std::string_view name) {
  GameObject* root = GameObject::create(std::string(name));
  // Inactive until the manager plays it.
  root->setActive(false);
  auto* cutScene = root->addComponent<FieldObjectCutScene>();
  engine::TimelinePlayer& player = timeline(*root, 3.0);
  player.addTrack(std::string(FieldObjectCutScene::AnimationTrack), engine::TrackOutputType::Animator);
  player.addSignal(0.5, "onSkippable", cutScene, &CutScene::onSkippable);
  player.addSignal(1.0, "onShake", cutScene, &FieldObjectCutScene::onShake);
  player.addSignal(3.0, "onDone", cutScene, &FieldObjectCutScene::onDone);
  cutScene->setPlayableDirector(&player);
  cutScene->setSkipTime(2.9);

  GameObject& source = FieldTemplates::child(*root, "Source", {});
  cutScene->setSource(source.transform());
  cutScene->setStartVCam(&shot(source, "StartVCam", {35.0f, -25.0f, 0.0f}, 30.0f));
  engine::VirtualCamera& closing = shot(source, "EndVCam", {50.0f, 0.0f, 0.0f}, 50.0f);
  // Only its pose counts: the default camera takes it for the end of the shot.
  closing.gameObject()->setActive(false);
  cutScene->setEndVCam(&closing);
}

// The shot that opens every visit: the harbour from above; a tap skips to its end.
void buildEntry() {
  GameObject* root = GameObject::create("EntryCutScene");
  // Inactive until the manager plays it.
  root->setActive(false);
  auto* cutScene = root->addComponent<GameCutScene>();
  engine::TimelinePlayer& player = timeline(*root, 4.0);
  player.addSignal(1.0, "onSkippable", cutScene, &CutScene::onSkippable);
  player.addSignal(4.0, "onDone", cutScene, &GameCutScene::onDone);
  cutScene->setPlayableDirector(&player);
  cutScene->setSkipTime(3.9);
  shot(*root, "EntryVCam", {40.0f, 0.0f, 0.0f}, 110.0f);

  GameObject& ui = cutSceneUI(*root);
  engine::RectTransform& skip = FieldTemplates::uiChild(ui, "SkipButton", {1080.0f, 1920.0f});
  auto* image = skip.gameObject()->addComponent<engine::Image>();
  image->setColor(engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
  skip.gameObject()->addComponent<engine::Button>()->onClick().add(
      engine::Delegate<void()>(static_cast<CutScene*>(cutScene), &CutScene::onSkip));
  cutScene->setObjUI(&ui);
}

// The move to the next harbour: the field from high above under the new harbour's name.
void buildPrestige() {
  GameObject* root = GameObject::create("PrestigeCutScene");
  // Inactive until the manager plays it.
  root->setActive(false);
  auto* cutScene = root->addComponent<PrestigeCutScene>();
  engine::TimelinePlayer& player = timeline(*root, 5.0);
  player.addSignal(1.0, "onSkippable", cutScene, &CutScene::onSkippable);
  player.addSignal(5.0, "onDone", cutScene, &PrestigeCutScene::onDone);
  cutScene->setPlayableDirector(&player);
  cutScene->setSkipTime(4.9);
  shot(*root, "PrestigeVCam", {60.0f, 0.0f, 0.0f}, 300.0f);

  GameObject& ui = cutSceneUI(*root);
  engine::RectTransform& name = FieldTemplates::uiChild(ui, "TextPrestigeName", {900.0f, 160.0f});
  name.setAnchoredPosition({0.0f, 500.0f});
  auto* text = name.gameObject()->addComponent<engine::Text>();
  text->setFontSize(64);
  text->setRaycastTarget(false);
  cutScene->setTextPrestigeName(text);
  cutScene->setObjUI(&ui);
}

// The opening cartoon's pages: a tap turns to the next page, the skip button jumps to the
// end once the first page has been seen.
void buildCartoon(GameObject& root) {
  // Inactive until the manager plays it.
  root.setActive(false);
  auto* cutScene = root.addComponent<CartoonCutScene>();
  engine::TimelinePlayer& player = timeline(root, 20.0);
  player.addSignal(1.0, "onSkippable", cutScene, &CutScene::onSkippable);
  player.addSignal(20.0, "onDone", cutScene, &CartoonCutScene::onDone);
  cutScene->setPlayableDirector(&player);
  cutScene->setSkipTime(19.9);
  cutScene->setNextTimes({5.0f, 10.0f, 15.0f, 20.0f});

  GameObject& ui = cutSceneUI(root);
  engine::RectTransform& next = FieldTemplates::uiChild(ui, "NextButton", {1080.0f, 1920.0f});
  next.gameObject()->addComponent<engine::Image>()->setColor(engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
  next.gameObject()->addComponent<engine::Button>()->onClick().add(
      engine::Delegate<void()>(cutScene, &CartoonCutScene::onNextTimeIndex));
  engine::RectTransform& skip = FieldTemplates::uiChild(ui, "SkipButton", {200.0f, 90.0f});
  skip.setAnchoredPosition({400.0f, 860.0f});
  skip.gameObject()->addComponent<engine::Image>();
  skip.gameObject()->addComponent<engine::Button>()->onClick().add(
      engine::Delegate<void()>(static_cast<CutScene*>(cutScene), &CutScene::onSkip));
  cutScene->setObjSkipButton(skip.gameObject());
  cutScene->setObjUI(&ui);
}

}  // namespace

void FieldTemplates::registerCutScenes() {
  engine::Templates::add(std::string(CartoonCutScenePath), buildCartoon);
}

void FieldTemplates::buildCutScenes() {
  for (std::string_view reveal : {"FishingSpotCutScene", "StallCutScene", "DecoCutScene"}) buildReveal(reveal);
  buildEntry();
  buildPrestige();
}
