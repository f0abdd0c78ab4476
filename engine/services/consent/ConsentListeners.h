#pragma once

#include <memory>
#include <optional>

#include "engine/services/consent/ConsentTypes.h"

namespace engine {

class ConsentForm;

// The consent service's listener interfaces. The service calls them on the activity's UI
// thread and keeps a listener only until it has called it.
class OnConsentInfoUpdateSuccessListener {
 public:
  virtual ~OnConsentInfoUpdateSuccessListener() = default;
  virtual void onConsentInfoUpdateSuccess() = 0;
};

class OnConsentInfoUpdateFailureListener {
 public:
  virtual ~OnConsentInfoUpdateFailureListener() = default;
  virtual void onConsentInfoUpdateFailure(const FormError& error) = 0;
};

class OnConsentFormLoadSuccessListener {
 public:
  virtual ~OnConsentFormLoadSuccessListener() = default;
  // The form may be null.
  virtual void onConsentFormLoadSuccess(std::shared_ptr<ConsentForm> form) = 0;
};

class OnConsentFormLoadFailureListener {
 public:
  virtual ~OnConsentFormLoadFailureListener() = default;
  virtual void onConsentFormLoadFailure(const FormError& error) = 0;
};

class OnConsentFormDismissedListener {
 public:
  virtual ~OnConsentFormDismissedListener() = default;
  // No error when the player closed the form by answering it.
  virtual void onConsentFormDismissed(const std::optional<FormError>& error) = 0;
};

}  // namespace engine
