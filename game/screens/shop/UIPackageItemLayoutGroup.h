#pragma once

#include <string_view>

#include "engine/base/Vector2.h"
#include "engine/objects/GameObject.h"

#include "game/screens/widgets/UIGameLayoutGroup.h"

// The list of one goods item's rewards, one item per reward of its reward package, in order:
// a manager reward in the Manager template (with the grade), a manager box in the ManagerBox
// template, any other in the Common one.
class UIPackageItemLayoutGroup : public UIGameLayoutGroup {
 public:
  enum class ePrefabIndex { Common = 0, Manager = 1, ManagerBox = 2 };

  // The item templates, by ePrefabIndex.
  static constexpr std::string_view CommonItemPath = "UI/List/UIPackageItemLayoutGroupItem";
  static constexpr std::string_view ManagerItemPath = "UI/List/UIPackageItemLayoutGroupItem_Manager";
  static constexpr std::string_view ManagerBoxItemPath = "UI/List/UIPackageItemLayoutGroupItem_ManagerBox";
  // Registers the three item templates.
  static void registerItemTemplates();
  // A list on a new child "RewardList" of `parent`, its cells in a row centred there, with the
  // three templates.
  static UIPackageItemLayoutGroup* build(engine::GameObject& parent, engine::Vector2 size, engine::Vector2 position);

  // Adds the rewards of the goods' package and reloads; goods without a package add none.
  void add(int goodsId);
};
