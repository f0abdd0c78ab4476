#pragma once

#include <functional>
#include <vector>

#include "engine/base/BigInteger.h"
#include "engine/base/Vector3.h"
#include "engine/motion/LinePath.h"
#include "engine/motion/PathFollower.h"
#include "engine/motion/Steering.h"
#include "engine/objects/Ref.h"
#include "engine/runtime/Routine.h"
#include "framework/core/state/StateFunction.h"
#include "game/field/overlays/ProcessGauge.h"
#include "game/field/root/FieldObject.h"

class AnglerModel;
class ShipModel;

// The ship of an activated fishing spot. It shuttles on a two-node line between the spot and
// the dock for as long as the field exists: Move (to the end of its line) -> Fishing at the
// spot, or Unload at the dock -> the line reversed -> Move to the other end, and so on. At
// the spot its anglers fish; at the dock it adds its transport volume of the spot's fish to
// the field's dock, whatever it caught (so a ship that first heads for the dock unloads a
// full load before it ever fished).
//
// Its state function is stepped on each physics step; only Move has work there: it detects
// the end of the line (only with reversePath set, the template's value; cleared, the ship
// sails to the first end and stays there), logs the leg, and steers the body along the line
// facing its travel. A stop lasts processTime, or the Fishing booster's seconds while that
// booster runs, read anew each frame.
//
// Without the spot's record the ship neither refreshes nor hires; a missing pool, row or dock
// record is logged once and that step is skipped.
class Ship : public FieldObject {
 public:
  using FieldObject::Dispose;

  enum class eState { Move = 0, Fishing = 1, Unload = 2 };

  Ship();

  // The editor's values.
  bool reversePath() const { return m_reversePath; }
  void setReversePath(bool reverse) { m_reversePath = reverse; }
  void setSteering(engine::Steering* steering) { m_steeringBasics = steering; }
  void setFollowPath(engine::PathFollower* follower) { m_followPath = follower; }
  void setUiLocation(engine::Transform* location) { m_uiLocation = location; }

  int fishingSpotId() const { return m_fishingSpotId; }
  float moveSpeed() const { return m_moveSpeed; }
  float processTime() const { return m_processTime; }
  // Fish added to the dock per unloading; 0 until the first refresh.
  const BigInteger& transportVolume() const { return m_transportVolume; }
  const engine::LinePath& path() const { return m_path; }
  engine::Vector3 spotPoint() const { return m_spotPoint; }
  engine::Vector3 dockPoint() const { return m_dockPoint; }
  ShipModel* shipModel() const { return m_shipModel.get(); }
  // One per hired angler, in hire order.
  const std::vector<engine::Ref<AnglerModel>>& anglerModels() const { return m_anglerModels; }
  UIFieldProcess* uiProcess() const { return m_processGauge.get(); }

  // Takes its view and anglers, lays its line from the spot point to the dock point (reversed
  // with probability 1/2), puts itself on the line at a random distance in [0.2, 0.8) of its
  // length, refreshes and starts to Move.
  void initialize(int spotId, engine::Vector3 spotPoint, engine::Vector3 dockPoint);
  // Speed, stop time and transport volume from the spot's record, tables and bonuses; the
  // steering's maximum velocity becomes the speed.
  void refreshStatus();
  void setState(int state, Tamlib::StateArgs args = {});
  int curState() const { return m_state.curType(); }

  // An angler of that hire level at the next free place on deck; nothing when the deck is
  // full, the spot has no record or the level has no angler model (levels 1 to 3).
  void createAnglerModel(int level);
  // The same for the spot's current hire level.
  void createAnglerModel();

  // s + s × (m + d), within [0, Config LimitMoveSpeed].
  float calcMoveSpeed(float speed) const;
  // v + percentValue(v, m + d + (n - 1)) with n the anglers aboard: each angler beyond the
  // first adds the volume again, and a ship with none carries nothing.
  BigInteger calcAmount(const BigInteger& volume) const;
  // t − t × (m + d), not below Config LimitProcessTime.
  float calcProcessTime(float time) const;

  // Shows the catch on deck.
  void load();
  // Adds the transport volume of the spot's fish to the field's dock and hides the catch.
  void unload();

  void fixedUpdate() override;

 protected:
  // Returns the anglers, the view and the gauge to their pools, forgets the line and stops
  // the routines.
  void Dispose(bool disposing) override;

 private:
  void createPath();
  void moveBegin(const Tamlib::StateArgs& args);
  void moveFixedUpdate();
  void fishingBegin(const Tamlib::StateArgs& args);
  void unloadBegin(const Tamlib::StateArgs& args);
  // The process gauge, taken from its pool on first use, opened.
  // The end of a stop: the gauge closes, the line turns round, the ship moves on.
  void finishStop();
  engine::Routine coTimer(std::function<void(float)> update, std::function<void()> done);

  bool m_reversePath = false;
  engine::LinePath m_path;
  engine::Ref<engine::Steering> m_steeringBasics;
  engine::Ref<engine::PathFollower> m_followPath;
  engine::Vector3 m_spotPoint;
  engine::Vector3 m_dockPoint;
  engine::Ref<engine::Transform> m_uiLocation;
  ProcessGauge m_processGauge;
  engine::Ref<ShipModel> m_shipModel;
  std::vector<engine::Ref<AnglerModel>> m_anglerModels;
  Tamlib::StateFunction m_state;
  int m_fishingSpotId = 0;
  float m_moveSpeed = 0.0f;
  float m_processTime = 0.0f;
  BigInteger m_transportVolume = 0;
  float m_prevStartUp = 0.0f;
};
