#pragma once

#include "engine/objects/Ref.h"
#include "engine/ui/Text.h"
#include "framework/core/events/BaseEventArgs.h"
#include "game/field/overlays/UIFieldObject.h"

class FieldNotifyMark;

// The counter over the dock: the total fish the dock holds, refreshed on every DockAmount
// event, and its notify mark. A tap opens the dock window.
class UIFieldDock : public UIFieldObject {
 public:
  using UIFieldObject::Dispose;

  int dockId() const { return m_dockId; }
  engine::Text* textAmount() const { return m_textAmount.get(); }

  // The editor's values.
  void setTextAmount(engine::Text* text) { m_textAmount = text; }
  void setNotifyMark(FieldNotifyMark* mark) { m_notifyMark = mark; }

  void initialize(int dockId, engine::Transform* target);
  void onRefreshAmountEvent(Tamlib::Events::BaseEventArgs* args);
  void onClick();

  void onDestroy() override;

 protected:
  void Dispose(bool disposing) override;

 private:
  void refreshAmount();
  void stopListening();

  int m_dockId = 0;
  engine::Ref<engine::Text> m_textAmount;
  FieldNotifyMark* m_notifyMark = nullptr;  // a part of this overlay's own object tree
};
