/*
 * Chooses entries at random in proportion to their weights. A pick draws a point within the total
 * weight, shuffles the entries and walks their running sum up to that point; selectIds does this
 * on a copy, selectId on the stored list.
 */
#include "framework/core/maths/ProbabilityHelper.h"

#include <algorithm>

#include "engine/base/Random.h"
#include "framework/core/helpers/SystemHelper.h"

namespace Tamlib {

bool ProbabilityHelper::isIn(float p) { return p >= engine::Random::value(); }

float ProbabilityHelper::Selector::getTotalProbability() const {
  float total = 0.0f;
  for (const Data& data : m_datas) total += data.probability;
  return total;
}

std::optional<std::size_t> ProbabilityHelper::Selector::walk(std::span<const Data> entries, float r) {
  float sum = 0.0f;
  // Starting below 0 lets a draw of exactly 0 match the first entry.
  float before = -1.0f;
  std::optional<std::size_t> lastPositive;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    // Weights 1, 2, 3 and r = 2.5 give sums 1 and then 3, so index 1 is returned.
    sum += entries[i].probability;
    if (before < r && sum >= r) return i;
    before = sum;
    if (entries[i].probability > 0.0f) lastPositive = i;
  }
  return lastPositive;
}

std::optional<std::size_t> ProbabilityHelper::Selector::pick(std::vector<Data>& entries, float total) {
  const float r = engine::Random::range(0.0f, total);
  SystemHelper::shuffle(entries);
  return walk(entries, r);
}

std::vector<int> ProbabilityHelper::Selector::selectIds(int count, bool duplicate) const {
  std::vector<Data> working = m_datas;
  std::vector<int> ids;
  for (int round = 0; round < count && !working.empty(); ++round) {
    // The total is recomputed each round, since removed entries no longer count.
    float total = 0.0f;
    for (const Data& data : working) total += data.probability;
    std::optional<std::size_t> picked = pick(working, total);
    if (!picked) continue;
    // The index fits the order after the shuffle; the copy must be taken before any erase.
    const Data chosen = working[*picked];
    ids.push_back(chosen.id);
    if (!duplicate) working.erase(std::find(working.begin(), working.end(), chosen));
  }
  return ids;
}

int ProbabilityHelper::Selector::selectId() {
  std::optional<std::size_t> picked = pick(m_datas, getTotalProbability());
  return picked ? m_datas[*picked].id : 0;
}

}  // namespace Tamlib
