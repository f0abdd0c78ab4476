#pragma once

#include "engine/ui/Text.h"
#include "framework/core/events/BaseEventArgs.h"
#include "framework/ui/UIPanel.h"
#include "game/screens/main/CurrencyCounters.h"

// The gold, gem and heart counters that a window's layout embeds, counting up as the main
// window's do. It listens from its first activation to its disposal or destruction.
class UICurrencyPanel : public Tamlib::UIPanel {
 public:
  using UIPanel::Dispose;

  // The resource's values.
  void setLabels(engine::Text* gold, engine::Text* gem, engine::Text* heart) { m_counters.setLabels(gold, gem, heart); }

  void start() override;
  void onDestroy() override;
  void refresh() override { m_counters.refresh(); }
  void onTextLerpEvent(Tamlib::Events::BaseEventArgs* args) { m_counters.onTextLerpEvent(*this, args); }
  // The handler of the counters' buttons: the shop on the page of that UIShopWindow::eTab
  // value, with the sub-button sound.
  void onOpenShopWindow(int type);

 protected:
  void Dispose(bool disposing) override;

 private:
  CurrencyCounters m_counters;
};
