#pragma once

#include "engine/base/Vector3.h"
#include "engine/motion/LinePath.h"
#include "engine/objects/Ref.h"
#include "framework/core/events/BaseEventArgs.h"
#include "game/field/delivery/Transporter.h"
#include "game/field/root/FieldObject.h"

class CharacterModel;

// The courier route from the dock to one stall, bought and activated together with its
// stall. Activated it owns one Transporter (a copy of its transporter template, under the
// delivery), which drives on the delivery's own path, and shows the figure of the manager in
// its slot. Its path runs from the dock (node 0) to the stall (the end node); both ends are
// taken when the path is given, before any cart turns it round.
//
// `activated` follows activate and Dispose. After Dispose the delivery holds no cart, so a
// refresh does nothing until activate makes a new one.
class Delivery : public FieldObject {
 public:
  using FieldObject::Dispose;

  int id() const { return m_id; }
  int stallId() const { return m_stallId; }
  bool activated() const { return m_activated; }
  // The delivery's transporter while it is activated, else null.
  Transporter* transporter() const { return m_transporter.get(); }
  const engine::LinePath& path() const { return m_path; }
  engine::Vector3 dockPoint() const { return m_dockPoint; }
  engine::Vector3 stallPoint() const { return m_stallPoint; }
  CharacterModel* managerModel() const { return m_managerModel.get(); }

  // The editor's values.
  void setId(int id) { m_id = id; }
  void setStallId(int stallId) { m_stallId = stallId; }
  // Also takes its ends: node 0 is the dock point, the end node the stall point.
  void setPath(engine::LinePath path);
  void setUiLocation(engine::Transform* location) { m_uiLocation = location; }
  void setTransporterTemplate(Transporter* transporter) { m_transporterTemplate = transporter; }
  void setManagerPoint(engine::Transform* point) { m_managerPoint = point; }

  // Clears `activated`.
  void initialize();
  // In order: activated, the record marked activated, the manager figure, the manager event
  // heard, then the cart, placed on the path at a random distance in [0.2, 0.8) of its length.
  void activate();
  void createManager(int managerId);
  void removeManager();
  void refreshStatus();
  void onSetActiveManagerModelEvent(Tamlib::Events::BaseEventArgs* args);

  void onDestroy() override;

 protected:
  // Disposes and destroys the cart, stops listening, removes the manager figure.
  void Dispose(bool disposing) override;

 private:
  void removeListeners();
  void createTransporter();

  int m_id = 0;
  int m_stallId = 0;
  engine::LinePath m_path;
  engine::Ref<engine::Transform> m_uiLocation;
  engine::Ref<Transporter> m_transporterTemplate;
  engine::Ref<Transporter> m_transporter;
  engine::Ref<engine::Transform> m_managerPoint;
  engine::Ref<CharacterModel> m_managerModel;
  engine::Vector3 m_dockPoint;
  engine::Vector3 m_stallPoint;
  bool m_activated = false;
};
