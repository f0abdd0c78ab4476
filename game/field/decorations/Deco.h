#pragma once

#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"
#include "engine/runtime/Routine.h"
#include "framework/core/events/BaseEventArgs.h"
#include "game/field/decorations/DecoModel.h"
#include "game/field/overlays/UIFieldHeart.h"
#include "game/field/overlays/UIFieldObject.h"
#include "game/field/overlays/UIFieldProcess.h"
#include "game/field/root/FieldObject.h"

// A decoration site of the harbour. It shows its sign until the decoration is bought; a
// bought one runs its build timer under the build overlay, waits for the player's tap on the
// build-complete overlay and is then revealed (with its reveal cut scene when revealed in
// play). From then on it produces hearts: the heart overlay over its sign collects them when
// its heart timer is done; while the timer runs a progress bar fills instead.
//
// - initialize: the unbuilt look (not activated, model hidden, sign and the environment
//   object it replaces shown).
// - startbuild: after one frame, the build overlay counting down the record's build timer
//   (opened at once with `immediately`, else animated), then the build-complete overlay; a
//   timer already done goes straight to the build-complete overlay.
// - activate: the record is activated, the model replaces the sign and the environment
//   object, the heart overlay is set up (closed) and the heart routine starts (a fresh
//   reveal has no heart timer, so its heart is ready at once). With the cut scene the reveal
//   is queued first in the cut-scene play list; the shadows merge and the model's statics
//   are applied when it is done. Without it that happens at once.
// - It hears DecoHeart (the heart routine restarts when the id is its own) and
//   ShowLevelUpEffect ("Level Up" rises over it, for a Deco content of its own id only).
//
// Its record is looked up by id whenever it is needed; a record that is missing where one is
// expected is logged once and the step that needed it skipped.
class Deco : public FieldObject {
 public:
  using FieldObject::Dispose;

  static constexpr const char* LevelUpText = "Level Up";

  int id() const { return m_decoId; }
  bool activated() const { return m_activated; }
  engine::GameObject* objSign() const { return m_objSign.get(); }
  DecoModel* decoModel() const { return m_decoModel.get(); }
  // The overlays it holds now, or null.
  UIFieldObject* uiBuild() const { return m_uiBuild.get(); }
  UIFieldHeart* uiFieldHeart() const { return m_uiFieldHeart.get(); }
  UIFieldProcess* uiProcess() const { return m_uiProcess.get(); }

  // The editor's values.
  void setDecoId(int decoId) { m_decoId = decoId; }
  void setDecoModel(DecoModel* model) { m_decoModel = model; }
  void setObjSign(engine::GameObject* sign) { m_objSign = sign; }
  void setObjEnvironment(engine::GameObject* environment) { m_objEnvironment = environment; }
  void setUiLocation(engine::Transform* location) { m_uiLocation = location; }

  void initialize();
  void activate(bool playCutScene);
  void startbuild(bool immediately);

  void onUpdateFieldHeartEvent(Tamlib::Events::BaseEventArgs* args);
  void onShowLevelUpFieldEffect(Tamlib::Events::BaseEventArgs* args);

  void onDestroy() override;

 protected:
  // With disposing: not activated; the heart, build and progress overlays back to their
  // pools; the build and heart routines stopped; both events no longer heard.
  void Dispose(bool disposing) override;

 private:
  void addListeners();
  void removeListeners();
  // What the reveal leaves for when the model stops moving: one merged shadow and statics.
  void settleModel();
  void restartHeartRoutine();
  engine::Transform* signTransform() const;
  engine::Routine coStartBuild(bool immediately);
  engine::Routine coUpdateSchedule();

  int m_decoId = 0;
  engine::Ref<DecoModel> m_decoModel;
  engine::Ref<engine::GameObject> m_objSign;
  engine::Ref<engine::GameObject> m_objEnvironment;
  engine::Ref<engine::Transform> m_uiLocation;
  bool m_activated = false;
  engine::Ref<UIFieldHeart> m_uiFieldHeart;
  engine::Ref<UIFieldObject> m_uiBuild;
  engine::Ref<UIFieldProcess> m_uiProcess;
  engine::Coroutine m_coStartBuild;
  engine::Coroutine m_coUpdateSchedule;
};
