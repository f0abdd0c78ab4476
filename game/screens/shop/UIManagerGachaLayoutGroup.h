#pragma once

#include <deque>
#include <string_view>

#include "game/data/rules/GachaData.h"
#include "game/screens/widgets/UIGameLayoutGroup.h"

class UIManagerGachaLayoutGroupItem;

// The box opening's list: one cell per manager drawn, in the order of first appearance.
class UIManagerGachaLayoutGroup : public UIGameLayoutGroup {
 public:
  static constexpr std::string_view ItemPath = "UI/List/UIManagerGachaLayoutGroupItem";

  void addItems(const std::deque<GachaData>& gachaDatas);
  // A cell for the draw's manager unless one exists.
  void addItem(const GachaData& gachaData);
  UIManagerGachaLayoutGroupItem* findCell(int managerId) const;
};
