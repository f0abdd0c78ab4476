#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/manager/UIWindowBlock.h"
#include "game/screens/manager/WindowLayout.h"
#include "game/screens/rewards/UIAttendanceDayPanel.h"
#include "game/screens/rewards/UIAttendanceWindow.h"

namespace {

const engine::Color CheckColor{0.3f, 0.75f, 0.35f, 1.0f};
const engine::Color OutlineColor{0.95f, 0.75f, 0.2f, 1.0f};

// A day cell: the outline behind it, the day's name at the top, the count at the bottom and
// the check over its corner. The picture comes from its pool when the cell is shown.
UIAttendanceDayPanel* dayPanel(engine::GameObject& box, int day, engine::Vector2 size, engine::Vector2 place) {
  const std::string name = "AttendanceDay" + std::to_string(day);
  engine::GameObject& outline =
      *WindowLayout::panel(box, name + "Outline", size + engine::Vector2{16.0f, 16.0f}, place, OutlineColor)
           ->gameObject();
  outline.getComponent<engine::Image>()->setRaycastTarget(false);
  engine::Image* cell = WindowLayout::panel(box, name, size, place, {0.9f, 0.9f, 0.9f, 1.0f});
  cell->setRaycastTarget(false);
  engine::GameObject& object = *cell->gameObject();
  auto* panel = object.addComponent<UIAttendanceDayPanel>();
  engine::Text* textDay = WindowLayout::label(object, "TextDay", {size.x, 50.0f}, {0.0f, size.y * 0.5f - 30.0f}, 30);
  engine::Text* textCount =
      WindowLayout::label(object, "TextCount", {size.x, 50.0f}, {0.0f, -size.y * 0.5f + 30.0f}, 30);
  engine::Image* check =
      WindowLayout::panel(object, "CheckIcon", {60.0f, 60.0f}, {size.x * 0.5f - 30.0f, size.y * 0.5f - 30.0f}, CheckColor);
  check->setRaycastTarget(false);
  panel->setDayLayout(day, textDay, textCount, check->gameObject(), &outline);
  return panel;
}

}  // namespace

// A dimmed screen with a panel: the level at the top, days 1 to 6 in two rows of three and
// the bigger seventh day under them, then the claim button, or the close button in its place.
void UIAttendanceWindow::buildTemplate(engine::GameObject& root) {
  auto* window = WindowLayout::window<UIAttendanceWindow>(root);
  UIWindowBlock* backBlock = WindowLayout::backBlock(root);
  engine::Image* content = WindowLayout::panel(root, "Content", {960.0f, 1500.0f}, {0.0f, 0.0f});
  engine::GameObject& box = *content->gameObject();
  engine::Text* level = WindowLayout::label(box, "TextLevel", {600.0f, 80.0f}, {0.0f, 670.0f}, 48);
  std::vector<UIAttendanceDayPanel*> panels;
  for (int day = 1; day <= 6; ++day) {
    const int column = (day - 1) % 3;
    const int line = (day - 1) / 3;
    panels.push_back(dayPanel(box, day, {260.0f, 260.0f},
                              {-290.0f + 290.0f * static_cast<float>(column), 460.0f - 300.0f * static_cast<float>(line)}));
  }
  panels.push_back(dayPanel(box, UIAttendanceDayPanel::BigDay, {840.0f, 320.0f}, {0.0f, -190.0f}));
  engine::GameObject* get = WindowLayout::button(box, "AttendanceGetButton", {400.0f, 160.0f}, {0.0f, -560.0f},
                                                 {window, &UIAttendanceWindow::onGetReward})
                                ->gameObject();
  engine::GameObject* close = WindowLayout::button(box, "AttendanceCloseButton", {400.0f, 160.0f}, {0.0f, -560.0f},
                                                   {static_cast<UIGameWindow*>(window), &UIGameWindow::onClose})
                                  ->gameObject();
  window->setLayout(backBlock, WindowLayout::screenBlock(root), &box);
  window->setAttendanceLayout(level, panels, get, close);
}
