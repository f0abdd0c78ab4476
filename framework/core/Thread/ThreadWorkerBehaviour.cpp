/*
 * Ties a worker's life to a scene object. StartWorker creates the object and hands the worker to
 * Run; update then polls it each frame until it has stopped, so the callback runs from update and
 * not on the worker's thread.
 */
#include "framework/core/Thread/ThreadWorkerBehaviour.h"

#include "engine/objects/GameObject.h"

namespace Tamlib::Thread {

ThreadWorkerBehaviour* ThreadWorkerBehaviour::StartWorker(std::shared_ptr<ThreadWorker> worker,
                                                          FinishedCallback finishedCallback) {
  auto* behaviour = engine::GameObject::create("ThreadWorker")->addComponent<ThreadWorkerBehaviour>();
  behaviour->Run(std::move(worker), std::move(finishedCallback));
  return behaviour;
}

void ThreadWorkerBehaviour::Run(std::shared_ptr<ThreadWorker> worker_, FinishedCallback finishedCallback_) {
  worker = std::move(worker_);
  finishedCallback = std::move(finishedCallback_);
  // With a null worker nothing starts, and update returns early each frame.
  if (worker) worker->StartWorker();
}

void ThreadWorkerBehaviour::update() {
  if (!worker || !worker->Stopped()) return;
  // Emptying the member before the callback means a further update returns early and the worker is
  // handed over once; the local pointer keeps it alive meanwhile.
  std::shared_ptr<ThreadWorker> finished = std::move(worker);
  worker.reset();
  // The worker is marked stopped before its last step: wait for the thread to end.
  finished->join();
  if (finishedCallback) finishedCallback(finished);
  engine::Object::destroy(gameObject());
}

}  // namespace Tamlib::Thread
