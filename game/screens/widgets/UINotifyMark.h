#pragma once

#include <initializer_list>

#include "engine/objects/MonoBehaviour.h"
#include "framework/core/events/BaseEventArgs.h"
#include "game/data/events/EventKeys.h"
#include "game/data/kinds/eFieldContent.h"
#include "game/data/kinds/eUpgrade.h"

// The red dot on a button or an overlay that tells the player something can be done there.
// Its kind (set in the resource) names the rule; the mark shows its own object exactly while
// the rule holds. It evaluates the rule when its object is first active (so a mark starts
// shown in its resource and hides itself at once when the rule does not hold) and on every
// RefreshNotifyMark of its kind or of All. It listens from its creation to its destruction,
// also while hidden, so a hidden mark can show itself again.
//
// The rules read the records and tables afresh each time:
// - LinearQuest: the current quest can be rewarded;
// - Shop: the free manager box's ad timer exists and is not running;
// - Prestige: the current prestige has a next one whose gold cost the play record can pay;
// - Manager: an owned manager below its last level holds the cards and the play record the
//   hearts its next level needs;
// - Deco: a decoration of the Deco table, in table order, that is owned and activated with a
//   payable level-up short of its last level or hearts ready; or that is not owned yet and
//   can be bought (priced in gold or gems, as the decoration window sells them, and
//   payable);
// - Booster: a booster of the record that is not running;
// - Stall, FishingSpot and Dock: the field subclasses (the base leaves its object as it is).
// A mark of kind None, All or another value never changes its object.
class UINotifyMark : public engine::MonoBehaviour {
 public:
  eUINotifyMarkEvent eventType() const { return m_eventType; }
  // The resource's value.
  void setEventType(eUINotifyMarkEvent eventType) { m_eventType = eventType; }

  void awake() override;
  void start() override;
  void onDestroy() override;

  virtual void onRefreshNotifyMarkEvent(Tamlib::Events::BaseEventArgs* args);
  // The rule of the mark's own kind.
  void apply() { apply(m_eventType); }
  virtual void apply(eUINotifyMarkEvent notifyType);

  virtual void applyBooster();
  virtual void applyLinearQuest();
  virtual void applyShop();
  virtual void applyPrestige();
  virtual void applyManager();
  virtual void applyDeco();
  virtual void applyStall() {}
  virtual void applyFishingSpot() {}
  virtual void applyDock() {}

 protected:
  void setShown(bool shown);
  // One of the kinds has a next step the gold covers; a kind at its last level never counts.
  static bool anyUpgradable(eFieldContent contentType, int contentId, std::initializer_list<eUpgrade> kinds);

 private:
  eUINotifyMarkEvent m_eventType = eUINotifyMarkEvent::None;
};
