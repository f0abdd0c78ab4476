#pragma once

#include <optional>
#include <string_view>

#include "engine/base/Color.h"
#include "engine/objects/MonoBehaviour.h"
#include "framework/core/events/BaseEventArgs.h"

namespace Tamlib::Events::Example {

// Raises a colour change read from an HTML colour text ("#RGB", "#RRGGBB", "#RRGGBBAA" or
// a basic colour name); text that does not read is logged.
class ColorEventDispatch : public engine::MonoBehaviour {
 public:
  void ChangeColor(std::string_view htmlColor);
  static std::optional<engine::Color> parseHtmlColor(std::string_view text);
};

// Paints its mesh with every colour change raised, from its creation on.
class ColorEventReceive : public engine::MonoBehaviour {
 public:
  void awake() override;
  void onDestroy() override;

 private:
  void onColorChange(BaseEventArgs* args);
};

}  // namespace Tamlib::Events::Example
