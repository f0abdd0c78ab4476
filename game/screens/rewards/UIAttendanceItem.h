#pragma once

#include <string_view>

#include "engine/objects/Ref.h"
#include "engine/ui/Image.h"
#include "game/data/services/GameBasePool.h"

// The reward picture of an attendance day, taken from its pool: "UIAttendanceItem", or
// "UIAttendanceBigItem" for the seventh day's bigger cell.
class UIAttendanceItem : public GameBasePool {
 public:
  static constexpr std::string_view ItemFolder = "UI/Item";

  // The templates of the two pools.
  static void buildTemplate(engine::GameObject& root);
  static void buildBigTemplate(engine::GameObject& root);

  engine::Image* imgIcon() const { return m_imgIcon.get(); }
  // Set by the template.
  void setImgIcon(engine::Image* image) { m_imgIcon = image; }

 private:
  engine::Ref<engine::Image> m_imgIcon;
};

// A manager's card as an attendance reward: the manager's icon on its grade's background
// with the grade's icon. Pools "UIAttendanceCardItem" and "UIAttendanceBigCardItem".
class UIAttendanceCardItem : public UIAttendanceItem {
 public:
  static void buildTemplate(engine::GameObject& root);
  static void buildBigTemplate(engine::GameObject& root);

  engine::Image* imgGrade() const { return m_imgGrade.get(); }
  engine::Image* imgCardBg() const { return m_imgCardBg.get(); }
  // Set by the template.
  void setCardImages(engine::Image* grade, engine::Image* cardBg) {
    m_imgGrade = grade;
    m_imgCardBg = cardBg;
  }

 private:
  engine::Ref<engine::Image> m_imgGrade;
  engine::Ref<engine::Image> m_imgCardBg;
};
