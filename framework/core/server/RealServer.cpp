/*
 * Posts a request's JSON text to the server and hands the parsed reply, or an error reply, to the
 * callback. Flags choose between a web request polled by a routine, an asynchronous HTTPS exchange
 * and a blocking one. The two HTTPS paths reduce their result to an Outcome that deliver sorts,
 * while the polled path calls recvSuccess or recvError itself. All three build the body with
 * makePacketData and end in the same two methods, so decryption, parsing and error reporting are
 * shared.
 */
#include "framework/core/server/RealServer.h"

#include <exception>
#include <span>
#include <stdexcept>

#include "engine/base/Log.h"

namespace Tamlib {

namespace {

std::vector<std::uint8_t> utf8Bytes(std::string_view text) { return {text.begin(), text.end()}; }

// A view, not a copy: the text must outlive the write that uses it.
std::span<const std::uint8_t> bytesOf(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

}  // namespace

// The component is needed only for plain HTTP, where it hosts the waiting routine. With
// synchronous HTTPS the callback has already run when this returns.
void RealServer::process(int protocolType, std::string packet, engine::MonoBehaviour& component, Callback callback) {
  if (!m_isHttps) {
    processHttp(protocolType, std::move(packet), component, std::move(callback));
  } else if (m_isHttpsAsync) {
    asyncProcessHttps(protocolType, std::move(packet), std::move(callback));
  } else {
    syncProcessHttps(protocolType, std::move(packet), std::move(callback));
  }
}

std::shared_ptr<engine::HttpRequest> RealServer::createRequest(std::int64_t contentLength) const {
  std::shared_ptr<engine::HttpRequest> request = engine::HttpClient::create(getUrl());
  request->method = "POST";
  request->contentType = "application/json";
  // Must be the size of the body actually written, so callers pass it after any encryption and
  // wrapping.
  request->contentLength = contentLength;
  return request;
}

std::string RealServer::makePacketData(std::string_view packet) const {
  if (!m_isCrypt) return std::string(packet);
  PacketData data{encrypt(packet)};
  // An empty result stands for failed encryption. The throw is caught by each sending method,
  // which turns it into an error reply instead of posting an empty payload.
  if (data.data.empty()) throw std::runtime_error("the request could not be encrypted");
  return engine::json::dump(engine::json::write(data));
}

void RealServer::processHttp(int protocolType, std::string packet, engine::MonoBehaviour& component,
                             Callback callback) {
  std::string body;
  try {
    body = makePacketData(packet);
  } catch (const std::exception& error) {
    recvError(std::string_view(error.what()), callback);
    return;
  }
  auto request = std::make_shared<engine::WebRequest>(
      getUrl(), std::vector<engine::WebRequest::Header>{{"Content-Type", "application/json"}}, utf8Bytes(body));
  // The callback is copied, not moved, because the refusal branch below still needs it.
  engine::Coroutine wait = engine::startCoroutine(component, coWaitForHttp(request, protocolType, callback));
  // A host that cannot run routines refuses the wait, and nothing would ever answer.
  if (!wait) recvError(std::string_view("the component cannot wait for the request"), callback);
}

// Parameters are taken by value because the routine outlives the call that starts it. The server
// itself is held only through this, so it must live until the wait ends.
engine::Routine RealServer::coWaitForHttp(std::shared_ptr<engine::WebRequest> request, int protocolType,
                                          Callback callback) {
  while (!request->isDone()) co_await engine::nextFrame();
  // An empty error text is the whole test for success here; the status code is not looked at on
  // this path.
  if (request->error().empty()) {
    recvSuccess(protocolType, request->text(), callback);
  } else {
    recvError(std::string_view(request->error()), callback);
  }
}

void RealServer::asyncProcessHttps(int protocolType, std::string packet, Callback callback) {
  // Bundles what the answer needs so that both nested handlers can carry their own copy.
  RequestState state{protocolType, std::move(callback)};
  try {
    // The answer comes on a worker thread: it keeps the server alive until then.
    auto self = std::static_pointer_cast<RealServer>(shared_from_this());
    std::string body = makePacketData(packet);
    // The size is read before the body is moved into the handler below.
    std::shared_ptr<engine::HttpRequest> request = createRequest(static_cast<std::int64_t>(body.size()));
    // The handler runs after this method may have returned, so it owns the body and keeps the
    // request and the server alive.
    request->beginGetRequestStream(
        [self, request, body = std::move(body), state](engine::HttpAsyncResult<engine::HttpRequestStream> result) {
          // The outer try no longer covers this code once it runs later, so a failed connection or
          // write has to be caught and answered here.
          try {
            std::unique_ptr<engine::HttpRequestStream> stream = result.end();
            stream->write(bytesOf(body));
            stream->close();
            request->beginGetResponse([self, state](engine::HttpAsyncResult<engine::HttpResponse> response) {
              self->deliver(state.protocolType, readResponse(std::move(response)), state.callback);
            });
          } catch (const std::exception& error) {
            self->deliver(state.protocolType, {std::nullopt, 0, error.what()}, state.callback);
          }
        });
  } catch (const std::exception& error) {
    deliver(state.protocolType, {std::nullopt, 0, error.what()}, state.callback);
  }
}

void RealServer::syncProcessHttps(int protocolType, std::string packet, Callback callback) {
  Outcome outcome;
  try {
    std::string body = makePacketData(packet);
    std::shared_ptr<engine::HttpRequest> request = createRequest(static_cast<std::int64_t>(body.size()));
    std::unique_ptr<engine::HttpRequestStream> stream = request->getRequestStream();
    stream->write(bytesOf(body));
    stream->close();
    // Wrapping the finished response lets both HTTPS paths share readResponse.
    outcome = readResponse(engine::HttpAsyncResult<engine::HttpResponse>(request->getResponse()));
  } catch (const std::exception& error) {
    outcome = {std::nullopt, 0, error.what()};
  }
  // Kept outside the try, so an exception thrown by the callback isn't taken for a transport
  // failure and answered a second time.
  deliver(protocolType, std::move(outcome), callback);
}

RealServer::Outcome RealServer::readResponse(engine::HttpAsyncResult<engine::HttpResponse> result) {
  try {
    std::unique_ptr<engine::HttpResponse> response = result.end();
    Outcome outcome;
    outcome.status = response->statusCode();
    // Only status 200 yields a text. Any other status, even 201, leaves both text and error empty,
    // which deliver reads as a status failure.
    if (outcome.status == 200) outcome.text = response->readToEnd();
    response->close();
    return outcome;
  } catch (const std::exception& error) {
    return {std::nullopt, 0, error.what()};
  }
}

void RealServer::deliver(int protocolType, Outcome outcome, const Callback& callback) {
  // The text is tested for presence, not content: an empty 200 reply goes to recvSuccess, which
  // rejects it. A 404 has neither text nor error and is reported as "HTTP status 404".
  if (outcome.text) {
    recvSuccess(protocolType, std::move(*outcome.text), callback);
  } else if (outcome.error.empty()) {
    recvError(outcome.status, callback);
  } else {
    recvError(std::string_view(outcome.error), callback);
  }
}

void RealServer::recvSuccess(int protocol, std::string text, const Callback& callback) {
  // A reply is encrypted whole, with no "data" wrapper.
  if (m_isCrypt) text = decrypt(text);
  // Checked after decryption, so a text that decrypts to nothing is refused as well.
  if (text.empty()) {
    recvError(std::string_view("the reply is empty"), callback);
    return;
  }
  std::shared_ptr<S2C> reply;
  try {
    // Gives null, without throwing, for a JSON null or a protocol that has no parser.
    reply = m_protocolParser.fromJson(protocol, text);
  } catch (const engine::json::ReadError& error) {
    recvError(std::string_view(std::string("the reply cannot be read: ") + error.what()), callback);
    return;
  }
  // Callers must accept a null reply. The call sits outside the try so that a ReadError thrown by
  // the callback isn't reported as an unreadable reply.
  if (callback) callback(std::move(reply));
}

void RealServer::recvError(int statusCode, const Callback& callback) {
  recvError(std::string_view("HTTP status " + std::to_string(statusCode)), callback);
}

void RealServer::recvError(std::string_view error, const Callback& callback) {
  // The reason goes to the log alone; the callback sees the same error -1 for a refused status, a
  // failed connection or an unreadable reply.
  engine::Log::warning("RealServer: request failed: " + std::string(error));
  if (callback) callback(S2C::createError(-1));
}

}  // namespace Tamlib
