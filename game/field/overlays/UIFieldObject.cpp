/*
 * Keeps overlays pinned to points of the world. Enabling an overlay adds it to a shared list, a
 * single late-update hook walks that list and calls repose on its entries, and disabling takes the
 * overlay out again. initialize supplies the target, camera and canvas that repose reads, so an
 * enabled overlay stays put until it has run. Subclasses animate a part through scaleContent, and
 * pushPool ends those tweens before the copy goes back.
 */
#include "game/field/overlays/UIFieldObject.h"

#include <vector>

#include "engine/motion/Tween.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/data/tutorial/TutorialObjectListener.h"

namespace {

// The enabled overlays, placed by one late hook after every behaviour's late update. The
// list only changes as overlays are enabled and disabled, never per frame.
std::vector<UIFieldObject*>& following() {
  static std::vector<UIFieldObject*> overlays;
  return overlays;
}

void reposeAll() {
  // An overlay's repose never enables or disables another, so the list is steady here.
  for (UIFieldObject* overlay : following()) overlay->repose();
}

void ensureHook() {
  // A static local is initialised once, so reposeAll is hooked a single time however many overlays
  // are enabled.
  static const engine::Runtime::HookId hook = engine::Runtime::addHook(engine::FramePhase::LateUpdate, reposeAll);
  (void)hook;
}

}  // namespace

engine::Vector2 UIFieldObject::viewportToCanvasPosition(const engine::Camera& camera,
                                                        const engine::RectTransform& canvas, engine::Vector3 world) {
  const engine::Vector3 viewport = camera.worldToViewportPoint(world);
  const engine::Vector2 size = canvas.sizeDelta();
  // Offsets are measured from the canvas centre: viewport (0.75, 0.5) on an 800 by 600 canvas
  // gives (200, 0).
  return {(viewport.x - 0.5f) * size.x, (viewport.y - 0.5f) * size.y};
}

void UIFieldObject::awake() { m_rectTransform = getComponent<engine::RectTransform>(); }

void UIFieldObject::onEnable() {
  ensureHook();
  // Taken before the push, so it is the slot the overlay is about to fill.
  m_listIndex = static_cast<int>(following().size());
  following().push_back(this);
}

void UIFieldObject::onDisable() {
  std::vector<UIFieldObject*>& overlays = following();
  // The index is -1 while the overlay is not listed, which makes a second disable harmless.
  if (m_listIndex < 0 || m_listIndex >= static_cast<int>(overlays.size())) return;
  // Swap-remove: the order of placing does not matter.
  UIFieldObject* last = overlays.back();
  overlays[static_cast<std::size_t>(m_listIndex)] = last;
  // With A, B, C listed, removing B moves C to slot 1. If the overlay is itself the last one, this
  // writes its own index, so the reset to -1 has to come afterwards.
  last->m_listIndex = m_listIndex;
  overlays.pop_back();
  m_listIndex = -1;
}

void UIFieldObject::initialize(engine::Transform* worldTarget, engine::Canvas* rootCanvas) {
  m_worldTarget = worldTarget;
  m_mainCamera = engine::Camera::main();
  m_rootCanvas = rootCanvas;
  m_rectCanvas = rootCanvas ? rootCanvas->rectTransform() : nullptr;
  repose();
}

void UIFieldObject::repose() {
  engine::Transform* target = m_worldTarget.get();
  engine::Camera* camera = m_mainCamera.get();
  engine::RectTransform* canvas = m_rectCanvas.get();
  engine::RectTransform* self = m_rectTransform.get();
  if (!target || !camera || !canvas || !self) return;
  self->setAnchoredPosition(viewportToCanvasPosition(*camera, *canvas, target->position()));
}

void UIFieldObject::scaleContent(engine::Transform* target, bool immediately, float from, float end, float seconds,
                                 engine::Ease ease, std::function<void()> done) {
  // Without a target `done` is not called either.
  if (!target) return;
  engine::Tween::kill(target);
  if (immediately) {
    target->setLocalScale(engine::Vector3::one() * end);
    if (done) done();
    return;
  }
  target->setLocalScale(engine::Vector3::one() * from);
  engine::Tween tween = engine::Tween::scale(target, end, seconds).setEase(ease);
  if (done) tween.onComplete(std::move(done));
}

void UIFieldObject::setTutorialTag(std::string_view tagName) {
  if (auto* listener = getComponent<TutorialObjectListener>()) listener->setTutorialTagName(tagName);
}

void UIFieldObject::pushPool() {
  if (engine::Transform* part = animatedPart()) engine::Tween::kill(part);
  setTutorialTag({});
  GameBasePool::pushPool();
}
