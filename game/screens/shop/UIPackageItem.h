#pragma once

#include "engine/objects/Ref.h"
#include "engine/ui/Image.h"
#include "game/data/services/GameBasePool.h"

// The picture of one reward of a package: its icon.
class UIPackageItem : public GameBasePool {
 public:
  engine::Image* imgIcon() const { return m_imgIcon.get(); }
  // Set by the template.
  void setImgIcon(engine::Image* icon) { m_imgIcon = icon; }

 private:
  engine::Ref<engine::Image> m_imgIcon;
};
