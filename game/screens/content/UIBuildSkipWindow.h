#pragma once

#include <memory>
#include <string>

#include "engine/objects/Ref.h"
#include "engine/runtime/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/kinds/eFieldContent.h"
#include "game/screens/manager/UIGameWindow.h"

class Schedule;

// Finishes a running build of a fishing spot, a stall or a decoration at once for gems, or
// shortens it by the row's reduce time for a watched ad. Each frame it shows the time left
// and the gem price, which falls with it: buildSkipCost gems per BuildSkipCostIntervalTime
// seconds left, cut toward zero. The window holds the record's timer itself, so a build that
// ends while it is open shows 0:00:00 and a price of 0.
//
// Buttons of its template: "BuildSkipGemButton", "BuildSkipAdsButton",
// "BuildSkipCloseButton".
class UIBuildSkipWindow : public UIGameWindow {
 public:
  // The template at eWindow::path(eWindow::BuildSkipWindow).
  static void buildTemplate(engine::GameObject& root);

  // The window set-up, then the building's icon, name and reduce time, its timer and the
  // price routine. Any kind but FishingSpot, Stall and Deco leaves the texts unset.
  void initialize(Tamlib::UIWindowCreateData& createData) override;

  // Gem button. Short of gems: the shop question, whose confirm opens the shop's Gem page and
  // closes this window at once. Otherwise a question with the price of
  // the tap; its confirm charges that price and completes the build only while the build
  // still runs (a build that ended meanwhile costs nothing), then closes this window at once.
  void onSkip();
  // Ad button: a watched ad shortens the build; the window stays.
  void onAdsSkip();

  int cost() const { return m_cost; }

  // Set by the template.
  void setBuildSkipLayout(engine::Image* imgIcon, engine::Image* imgFishIcon, engine::GameObject* objFishPanel,
                          engine::Text* textName, engine::Text* textCost, engine::Text* textRemainTime,
                          engine::Text* textReduceTime);

 private:
  engine::Routine coUpdate();
  // "FishingSpot", "Stall" or "Deco"; empty for any other kind.
  std::string typeName() const;
  void reduceBuildTime();

  engine::Ref<engine::Image> m_imgIcon;
  engine::Ref<engine::Image> m_imgFishIcon;
  engine::Ref<engine::GameObject> m_objFishPanel;
  engine::Ref<engine::Text> m_textName;
  engine::Ref<engine::Text> m_textCost;
  engine::Ref<engine::Text> m_textRemainTime;
  engine::Ref<engine::Text> m_textReduceTime;

  eFieldContent m_type = eFieldContent::None;
  int m_typeId = 0;
  int m_costPerTime = 0;
  std::shared_ptr<Schedule> m_schedule;
  int m_cost = 0;
  engine::Coroutine m_coUpdate;
};
