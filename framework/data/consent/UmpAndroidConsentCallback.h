#pragma once

#include <atomic>

#include "engine/objects/MonoBehaviour.h"
#include "framework/data/consent/Ump.h"

// The relay that brings the consent form's final answer to the main thread. The sender (on
// the service's thread) writes the target and the status before the ready flag; the main
// thread reads the flag before them. It gives one answer: the first hand-over is the one
// delivered, on the next frame, after which the relay destroys its object. From its start
// its object survives scene loads.
class UmpAndroidConsentCallback : public engine::MonoBehaviour {
 public:
  void start() override;
  void update() override;
  void onDestroy() override;

  // Any thread.
  void Send(Ump::Callback target, Ump::ConsentStatus status);

 private:
  std::atomic<bool> m_isStart{false};  // the ready flag
  std::atomic<bool> m_isTaken{false};  // a sender has claimed the one hand-over
  Ump::Callback m_target;
  Ump::ConsentStatus m_status = Ump::ConsentStatus::Unknown;
};
