#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/objects/MonoBehaviour.h"
#include "engine/runtime/Routine.h"

namespace Tamlib::Mail::Sample {

// Buttons that send a test mail, with or without a screenshot, to the address set on the
// component.
class Sample : public engine::MonoBehaviour {
 public:
  static constexpr std::string_view ScreenShotFileName = "ScreenShot.png";
  // On iPhone the screenshot in the persistent data folder; elsewhere the bare name.
  static std::string ScreenShotPath();

  // The recipient; a setting of the app.
  std::string m_mailTo;

  // Subject "subject", body "body1\nbody2".
  void SendEmail();
  // The same mail with the screenshot's path; without it when none was taken in time.
  void SendEmailWithScreenShot();

  engine::Routine CaptureScreenShot(std::function<void(bool captured)> callback);
};

}  // namespace Tamlib::Mail::Sample
