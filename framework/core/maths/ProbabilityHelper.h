#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

namespace Tamlib {

// Chance tests and weighted picks drawn from the engine's random source.
class ProbabilityHelper {
 public:
  // True when p is at least a draw in [0, 1].
  static bool isIn(float p);

  // Picks ids by weight; weights need not add up to 1.
  class Selector {
   public:
    struct Data {
      int id = 0;
      float probability = 0.0f;
      bool operator==(const Data&) const = default;
    };

    void add(int id, float probability) { m_datas.push_back({id, probability}); }
    void clear() { m_datas.clear(); }
    // The weights added in list order, in single precision.
    float getTotalProbability() const;
    // `count` picks (fewer only when the entries run out); without duplicates each pick
    // leaves the pool. The selector's own list is left as it is.
    std::vector<int> selectIds(int count, bool duplicate) const;
    // One pick over the selector's own list, which stays shuffled afterwards; 0 when empty.
    int selectId();

    // The walk of one pick over entries in their present order for a draw r: the first entry
    // whose running sum reaches r while the sum before it is below r. When float rounding
    // leaves r above the last running sum, the last entry with a positive weight.
    static std::optional<std::size_t> walk(std::span<const Data> entries, float r);

    const std::vector<Data>& datas() const { return m_datas; }

   private:
    // Draws r in [0, total], shuffles the entries and walks them.
    static std::optional<std::size_t> pick(std::vector<Data>& entries, float total);

    std::vector<Data> m_datas;
  };
};

}  // namespace Tamlib
