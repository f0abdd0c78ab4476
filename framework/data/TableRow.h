#pragma once

namespace Tamlib {

// Base of every design-table row. Rows are filled from their table's JSON and never changed
// afterwards; a row class lists its columns in describe() after this base's "id".
class TableRow {
 public:
  virtual ~TableRow() = default;

  int id() const { return m_id; }

  // Runs once per row, after the row is filled and before it joins its table; row classes
  // derive values from their columns here.
  virtual void initialize() {}

  template <class Visitor>
  void describe(Visitor& v) {
    v("id", m_id);
  }

 private:
  int m_id = 0;
};

}  // namespace Tamlib
