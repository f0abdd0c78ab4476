/*
 * Passes one consent answer from whichever thread calls Send to the next update, which calls the
 * target and retires the object.
 */
#include "framework/data/consent/UmpAndroidConsentCallback.h"

#include <utility>

#include "engine/objects/GameObject.h"
#include "framework/data/consent/UmpAndroid.h"

void UmpAndroidConsentCallback::start() { engine::Object::dontDestroyOnLoad(gameObject()); }

void UmpAndroidConsentCallback::update() {
  if (!m_isStart.load(std::memory_order_acquire)) return;
  // The answer moves into locals first, so the target's call reads no member of an object already
  // given up for destruction.
  Ump::Callback target = std::move(m_target);
  Ump::ConsentStatus status = m_status;
  m_isStart.store(false, std::memory_order_relaxed);
  engine::Object::destroy(gameObject());
  if (target) target(status);
}

void UmpAndroidConsentCallback::onDestroy() { UmpAndroid::forgetRelay(this); }

void UmpAndroidConsentCallback::Send(Ump::Callback target, Ump::ConsentStatus status) {
  // The exchange lets one caller through; a later Send returns here and its target is dropped
  // uncalled.
  if (m_isTaken.exchange(true, std::memory_order_acq_rel)) return;
  m_target = std::move(target);
  m_status = status;
  m_isStart.store(true, std::memory_order_release);
}
