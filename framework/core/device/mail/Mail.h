#pragma once

#include <string_view>

namespace Tamlib::Mail {

// Composes mails in the device's mail app, through the address opener.
class Mail {
 public:
  static constexpr std::string_view Version = "0.0.1";

  // Opens "mailto:<mailTo>?subject=<subject>&body=<body>", subject and body escaped as URI
  // data.
  static void Send(std::string_view mailTo, std::string_view subject, std::string_view body);
  // The same with "&attachment=<imagePath>" (escaped too). Mail apps on a computer cannot
  // take an attachment this way, which the warning in the log says.
  static void SendWithImage(std::string_view mailTo, std::string_view subject, std::string_view body,
                            std::string_view imagePath);
};

}  // namespace Tamlib::Mail
