#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/assets/DataFolder.h"
#include "engine/assets/PlayerPrefs.h"
#include "engine/objects/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/services/HttpClient.h"
#include "engine/services/WebRequest.h"
#include "framework/core/server/ServerManager.h"
#include "tests/support/TempDir.h"

namespace server_test {

// Test-only AES key ("0123456789abcdef") and IV ("fedcba9876543210").
inline constexpr const char* kKey = "MDEyMzQ1Njc4OWFiY2RlZg==";
inline constexpr const char* kIv = "ZmVkY2JhOTg3NjU0MzIxMA==";
inline const Tamlib::Server::Crypt kCrypt{kIv, kKey};

class TestServerManager : public Tamlib::ServerManager<TestServerManager> {};
using eType = TestServerManager::eType;
inline constexpr int kVirtual = static_cast<int>(eType::Virtual);
inline constexpr int kReal = static_cast<int>(eType::Real);

// A request without fields of its own: {"pid":<id>}.
class PingC2S : public Tamlib::C2S {
 public:
  explicit PingC2S(int pid) { setProtocol(pid); }
};

// The answers a callback got, from whichever thread.
class Answers {
 public:
  Tamlib::Server::Callback callback() {
    return [this](std::shared_ptr<Tamlib::S2C> reply) {
      std::lock_guard lock(m_mutex);
      m_replies.push_back(std::move(reply));
      m_threads.push_back(std::this_thread::get_id());
      m_changed.notify_all();
    };
  }
  std::size_t count() const {
    std::lock_guard lock(m_mutex);
    return m_replies.size();
  }
  std::shared_ptr<Tamlib::S2C> reply(std::size_t index = 0) const {
    std::lock_guard lock(m_mutex);
    return index < m_replies.size() ? m_replies[index] : nullptr;
  }
  std::thread::id thread(std::size_t index = 0) const {
    std::lock_guard lock(m_mutex);
    return m_threads.at(index);
  }
  // Waits up to a few seconds of wall time for the first answer from another thread.
  bool waitForFirst() {
    std::unique_lock lock(m_mutex);
    return m_changed.wait_for(lock, std::chrono::seconds(5), [this] { return !m_replies.empty(); });
  }

 private:
  mutable std::mutex m_mutex;
  std::condition_variable m_changed;
  std::vector<std::shared_ptr<Tamlib::S2C>> m_replies;
  std::vector<std::thread::id> m_threads;
};

// A fresh engine, a data folder of its own and no scripted network answers.
class ServerTestBase : public ::testing::Test {
 protected:
  ServerTestBase() {
    engine::DataFolder::setPath(dir.path());
    engine::DataFolder::path();
    engine::PlayerPrefs::reload();
    engine::WebRequest::clearResponses();
    engine::HttpClient::clear();
  }
  ~ServerTestBase() override {
    engine::WebRequest::clearResponses();
    engine::HttpClient::clear();
    engine::DataFolder::setPath(std::nullopt);
    engine::PlayerPrefs::reload();
  }

  testing_support::TempDir dir;
  engine::RuntimeScope scope;
};

}  // namespace server_test
