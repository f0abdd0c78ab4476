#pragma once

#include "engine/base/BigInteger.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/runtime/Routine.h"
#include "framework/core/events/BaseEventArgs.h"
#include "framework/core/singletons/DisposableBehaviour.h"
#include "game/data/services/ICoreGame.h"
#include "game/field/camera/CameraController.h"
#include "game/field/camera/ViewPointSystem.h"
#include "game/field/customers/AdCustomerSystem.h"
#include "game/field/customers/AdGoldRewardSystem.h"
#include "game/field/customers/CustomerSystem.h"
#include "game/field/customers/Entrance.h"
#include "game/field/decorations/Deco.h"
#include "game/field/delivery/Delivery.h"
#include "game/field/fishing/FishingSpot.h"
#include "game/field/root/ContentDictionary.h"
#include "game/field/root/Dock.h"
#include "game/field/stalls/Stall.h"


// The root of the harbour field scene ("CoreField_01"). GameManager finds it once the field
// scene has loaded and calls initialize; from then on the screens reach the running harbour
// through it. It owns the start-up order of the field, the pop-up sequence that follows the
// entry cut scene and every return from the background, the local notifications on pause and
// quit, the content-status refresh events, the profit per minute, the prestige scenery and
// the prestige reset.
//
// Its references to the scene's contents and systems are the editor's values. A reference
// that is missing (or a content of another kind) is skipped where it is used. Records and
// rows that start-up and the reset read are expected; one that is missing is logged once
// with its table or record and id, and only the step that needed it is skipped.
class CoreGame : public Tamlib::DisposableBehaviour, public ICoreGame {
 public:
  // GameManager's release of the harbour: the disposing release below, any exception logged.
  void Dispose() override { DisposableBehaviour::Dispose(); }

  // The harbour that GameManager holds, or null.
  static CoreGame* current();

  // The editor's values.
  void setDock(Dock* dock) { m_dock = dock; }
  FishingSpotDictionary& spots() { return m_spots; }
  DeliveryDictionary& deliveries() { return m_deliveries; }
  StallDictionary& stalls() { return m_stalls; }
  DecoDictionary& decos() { return m_decos; }
  void setEntrance(Entrance* entrance) { m_entrance = entrance; }
  void setCustomerSystem(CustomerSystem* system) { m_customerSystem = system; }
  void setCameraController(CameraController* controller) { m_cameraController = controller; }
  void setAdGoldRewardSystem(AdGoldRewardSystem* system) { m_adGoldRewardSystem = system; }
  void setAdCustomerSystem(AdCustomerSystem* system) { m_adCustomerSystem = system; }
  void setViewPointSystem(ViewPointSystem* system) { m_viewPointSystem = system; }

  Dock* dock() const { return m_dock.get(); }
  Entrance* entrance() const { return m_entrance.get(); }
  CustomerSystem* customerSystem() const { return m_customerSystem.get(); }
  CameraController* cameraController() const { return m_cameraController.get(); }
  AdGoldRewardSystem* adGoldRewardSystem() const { return m_adGoldRewardSystem.get(); }
  AdCustomerSystem* adCustomerSystem() const { return m_adCustomerSystem.get(); }
  ViewPointSystem* viewPointSystem() const { return m_viewPointSystem.get(); }

  // The start-up of the field, all in one call: listeners, routes, interfaces hidden, the
  // entry cut scene and the music, then the field's contents from their records (at once
  // after the start-up scenes; once tables, pools and records have loaded when the field
  // scene was started on its own), and RefreshNoAds when tutorial 1 is done.
  void initialize() override;

  // The activated stalls' prices summed, times the main spawner's cars per minute, halved
  // (integer division); 0 without an activated stall. Computed anew on every call.
  BigInteger getTotalProfitPerMinute() const override;
  bool isStallsActivated() const;
  bool isSpotsActivated() const;

  Stall* getStall(int stallId) const { return m_stalls.find(stallId); }
  FishingSpot* getFishingSpot(int spotId) const { return m_spots.find(spotId); }
  Deco* getDeco(int decoId) const { return m_decos.find(decoId); }

  // Each forwards to the content of that id; an id the field does not hold does nothing.
  void activateSpot(int spotId, bool playCutScene);
  void activateDelivery(int deliveryId);
  void activateStall(int stallId, bool playCutScene);
  void activateDeco(int decoId, bool playCutScene);

  // Replaces the prestige scenery with that of the Prestige row.
  void activatePrestige(int prestigeId);
  // Returns the fishing spots, deliveries and stalls to unbuilt, clears their records and the
  // dock's stock, resets gold to the field's default, decoration levels and manager slots.
  // The caller has switched the scenery already and raises RefreshAllContentStatus after.
  void resetForPrestige();

  // Until tutorial 1 is done, runs tutorial 1; then the pop-up routine: the attendance
  // window, then the offline-reward window, each when due (waits in real time).
  void startPopupSequance();
  // On return from the background (pause false), starts the pop-up sequence again when only
  // the main window is open and no cut scene or tutorial runs.
  void focusOutPopupSequance(bool pause);
  // Going to the background schedules the local notifications; coming back cancels them.
  void pushNotification(bool pause);

  void onRefreshContentStatusEvent(Tamlib::Events::BaseEventArgs* args);
  void onRefreshAllContentStatusEvent(Tamlib::Events::BaseEventArgs* args);

  void onDestroy() override;
  void onApplicationPause(bool paused) override;
  void onApplicationQuit() override;

 protected:
  // Disposes the dock, every content, the entrance, the customer system, the camera
  // controller and both ad systems, in that order, and the scenery; the view points stay.
  void Dispose(bool disposing) override;

 private:
  void addListeners();
  void removeListeners();
  void setActiveTouch(bool active);
  // The start-up of the field once records and pools are there: the dock, the contents from
  // their records, the traffic, the scenery, the ad systems, the view points, the main window.
  void initializeField();
  void initializeContents();
  void initializeTraffic();
  // The field scene on its own: settings, tables, pools and records, then the contents.
  void startStandalone();
  void onStandaloneTablesLoaded();
  engine::Routine coStartWhenPoolsLoaded();
  void onEntryCutSceneDone();
  engine::Routine coPopupSequance();

  engine::Ref<Dock> m_dock;
  FishingSpotDictionary m_spots;
  DeliveryDictionary m_deliveries;
  StallDictionary m_stalls;
  DecoDictionary m_decos;
  engine::Ref<Entrance> m_entrance;
  engine::Ref<CustomerSystem> m_customerSystem;
  engine::Ref<CameraController> m_cameraController;
  engine::Ref<AdGoldRewardSystem> m_adGoldRewardSystem;
  engine::Ref<AdCustomerSystem> m_adCustomerSystem;
  engine::Ref<ViewPointSystem> m_viewPointSystem;
  engine::Ref<engine::GameObject> m_objPrestige;
};
