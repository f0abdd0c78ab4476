#pragma once

#include <string>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "framework/data/Table.h"
#include "framework/data/TableRow.h"
#include "game/data/kinds/eFocusType.h"

// One tutorial step.
class TutorialRow : public Tamlib::TableRow {
 public:
  int groupId() const { return m_groupId; }
  int nextId() const { return m_nextId; }
  const std::string& prefabName() const { return m_prefabName; }
  const std::string& tagName() const { return m_tagName; }
  eFocusType focusType() const { return m_focusType; }
  bool useFocus() const { return m_useFocus; }
  bool holdFocus() const { return m_holdFocus; }
  float focusFadeTime() const { return m_focusFadeTime; }
  float focusScaleTime() const { return m_focusScaleTime; }
  float openDelayTime() const { return m_openDelayTime; }
  float openEventTime() const { return m_openEventTime; }
  float closeEventTime() const { return m_closeEventTime; }
  float closeDelayTime() const { return m_closeDelayTime; }
  int nameId() const { return m_nameId; }
  int descId() const { return m_descId; }
  bool useSkip() const { return m_useSkip; }

  template <class Visitor>
  void describe(Visitor& v) {
    Tamlib::TableRow::describe(v);
    v("groupId", m_groupId);
    v("nextId", m_nextId);
    v("prefabName", m_prefabName);
    v("tagName", m_tagName);
    v("focusType", m_focusType);
    v("useFocus", m_useFocus);
    v("holdFocus", m_holdFocus);
    v("focusFadeTime", m_focusFadeTime);
    v("focusScaleTime", m_focusScaleTime);
    v("openDelayTime", m_openDelayTime);
    v("openEventTime", m_openEventTime);
    v("closeEventTime", m_closeEventTime);
    v("closeDelayTime", m_closeDelayTime);
    v("nameId", m_nameId);
    v("descId", m_descId);
    v("useSkip", m_useSkip);
  }

 private:
  int m_groupId = 0;              // the group the step belongs to
  int m_nextId = 0;               // the step run when this one closes; 0 ends the chain
  std::string m_prefabName;       // name of its template in the resource folder "Tutorial"
  std::string m_tagName;          // tag of the scene object it points at
  eFocusType m_focusType{};       // shape of the focus cut-out
  bool m_useFocus = false;        // whether it focuses the tagged object
  bool m_holdFocus = false;       // true keeps the focus panel after the step
  float m_focusFadeTime = 0.0f;   // seconds of the focus panel's fade-in
  float m_focusScaleTime = 0.0f;  // seconds of the focus shape's scale animation
  float m_openDelayTime = 0.0f;   // seconds between creation and beginning
  float m_openEventTime = 0.0f;   // not read
  float m_closeEventTime = 0.0f;  // seconds of the unfocus animation
  float m_closeDelayTime = 0.0f;  // seconds between close and the close callback
  int m_nameId = 0;               // String id of the speaker's name
  int m_descId = 0;               // String id of the dialog text
  bool m_useSkip = false;         // whether the skip button shows
};

// The tutorial steps, with the steps of each group in table order built when the table loads;
// groups keep the order of their first step.
class TutorialTable : public Tamlib::Table<TutorialRow> {
 public:
  using RowsByGroup = engine::OrderedMap<int, std::vector<const TutorialRow*>>;

  const RowsByGroup& rowsByGroup() const { return m_rowsByGroup; }
  // The steps of that group; an empty list (logged once) for a group without steps.
  const std::vector<const TutorialRow*>& getRows(int groupId) const;

  void loadDone() override;

 private:
  RowsByGroup m_rowsByGroup;
};
