/*
 * Builds mailto addresses and hands them to the system's address opener, so the user still has to
 * send the mail.
 */
#include "framework/core/device/mail/Mail.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/base/Uri.h"
#include "engine/runtime/Application.h"

namespace Tamlib::Mail {

void Mail::Send(std::string_view mailTo, std::string_view subject, std::string_view body) {
  // Escaping keeps a '&' in the text from starting a new field: "a&b" travels as "a%26b". The
  // recipient goes in as given.
  engine::Application::openURL("mailto:" + std::string(mailTo) + "?subject=" + engine::Uri::escapeDataString(subject) +
                               "&body=" + engine::Uri::escapeDataString(body));
}

void Mail::SendWithImage(std::string_view mailTo, std::string_view subject, std::string_view body,
                         std::string_view imagePath) {
  // Only a notice: the mail is still opened afterwards.
  engine::Log::warning("Sorry, cannot send an image from pc/osx.");
  engine::Application::openURL("mailto:" + std::string(mailTo) + "?subject=" + engine::Uri::escapeDataString(subject) +
                               "&body=" + engine::Uri::escapeDataString(body) +
                               "&attachment=" + engine::Uri::escapeDataString(imagePath));
}

}  // namespace Tamlib::Mail
