#pragma once

#include <string>

#include "framework/data/Table.h"
#include "framework/data/TableRow.h"

// One delivery line, whose transporters carry one stall's fish from the dock.
class DeliveryRow : public Tamlib::TableRow {
 public:
  int prevId() const { return m_prevId; }
  int nextId() const { return m_nextId; }
  int fieldId() const { return m_fieldId; }
  int fishId() const { return m_fishId; }
  const std::string& catModelName() const { return m_catModelName; }
  int startLevelsId() const { return m_startLevelsId; }
  int slotDefaultCount() const { return m_slotDefaultCount; }
  const std::string& cartModelName() const { return m_cartModelName; }
  const std::string& iconName() const { return m_iconName; }
  const std::string& animationName() const { return m_animationName; }

  template <class Visitor>
  void describe(Visitor& v) {
    Tamlib::TableRow::describe(v);
    v("prevId", m_prevId);
    v("nextId", m_nextId);
    v("fieldId", m_fieldId);
    v("fishId", m_fishId);
    v("catModelName", m_catModelName);
    v("startLevelsId", m_startLevelsId);
    v("slotDefaultCount", m_slotDefaultCount);
    v("cartModelName", m_cartModelName);
    v("iconName", m_iconName);
    v("animationName", m_animationName);
  }

 private:
  int m_prevId = 0;             // previous delivery in build and page order
  int m_nextId = 0;             // the delivery built together with the next stall
  int m_fieldId = 0;            // the field it belongs to
  int m_fishId = 0;             // not read
  std::string m_catModelName;   // pool name of the transporter's character model
  int m_startLevelsId = 0;      // the DeliveryLevels row where its move and process chains start
  int m_slotDefaultCount = 0;   // not read
  std::string m_cartModelName;  // pool name of the transporter's cart model
  std::string m_iconName;       // not read
  std::string m_animationName;  // not read
};

class DeliveryTable : public Tamlib::Table<DeliveryRow> {};
