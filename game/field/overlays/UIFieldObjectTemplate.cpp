/*
 * Registers a builder for the pooled field overlays, each under a path made from its pool name. A
 * builder receives a root object, gives it a rectangle and the overlay component, adds the child
 * labels, marks and pictures, and hands them to the overlay through its setters. The small helpers
 * at the top keep the shared parts alike, above all which images and texts take taps.
 * registerOverlays runs all the registrations.
 */
#include <string>
#include <string_view>

#include "engine/assets/Template.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/kinds/NameConstants.h"
#include "game/data/ports/FieldNotifyMark.h"
#include "game/data/ports/FieldScreens.h"
#include "game/data/tutorial/TutorialObjectListener.h"
#include "game/field/overlays/UIFieldAdCustomer.h"
#include "game/field/overlays/UIFieldBuild.h"
#include "game/field/overlays/UIFieldBuildComplete.h"
#include "game/field/overlays/UIFieldDock.h"
#include "game/field/overlays/UIFieldEmoji.h"
#include "game/field/overlays/UIFieldFishingSpot.h"
#include "game/field/overlays/UIFieldHeart.h"
#include "game/field/overlays/UIFieldProcess.h"
#include "game/field/overlays/UIFieldStall.h"
#include "game/field/overlays/UIFieldViewPoint.h"
#include "game/field/root/FieldTemplates.h"

