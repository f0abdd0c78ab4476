#pragma once

#include <vector>

#include "framework/core/maths/ProbabilityHelper.h"

class ManagerBoxRow;

// Manager-box draws. Each grade a box lists has its probability split evenly among the
// managers of that grade; a draw makes independent weighted picks with repeats. The records
// are not changed here.
class GachaHelper {
 public:
  // `applyCount` manager ids of the box, in draw order; always that many while the box can
  // give any manager at all. An unknown box or a box without managers gives none (logged).
  static std::vector<int> applyGachaManagerBox(int managerboxId, int applyCount);
  static std::vector<int> applyGachaManagerBox(const ManagerBoxRow& box, int applyCount);

  // The weighted entries of a box: each manager of each listed grade, in list and table
  // order, with its share of the grade's probability. A grade without a probability, or with
  // a negative or non-finite one, adds nothing (logged).
  static Tamlib::ProbabilityHelper::Selector makeSelector(const ManagerBoxRow& box);
};
