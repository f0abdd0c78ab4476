#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/data/Table.h"
#include "framework/data/TableRow.h"

// One tuning value; its id is an eConfig value. The text is read once, when the row joins its
// table, as an int and as a float; a form that does not parse gives 0.
class ConfigRow : public Tamlib::TableRow {
 public:
  const std::string& value() const { return m_value; }
  int intValue() const { return m_intValue; }
  float floatVlaue() const { return m_floatVlaue; }

  void initialize() override;

  template <class Visitor>
  void describe(Visitor& v) {
    Tamlib::TableRow::describe(v);
    v("value", m_value);
    // Derived: a key of these names is accepted, and its value replaced by initialize.
    v("intValue", m_intValue);
    v("floatVlaue", m_floatVlaue);
  }

  // Blanks, an optional sign and decimal digits that fit 32 bits; none otherwise.
  static std::optional<int> parseInt(std::string_view text);
  // Blanks, an optional sign, digits with an optional '.', and an optional exponent, in the
  // float range; none otherwise (no thousands separators, no "NaN" or "Infinity").
  static std::optional<float> parseFloat(std::string_view text);

 private:
  std::string m_value;
  int m_intValue = 0;
  float m_floatVlaue = 0.0f;
};

class ConfigTable : public Tamlib::Table<ConfigRow> {};
