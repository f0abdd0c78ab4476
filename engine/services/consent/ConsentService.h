#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/services/consent/ConsentTypes.h"

namespace engine {

// How the device's consent service answers.
struct ConsentScript {
  // Status values, as the service reports them.
  static constexpr int Unknown = 0;
  static constexpr int NotRequired = 1;
  static constexpr int Required = 2;
  static constexpr int Obtained = 3;

  enum class Update { Success, Failure, Silent };
  enum class FormLoad {
    Form,    // the form loads
    NoForm,  // the load reports success without a form
    Failure,
    Silent,
  };

  int status = NotRequired;  // the consent status the service reports
  bool formAvailable = false;
  Update update = Update::Success;
  FormLoad formLoad = FormLoad::Form;
  bool loadCallThrows = false;  // the bridge call that loads the form raises an exception
  bool showCallThrows = false;  // the bridge call that shows the form raises an exception
  // The status the player's answer leaves once a form is on screen; none: the player does
  // not answer until answerForm.
  std::optional<int> playerAnswer = Obtained;
};

// The phone's user-consent service, reached through the Android bridge's consent class
// (UserMessagingPlatform, ConsentInformation, ConsentForm). It answers by script; every
// listener runs on the activity's UI thread. The calls made on it are recorded, oldest first:
// "requestConsentInfoUpdate", "loadConsentForm", "show". The engine's reset forgets the
// script, the state and the calls.
class ConsentService {
 public:
  static void setScript(ConsentScript script);
  static ConsentScript script();

  static int status();
  static bool isFormOnScreen();
  // The player answers the form on screen: the status becomes `status`, the form goes away
  // and its dismissal listener runs on the UI thread. Nothing happens without a form.
  static void answerForm(int status);

  // The parameters of the last consent-information update, none before the first.
  static std::optional<ConsentRequestParameters> lastParameters();
  static std::vector<std::string> calls();
  static void reset();

 private:
  friend class ConsentInformation;
  friend class ConsentForm;
  friend class UserMessagingPlatform;
  struct State;
  static State& state();
};

}  // namespace engine
