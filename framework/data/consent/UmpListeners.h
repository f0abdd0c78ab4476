/*
 * Adapts plain callbacks to the consent service's listener interfaces, so the wrapper can pass
 * lambdas instead of writing a class for each event. Each object owns the callback moved into its
 * constructor and runs it synchronously inside the service's own call, without switching threads.
 * An empty callback makes the event a no-op.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "engine/services/consent/ConsentForm.h"
#include "engine/services/consent/ConsentListeners.h"

// The listeners the consent wrapper hands to the consent service: each implements one of the
// service's listener interfaces and forwards the call to its callback when one is set. They
// run on the service's thread.

class UmpConsentInfoUpdateSuccessListener final : public engine::OnConsentInfoUpdateSuccessListener {
 public:
  explicit UmpConsentInfoUpdateSuccessListener(std::function<void()> callback) : m_callback(std::move(callback)) {}
  void onConsentInfoUpdateSuccess() override {
    if (m_callback) m_callback();
  }

 private:
  std::function<void()> m_callback;
};

// The service's error is dropped.
class UmpConsentInfoUpdateFailureListener final : public engine::OnConsentInfoUpdateFailureListener {
 public:
  explicit UmpConsentInfoUpdateFailureListener(std::function<void()> callback) : m_callback(std::move(callback)) {}
  // The callback takes no argument, so its owner learns that the update failed but not why.
  void onConsentInfoUpdateFailure(const engine::FormError& error) override {
    (void)error;
    if (m_callback) m_callback();
  }

 private:
  std::function<void()> m_callback;
};

// Moves the shared form pointer on to the callback, so the listener itself keeps no share in the
// form once the call is over.
class UmpConsentFormLoadSuccessListener final : public engine::OnConsentFormLoadSuccessListener {
 public:
  using Callback = std::function<void(std::shared_ptr<engine::ConsentForm>)>;
  explicit UmpConsentFormLoadSuccessListener(Callback callback) : m_callback(std::move(callback)) {}
  void onConsentFormLoadSuccess(std::shared_ptr<engine::ConsentForm> form) override {
    if (m_callback) m_callback(std::move(form));
  }

 private:
  Callback m_callback;
};

class UmpConsentFormLoadFailureListener final : public engine::OnConsentFormLoadFailureListener {
 public:
  explicit UmpConsentFormLoadFailureListener(std::function<void()> callback) : m_callback(std::move(callback)) {}
  // As with a failed update, the error stops here and only the fact of the failure goes on.
  void onConsentFormLoadFailure(const engine::FormError& error) override {
    (void)error;
    if (m_callback) m_callback();
  }

 private:
  std::function<void()> m_callback;
};

// Unlike the failure listeners this one passes the error on; an empty optional means that none was
// reported. The callback receives a reference, so it must copy whatever it needs after the call.
class UmpConsentFormDimissedListener final : public engine::OnConsentFormDismissedListener {
 public:
  using Callback = std::function<void(const std::optional<engine::FormError>&)>;
  explicit UmpConsentFormDimissedListener(Callback callback) : m_callback(std::move(callback)) {}
  void onConsentFormDismissed(const std::optional<engine::FormError>& error) override {
    if (m_callback) m_callback(error);
  }

 private:
  Callback m_callback;
};
