#pragma once

#include "engine/services/ServiceThreads.h"

namespace engine::detail {

// The threads on which the analytics service and its remote configuration answer.
ServiceThreads& analyticsThreads();

}  // namespace engine::detail
