#include "engine/services/WebRequest.h"

#include <map>
#include <mutex>

namespace engine {

namespace {

struct Registry {
  std::mutex mutex;
  std::map<std::string, WebRequest::Response, std::less<>> responses;
};

Registry& registry() {
  static Registry instance;
  return instance;
}

}  // namespace

WebRequest::Response WebRequest::get(std::string_view url) {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  auto found = r.responses.find(url);
  if (found == r.responses.end()) return {"Cannot resolve destination host", {}};
  return found->second;
}

void WebRequest::setResponse(std::string url, Response response) {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  r.responses.insert_or_assign(std::move(url), std::move(response));
}

void WebRequest::clearResponses() {
  Registry& r = registry();
  std::lock_guard lock(r.mutex);
  r.responses.clear();
}

}  // namespace engine
