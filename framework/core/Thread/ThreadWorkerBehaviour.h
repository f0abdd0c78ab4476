#pragma once

#include <functional>
#include <memory>

#include "engine/objects/MonoBehaviour.h"
#include "framework/core/Thread/ThreadWorker.h"

namespace Tamlib::Thread {

// Watches a worker from the main thread: in the first frame that finds it stopped, hands it
// to the finished callback, forgets it and destroys its own object.
class ThreadWorkerBehaviour : public engine::MonoBehaviour {
 public:
  using FinishedCallback = std::function<void(std::shared_ptr<ThreadWorker>)>;

  // A new object named "ThreadWorker" with this component, running the worker.
  static ThreadWorkerBehaviour* StartWorker(std::shared_ptr<ThreadWorker> worker, FinishedCallback finishedCallback);
  void Run(std::shared_ptr<ThreadWorker> worker, FinishedCallback finishedCallback);

  void update() override;

 private:
  std::shared_ptr<ThreadWorker> worker;
  FinishedCallback finishedCallback;
};

}  // namespace Tamlib::Thread
