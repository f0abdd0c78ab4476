#include "engine/assets/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "game/screens/content/UIDockWindow.h"
#include "game/screens/content/UIFishStorageLayoutGroup.h"
#include "game/screens/content/UIFishStorageLayoutGroupItem.h"
#include "game/screens/manager/UIWindowBlock.h"
#include "game/screens/manager/WindowLayout.h"

namespace {

struct BuySide {
  engine::Text* name = nullptr;
  engine::Image* fishIcon = nullptr;
  engine::Text* count = nullptr;
  engine::Text* cost = nullptr;
  engine::CanvasGroup* button = nullptr;
  engine::GameObject* max = nullptr;
};

// One half of the buying panel: the count at the top, the next content's fish and name, and
// the buy button carrying the price, with the max marker in its place.
BuySide buySide(engine::GameObject& box, const std::string& prefix, const std::string& buttonName, float x,
                engine::Delegate<void()> onClick) {
  BuySide side;
  side.count = WindowLayout::label(box, "Text" + prefix + "Count", {380.0f, 70.0f}, {x, 420.0f}, 44);
  side.fishIcon = WindowLayout::panel(box, "Img" + prefix + "FishIcon", {160.0f, 160.0f}, {x, 280.0f});
  side.name = WindowLayout::label(box, "Text" + prefix + "Name", {380.0f, 70.0f}, {x, 150.0f}, 40);
  engine::Button* button = WindowLayout::button(box, buttonName, {340.0f, 140.0f}, {x, 20.0f}, onClick);
  side.button = button->gameObject()->addComponent<engine::CanvasGroup>();
  side.cost = WindowLayout::buttonLabel(*button);
  side.max = WindowLayout::panel(box, "Obj" + prefix + "Max", {340.0f, 140.0f}, {x, 20.0f},
                                 {0.85f, 0.65f, 0.1f, 1.0f})
                 ->gameObject();
  WindowLayout::label(*side.max, "Obj" + prefix + "MaxText", {340.0f, 140.0f}, {0.0f, 0.0f}, 48)->setText("MAX");
  return side;
}

}  // namespace

// A dimmed screen with a panel: the fishing spot to buy on the left and the stall on the
// right, each with its count, fish, name and buy button, and the dock's fish storage in a
// row under them. A close button sits in the corner.
void UIDockWindow::buildTemplate(engine::GameObject& root) {
  auto* window = WindowLayout::window<UIDockWindow>(root);
  UIWindowBlock* backBlock = WindowLayout::backBlock(root);

  engine::Image* content = WindowLayout::panel(root, "Content", {960.0f, 1200.0f}, {0.0f, 0.0f});
  engine::GameObject& box = *content->gameObject();
  WindowLayout::button(box, "DockCloseButton", {120.0f, 120.0f}, {420.0f, 540.0f},
                       {static_cast<UIGameWindow*>(window), &UIGameWindow::onClose});

  const BuySide spot =
      buySide(box, "Spot", "DockCreateSpotButton", -220.0f, {window, &UIDockWindow::onClickCreateSpot});
  const BuySide stall =
      buySide(box, "Stall", "DockCreateStallButton", 220.0f, {window, &UIDockWindow::onClickCreateStall});

  engine::GameObject* storage = WindowLayout::rect(box, "FishStorage", {880.0f, 360.0f}, {0.0f, -340.0f})->gameObject();
  auto* row = storage->addComponent<engine::HorizontalLayoutGroup>();
  row->setSpacing(20.0f);
  auto* fishList = storage->addComponent<UIFishStorageLayoutGroup>();
  fishList->setLayoutGroup(row);
  fishList->setItemPrefabs({engine::Templates::find(std::string(UIFishStorageLayoutGroup::ItemPath))});

  window->setLayout(backBlock, WindowLayout::screenBlock(root), &box);
  window->setDockLayout({spot.name, stall.name, spot.fishIcon, stall.fishIcon, spot.count, stall.count, spot.cost,
                         stall.cost, spot.button, stall.button, spot.max, stall.max, fishList});
}

// A tile of the fish storage: the fish's icon, its name under it and the stored amount.
void UIFishStorageLayoutGroupItem::buildTemplate(engine::GameObject& root) {
  root.addComponent<engine::RectTransform>()->setSizeDelta({200.0f, 320.0f});
  auto* item = root.addComponent<UIFishStorageLayoutGroupItem>();
  engine::Image* icon = WindowLayout::panel(root, "ImgIcon", {160.0f, 160.0f}, {0.0f, 60.0f});
  engine::Text* name = WindowLayout::label(root, "TextName", {200.0f, 60.0f}, {0.0f, -60.0f}, 32);
  engine::Text* amount = WindowLayout::label(root, "TextAmount", {200.0f, 60.0f}, {0.0f, -120.0f}, 36);
  item->setItemLayout(icon, name, amount);
}
