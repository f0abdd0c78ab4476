/*
 * Builds the reward cells of a shop package and fills a row with them. Three templates are
 * registered by path, build looks them up again by the same paths, and add follows goods row,
 * reward package and rewards, giving each cell the index of its template. The templates have to be
 * registered before build runs, because build reads them at the time of the call.
 */
#include "game/screens/shop/UIPackageItemLayoutGroup.h"

#include <memory>
#include <string>

#include "engine/assets/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/GoodsTable.h"
#include "game/data/tables/RewardPackageTable.h"
#include "game/data/tables/RewardTable.h"
#include "game/screens/manager/WindowLayout.h"
#include "game/screens/shop/UIPackageCardItem.h"
#include "game/screens/shop/UIPackageItemLayoutGroupItem.h"
#include "game/screens/shop/UIPackageItemLayoutGroupItemCreateData.h"

namespace {

// A 200 x 240 cell: the picture over the count, the name (when `named`) under both.
template <class Picture>
Picture* buildItem(engine::GameObject& root, bool named) {
  root.addComponent<engine::RectTransform>()->setSizeDelta({200.0f, 240.0f});
  auto* item = root.addComponent<UIPackageItemLayoutGroupItem>();
  engine::Image* icon = WindowLayout::panel(root, "ImgIcon", {140.0f, 140.0f}, {0.0f, 40.0f});
  // A plain picture takes no touches; the Manager template turns them back on, since its button
  // covers the cell.
  icon->setRaycastTarget(false);
  // Picture has to derive from UIPackageItem, the type setItemLayout takes. The cell's refresh
  // later casts to UIPackageCardItem to find out whether it can hand over a manager.
  auto* picture = root.addComponent<Picture>();
  picture->setImgIcon(icon);
  engine::Text* count = WindowLayout::label(root, "TextCount", {200.0f, 40.0f}, {0.0f, -50.0f}, 32);
  // Without a name label the cell gets null, which its refresh skips.
  engine::Text* name = named ? WindowLayout::label(root, "TextName", {200.0f, 40.0f}, {0.0f, -95.0f}, 26) : nullptr;
  item->setItemLayout(picture, name, count);
  return picture;
}

}  // namespace

void UIPackageItemLayoutGroup::registerItemTemplates() {
  auto add = [](std::string_view path, engine::Template::Builder builder) {
    // A path that is already registered keeps its first builder, so a repeated call changes
    // nothing.
    if (!engine::Templates::find(std::string(path))) engine::Templates::add(std::string(path), std::move(builder));
  };
  add(CommonItemPath, [](engine::GameObject& root) { buildItem<UIPackageItem>(root, false); });
  add(ManagerItemPath, [](engine::GameObject& root) {
    auto* card = buildItem<UIPackageCardItem>(root, true);
    // The whole cell opens the manager's details.
    card->imgIcon()->setRaycastTarget(true);
    // The delegate is bound to the cell component, so buildItem has to add that component before
    // this line.
    root.addComponent<engine::Button>()->onClick() +=
        engine::Delegate<void()>(root.getComponent<UIPackageItemLayoutGroupItem>(), &UIPackageItemLayoutGroupItem::openInfoWindow);
    engine::Image* grade = WindowLayout::panel(root, "ImgGrade", {50.0f, 50.0f}, {-70.0f, 90.0f});
    grade->setRaycastTarget(false);
    card->setImgGrade(grade);
  });
  add(ManagerBoxItemPath, [](engine::GameObject& root) { buildItem<UIPackageItem>(root, true); });
}

UIPackageItemLayoutGroup* UIPackageItemLayoutGroup::build(engine::GameObject& parent, engine::Vector2 size,
                                                           engine::Vector2 position) {
  engine::GameObject& row = *WindowLayout::rect(parent, "RewardList", size, position)->gameObject();
  auto* layout = row.addComponent<engine::HorizontalLayoutGroup>();
  layout->setSpacing(20.0f);
  auto* list = row.addComponent<UIPackageItemLayoutGroup>();
  list->setLayoutGroup(layout);
  // The order has to match ePrefabIndex: add passes the enum's value as the index, so a manager
  // box (2) needs the third template.
  list->setItemPrefabs({engine::Templates::find(std::string(CommonItemPath)),
                        engine::Templates::find(std::string(ManagerItemPath)),
                        engine::Templates::find(std::string(ManagerBoxItemPath))});
  return list;
}

void UIPackageItemLayoutGroup::add(int goodsId) {
  GameTableManager* tables = GameTableManager::instance();
  const auto* goods = tables->getRow<GoodsRow>(eTable::Goods, goodsId);
  const auto* package = goods ? tables->getRow<RewardPackageRow>(eTable::RewardPackage, goods->rewardPackageId()) : nullptr;
  if (package) {
    for (int rewardId : package->rewardIds()) {
      auto data = std::make_shared<UIPackageItemLayoutGroupItemCreateData>();
      data->rewardId = rewardId;
      // Common also stands when the Reward row is missing: the reward still gets a cell, in the
      // plain template.
      ePrefabIndex prefab = ePrefabIndex::Common;
      if (const auto* reward = tables->getRow<RewardRow>(eTable::Reward, rewardId)) {
        if (reward->rewardType() == eReward::Manager) prefab = ePrefabIndex::Manager;
        if (reward->rewardType() == eReward::ManagerBox) prefab = ePrefabIndex::ManagerBox;
      }
      data->itemPrefabIndex = static_cast<int>(prefab);
      addData(data);
    }
  }
  // Runs once after all rewards are added, and also when the goods or the package was not found.
  reload();
}
