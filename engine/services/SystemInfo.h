#pragma once

#include <optional>
#include <string>

namespace engine {

// Facts about the device the game runs on.
class SystemInfo {
 public:
  // The operating system's description, such as "Linux 6.1.0"; on a phone it names the
  // system and its API level ("Android OS 13 / API-33 (...)").
  static std::string operatingSystem();
  // Tests: the description to report; none reads the host again.
  static void setOperatingSystem(std::optional<std::string> description);
};

}  // namespace engine
