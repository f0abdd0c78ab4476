#pragma once

#include <functional>
#include <optional>

#include "engine/base/BigInteger.h"
#include "engine/base/Vector3.h"
#include "engine/motion/LinePath.h"
#include "engine/motion/PathFollower.h"
#include "engine/motion/Steering.h"
#include "engine/objects/Ref.h"
#include "engine/runtime/Routine.h"
#include "framework/core/events/BaseEventArgs.h"
#include "framework/core/state/StateFunction.h"
#include "game/field/overlays/ProcessGauge.h"
#include "game/field/root/FieldObject.h"

class CartModel;
class CharacterModel;
class DockData;
class UIFieldEmoji;

// The cart of an activated delivery, which carries its stall's fish from the dock to the
// stall for as long as the field exists: Move (to the stall) -> Unload -> Move (to the dock)
// -> Load -> Move ..., waiting at the dock under a wait bubble (Wait) while the dock holds
// none of the stall's fish. It drives on its delivery's own path, which it reverses at each
// end, so a cart made later for the same delivery starts the way the last one left it.
//
// A new cart carries a full load (nothing taken from the dock) and drives first to the end
// of its path. A load takes what the dock holds of the fish when the loading ends, up to the
// transport volume. A stop lasts processTime, or the Courier booster's seconds while that
// booster runs, read anew each frame.
//
// Its state function is stepped each frame (Wait) and each physics step (Move: the end of
// the path, detected only with reversePath set, and the steering). Without the delivery's
// record it ignores refreshes; a missing pool, row or record is logged once and that step is
// skipped.
class Transporter : public FieldObject {
 public:
  using FieldObject::Dispose;

  enum class eState { Wait = 0, Move = 1, Load = 2, Unload = 3 };

  Transporter();

  // The editor's values.
  bool reversePath() const { return m_reversePath; }
  void setReversePath(bool reverse) { m_reversePath = reverse; }
  void setSteering(engine::Steering* steering) { m_steeringBasics = steering; }
  void setFollowPath(engine::PathFollower* follower) { m_followPath = follower; }
  void setUiLocation(engine::Transform* location) { m_uiLocation = location; }

  int deliveryId() const { return m_deliveryId; }
  int stallId() const { return m_stallId; }
  // Fish on the cart now; it keeps its value after an unloading until the next load.
  const BigInteger& curTransportVolume() const { return m_curTransportVolume; }
  const BigInteger& transportVolume() const { return m_transportVolume; }
  float moveSpeed() const { return m_moveSpeed; }
  float processTime() const { return m_processTime; }
  CartModel* cartModel() const { return m_cartModel.get(); }
  CharacterModel* catModel() const { return m_catModel.get(); }
  UIFieldProcess* uiProcess() const { return m_processGauge.get(); }
  UIFieldEmoji* uiEmoji() const { return m_uiEmoji.get(); }

  // Hears the level-up event, takes the dock record, keeps the ids, the ends and the
  // delivery's path (which must outlive the cart: the cart lives under its delivery), takes
  // its cart and cat, refreshes, starts to Move and loads a full volume.
  void initialize(int deliveryId, int stallId, engine::Vector3 dockPoint, engine::Vector3 stallPoint,
                  engine::LinePath& path);
  // Speed, stop time and transport volume from the delivery's record, tables and bonuses;
  // the steering's maximum velocity becomes the speed.
  void refreshStatus();
  void setState(int state, Tamlib::StateArgs args = {});
  int curState() const { return m_state.curType(); }

  // The dock holds some of the stall's fish.
  bool canLoad() const;
  // Takes the transport volume of the stall's fish from the dock, or all the dock holds when
  // that is less.
  void load();
  // Adds the load to the stall's stock.
  void unload();

  // s + s × (m + d), within [0, Config LimitMoveSpeed].
  float calcMoveSpeed(float speed) const;
  // v + percentValue(v, m + d).
  BigInteger calcAmount(const BigInteger& volume) const;
  // t − t × (m + d), not below Config LimitProcessTime.
  float calcProcessTime(float time) const;

  void onShowLevelUpFieldEffect(Tamlib::Events::BaseEventArgs* args);

  void update() override;
  void fixedUpdate() override;
  void onDestroy() override;

 protected:
  // Returns the cart, the cat, the gauge and the bubble, stops the routines and listening.
  void Dispose(bool disposing) override;

 private:
  void removeListeners();
  void waitBegin(const Tamlib::StateArgs& args);
  void waitUpdate();
  void waitEnd();
  void moveBegin(const Tamlib::StateArgs& args);
  void moveFixedUpdate();
  void loadBegin(const Tamlib::StateArgs& args);
  void unloadBegin(const Tamlib::StateArgs& args);
  // The stall's fish kind; 0 (logged) without its Stall row.
  int fishId() const;
  void showFishBox(bool shown);
  engine::Routine coTimer(float duration, std::function<void(float)> progress, std::function<void()> done);

  bool m_reversePath = false;
  engine::LinePath* m_path = nullptr;
  engine::Ref<engine::Steering> m_steeringBasics;
  engine::Ref<engine::PathFollower> m_followPath;
  std::optional<engine::Vector3> m_dockPoint;
  std::optional<engine::Vector3> m_stallPoint;
  engine::Ref<engine::Transform> m_uiLocation;
  ProcessGauge m_processGauge;
  engine::Ref<UIFieldEmoji> m_uiEmoji;
  engine::Ref<CartModel> m_cartModel;
  engine::Ref<CharacterModel> m_catModel;
  Tamlib::StateFunction m_state;
  DockData* m_dockDBData = nullptr;
  int m_deliveryId = 0;
  int m_stallId = 0;
  BigInteger m_curTransportVolume = 0;
  BigInteger m_transportVolume = 0;
  float m_moveSpeed = 0.0f;
  float m_processTime = 0.0f;
  float m_prevStartUp = 0.0f;
};
