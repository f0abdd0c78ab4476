/*
 * Takes the whole answer at construction and then only pretends it arrives over time: being done
 * and the progress are worked out from the frame count. The picture is decoded on the first call
 * for the error or texture after that, and the outcome is kept.
 */
#include "engine/services/TextureRequest.h"

#include <algorithm>
#include <atomic>

#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "engine/services/WebRequest.h"

namespace engine {

namespace {

constexpr std::size_t DefaultBytesPerFrame = 16 * 1024;

std::atomic<std::size_t>& bytesPerFrame() {
  static std::atomic<std::size_t> value{DefaultBytesPerFrame};
  static const bool hooked = (Runtime::addResetHook([] { value.store(DefaultBytesPerFrame); }), true);
  (void)hooked;
  return value;
}

}  // namespace

TextureRequest::TextureRequest(std::string url) : m_url(std::move(url)), m_sentFrame(Time::frameCount()) {
  WebRequest::Response response = WebRequest::get(m_url);
  m_responseError = std::move(response.error);
  m_body = std::move(response.body);
}

std::int64_t TextureRequest::framesNeeded() const {
  if (!m_responseError.empty()) return 1;
  std::size_t perFrame = bytesPerFrame().load();
  // Rounds up, with at least one frame even for an empty body: 40000 bytes at 16384 per frame need
  // 3 frames, and after the first the progress is about 0.41.
  return std::max<std::int64_t>(1, static_cast<std::int64_t>((m_body.size() + perFrame - 1) / perFrame));
}

bool TextureRequest::isDone() const { return Time::frameCount() - m_sentFrame >= framesNeeded(); }

float TextureRequest::downloadProgress() const {
  if (isDone()) return 1.0f;
  // An empty body must not reach the division below.
  if (!m_responseError.empty() || m_body.empty()) return 0.0f;
  std::size_t received = static_cast<std::size_t>(Time::frameCount() - m_sentFrame) * bytesPerFrame().load();
  return static_cast<float>(std::min(received, m_body.size())) / static_cast<float>(m_body.size());
}

void TextureRequest::settle() const {
  // Asking too early leaves the request unsettled, so a later call can still decode; once settled,
  // a failed decode is not tried again.
  if (m_settled || !isDone()) return;
  m_settled = true;
  if (!m_responseError.empty()) {
    m_error = m_responseError;
    return;
  }
  auto texture = std::make_shared<Texture2D>(2, 2);
  if (!texture->loadImage(m_body)) {
    m_error = "The downloaded data is not a picture";
    return;
  }
  m_texture = std::move(texture);
}

const std::string& TextureRequest::error() const {
  settle();
  return m_error;
}

std::shared_ptr<Texture2D> TextureRequest::texture() const {
  settle();
  return m_texture;
}

// Zero would make `framesNeeded` divide by zero.
void TextureRequest::setBytesPerFrame(std::size_t bytes) { bytesPerFrame().store(std::max<std::size_t>(1, bytes)); }

}  // namespace engine
