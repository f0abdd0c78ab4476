#pragma once

#include <set>
#include <string>

#include "framework/core/Thread/ThreadWorker.h"

namespace Tamlib::Thread::Sample {

// Fills a set with the texts "0" to "999" in one pass and stops.
class ThreadWorkerSample : public ThreadWorker {
 public:
  void Begin() override { m_texts.clear(); }
  void DoWork() override {
    for (int i = 0; i < 1000; ++i) m_texts.insert(std::to_string(i));
    Stop();
  }
  // Read once the worker has stopped.
  const std::set<std::string>& texts() const { return m_texts; }

 private:
  std::set<std::string> m_texts;
};

}  // namespace Tamlib::Thread::Sample
