#pragma once

#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/runtime/Routine.h"
#include "framework/core/events/BaseEventArgs.h"
#include "game/field/fishing/BuoyModel.h"
#include "game/field/fishing/Ship.h"
#include "game/field/root/FieldObject.h"

class CharacterModel;
class UIFieldObject;

// A fishing site of the harbour. Unbuilt it shows its sign; building, the build timer over
// the sign; built, the build-complete button, whose tap activates it. Activated it shows its
// buoy, owns one Ship (a copy of its ship template), floats the spot overlay and, while a
// manager is in its slot, the manager's figure.
//
// `activated` follows activate and Dispose (which returns the spot to the unbuilt look with
// no ship). activate expects the spot's record: without one it is logged and the spot is
// shown activated all the same, with a ship that neither refreshes nor hires.
class FishingSpot : public FieldObject {
 public:
  using FieldObject::Dispose;

  int id() const { return m_id; }
  bool activated() const { return m_activated; }
  // The spot's ship while it is activated, else null.
  Ship* ship() const { return m_ship.get(); }
  engine::GameObject* objSign() const { return m_objSign.get(); }
  BuoyModel* buoyModel() const { return m_objBuoyModel.get(); }
  // The current overlay: build, build-complete or spot overlay; null when none.
  UIFieldObject* uiSpot() const { return m_uiSpot.get(); }
  CharacterModel* managerModel() const { return m_managerModel.get(); }
  engine::Transform* uiLocation() const { return m_uiLocation.get(); }

  // The editor's values.
  void setId(int id) { m_id = id; }
  void setShipTemplate(Ship* ship) { m_shipTemplate = ship; }
  void setBuoyModel(BuoyModel* buoy) { m_objBuoyModel = buoy; }
  void setObjSign(engine::GameObject* sign) { m_objSign = sign; }
  void setUiLocation(engine::Transform* location) { m_uiLocation = location; }
  void setSpotPoint(engine::Transform* point) { m_spotPoint = point; }
  void setDockPoint(engine::Transform* point) { m_dockPoint = point; }
  void setManagerPoint(engine::Transform* point) { m_managerPoint = point; }

  // Back to the unbuilt look: not activated, buoy hidden, sign shown.
  void initialize();
  // In order: activated, buoy shown, sign hidden, the record marked activated, the field
  // events heard, the ship, the spot overlay, the manager figure; with the cut scene, the
  // reveal is queued to play next (tutorial 401 when it ends) and the jingle plays.
  void activate(bool playCutScene);
  // Shows the build from the record: the build timer while it runs, then the build-complete
  // button (tutorial 301 runs then). `immediately` opens the overlays without animation.
  void startbuild(bool immediately);
  // A copy of the ship template on the line from the spot point to the dock point.
  void createShip();
  // The figure of that manager at the manager point (any figure shown goes first).
  void createManager(int managerId);
  void removeManager();
  // An angler for the ship at the spot's hire level.
  void createAngler();
  void refreshStatus();

  void onHireAnglerEvent(Tamlib::Events::BaseEventArgs* args);
  void onSetActiveManagerModelEvent(Tamlib::Events::BaseEventArgs* args);
  // "Level Up" over the spot, also while it is not activated.
  void onShowLevelUpFieldEffect(Tamlib::Events::BaseEventArgs* args);

  void onDestroy() override;

 protected:
  // Disposes and destroys the ship, shows the unbuilt look, returns the overlay and the
  // manager figure, stops the routines and stops listening.
  void Dispose(bool disposing) override;

 private:
  void addListeners();
  void removeListeners();
  void returnOverlay();
  void setShown(bool activatedLook);
  engine::Routine coStartBuild(bool immediately);

  int m_id = 0;
  engine::Ref<Ship> m_shipTemplate;
  engine::Ref<BuoyModel> m_objBuoyModel;
  engine::Ref<engine::GameObject> m_objSign;
  engine::Ref<engine::Transform> m_uiLocation;
  engine::Ref<UIFieldObject> m_uiSpot;
  engine::Ref<engine::Transform> m_spotPoint;
  engine::Ref<engine::Transform> m_dockPoint;
  engine::Ref<engine::Transform> m_managerPoint;
  engine::Ref<CharacterModel> m_managerModel;
  engine::Ref<Ship> m_ship;
  bool m_activated = false;
};
