/*
 * Keeps a big counter whose set and decrease hold the result within the bounds. Changing the
 * bounds leaves the current value untouched.
 */
#pragma once

#include <optional>

#include "engine/base/BigInteger.h"
#include "game/data/DatabaseData.h"

// A big counter with optional bounds (a missing bound does not limit); only the value is
// stored.
class BigIntData : public DatabaseData {
 public:
  const BigInteger& value() const { return m_value; }
  const std::optional<BigInteger>& min() const { return m_min; }
  const std::optional<BigInteger>& max() const { return m_max; }
  void setBounds(std::optional<BigInteger> min, std::optional<BigInteger> max) {
    m_min = std::move(min);
    m_max = std::move(max);
  }

  void set(int v) { m_value = clamp(BigInteger(v)); }
  void increase(const BigInteger& v) { m_value += v; }
  // With a minimum of 0, taking 8 from 5 stores 0, not -3; ask canDecrease first when the full
  // amount must be paid.
  void decrease(const BigInteger& v) {
    BigInteger result = m_value - v;
    m_value = clamp(std::move(result));
  }
  bool canDecrease(const BigInteger& v) const {
    if (!m_min) return true;
    BigInteger result = m_value - v;
    return result >= *m_min;
  }

  template <class Visitor>
  void describe(Visitor& v) {
    DatabaseData::describe(v);
    v("value", m_value);
  }

 private:
  // The minimum is tested first, so it wins if the bounds cross.
  BigInteger clamp(BigInteger v) const {
    if (m_min && v < *m_min) return *m_min;
    if (m_max && v > *m_max) return *m_max;
    return v;
  }

  BigInteger m_value = 0;
  // Zero is the floor until setBounds replaces it.
  std::optional<BigInteger> m_min = BigInteger(0);
  std::optional<BigInteger> m_max;
};
