/*
 * Builds the row's object tree in code and hands its parts to UIDecoLayoutGroupItem through a
 * Layout. The buy, build and collect buttons and both time panels share one place and size, as do
 * the level-up button and the max marker. They would cover each other if shown together, so the
 * row relies on refresh to show the ones that fit its state.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/screens/decorations/UIDecoLayoutGroupItem.h"
#include "game/screens/manager/WindowLayout.h"
#include "game/screens/widgets/UIUpgradeButton.h"

namespace {

engine::Text* label(engine::GameObject& parent, std::string name, engine::Vector2 size, engine::Vector2 position,
                    int fontSize = 30) {
  return WindowLayout::label(parent, std::move(name), size, position, fontSize);
}

engine::GameObject* box(engine::GameObject& parent, std::string name, engine::Vector2 size, engine::Vector2 position,
                        engine::Color color) {
  engine::Image* image = WindowLayout::panel(parent, std::move(name), size, position, color);
  // A box is decoration or a time display, so it is taken out of hit testing and does not catch
  // taps meant for what lies beneath it.
  image->setRaycastTarget(false);
  return image->gameObject();
}

}  // namespace

// A row of 920 x 260: the icon with the level over it on the left; the name, the ability,
// and the hearts a collection gives (with an arrow and the next level's hearts) in the
// middle; on the right the state's button or time panel, and under it the level-up button
// with its cost or the max marker.
void UIDecoLayoutGroupItem::buildTemplate(engine::GameObject& root) {
  // Positions count from the row's centre, so x runs from -460 to 460 and y from -130 to 130. The
  // right column at x 300, 260 wide, spans 170 to 430; its upper part covers y 0 to 110 and its
  // lower part -120 to -20, which leaves a gap of 20.
  root.addComponent<engine::RectTransform>()->setSizeDelta(RowSize);
  root.addComponent<engine::Image>()->setColor({0.93f, 0.95f, 0.98f, 1.0f});
  // Added before the buttons, because their click handlers are bound to this component.
  auto* row = root.addComponent<UIDecoLayoutGroupItem>();
  Layout layout;
  layout.icon = WindowLayout::panel(root, "ImgIcon", {180.0f, 180.0f}, {-350.0f, 0.0f});
  layout.icon->setRaycastTarget(false);
  layout.level = label(root, "TextLevel", {120.0f, 50.0f}, {-350.0f, 100.0f}, 30);
  layout.name = label(root, "TextName", {380.0f, 50.0f}, {-60.0f, 80.0f}, 36);
  layout.ability = label(root, "TextAbility", {380.0f, 50.0f}, {-60.0f, 20.0f}, 26);
  layout.heartCount = label(root, "TextHeartCount", {150.0f, 50.0f}, {-160.0f, -60.0f}, 30);
  layout.arrow = box(root, "ObjArrow", {40.0f, 30.0f}, {-60.0f, -60.0f}, {0.2f, 0.7f, 0.2f, 1.0f});
  layout.nextHeartCount = label(root, "TextNextHeartCount", {150.0f, 50.0f}, {50.0f, -60.0f}, 30);

  engine::Button* buy = WindowLayout::button(root, "DecoBuyButton", {260.0f, 110.0f}, {300.0f, 55.0f},
                                             {row, &UIDecoLayoutGroupItem::onClickBuy});
  layout.buy = buy;
  layout.buyButton = buy->gameObject();
  layout.buyCostIcon = WindowLayout::panel(*buy->gameObject(), "ImgBuyCostIcon", {50.0f, 50.0f}, {-90.0f, 0.0f});
  layout.buyCostIcon->setRaycastTarget(false);
  // The price is written into the button's own label, so it shows and hides with the button.
  layout.buyCost = WindowLayout::buttonLabel(*buy);
  layout.buildButton = WindowLayout::button(root, "DecoBuildButton", {260.0f, 110.0f}, {300.0f, 55.0f},
                                            {row, &UIDecoLayoutGroupItem::onClickBuild})
                           ->gameObject();
  engine::Button* acquire = WindowLayout::button(root, "DecoAcquireButton", {260.0f, 110.0f}, {300.0f, 55.0f},
                                                 {row, &UIDecoLayoutGroupItem::onClickAcquireHeart});
  layout.acquireButton = acquire->gameObject();
  layout.acquireHeart = WindowLayout::buttonLabel(*acquire);
  layout.buildTimePanel = box(root, "ObjBuildTimePanel", {260.0f, 110.0f}, {300.0f, 55.0f}, {0.8f, 0.8f, 0.8f, 1.0f});
  // A child of its panel, so refresh hides the time by hiding the panel alone.
  layout.buildTime = label(*layout.buildTimePanel, "TextBuildTime", {240.0f, 60.0f}, {0.0f, 0.0f}, 32);
  layout.heartTimePanel = box(root, "ObjHeartTimePanel", {260.0f, 110.0f}, {300.0f, 55.0f}, {1.0f, 0.85f, 0.9f, 1.0f});
  layout.heartTime = label(*layout.heartTimePanel, "TextHeartTime", {240.0f, 60.0f}, {0.0f, 0.0f}, 32);

  // Held down, the level-up repeats (the row owns its repeat).
  engine::Image* upgradeImage =
      WindowLayout::panel(root, "DecoUpgradeButton", {260.0f, 100.0f}, {300.0f, -70.0f}, WindowLayout::ButtonColor);
  engine::GameObject& upgradeObject = *upgradeImage->gameObject();
  // No click handler is given here: the level-up arrives through the UIUpgradeButton's callback,
  // which the row sets in initialize.
  upgradeObject.addComponent<engine::Button>();
  layout.upgradeButton = upgradeObject.addComponent<UIUpgradeButton>();
  layout.levelUpCost = label(upgradeObject, "TextLevelUpCost", {240.0f, 60.0f}, {0.0f, 0.0f}, 30);
  layout.maxPanel = box(root, "ObjMaxPanel", {260.0f, 100.0f}, {300.0f, -70.0f}, {0.5f, 0.5f, 0.5f, 1.0f});
  // Comes last, when the parts exist. The pointers are copied into the row, so the local Layout
  // can go out of scope.
  row->setRowLayout(layout);
}
