#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/events/BaseEventArgs.h"
#include "game/data/records/player/ManagerData.h"
#include "game/screens/managers/UIManagerLayoutGroupItem.h"
#include "tests/game/screens/main/MainScreenFixture.h"

namespace screens_test {

// The main-screen fixture with what the manager windows' tests read: the cards of an open
// window, taps on them, and the raises of the manager events in order ("SelectManagerCard(1001)",
// "RefreshContentStatus(Stall 301)", "SetActiveManagerModel(Stall 301 1001 true)").
class ManagerScreenFixture : public MainScreenFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Gives the player that manager at its first level with `cards` spare cards.
  ManagerData& own(int managerId, int cards);
  // The active cards under the window, in list order.
  std::vector<UIManagerLayoutGroupItem*> cards(std::string_view windowName) const;
  // The first such card under the window; of that mode only when one is given.
  UIManagerLayoutGroupItem* card(std::string_view windowName, int managerId,
                                 std::optional<UIManagerLayoutGroupItem::eItemType> mode = std::nullopt) const;
  // Taps the card at its centre on the screen.
  void tapCard(const UIManagerLayoutGroupItem& card);
  // The texts and marks a card shows.
  static std::string cardText(const UIManagerLayoutGroupItem& card, std::string_view label);
  static bool cardShows(const UIManagerLayoutGroupItem& card, std::string_view part);
  static float gauge(const UIManagerLayoutGroupItem& card);
  bool interactable(std::string_view buttonName, std::string_view windowName) const;

  const std::vector<std::string>& events() const { return m_events; }
  void clearEvents() { m_events.clear(); }

 private:
  void onEvent(Tamlib::Events::BaseEventArgs* args);
  static std::vector<Tamlib::Events::EventKey> keys();

  std::vector<std::string> m_events;
};

}  // namespace screens_test
