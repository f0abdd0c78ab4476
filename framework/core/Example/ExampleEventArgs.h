#pragma once

#include "engine/base/Color.h"
#include "engine/base/Vector3.h"
#include "framework/core/events/BaseEventArgs.h"

// Sample keys and argument classes showing how the event bus is used; the game raises none
// of them.
namespace Tamlib::Events::Example {

enum class ColorEvent { ChangeTo = 0 };
enum class StylusEvent { Enter = 0, Press = 1, Release = 2, Exit = 3 };
enum class ScriptEvent { Amount = 0, Remove = 1 };
enum class UIEvent { PopUp = 0 };

class ColorEventArgs : public BaseEventArgs {
 public:
  engine::Color color;

  ColorEventArgs& Config(EventKey type, engine::GameObject* sender, engine::Color value) {
    BaseEventArgs::Config(type, sender);
    color = value;
    return *this;
  }
};

// Where a pointer ray met an object.
struct HitInfo {
  engine::Vector3 point;
  engine::Vector3 normal;
  float distance = 0.0f;
  constexpr bool operator==(const HitInfo&) const = default;
};

class StylusEventArgs : public BaseEventArgs {
 public:
  engine::GameObject* Selected = nullptr;
  HitInfo hitInfo;
  int ButtonID = -1;

  StylusEventArgs& Config(EventKey type, engine::GameObject* sender, engine::GameObject* selected, int buttonId,
                          HitInfo hit) {
    BaseEventArgs::Config(type, sender);
    Selected = selected;
    ButtonID = buttonId;
    hitInfo = hit;
    return *this;
  }

  // Unlike other argument classes, clears its payload too.
  void Dispose() override {
    BaseEventArgs::Dispose();
    Selected = nullptr;
    ButtonID = -1;
    hitInfo = {};
  }
};

}  // namespace Tamlib::Events::Example
