/*
 * Drives a loading overlay as a chain of coroutines: show, each step in turn, hide, then finish.
 * Steps report through a callback that may outlive the overlay, so it shares a flag with the
 * waiting routine and reaches the overlay through a Ref. forceDone cuts the chain short and also
 * ends in finish, which runs the done callbacks before disposal.
 */
#include "framework/ui/Loading/UILoading.h"

#include "engine/objects/Ref.h"

namespace Tamlib::Loading {

void UILoading::start(std::string name, UILoadingCreateData& createData) {
  m_name = std::move(name);
  m_doneCallback.clear();
  if (createData.doneCallback) m_doneCallback.push_back(createData.doneCallback);
  m_disposeCallback = createData.disposeCallback;
  // A null container becomes an empty one, so coRun and coStep need no check; with no steps the
  // overlay goes straight from show to hide.
  m_loadingContainer = createData.container ? createData.container : std::make_shared<LoadingContainer>();
  m_allowHide = createData.allowHide;
  engine::startCoroutine(*this, coRun());
}

engine::Routine UILoading::coShow() { co_await engine::nextFrame(); }
engine::Routine UILoading::coHide() { co_await engine::nextFrame(); }

engine::Routine UILoading::coRun() {
  co_await coShow();
  for (int i = 0; i < m_loadingContainer->itemCount(); ++i) co_await coStep(i);
  if (!m_allowHide) {
    while (true) co_await engine::nextFrame();
  }
  // Storing the handle marks the normal hide as begun, and from then on forceDone returns early.
  m_coHide = engine::startCoroutine(*this, coHide());
  co_await m_coHide;
  finish();
}

engine::Routine UILoading::coStep(int index) {
  // The step may report at any later frame, also after this routine or the overlay is gone.
  auto finished = std::make_shared<bool>(false);
  engine::Ref<UILoading> self(this);
  m_loadingContainer->run(index, [self, finished, index](float progress) {
    // Only the first report of 1 or more counts: it finishes the step.
    if (progress < 1.0f || *finished) return;
    *finished = true;
    if (!self) return;
    const int count = self->m_loadingContainer->itemCount();
    // Progress counts finished steps, not the reported value: with 4 steps, finishing index 1
    // gives 2 / 4 = 0.5.
    self->m_progress = static_cast<float>(index + 1) / static_cast<float>(count);
    self->setProgress(index, self->m_progress);
  });
  while (!*finished) co_await engine::nextFrame();
}

engine::Routine UILoading::coForceHide() {
  co_await coHide();
  finish();
}

void UILoading::forceDone(bool immediate, std::function<void()> doneCallback) {
  if (m_coHide || m_released) return;
  if (doneCallback) m_doneCallback.push_back(std::move(doneCallback));
  if (immediate) {
    finish();
    return;
  }
  // Stops coRun first; otherwise it would go on with its steps and reach finish a second time.
  engine::stopAllCoroutines(*this);
  engine::startCoroutine(*this, coForceHide());
}

void UILoading::finish() {
  std::vector<std::function<void()>> callbacks;
  // The swap empties the member before any callback runs, so a nested finish cannot run the same
  // callbacks again.
  callbacks.swap(m_doneCallback);
  engine::Ref<UILoading> self(this);
  for (auto& callback : callbacks) callback();
  // A callback may have destroyed the overlay, so the Ref is tested before members are touched
  // again.
  if (self) DisposableBehaviour::Dispose();
}

void UILoading::Dispose(bool disposing) {
  if (!disposing || m_released) return;
  // Set before the dispose callback, so that a Dispose made from inside it returns at once.
  m_released = true;
  engine::stopAllCoroutines(*this);
  if (m_disposeCallback) m_disposeCallback(m_name);
  engine::Object::destroy(gameObject());
}

}  // namespace Tamlib::Loading
