#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

// Why a consent call failed.
struct FormError {
  int errorCode = 0;
  std::string message;
};

// Settings that make a test device behave as if it stood in a region: debugGeography 1 is
// inside the European Economic Area, 2 outside it, 0 as the device is.
struct ConsentDebugSettings {
  static constexpr int DebugGeographyDisabled = 0;
  static constexpr int DebugGeographyEea = 1;
  static constexpr int DebugGeographyNotEea = 2;
  int debugGeography = DebugGeographyDisabled;
  std::vector<std::string> testDeviceHashedIds;
  bool operator==(const ConsentDebugSettings&) const = default;
};

// What a consent-information update sends.
struct ConsentRequestParameters {
  bool tagForUnderAgeOfConsent = false;
  std::optional<ConsentDebugSettings> consentDebugSettings;
  bool operator==(const ConsentRequestParameters&) const = default;
};

}  // namespace engine
