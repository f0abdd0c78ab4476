#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// GET requests for small downloads such as pictures. This host has no network stack: a
// request answers what a test registered for its address, and otherwise fails as a device
// without a connection does.
class WebRequest {
 public:
  struct Response {
    std::string error;  // empty on success
    std::vector<std::uint8_t> body;
  };

  static Response get(std::string_view url);

  // Tests: the answer for an address; `clearResponses` forgets them all.
  static void setResponse(std::string url, Response response);
  static void clearResponses();
};

}  // namespace engine
