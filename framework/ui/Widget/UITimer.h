#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/runtime/Routine.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIPanel.h"

namespace Tamlib {

// A countdown text to a date and time: "MM:SS" with whole minutes uncapped, the empty-time
// text in the last second and at zero, then the callback once.
class UITimer : public UIPanel {
 public:
  using DisposableBehaviour::Dispose;
  using UIPanel::initialize;

  // Restarts the countdown; an empty date shows zero and calls back at once. The date is
  // read as DateTime::parse reads it (ISO or "MM/dd/yyyy HH:mm:ss"); one that cannot be read
  // is logged with the reason and ends the countdown without a call back.
  void initialize(const std::optional<std::string>& destDateTime, std::function<void()> timerCallback);
  virtual void setTimeText(int t);
  virtual std::string timeToString(int t);

  engine::Text* m_time = nullptr;
  std::string m_emptyTime;

 protected:
  void Dispose(bool disposing) override;

 private:
  engine::Routine coTimer(std::string destDateTime);

  engine::Coroutine m_coTimer;
  std::function<void()> m_timerCallback;
};

}  // namespace Tamlib
