/*
 * Draws manager ids from a box by weighted chance. The box's grades are expanded into one weighted
 * entry per manager, and the selector then picks from those entries as often as asked. Looking up
 * a box by id only leads into the overload that takes the row.
 */
#include "game/data/rules/GachaHelper.h"

#include <cmath>
#include <string>

#include "engine/base/Log.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/ManagerBoxTable.h"
#include "game/data/tables/ManagerTable.h"

std::vector<int> GachaHelper::applyGachaManagerBox(int managerboxId, int applyCount) {
  const ManagerBoxRow* box = GameTableManager::instance()->getRow<ManagerBoxRow>(eTable::ManagerBox, managerboxId);
  if (!box) return {};
  return applyGachaManagerBox(*box, applyCount);
}

std::vector<int> GachaHelper::applyGachaManagerBox(const ManagerBoxRow& box, int applyCount) {
  // Nothing to draw is not an error, so this returns before a selector is built or anything is
  // logged.
  if (applyCount <= 0) return {};
  const Tamlib::ProbabilityHelper::Selector selector = makeSelector(box);
  if (selector.datas().empty()) {
    engine::Log::error("ManagerBox " + std::to_string(box.id()) + " has no manager to draw");
    return {};
  }
  // Every weight is 0 or more, so each pick finds an entry (the selector's walk takes the last
  // weighted entry when float rounding puts the draw past the running sums): the player gets
  // every card paid for.
  return selector.selectIds(applyCount, true);
}

Tamlib::ProbabilityHelper::Selector GachaHelper::makeSelector(const ManagerBoxRow& box) {
  Tamlib::ProbabilityHelper::Selector selector;
  const auto* managers = GameTableManager::instance()->getTable<ManagerTable>(eTable::Manager);
  if (!managers) return selector;
  const std::vector<eGrade>& grades = box.gradeTypes();
  const std::vector<float>& probabilities = box.probabilities();
  for (std::size_t i = 0; i < grades.size(); ++i) {
    // A grade beyond the end of the probability list gets -1, which the next check rejects.
    const float probability = i < probabilities.size() ? probabilities[i] : -1.0f;
    // Written as a negated comparison so that NaN fails it too; isfinite then rejects infinity. A
    // probability of 0 passes and adds entries of weight 0.
    if (!(probability >= 0.0f) || !std::isfinite(probability)) {
      engine::Log::error("ManagerBox " + std::to_string(box.id()) + ": grade " + engine::enumToString(grades[i]) +
                         " has no usable probability");
      continue;
    }
    const std::vector<const ManagerRow*>& rows = managers->getRows(grades[i]);
    // Avoids dividing by zero below. The probability of a grade without managers is not handed to
    // the other grades here.
    if (rows.empty()) continue;
    // A grade with probability 30 and three managers gives each of them a weight of 10.
    const float share = probability / static_cast<float>(rows.size());
    for (const ManagerRow* row : rows) selector.add(row->id(), share);
  }
  return selector;
}
