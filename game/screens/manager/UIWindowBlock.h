#pragma once

#include "engine/base/Delegate.h"
#include "engine/ui/EventSystem.h"
#include "framework/core/singletons/DisposableBehaviour.h"

// A touch blocker on an image that covers the area to block. Every window carries two (its
// back block behind the content and its screen block over the window during transitions);
// the toast and the tutorial steps listen to its taps. A tap on it never reaches what lies
// behind, also when no callback is set.
class UIWindowBlock : public Tamlib::DisposableBehaviour,
                      public engine::PointerDownHandler,
                      public engine::PointerUpHandler,
                      public engine::PointerClickHandler {
 public:
  using Callback = engine::Delegate<void()>;
  using DisposableBehaviour::Dispose;

  // Makes the object's image a touch target, so that the block receives the touches over
  // its area.
  void awake() override;

  // Shows or hides the block's object; nothing when it already is so.
  void setActive(bool active);
  // Callbacks run in the order added.
  void addClickEvent(Callback callback) { m_clickCallback += std::move(callback); }
  void addPointerUpEvent(Callback callback) { m_pointerUpCallback += std::move(callback); }

  void onPointerClick(const engine::PointerEventData& eventData) override;
  void onPointerUp(const engine::PointerEventData& eventData) override;
  // Taking the press is what lets the release come back here.
  void onPointerDown(const engine::PointerEventData&) override {}

 protected:
  // Clears both callback lists.
  void Dispose(bool disposing) override;

 private:
  engine::Multicast<void()> m_clickCallback;
  engine::Multicast<void()> m_pointerUpCallback;
};
