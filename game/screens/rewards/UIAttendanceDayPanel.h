#pragma once

#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIPanel.h"

class UIAttendanceItem;

// One day cell of the attendance window: the day's name, the reward's picture and count, the
// check of a day claimed in this level and the outline of the day due now. The seventh day
// takes the big pictures. A cell whose Attendance row is missing (a fault of the table) is
// logged and left empty: no picture, no texts, no marks.
class UIAttendanceDayPanel : public Tamlib::UIPanel {
 public:
  using UIPanel::Dispose;

  static constexpr int BigDay = 7;

  // Set by the template.
  void setDayLayout(int day, engine::Text* textDay, engine::Text* textCount, engine::GameObject* checkIcon,
                    engine::GameObject* outline);

  int day() const { return m_day; }
  int attendanceId() const { return m_attendanceId; }
  UIAttendanceItem* item() const { return m_item.get(); }

  // Shows that Attendance row (0: none, the cell left empty).
  void setData(int attendanceId);
  void setActiveCheckIcon(bool active);
  void setActiveOutline(bool active);

 protected:
  // With disposing: the picture back to its pool, then the panel base.
  void Dispose(bool disposing) override;

 private:
  void releaseItem();
  void clear();

  int m_day = 0;
  engine::Ref<engine::Text> m_textDay;
  engine::Ref<engine::Text> m_textCount;
  engine::Ref<engine::GameObject> m_objCheckIcon;
  engine::Ref<engine::GameObject> m_objOutline;
  engine::Ref<UIAttendanceItem> m_item;
  int m_attendanceId = 0;
};
