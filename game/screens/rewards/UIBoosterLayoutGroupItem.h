#pragma once

#include <string_view>

#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/runtime/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/VisualEffect.h"
#include "game/screens/widgets/UIGameLayoutGroupItem.h"

class BoosterData;

// One booster of the profit boost list: its icon, description and running time. While the
// booster is not running it offers its ad (the gradient on); a watched ad starts it, and
// while it runs the item counts the time left down each frame as minutes and seconds
// (minutes not capped at 59), until it ends and the ad is offered again. A failed ad changes
// nothing.
//
// The item's object is named "BoosterItem" followed by the booster's id, its ad button
// "BoosterAdsButton" followed by the id.
class UIBoosterLayoutGroupItem : public UIGameLayoutGroupItem {
 public:
  static constexpr std::string_view ItemPath = "UI/Item/UIBoosterLayoutGroupItem";

  // The template at ItemPath.
  static void buildTemplate(engine::GameObject& root);

  struct Layout {
    engine::Image* icon = nullptr;
    engine::Text* desc = nullptr;
    engine::Text* holdingTime = nullptr;
    engine::Text* remainTime = nullptr;
    engine::GameObject* adsButton = nullptr;
    engine::GameObject* remainTimeButton = nullptr;
    engine::VisualEffect* gradient = nullptr;
  };
  // Set by the template.
  void setItemLayout(const Layout& layout);

  int boosterId() const { return m_boosterId; }

  void initialize(Tamlib::UILayoutGroupItemCreateData* data) override;
  void refresh() override;
  // The ad button.
  void onAds();

 private:
  engine::Routine coCountDown();
  void startCountDown();

  engine::Ref<engine::Image> m_imgIcon;
  engine::Ref<engine::Text> m_textDesc;
  engine::Ref<engine::Text> m_textHoldingTime;
  engine::Ref<engine::Text> m_textRemainTime;
  engine::Ref<engine::GameObject> m_objAdsButton;
  engine::Ref<engine::GameObject> m_objRemainTimeButton;
  engine::Ref<engine::VisualEffect> m_gradient;
  BoosterData* m_boosterData = nullptr;
  engine::Coroutine m_coCountDown;
  int m_boosterId = 0;
};
