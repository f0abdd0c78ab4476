#pragma once

#include <functional>
#include <string>

#include "engine/base/BigInteger.h"
#include "engine/motion/LinePath.h"
#include "engine/motion/PathFollower.h"
#include "engine/motion/Steering.h"
#include "engine/objects/Ref.h"
#include "engine/runtime/Routine.h"
#include "framework/core/events/BaseEventArgs.h"
#include "framework/core/state/StateFunction.h"
#include "game/data/kinds/eReward.h"
#include "game/field/customers/Waypoint.h"
#include "game/field/root/FieldObject.h"

class CarModel;
class UIFieldAdCustomer;

// The ad car: drives from its enter waypoint to its stop near the market and waits there
// with a reward bubble; it drives on to its exit when the player has watched the ad (the
// LeaveAdCustomer event) or when its stop time (Config AdCustomerStopTime, real time) ends.
// At the exit its system removes it. The reward is drawn once, when the car is made: gold
// worth the profit per minute times Config AdCustomerGoldRate for a draw of at most 80 out
// of [0, 100), else Config AdCustomerGem gems. A car that leaves because its time ran out
// keeps its bubble until it is removed.
//
// States: None; Move (from Waypoint*, to Waypoint*), which steers in the physics step and at
// the path's end stops (at the stop waypoint) or leaves (at the exit); Stop.
class AdCustomer : public FieldObject {
 public:
  using FieldObject::Dispose;
  using DespawnCallback = std::function<void(AdCustomer*)>;

  enum class eState { None = 0, Move = 1, Stop = 2 };

  // What one draw brings.
  struct Reward {
    eReward type = eReward::Gold;
    BigInteger amount = 0;
  };
  // The reward of a draw r of [0, 100) at that profit per minute.
  static Reward rewardFor(float draw, const BigInteger& profitPerMinute);

  AdCustomer();

  // The editor's values.
  void setSteering(engine::Steering* steering) { m_steeringBasics = steering; }
  void setFollowPath(engine::PathFollower* follower) { m_followPath = follower; }
  void setUiLocation(engine::Transform* location) { m_uiLocation = location; }

  Waypoint* enterWaypoint() const { return m_enterWaypoint.get(); }
  Waypoint* stopWayPoint() const { return m_stopWayPoint.get(); }
  Waypoint* exitWaypoint() const { return m_exitWaypoint.get(); }
  CarModel* model() const { return m_model.get(); }
  UIFieldAdCustomer* fieldUI() const { return m_fieldUI.get(); }
  const engine::LinePath& path() const { return m_path; }

  // Hears LeaveAdCustomer, keeps the callback and waypoints, draws the reward, puts the
  // bubble over the car and takes its car from the pool of that name.
  void initialize(std::string carPoolName, Waypoint* spawnWaypoint, Waypoint* stopWayPoint, Waypoint* exitWaypoint,
                  DespawnCallback despawnCallback);
  void setState(eState state, Tamlib::StateArgs args = {});
  int curState() const { return m_state.curType(); }
  // The path becomes the line through the waypoints of the search from start to end.
  void setPath(Waypoint* start, Waypoint* end);

  // The ad was watched: the bubble goes and the car drives on to its exit.
  void onLeaveAdCustomerEvent(Tamlib::Events::BaseEventArgs* args);

  void update() override;
  void fixedUpdate() override;
  void onDestroy() override;

 protected:
  // Returns the car and the bubble to their pools, forgets the waypoints, stops the routines
  // and listening.
  void Dispose(bool disposing) override;

 private:
  void moveBegin(const Tamlib::StateArgs& args);
  void moveFixedUpdate();
  void stopBegin(const Tamlib::StateArgs& args);
  void stopEnd();
  engine::Routine coStop();
  void removeListeners();
  void returnBubble();

  engine::Ref<engine::Transform> m_uiLocation;
  engine::Ref<engine::PathFollower> m_followPath;
  engine::Ref<engine::Steering> m_steeringBasics;
  Tamlib::StateFunction m_state;
  engine::LinePath m_path;
  engine::Ref<CarModel> m_model;
  engine::Ref<UIFieldAdCustomer> m_fieldUI;
  DespawnCallback m_despawnCallback;
  engine::Ref<Waypoint> m_enterWaypoint;
  engine::Ref<Waypoint> m_stopWayPoint;
  engine::Ref<Waypoint> m_exitWaypoint;
};
