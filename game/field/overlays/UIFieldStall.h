#pragma once

#include "engine/objects/Ref.h"
#include "engine/ui/Text.h"
#include "framework/core/events/BaseEventArgs.h"
#include "game/field/overlays/UIFieldObject.h"

class FieldNotifyMark;

// The counter over a revealed stall: the stall's stock, read again on every StallAmount
// event (the event names no stall, so every stall counter refreshes), and its notify mark.
// A tap opens the stall window.
class UIFieldStall : public UIFieldObject {
 public:
  using UIFieldObject::Dispose;

  int stallId() const { return m_stallId; }
  int deliveryId() const { return m_deliveryId; }
  engine::Text* textAmount() const { return m_textAmount.get(); }

  // The editor's values.
  void setTextAmount(engine::Text* text) { m_textAmount = text; }
  void setNotifyMark(FieldNotifyMark* mark) { m_notifyMark = mark; }

  void initialize(int stallId, int deliveryId, engine::Transform* target);
  void onRefreshAmountEvent(Tamlib::Events::BaseEventArgs* args);
  void onClick();

  void onDestroy() override;

 protected:
  void Dispose(bool disposing) override;

 private:
  void refreshAmount();
  void stopListening();

  int m_stallId = 0;
  int m_deliveryId = 0;
  engine::Ref<engine::Text> m_textAmount;
  FieldNotifyMark* m_notifyMark = nullptr;  // a part of this overlay's own object tree
};
