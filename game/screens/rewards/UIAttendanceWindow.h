#pragma once

#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/ui/Text.h"
#include "game/screens/manager/UIGameWindow.h"
#include "game/screens/rewards/UIAttendanceDayPanel.h"

// The daily gift: the days of the current attendance level as day cells, the day due now
// outlined while its claim is due, and the claim button while it is (the close button
// otherwise). A claim grants the day's reward (gold, hearts or gems with a toast; a manager
// box opens the box-opening window, a manager the new-manager window), saves the attendance
// record with the next day due from the next midnight, and, after the level's last day,
// shows the next level's days.
//
// A current attendance row that is missing hides the claim button; a missing row of another
// day only leaves its cell empty.
//
// Buttons of its template: "AttendanceGetButton", "AttendanceCloseButton".
class UIAttendanceWindow : public UIGameWindow {
 public:
  // The template at eWindow::path(eWindow::AttendanceWindow).
  static void buildTemplate(engine::GameObject& root);

  // Set by the template.
  void setAttendanceLayout(engine::Text* textLevel, std::vector<UIAttendanceDayPanel*> dayPanels,
                           engine::GameObject* getButton, engine::GameObject* closeButton);

  void initialize(Tamlib::UIWindowCreateData& createData) override;
  void refresh() override;
  // The claim button.
  void onGetReward();

 protected:
  // With disposing: every day panel, then the window base.
  void Dispose(bool disposing) override;

 private:
  void setButtons(bool canReward);

  engine::Ref<engine::Text> m_textLevel;
  std::vector<engine::Ref<UIAttendanceDayPanel>> m_dayPanels;
  engine::Ref<engine::GameObject> m_objGetButton;
  engine::Ref<engine::GameObject> m_objCloseButton;
};
