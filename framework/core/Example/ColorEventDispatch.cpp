/*
 * Turns a colour text into a colour, sends it over the event bus, and paints the listening
 * object's mesh with it. The sending side parses first and raises an event only when that
 * succeeds, so a receiver gets no event for unreadable text. The two sides share nothing but the
 * event key and the argument class, and the receiver listens between its awake and its
 * destruction.
 */
#include "framework/core/Example/ColorEventDispatch.h"

#include <cctype>
#include <string>

#include "engine/base/Log.h"
#include "engine/motion/MeshRenderer.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/events/EventManagerEx.h"
#include "framework/core/Example/ExampleEventArgs.h"

namespace Tamlib::Events::Example {

namespace {
int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  // The cast to unsigned char is needed because tolower is undefined for negative values other
  // than EOF, which a plain char may hold.
  c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}
}  // namespace

std::optional<engine::Color> ColorEventDispatch::parseHtmlColor(std::string_view text) {
  struct Named {
    const char* name;
    engine::Color color;
  };
  static const Named names[] = {{"red", engine::Color::red()},     {"green", engine::Color::green()},
                                {"blue", engine::Color::blue()},   {"white", engine::Color::white()},
                                {"black", engine::Color::black()}, {"yellow", engine::Color::yellow()},
                                {"gray", engine::Color::gray()},   {"clear", engine::Color::clear()}};
  if (text.empty()) return std::nullopt;
  if (text.front() != '#') {
    std::string lower;
    for (char c : text) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const Named& named : names)
      if (lower == named.name) return named.color;
    return std::nullopt;
  }
  std::string_view digits = text.substr(1);
  std::size_t length = digits.size();
  // Three or four digits give one digit per channel, six or eight give two; the fourth channel is
  // alpha.
  if (length != 3 && length != 4 && length != 6 && length != 8) return std::nullopt;
  // Alpha stays at 255, fully opaque, when the text names only three channels.
  int channels[4] = {255, 255, 255, 255};
  bool shortForm = length <= 4;
  std::size_t count = shortForm ? length : length / 2;
  for (std::size_t i = 0; i < count; ++i) {
    int value = 0;
    if (shortForm) {
      int d = hexDigit(digits[i]);
      if (d < 0) return std::nullopt;
      // Multiplying by 17 repeats the digit, since 17 = 16 + 1: "#f80" gives 255, 136, 0, the same
      // as "#ff8800".
      value = d * 17;
    } else {
      int hi = hexDigit(digits[2 * i]), lo = hexDigit(digits[2 * i + 1]);
      if (hi < 0 || lo < 0) return std::nullopt;
      value = hi * 16 + lo;
    }
    channels[i] = value;
  }
  return engine::Color(channels[0] / 255.0f, channels[1] / 255.0f, channels[2] / 255.0f, channels[3] / 255.0f);
}

void ColorEventDispatch::ChangeColor(std::string_view htmlColor) {
  std::optional<engine::Color> color = parseHtmlColor(htmlColor);
  if (!color) {
    engine::Log::log("Html Parse Failed");
    return;
  }
  EventManagerEx::Invoke(EventManager::Allocate<ColorEventArgs>()->Config(ColorEvent::ChangeTo, gameObject(), *color));
}

void ColorEventReceive::awake() {
  EventManager::AddListener(ColorEvent::ChangeTo, EventManager::Listener(this, &ColorEventReceive::onColorChange));
}

void ColorEventReceive::onDestroy() {
  // Names the same key, object and method as the registration in awake, so the two calls must be
  // changed together.
  EventManager::RemoveListener(ColorEvent::ChangeTo, EventManager::Listener(this, &ColorEventReceive::onColorChange));
}

void ColorEventReceive::onColorChange(BaseEventArgs* args) {
  // The cast is unchecked, so whoever raises this key must send a ColorEventArgs.
  auto* colorArgs = static_cast<ColorEventArgs*>(args);
  if (auto* renderer = getComponent<engine::MeshRenderer>()) renderer->material()->setColor("_Color", colorArgs->color);
}

}  // namespace Tamlib::Events::Example