namespace {

using engine::GameObject;
using engine::RectTransform;

// A pool called X is registered as "UI/Field/X".
std::string path(std::string_view poolName) { return "UI/Field/" + std::string(poolName); }

// The overlay's root: a UI object of that size carrying the overlay, and, for a tappable
// one, the image that takes the tap and the button bound to its onClick.
template <class Overlay>
Overlay& makeOverlay(GameObject& root, engine::Vector2 size, void (Overlay::*onClick)() = nullptr) {
  // The rectangle is in place before the overlay is added, because UIFieldObject::awake looks it
  // up on the same object.
  FieldTemplates::makeRect(root, size);
  auto* overlay = root.addComponent<Overlay>();
  // Without a handler the root gets neither image nor button, so overlays such as the progress bar
  // and the emojis have nothing here that takes a tap.
  if (onClick) {
    root.addComponent<engine::Image>();
    // The delegate points at the overlay on this same root, so the button calls the overlay it
    // sits beside.
    root.addComponent<engine::Button>()->onClick().add(engine::Delegate<void()>(overlay, onClick));
  }
  return *overlay;
}

engine::Text& label(GameObject& parent, std::string_view name, engine::Vector2 size) {
  RectTransform& rect = FieldTemplates::uiChild(parent, name, size);
  auto* text = rect.gameObject()->addComponent<engine::Text>();
  // The label lies over the root's image; leaving it out of raycasts keeps that image the target
  // of a tap.
  text->setRaycastTarget(false);
  return *text;
}

// The red dot of the screens, when they have one of that kind.
FieldNotifyMark* notifyMark(GameObject& root, eFieldMark kind) {
  RectTransform& mark = FieldTemplates::uiChild(root, "NotifyMark", {32.0f, 32.0f});
  // The offset is the same for every root size. With centred anchors the 32 by 32 mark spans 40 to
  // 72 on both axes, so it starts at the top edge of an 80 high root and overlaps the corner of a
  // 120 by 120 one, whose edges are at 60.
  mark.setAnchoredPosition({56.0f, 56.0f});
  return FieldScreens::current().attachNotifyMark(*mark.gameObject(), kind);
}

// The picture is a child, so an overlay can scale it without changing the root, which repose moves
// and which carries the button.
RectTransform& content(GameObject& root, engine::Vector2 size) {
  RectTransform& rect = FieldTemplates::uiChild(root, "Content", size);
  rect.gameObject()->addComponent<engine::Image>()->setRaycastTarget(false);
  return rect;
}

void registerDock() {
  engine::Templates::add(path(ePool::UIFieldDock), [](GameObject& root) {
    // Declared before anything is added, so it lives until the last setter has run and is
    // destroyed as the builder returns. The other builders follow the same order.
    TemplateBuild build(root);
    auto& overlay = makeOverlay<UIFieldDock>(root, {160.0f, 80.0f}, &UIFieldDock::onClick);
    root.addComponent<TutorialObjectListener>();  // tagged while it floats over a dock
    overlay.setTextAmount(&label(root, "TextAmount", {140.0f, 60.0f}));
    overlay.setNotifyMark(notifyMark(root, eFieldMark::Dock));
  });
}

// This root carries no TutorialObjectListener, so setTutorialTag does nothing on a stall counter.
void registerStall() {
  engine::Templates::add(path(ePool::UIFieldStall), [](GameObject& root) {
    TemplateBuild build(root);
    auto& overlay = makeOverlay<UIFieldStall>(root, {160.0f, 80.0f}, &UIFieldStall::onClick);
    overlay.setTextAmount(&label(root, "TextAmount", {140.0f, 60.0f}));
    overlay.setNotifyMark(notifyMark(root, eFieldMark::Stall));
  });
}

void registerFishingSpot() {
  engine::Templates::add(path(ePool::UIFieldFishingSpot), [](GameObject& root) {
    TemplateBuild build(root);
    auto& overlay = makeOverlay<UIFieldFishingSpot>(root, {120.0f, 120.0f}, &UIFieldFishingSpot::onClick);
    overlay.setNotifyMark(notifyMark(root, eFieldMark::FishingSpot));
  });
}

// The delivery's pool holds bare overlays: nothing on the field takes one.
void registerDelivery() {
  engine::Templates::add(path(ePool::UIFieldDelivery), [](GameObject& root) {
    TemplateBuild build(root);
    // The plain base class is used without a handler, so the overlay follows its target but has no
    // content and takes no taps.
    makeOverlay<UIFieldObject>(root, {120.0f, 120.0f});
  });
}

void registerBuild() {
  engine::Templates::add(path(ePool::UIFieldBuild), [](GameObject& root) {
    TemplateBuild build(root);
    auto& overlay = makeOverlay<UIFieldBuild>(root, {200.0f, 80.0f}, &UIFieldBuild::onClick);
    root.addComponent<TutorialObjectListener>();  // tagged by the content being built
    RectTransform& scaled = content(root, {200.0f, 80.0f});
    overlay.setContent(&scaled);
    // The text hangs under the content and not under the root, so it takes on the content's scale.
    overlay.setTextRemainTime(&label(*scaled.gameObject(), "TextRemainTime", {180.0f, 60.0f}));
  });
}

void registerBuildComplete() {
  engine::Templates::add(path(ePool::UIFieldBuildComplete), [](GameObject& root) {
    TemplateBuild build(root);
    auto& overlay = makeOverlay<UIFieldBuildComplete>(root, {120.0f, 120.0f}, &UIFieldBuildComplete::onClick);
    root.addComponent<TutorialObjectListener>();  // tagged by the content being built
    overlay.setContent(&content(root, {120.0f, 120.0f}));
  });
}

void registerProcess() {
  engine::Templates::add(path(ePool::UIFieldProcess), [](GameObject& root) {
    TemplateBuild build(root);
    auto& overlay = makeOverlay<UIFieldProcess>(root, {120.0f, 24.0f});
    RectTransform& gauge = FieldTemplates::uiChild(root, "Gauge", {120.0f, 24.0f});
    // The fill is 4 smaller than the gauge both ways, which leaves a margin of 2 on each side when
    // it is centred.
    RectTransform& fill = FieldTemplates::uiChild(*gauge.gameObject(), "Fill", {116.0f, 20.0f});
    auto* image = fill.gameObject()->addComponent<engine::Image>();
    // Filled is the image type whose visible part follows the fill amount that UIFieldProcess
    // sets.
    image->setType(engine::Image::Type::Filled);
    image->setRaycastTarget(false);
    // The overlay scales the outer rectangle and fills the inner image, so opening or closing the
    // bar does not disturb the progress it shows.
    overlay.setGauge(&gauge);
    overlay.setGaugeImage(image);
  });
}

// The pool name goes into the path alone. The builder captures nothing, so every emoji pool gets
// the same object tree.
void registerEmoji(std::string_view poolName) {
  engine::Templates::add(path(poolName), [](GameObject& root) {
    TemplateBuild build(root);
    auto& overlay = makeOverlay<UIFieldEmoji>(root, {80.0f, 80.0f});
    overlay.setContent(&content(root, {80.0f, 80.0f}));
  });
}

void registerHeart() {
  engine::Templates::add(path(ePool::UIFieldHeart), [](GameObject& root) {
    TemplateBuild build(root);
    auto& overlay = makeOverlay<UIFieldHeart>(root, {100.0f, 100.0f}, &UIFieldHeart::onClick);
    overlay.setContent(&content(root, {100.0f, 100.0f}));
  });
}

void registerAdCustomer() {
  engine::Templates::add(path(ePool::UIFieldAdCustomer), [](GameObject& root) {
    TemplateBuild build(root);
    auto& overlay = makeOverlay<UIFieldAdCustomer>(root, {120.0f, 120.0f}, &UIFieldAdCustomer::onClick);
    RectTransform& bubble = content(root, {120.0f, 120.0f});
    RectTransform& gold = FieldTemplates::uiChild(*bubble.gameObject(), "Gold", {64.0f, 64.0f});
    RectTransform& gem = FieldTemplates::uiChild(*bubble.gameObject(), "Gem", {64.0f, 64.0f});
    gold.gameObject()->addComponent<engine::Image>()->setRaycastTarget(false);
    gem.gameObject()->addComponent<engine::Image>()->setRaycastTarget(false);
    // Both icons sit in the same bubble, so the gem starts hidden and a fresh copy shows the gold
    // one.
    gem.gameObject()->setActive(false);
    // The overlay gets the objects and not their images, so it can switch an icon as a whole.
    overlay.setIcons(gold.gameObject(), gem.gameObject());
  });
}

void registerViewPoint() {
  engine::Templates::add(path(ePool::UIFieldViewPoint), [](GameObject& root) {
    TemplateBuild build(root);
    makeOverlay<UIFieldViewPoint>(root, {96.0f, 96.0f}, &UIFieldViewPoint::onClick);
  });
}

}  // namespace

// The registrations do not depend on one another: each adds its own path and reads nothing the
// others leave behind.
void FieldTemplates::registerOverlays() {
  registerProcess();
  registerDock();
  registerFishingSpot();
  registerDelivery();
  registerStall();
  registerHeart();
  for (std::string_view emoji :
       {ePool::UIFieldEmojiHappy, ePool::UIFieldEmojiWait, ePool::UIFieldEmojiAngry, ePool::UIFieldEmojiUpset}) {
    registerEmoji(emoji);
  }
  registerBuild();
  registerBuildComplete();
  registerAdCustomer();
  registerViewPoint();
}
