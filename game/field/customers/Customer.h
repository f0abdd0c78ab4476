#pragma once

#include <functional>
#include <string>

#include "engine/motion/Body.h"
#include "engine/motion/LinePath.h"
#include "engine/motion/PathFollower.h"
#include "engine/motion/Steering.h"
#include "engine/objects/Ref.h"
#include "engine/runtime/Routine.h"
#include "framework/core/state/StateFunction.h"
#include "game/field/customers/Waypoint.h"
#include "game/field/root/FieldObject.h"

class CarModel;
class Stall;
class UIFieldEmoji;

// A car of the field's traffic. The main spawner's cars are also visitors of the market: the
// entrance gives the head of its queue a ticket and then pairs it with a free stall; the stall
// drives the sale. Cars behind a visitor follow it bumper to bumper and honk while they stand.
//
// States, and the arguments of a switch:
// - None, Buy: parked (in Buy the stall runs the sale).
// - Move (from Waypoint*, to Waypoint*, optional eEmotion shown on the way): drives the path
//   between the two. At its end: at the exit waypoint the spawner removes the car (destroyed
//   at the frame's end); at the waypoint of its activated stall it buys (Buy, the stall
//   Sell); anywhere else it parks (None).
// - GuideMove (the Customer* to follow): arrives at the point of its own path nearest the
//   guide's tail, and stands (GuideWait) once at the tail; a guide that is gone sends it
//   from its spawn to its exit.
// - GuideWait: stands behind its guide with the horn sounding once at the start of the
//   stand; moves again when the guide is more than 0.5 away.
// - Wait: at a stall without stock; the Upset bubble after 2 s of game time, and after 3 s
//   more it leaves angry and hands the stall back (Guide). A stall no longer activated sends
//   it on to the exit with no emotion.
// Moving states steer in the physics step; the others act in the frame step.
//
// A bubble shown while another is up does not close the earlier one.
class Customer : public FieldObject {
 public:
  using FieldObject::Dispose;
  using DespawnCallback = std::function<void(Customer*)>;

  enum class eState { None = 0, Buy = 1, Wait = 2, Move = 3, GuideMove = 4, GuideWait = 5 };
  enum class eEmotion { None = 0, Happy = 1, Wait = 2, Angry = 3, Upset = 4 };

  Customer();

  // The editor's values.
  void setBody(engine::Body* body) { m_rb = body; }
  void setSteering(engine::Steering* steering) { m_steeringBasics = steering; }
  void setFollowPath(engine::PathFollower* follower) { m_followPath = follower; }
  void setUiLocation(engine::Transform* location) { m_uiLocation = location; }

  // The first and last waypoints of its route: where it came in and where it leaves.
  Waypoint* spawnWaypoint() const { return m_spawnWaypoint.get(); }
  Waypoint* exitWaypoint() const { return m_exitWaypoint.get(); }
  // The rear of its car, where a follower stops; none without a car.
  engine::Transform* tailPoint() const { return m_tailPoint.get(); }
  // The car ahead that it follows, or none.
  Customer* guideCustomer() const { return m_guideCustomer.get(); }
  void setGuideCustomer(Customer* guide) { m_guideCustomer = guide; }
  // The stall it is paired with, or none.
  Stall* visitStall() const;
  void setVisitStall(Stall* stall);
  // Whether it holds the entrance's ticket.
  bool hasTicket() const { return m_hasTicket; }
  void setHasTicket(bool hasTicket) { m_hasTicket = hasTicket; }
  CarModel* model() const { return m_model.get(); }
  UIFieldEmoji* uiEmoji() const { return m_uiEmoji.get(); }
  const engine::LinePath& path() const { return m_path; }

  // Keeps the callback and the waypoints, takes its car from the pool of that name (under
  // itself, placement reset) and parks in None.
  void initialize(std::string carPoolName, Waypoint* spawn, Waypoint* exit, DespawnCallback despawnCallback);
  void setState(eState state, Tamlib::StateArgs args = {});
  // The current eState as its number; -1 before the first switch.
  int curState() const { return m_state.curType(); }
  // The path becomes the line through the waypoints of the search from start to end.
  void setPath(Waypoint* start, Waypoint* end);
  // None closes the current bubble at once; any other emotion opens its bubble (at once with
  // `immediately`) over the car, without closing one already shown.
  void showEmoji(eEmotion emotion, bool immediately);
  // Closes the current bubble, if any, and forgets it.
  void closeEmoji(bool immediately);

  void update() override;
  void fixedUpdate() override;

 protected:
  // Parks (None), returns the car and the bubble to their pools, forgets its waypoints,
  // stall, guide and ticket, and stops its horn.
  void Dispose(bool disposing) override;

 private:
  void waitBegin(const Tamlib::StateArgs& args);
  void waitUpdate();
  void waitEnd();
  void moveBegin(const Tamlib::StateArgs& args);
  void moveFixedUpdate();
  void guideMoveBegin(const Tamlib::StateArgs& args);
  void guideMoveFixedUpdate();
  void guideWaitBegin(const Tamlib::StateArgs& args);
  void guideWaitUpdate();
  void guideWaitEnd();
  engine::Routine coWaiting();

  // The guide while it still has a car to follow; none once it is gone.
  Customer* liveGuide() const;
  // Distance in the movement plane from the body to the guide's tail.
  float distanceToTail(const Customer& guide) const;
  void moveToExitFromSpawn();
  // The stall's waypoint, or the spawn waypoint when the stall is gone.
  Waypoint* stallWaypointOrSpawn() const;

  engine::Ref<engine::Body> m_rb;
  Tamlib::StateFunction m_state;
  engine::Ref<CarModel> m_model;
  engine::Ref<engine::Steering> m_steeringBasics;
  engine::Ref<engine::PathFollower> m_followPath;
  engine::Ref<engine::Transform> m_uiLocation;
  engine::LinePath m_path;
  engine::Ref<engine::Transform> m_tailPoint;
  engine::Ref<UIFieldEmoji> m_uiEmoji;
  float m_waitTime = 2.0f;
  float m_waitAngryTime = 3.0f;
  engine::Coroutine m_coWaiting;
  DespawnCallback m_despawnCallback;
  engine::Ref<Waypoint> m_spawnWaypoint;
  engine::Ref<Waypoint> m_exitWaypoint;
  engine::Ref<Customer> m_guideCustomer;
  engine::Ref<Stall> m_visitStall;
  bool m_hasTicket = false;
};
