#pragma once

#include "framework/core/singletons/DisposableBehaviour.h"

// The market entrance, where waiting customers are paired with free stalls. So far only what
// the harbour root calls: its disposal.
class Entrance : public Tamlib::DisposableBehaviour {};
