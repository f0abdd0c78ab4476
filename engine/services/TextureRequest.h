#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Texture2D.h"

namespace engine {

// A download of a picture into a texture, as the engine's texture web request. It is sent
// when made and answers what WebRequest answers for the address; the body arrives over the
// following frames, a fixed number of bytes per frame (so that the progress moves), and is
// then decoded as a PNG. The request is done in a later frame, never in the one it was made.
// Main thread only.
class TextureRequest {
 public:
  explicit TextureRequest(std::string url);

  const std::string& url() const { return m_url; }
  bool isDone() const;
  // The share of the body received, 0 to 1; 1 once done.
  float downloadProgress() const;
  // The failure once done: the request's own, or that the body is not a picture; empty on
  // success and while running.
  const std::string& error() const;
  // The picture once done without an error; none otherwise.
  std::shared_ptr<Texture2D> texture() const;

  // Tests: how many bytes arrive per frame (16 KiB unless set, and after the engine's reset;
  // at least 1).
  static void setBytesPerFrame(std::size_t bytes);

 private:
  void settle() const;
  std::int64_t framesNeeded() const;

  std::string m_url;
  std::int64_t m_sentFrame;
  std::string m_responseError;
  std::vector<std::uint8_t> m_body;
  mutable bool m_settled = false;
  mutable std::string m_error;
  mutable std::shared_ptr<Texture2D> m_texture;
};

}  // namespace engine
