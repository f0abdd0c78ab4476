/*
 * Pairs each window event with an argument class that carries its settings. The caller builds the
 * arguments and passes them to run, which copies them into the event, so the later updates depend
 * on the event's members alone. Scene objects are held through Ref in both, which lets an event
 * notice that its target has been destroyed.
 */
#pragma once

#include "engine/base/Vector3.h"
#include "engine/objects/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/core/state/UpdateLerpValue.h"
#include "framework/core/state/UpdateLerpVector3.h"
#include "framework/ui/UIEvent.h"

// The worked example of window events: a fade, a zoom and a delay, stepped on unscaled time.
namespace Tamlib::UIEvent::Sample {

// Alpha runs from startAlpha to endAlpha over duration seconds; the end callback and the sender go
// to the base.
class UIAlphaEventArgs : public UIBaseEventArgs {
 public:
  UIAlphaEventArgs(engine::GameObject* sender, std::function<void()> endCallback, engine::CanvasGroup* canvsGroup,
                   float startAlpha, float endAlpha, float duration)
      : UIBaseEventArgs(sender, std::move(endCallback)),
        canvsGroup(canvsGroup), startAlpha(startAlpha), endAlpha(endAlpha), duration(duration) {}
  engine::Ref<engine::CanvasGroup> canvsGroup;
  float startAlpha;
  float endAlpha;
  float duration;
};

// Needs UIAlphaEventArgs in run. It ends early when the canvas group is missing at the start or
// lost on the way.
class UIAlphaEvent : public UIEvent {
 public:
  // A state's number is its key in addStateCase and setStateCase, so both must use the same one.
  enum eState { ChangeAlpha = 0 };
  void initState() override;
  void run(const EventArgsPtr& args) override;

 private:
  void beginChangeAlpha(const StateArgs& args);
  void updateChangeAlpha();

  engine::Ref<engine::CanvasGroup> m_canvasGroup;
  float m_startAlpha = 0.0f;
  float m_endAlpha = 0.0f;
  float m_duration = 0.0f;
  // Restarted by beginChangeAlpha on each run, so no progress carries over from an earlier fade.
  UpdateLerpValue m_lerp;
};

// The sender and eventObject are separate: only eventObject is scaled.
class UIScaleEventArgs : public UIBaseEventArgs {
 public:
  UIScaleEventArgs(engine::GameObject* sender, std::function<void()> endCallback, engine::GameObject* eventObject,
                   engine::Vector3 firstLocalScale, engine::Vector3 zoomLocalScale, float duration)
      : UIBaseEventArgs(sender, std::move(endCallback)),
        eventObject(eventObject), firstLocalScale(firstLocalScale), zoomLocalScale(zoomLocalScale), duration(duration) {}
  engine::Ref<engine::GameObject> eventObject;
  engine::Vector3 firstLocalScale;
  engine::Vector3 zoomLocalScale;
  float duration;
};

// Needs UIScaleEventArgs in run. Both scales are absolute local scales, so the object jumps to the
// first one when the state begins, whatever its scale was.
class UIScaleEvent : public UIEvent {
 public:
  enum eState { Zoom = 0 };
  void initState() override;
  void run(const EventArgsPtr& args) override;

 private:
  void beginZoom(const StateArgs& args);
  void updateZoom();

  engine::Ref<engine::GameObject> m_eventObject;
  engine::Vector3 m_firstLocalScale;
  engine::Vector3 m_zoomLocalScale;
  float m_duration = 0.0f;
  UpdateLerpVector3 m_lerp;
};

// Carries only a time in seconds, since a delay touches no scene object.
class UIDelayEventArgs : public UIBaseEventArgs {
 public:
  UIDelayEventArgs(engine::GameObject* sender, std::function<void()> endCallback, float duration)
      : UIBaseEventArgs(sender, std::move(endCallback)), duration(duration) {}
  float duration;
};

// Has no begin function; run itself resets the elapsed time before entering the state.
class UIDelayEvent : public UIEvent {
 public:
  enum eState { Delay = 0 };
  void initState() override;
  void run(const EventArgsPtr& args) override;

 private:
  void updateDelay();

  float m_duration = 0.0f;
  // Seconds of unscaled time since run, so a changed time scale does not stretch the delay.
  float m_elapsed = 0.0f;
};

}  // namespace Tamlib::UIEvent::Sample
