#pragma once

#include <functional>
#include <memory>

#include "engine/base/BigInteger.h"
#include "engine/motion/TriggerListener.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/runtime/Routine.h"
#include "framework/core/events/BaseEventArgs.h"
#include "framework/core/state/StateFunction.h"
#include "game/field/customers/Customer.h"
#include "game/field/customers/Waypoint.h"
#include "game/field/root/FieldObject.h"
#include "game/field/stalls/StallModel.h"

class CharacterModel;
class StallData;
class UIFieldObject;
class UIFieldProcess;

// A market stall of the harbour. Unbuilt it shows its sign; building, the build timer; built,
// the build-complete button, whose tap activates it (with its delivery). Activated it shows
// its view and the stall overlay with its stock, sells to one visiting customer at a time and
// shows the manager in its slot and, while the Gold booster runs, its boost effect.
//
// Selling: Empty (offered to the entrance) -> the entrance pairs a customer, who drives to the
// stall waypoint and sets Sell -> one sale of processTime seconds (never shortened by a
// booster) pays gold -> Guide until the customer leaves the stall's trigger volume -> Empty.
// A sale with no stock waits (Wait) until stock arrives. A full sale takes productVolume and
// pays productPrice; a smaller stock goes whole for the price of calcProductVolume(stock), so
// the volume bonus counts twice on the last portion.
//
// The stall holds its record's entry with shared ownership from its first activation on and
// keeps it after Dispose: a refresh of a disposed stall (after the prestige reset has dropped
// the entry from the record) still computes from it and announces the profit per minute.
class Stall : public FieldObject, public engine::TriggerListener {
 public:
  using FieldObject::Dispose;

  enum class eState { Empty = 0, Guide = 1, Sell = 2, Wait = 3 };

  Stall();

  int stallId() const { return m_stallId; }
  int deliveryId() const { return m_deliveryId; }
  // Fish one full sale takes from the stock; 0 until the first refresh.
  const BigInteger& productVolume() const { return m_productVolume; }
  // The gold one full sale pays; 0 until the first refresh.
  const BigInteger& productPrice() const { return m_productPrice; }
  float processTime() const { return m_processTime; }
  bool activated() const { return m_activated; }
  Waypoint* stallWaypoint() const { return m_stallWaypoint.get(); }
  Customer* visitCustomer() const { return m_visitCustomer.get(); }
  void setVisitCustomer(Customer* customer) { m_visitCustomer = customer; }
  engine::GameObject* objSign() const { return m_objSign.get(); }
  StallModel* stallModel() const { return m_stallModel.get(); }
  engine::GameObject* objBoostEffect() const { return m_objBoostEffect.get(); }
  // The current overlay: build, build-complete or stall overlay; null when none.
  UIFieldObject* uiStall() const { return m_uiStall.get(); }
  UIFieldProcess* uiProcess() const { return m_uiProcess.get(); }
  CharacterModel* managerModel() const { return m_managerModel.get(); }
  engine::Transform* uiLocation() const { return m_uiLocation.get(); }

  // The editor's values.
  void setStallId(int stallId) { m_stallId = stallId; }
  void setDeliveryId(int deliveryId) { m_deliveryId = deliveryId; }
  void setStallModel(StallModel* model) { m_stallModel = model; }
  void setObjSign(engine::GameObject* sign) { m_objSign = sign; }
  void setUiLocation(engine::Transform* location) { m_uiLocation = location; }
  void setStallWaypoint(Waypoint* waypoint) { m_stallWaypoint = waypoint; }
  void setManagerPoint(engine::Transform* point) { m_managerPoint = point; }
  void setObjBoostEffect(engine::GameObject* effect) { m_objBoostEffect = effect; }

  // Back to the unbuilt look: not activated, view hidden, sign shown.
  void initialize();
  // In order: activated, the record marked activated, view shown and sign hidden, the entry
  // held, the field events heard, the refresh (which announces the profit per minute), the
  // stall overlay, the boost effect while the Gold booster runs, the manager figure, Empty
  // (which offers the stall to the entrance). With the cut scene the reveal is queued to play
  // next and the jingle plays; without, the view's shadows merge at once.
  void activate(bool playCutScene);
  // Shows the build from the record: the build timer while it runs, then the build-complete
  // button (tutorial 701 runs then). `immediately` opens the overlays without animation.
  void startbuild(bool immediately);
  void createManager(int managerId);
  void removeManager();
  // Sale volume, price and time from the held entry, tables and bonuses, then
  // RefreshProfitPerMinute; nothing before the first activation.
  void refreshStatus();
  void setState(eState state, Tamlib::StateArgs args = {});
  int curState() const { return m_state.curType(); }

  // Its visiting customer leaving the stall's trigger volume frees the stall (Empty); any
  // other collider, or any while the stall is not activated, changes nothing.
  void onTriggerExit(engine::Collider& other) override;

  void update() override;
  void onDestroy() override;

 protected:
  // Sends a visiting customer to the exit with no emotion, returns the overlays, clears the
  // merged shadows, shows the unbuilt look, stops the routines and listening and removes the
  // manager figure. The held entry stays.
  void Dispose(bool disposing) override;

 private:
  BigInteger calcProductVolume(const BigInteger& volume) const;
  BigInteger calcSellPrice(const BigInteger& volume) const;
  float calcSellTime(float time) const;

  void emptyBegin(const Tamlib::StateArgs& args);
  void sellBegin(const Tamlib::StateArgs& args);
  void waitBegin(const Tamlib::StateArgs& args);
  void waitUpdate();
  void sell();
  void onRevealDone();
  bool hasStock() const;
  void setShown(bool activatedLook);
  void returnOverlay();
  void combineShadows();
  void addListeners();
  void removeListeners();
  void onSetActiveStallBoostEffectEvent(Tamlib::Events::BaseEventArgs* args);
  void onSetActiveManagerModelEvent(Tamlib::Events::BaseEventArgs* args);
  void onShowLevelUpFieldEffect(Tamlib::Events::BaseEventArgs* args);
  engine::Routine coStartBuild(bool immediately);
  engine::Routine coProcess(std::function<void(float)> progress, std::function<void()> done);

  int m_stallId = 0;
  int m_deliveryId = 0;
  engine::Ref<StallModel> m_stallModel;
  engine::Ref<engine::GameObject> m_objSign;
  engine::Ref<engine::Transform> m_uiLocation;
  engine::Ref<UIFieldObject> m_uiStall;
  engine::Ref<UIFieldProcess> m_uiProcess;
  engine::Ref<Waypoint> m_stallWaypoint;
  engine::Ref<engine::Transform> m_managerPoint;
  engine::Ref<CharacterModel> m_managerModel;
  engine::Ref<engine::GameObject> m_objBoostEffect;
  Tamlib::StateFunction m_state;
  std::shared_ptr<StallData> m_stallDBData;
  BigInteger m_productVolume = 0;
  BigInteger m_productPrice = 0;
  float m_processTime = 0.0f;
  bool m_activated = false;
  engine::Ref<Customer> m_visitCustomer;
};
