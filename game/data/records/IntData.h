#pragma once

#include <cstdint>
#include <limits>

#include "game/data/records/DatabaseData.h"
#include "game/data/kinds/SaturatingInt.h"

// A bounded 32-bit counter; only the value is stored. Sums are taken in 64 bits so that
// an increase saturates instead of wrapping.
class IntData : public DatabaseData {
 public:
  int value() const { return m_value; }
  int min() const { return m_min; }
  int max() const { return m_max; }
  void setBounds(int min, int max) {
    m_min = min;
    m_max = max;
  }

  void set(int v) { m_value = clamp(v); }
  void increase(int v) { m_value = saturateToInt(std::int64_t{m_value} + v); }
  void decrease(int v) { m_value = clamp(saturateToInt(std::int64_t{m_value} - v)); }
  bool canDecrease(int v) const { return std::int64_t{m_value} - v >= m_min; }

  template <class Visitor>
  void describe(Visitor& v) {
    DatabaseData::describe(v);
    v("value", m_value);
  }

 private:
  int clamp(int v) const { return v < m_min ? m_min : (v > m_max ? m_max : v); }

  int m_value = 0;
  int m_min = 0;
  int m_max = std::numeric_limits<int>::max();
};
