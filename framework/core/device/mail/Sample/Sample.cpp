/*
 * Sends a fixed test mail, either at once or after a screenshot routine has ended. The capture is
 * requested under the bare file name, waited for at ScreenShotPath(), and that same path is
 * attached when the callback reports success; otherwise the plain mail goes out.
 */
#include "framework/core/device/mail/Sample/Sample.h"

#include "engine/runtime/Application.h"
#include "framework/core/device/mail/Mail.h"
#include "framework/core/device/mail/ScreenshotCapture.h"
#include "framework/core/helpers/FileHelper.h"

namespace Tamlib::Mail::Sample {

namespace {
constexpr std::string_view kSubject = "subject";
constexpr std::string_view kBody = "body1\nbody2";
}  // namespace

std::string Sample::ScreenShotPath() {
  if (engine::Application::platform() == engine::RuntimePlatform::IPhonePlayer) {
    return FileHelper::combine(engine::Application::persistentDataPath(), ScreenShotFileName);
  }
  return std::string(ScreenShotFileName);
}

void Sample::SendEmail() { Mail::Send(m_mailTo, kSubject, kBody); }

void Sample::SendEmailWithScreenShot() {
  // The callback may run frames later, so it carries its own copy of the address and does not
  // reach back into the component.
  std::string mailTo = m_mailTo;
  auto send = [mailTo](bool captured) {
    if (captured) {
      Mail::SendWithImage(mailTo, kSubject, kBody, ScreenShotPath());
    } else {
      Mail::Send(mailTo, kSubject, kBody);
    }
  };
  engine::Coroutine capture = engine::startCoroutine(*this, CaptureScreenShot(send));
  if (!capture) send(false);
}

engine::Routine Sample::CaptureScreenShot(std::function<void(bool captured)> callback) {
  return ScreenshotCapture::coCapture(std::string(ScreenShotFileName), ScreenShotPath(), std::move(callback));
}

}  // namespace Tamlib::Mail::Sample
